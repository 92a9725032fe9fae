#pragma once

#include <QPoint>
#include <QtGlobal>

#include <optional>

// When a press becomes a drag: remembers where the dragging button went down
// and says once when the pointer has left that point by `distance` pixels
// across or down. A press anywhere counts, also on a view's first pixel row
// or column.
class DragStart {
public:
    explicit DragStart(int pixels) : distance(pixels) {}

    void press(const QPoint& at) { pressedAt = at; }
    void release() { pressedAt.reset(); }

    // True once per press, when the pointer is far enough from it.
    bool movedFarEnough(const QPoint& at)
    {
        if (!pressedAt)
            return false;
        if (qAbs(at.x() - pressedAt->x()) < distance && qAbs(at.y() - pressedAt->y()) < distance)
            return false;
        pressedAt.reset();
        return true;
    }

private:
    int distance;
    std::optional<QPoint> pressedAt;
};
