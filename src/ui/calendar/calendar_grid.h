#pragma once

#include <QPoint>
#include <QWidget>

#include <functional>

class QAccessibleEvent;

// The month grid control: 7 x 7 owner-drawn cells, the first row fixed (day
// names), grid lines, an optional narrow column before the days (column -1,
// drawn by the owner, not selectable), a selected cell that mouse and arrow keys move, a right
// button that reports its cell, and drops from any source. Page Up and Page
// Down ask for another month, Enter for a new event on the selected day. A
// screen reader reads it as a table of cells named by the owner.
class CalendarGrid : public QWidget {
    Q_OBJECT
public:
    explicit CalendarGrid(QWidget* parent = nullptr);

    static constexpr int Columns = 7;
    static constexpr int Rows = 7;
    static constexpr int LineWidth = 1;

    // Run once before and once after the cells of a paint are drawn.
    std::function<void()> beginPaint;
    std::function<void()> endPaint;
    // Draws one cell; set by the window that owns the grid.
    std::function<void(QPainter& painter, int column, int row, const QRect& rect, bool selected)> drawCell;
    // What a screen reader says for one cell; set by the same window.
    std::function<QString(int column, int row)> cellName;

    int column() const { return selectedCell.x(); }
    int row() const { return selectedCell.y(); }
    // Selects a cell of rows 1 to 6; emits selectionChanged when it moved.
    void selectCell(int column, int row);
    // Tells a screen reader the selected cell again, after the cells changed
    // under it (another month with the selection in the same place).
    void announceSelection();
    // Where the grid's accessibility events go instead of the screen reader;
    // replaceable so tests can see them (offscreen, Qt passes on none).
    static void setAccessibilityEventSink(std::function<void(QAccessibleEvent*)> sink);

    // The day columns' width, the week rows' height and the day-name row's.
    void setCellSize(int width, int height, int headingHeight);
    // The width of the column before the days; 0 for none.
    void setLeadingWidth(int width);
    int leadingWidth() const { return leading; }

    QRect cellRect(int column, int row) const;
    // The day cell under a point (x = column, y = row), or (-1, -1).
    QPoint cellAt(const QPoint& point) const;

signals:
    void selectionChanged();
    void rightButtonPressed(int column, int row, const QPoint& globalPos);
    void dropped(QWidget* source, const QPoint& point);
    // Page Up (-1) or Page Down (1).
    void monthStepRequested(int months);
    // Enter or Return on the selected cell.
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QPoint selectedCell{0, 1};
    int colWidth = 36;
    int rowHeightPx = 19;
    int headingHeightPx = 19;
    int leading = 0;
};
