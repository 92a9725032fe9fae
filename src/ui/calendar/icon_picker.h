#pragma once

#include "ui/calendar/event_images.h"
#include "ui/platform/drag_start.h"

#include <QTableWidget>

#include <functional>

// The icon picker: 11 columns x 10 rows of 18 x 18 cells; cell (r, c) is icon
// number 11 x r + c, drawn from the event image set when it has that picture.
// With dragging on, a move of 4 pixels with the right button held drags the
// icon under the pointer; the right button never changes the selected cell.
// Tab and Shift+Tab leave the picker, the arrow keys move inside it.
// A screen reader reads it as a table named "Day icons" of cells "Icon 0" to
// "Icon 109"; the arrow keys move its focus with the selected cell.
class IconPicker : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int Columns = 11;
    static constexpr int RowCount = 10;

    explicit IconPicker(QWidget* parent = nullptr);

    void setImages(const EventImages* images);
    void setDraggingEnabled(bool enabled) { dragging = enabled; }

    // The icon number of the selected cell.
    int selectedIcon() const;
    void selectIcon(int number);
    // The icon number of the cell at a point of the viewport; 0 outside the rows.
    int iconAt(const QPoint& point) const;

    int draggedIcon() const { return dragIcon; }
    // What starts the drag; replaceable so tests can see a drag begin.
    void setDragLauncher(std::function<void(IconPicker*)> launch) { launchDrag = std::move(launch); }

signals:
    // The left button released over the picker, or Enter or Space on its
    // selected cell: the point that chooses the icon.
    void iconChosen(const QPoint& point);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const EventImages* images = nullptr;
    bool dragging = false;
    DragStart dragStart{4};
    int dragIcon = 0;
    std::function<void(IconPicker*)> launchDrag;
};
