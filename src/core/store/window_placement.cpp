#include "core/store/window_placement.h"

#include "core/platform/convert_error.h"
#include "core/platform/date_format.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

namespace {

// A stored coordinate, or the centred one when none is stored or it lies
// beyond the screen.
int storedEdge(const QString& keyName, const QString& valueName, int screenExtent, int windowExtent)
{
    const int centred = (screenExtent - windowExtent) / 2;
    const QString text = ReadSetting(keyName, valueName);
    if (text.isEmpty())
        return centred;
    const int stored = ParseDecimal(text);
    return screenExtent < stored ? centred : stored;
}

int storedExtent(const QString& keyName, const QString& valueName, int current, bool restore)
{
    const QString text = restore ? ReadSetting(keyName, valueName) : QString();
    return text.isEmpty() ? current : ParseDecimal(text);
}

} // namespace

PlacementRestore RestorePlacement(const QString& keyName, const QSize& current, const QSize& screen,
                                  bool restoreSize)
{
    PlacementRestore result;
    // A maximised window still gets its stored normal place, so that restoring it returns there.
    result.maximise = ReadSetting(keyName, QStringLiteral("Max")) == StoreKeys::Yes;
    try {
        int left = storedEdge(keyName, QStringLiteral("Left"), screen.width(), current.width());
        int top = storedEdge(keyName, QStringLiteral("Top"), screen.height(), current.height());
        const int width = storedExtent(keyName, QStringLiteral("Width"), current.width(), restoreSize);
        const int height = storedExtent(keyName, QStringLiteral("Height"), current.height(), restoreSize);
        if (left < 0)
            left = 0;
        if (top < 0)
            top = 0;
        if (left + width > screen.width())
            left = screen.width() - width;
        if (top + height > screen.height())
            top = screen.height() - height;
        result.apply = true;
        result.geometry = QRect(left, top, width, height);
    } catch (const ConvertError&) {
        // A damaged placement is not worth a message: the design stands.
    }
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
