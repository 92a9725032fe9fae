/*
 * Lays out and paints a grid of 7 x 7 cells and turns mouse, keyboard and drop input into signals.
 * Left clicks and the arrow, Home and End keys end in selectCell, which stores the cell, schedules
 * a repaint, tells the screen reader and then emits selectionChanged. cellRect maps a cell to
 * pixels and cellAt maps pixels back, so a change to one needs the matching change in the other.
 * Cell contents come from the owner's drawCell, called between beginPaint and endPaint.
 */
#include "ui/calendar/calendar_grid.h"

#include "ui/calendar/calendar_grid_accessible.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <memory>

namespace {

// One sink serves every grid in the process; while it is empty, events go to QAccessible.
std::function<void(QAccessibleEvent*)>& accessibilityEventSink()
{
    static std::function<void(QAccessibleEvent*)> sink;
    return sink;
}

} // namespace

CalendarGrid::CalendarGrid(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    InstallCalendarGridAccessibility();
    setAccessibleName(tr("Month"));
    setAccessibleDescription(tr("The days of the month. Arrow keys move by day, Page Up and Page Down "
                                            "by month; Enter adds an event on the selected day."));
}

void CalendarGrid::selectCell(int column, int newRow)
{
    // Row 0 holds the headings and column -1 the leading strip, so neither can be selected. The
    // arrow keys rely on this check at the edges: Left from column 0 asks for -1 and nothing
    // happens.
    if (column < 0 || column >= Columns || newRow < 1 || newRow >= Rows)
        return;
    if (selectedCell == QPoint(column, newRow))
        return;
    selectedCell = QPoint(column, newRow);
    update();
    announceSelection();
    emit selectionChanged();
}

void CalendarGrid::setAccessibilityEventSink(std::function<void(QAccessibleEvent*)> sink)
{
    accessibilityEventSink() = std::move(sink);
}

void CalendarGrid::announceSelection()
{
    const auto& sink = accessibilityEventSink();
    if (!sink && !QAccessible::isActive())
        return;
    const auto send = [&sink](QAccessibleEvent& event) {
        if (sink)
            sink(&event);
        else
            QAccessible::updateAccessibility(&event);
    };
    // Cells are numbered row by row with the heading row counted: column 2, row 3 is 3 * 7 + 2 =
    // 23.
    const int child = selectedCell.y() * Columns + selectedCell.x();
    // Focus moves only within a focused grid; the selection is told always.
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(child);
        send(focus);
    }
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(child);
    send(selection);
}

void CalendarGrid::setCellSize(int width, int height, int headingHeight)
{
    // Sizes below 1 are raised to 1, which keeps the divisors in cellAt positive.
    colWidth = qMax(1, width);
    rowHeightPx = qMax(1, height);
    headingHeightPx = qMax(1, headingHeight);
    update();
}

void CalendarGrid::setLeadingWidth(int width)
{
    leading = qMax(0, width);
    update();
}

QRect CalendarGrid::cellRect(int column, int cellRow) const
{
    // The leading width includes its separating line. With 20 leading and columns 36 wide, column
    // -1 covers x 0 to 18, the line is at 19, column 0 starts at 20 and column 1 at 20 + 37 = 57.
    const int x = column < 0 ? 0 : leading + column * (colWidth + LineWidth);
    const int width = column < 0 ? leading - LineWidth : colWidth;
    if (cellRow == 0)
        return QRect(x, 0, width, headingHeightPx);
    return QRect(x, headingHeightPx + LineWidth + (cellRow - 1) * (rowHeightPx + LineWidth), width, rowHeightPx);
}

