#include "core/store/window_placement.h"

#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

#include <algorithm>
#include <optional>

namespace {

// A stored number: nothing when it is not stored; `damaged` is set when what
// is stored is no number.
std::optional<int> storedNumber(const QString& keyName, const QString& valueName, bool& damaged)
{
    const QString text = ReadSetting(keyName, valueName);
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<int> number = TryParseInteger(text);
    damaged = damaged || !number;
    return number;
}

int storedExtent(const QString& keyName, const QString& valueName, int current, bool restore, bool& damaged)
{
    const std::optional<int> stored = restore ? storedNumber(keyName, valueName, damaged) : std::nullopt;
    return stored.value_or(current);
}

// One edge within the room [start, start + extent): centred when none is
// stored or the stored one lies beyond the room, then pulled inside it.
int placedEdge(std::optional<int> stored, int start, int roomExtent, int extent)
{
    int edge = !stored || *stored - start > roomExtent ? start + (roomExtent - extent) / 2 : *stored;
    if (edge < start)
        edge = start;
    if (edge + extent > start + roomExtent)
        edge = start + roomExtent - extent;
    return edge;
}

// The screen that holds the point, else the nearest one.
QRect screenFor(const QList<QRect>& screens, const QPoint& point)
{
    QRect nearest = screens.first();
    int nearestDistance = -1;
    for (const QRect& screen : screens) {
        if (screen.contains(point))
            return screen;
        const int dx = std::max({screen.left() - point.x(), 0, point.x() - screen.right()});
        const int dy = std::max({screen.top() - point.y(), 0, point.y() - screen.bottom()});
        if (nearestDistance < 0 || dx + dy < nearestDistance) {
            nearestDistance = dx + dy;
            nearest = screen;
        }
    }
    return nearest;
}

} // namespace

PlacementRestore RestorePlacement(const QString& keyName, const QSize& current, const QList<QRect>& screens,
                                  const QMargins& frame, bool restoreSize)
{
    PlacementRestore result;
    // A maximised window still gets its stored normal place, so that restoring it returns there.
    result.maximise = ReadSetting(keyName, QStringLiteral("Max")) == StoreKeys::Yes;
    bool damaged = false;
    const std::optional<int> left = storedNumber(keyName, QStringLiteral("Left"), damaged);
    const std::optional<int> top = storedNumber(keyName, QStringLiteral("Top"), damaged);
    const int width = storedExtent(keyName, QStringLiteral("Width"), current.width(), restoreSize, damaged);
    const int height = storedExtent(keyName, QStringLiteral("Height"), current.height(), restoreSize, damaged);
    // A damaged placement is not worth a message: the design stands.
    if (damaged)
        return result;
    const QList<QRect> available = screens.isEmpty() ? QList<QRect>{QRect(0, 0, 1024, 768)} : screens;
    const QRect screen = left && top ? screenFor(available, QPoint(*left, *top)) : available.first();
    // The inner area's room: the screen less the frame that goes around it.
    const QRect room = screen.marginsRemoved(frame);
    result.geometry = QRect(placedEdge(left, room.left(), room.width(), width),
                            placedEdge(top, room.top(), room.height(), height), width, height);
    result.apply = true;
    return result;
}

void SavePlacement(const QString& keyName, WindowShowState state, const QRect& geometry, bool saveSize)
{
    const BackgroundStoreWrites background;
    const QString max = QStringLiteral("Max");
    switch (state) {
    case WindowShowState::Maximised:
        WriteSetting(keyName, max, StoreKeys::Yes);
        return;
    case WindowShowState::Minimised:
        WriteSetting(keyName, max, StoreKeys::No);
        return;
    case WindowShowState::Normal:
        break;
    }
    StoreTransaction transaction;
    WriteSetting(keyName, max, StoreKeys::No);
    WriteSetting(keyName, QStringLiteral("Left"), QString::number(geometry.left()));
    WriteSetting(keyName, QStringLiteral("Top"), QString::number(geometry.top()));
    if (saveSize) {
        WriteSetting(keyName, QStringLiteral("Width"), QString::number(geometry.width()));
        WriteSetting(keyName, QStringLiteral("Height"), QString::number(geometry.height()));
    }
    transaction.commit();
}