QPoint CalendarGrid::cellAt(const QPoint& point) const
{
    const int x = point.x() - leading;
    const int y = point.y() - headingHeightPx - LineWidth;
    // Tested before dividing, since -5 / 37 is 0 and would pass for column 0. A local y below 0 is
    // no miss but the heading row. A point on a line between two day cells counts for the one to
    // its left or above.
    if (x < 0 || point.y() < 0)
        return {-1, -1};
    const int column = x / (colWidth + LineWidth);
    const int cellRow = y < 0 ? 0 : y / (rowHeightPx + LineWidth) + 1;
    if (column >= Columns || cellRow >= Rows)
        return {-1, -1};
    return {column, cellRow};
}

void CalendarGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Grid lines between the cells.
    painter.setPen(QColor(0, 0, 0));
    const QRect last = cellRect(Columns - 1, Rows - 1);
    // Without a leading strip the line before column 0 would fall at x = -1, so the loop starts at
    // 1.
    for (int c = leading > 0 ? 0 : 1; c < Columns; ++c) {
        const int x = cellRect(c, 0).left() - 1;
        painter.drawLine(x, 0, x, last.bottom());
    }
    for (int r = 1; r < Rows; ++r) {
        const int y = cellRect(0, r).top() - 1;
        painter.drawLine(0, y, last.right(), y);
    }
    if (!drawCell)
        return;
    if (beginPaint)
        beginPaint();
    // endPaint runs even when a cell throws (a damaged stored number).
    const std::unique_ptr<void, std::function<void(void*)>> finish(this, [this](void*) {
        // unique_ptr skips its deleter for a null pointer, so the grid is passed merely as a
        // non-null value; nothing is deleted.
        if (endPaint)
            endPaint();
    });
    for (int r = 0; r < Rows; ++r) {
        for (int c = leading > 0 ? -1 : 0; c < Columns; ++c) {
            // Undoes the clip and any pen, brush or font that drawCell sets, so one cell cannot
            // affect the next.
            painter.save();
            const QRect cell = cellRect(c, r);
            painter.setClipRect(cell);
            drawCell(painter, c, r, cell, r > 0 && selectedCell == QPoint(c, r));
            painter.restore();
        }
    }
}

void CalendarGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint cell = cellAt(event->position().toPoint());
    // The right button reports its cell, headings included, and leaves the selection alone.
    if (event->button() == Qt::RightButton) {
        if (cell.x() >= 0)
            emit rightButtonPressed(cell.x(), cell.y(), event->globalPosition().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton && cell.x() >= 0)
        selectCell(cell.x(), cell.y());
}

void CalendarGrid::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        selectCell(selectedCell.x() - 1, selectedCell.y());
        break;
    case Qt::Key_Right:
        selectCell(selectedCell.x() + 1, selectedCell.y());
        break;
    case Qt::Key_Up:
        selectCell(selectedCell.x(), selectedCell.y() - 1);
        break;
    case Qt::Key_Down:
        selectCell(selectedCell.x(), selectedCell.y() + 1);
        break;
    case Qt::Key_Home:
        selectCell(0, selectedCell.y());
        break;
    case Qt::Key_End:
        selectCell(Columns - 1, selectedCell.y());
        break;
    case Qt::Key_PageUp:
        emit monthStepRequested(-1);
        break;
    case Qt::Key_PageDown:
        emit monthStepRequested(1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit activated();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CalendarGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // A screen reader goes on from the grid to its selected day.
    announceSelection();
}

void CalendarGrid::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu key opens the day menu of the selected cell.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // Requests made with the mouse are skipped because mousePressEvent already reports the
        // right button. A key press has no pointer position, so the cell's centre stands in for
        // it.
        const QRect cell = cellRect(selectedCell.x(), selectedCell.y());
        emit rightButtonPressed(selectedCell.x(), selectedCell.y(), mapToGlobal(cell.center()));
    }
}

void CalendarGrid::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void CalendarGrid::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void CalendarGrid::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    // The source is null for a drag from another application or from an object that is no widget,
    // so receivers must allow for null.
    emit dropped(qobject_cast<QWidget*>(event->source()), event->position().toPoint());
}
