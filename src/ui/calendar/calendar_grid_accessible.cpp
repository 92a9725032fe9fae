/*
 * Presents the month grid to screen readers as a table, although the grid is a single widget whose
 * cells are no widgets themselves. The factory builds a table interface for a grid; that interface
 * makes a cell interface when its index is first asked for and keeps the registration id. Names,
 * positions and selection are read from the grid at each question, so nothing here needs updating
 * when the grid changes. Cells are numbered row by row from 0, row 0 being the headings, and
 * child, indexOfChild and cellAt must agree on that numbering.
 */
#include "ui/calendar/calendar_grid_accessible.h"

#include "ui/calendar/calendar_grid.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace {

// Stands for a fixed position in the grid, not for a date: the name found there is whatever the
// grid answers at that moment. The QPointer turns null when the grid is destroyed, and isValid
// then reports false to a reader still holding the cell.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCellAccessible(CalendarGrid* owner, int cellColumn, int cellRow)
        : grid(owner), column(cellColumn), row(cellRow)
    {
    }

    bool isValid() const override { return !grid.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid ? grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        // Other kinds of text, such as a description or a value, get an empty answer, and so does
        // a grid whose owner has set no cellName.
        if (t != QAccessible::Name || !grid || !grid->cellName)
            return {};
        return grid->cellName(column, row);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!grid)
            return {};
        // cellRect answers in the grid's own coordinates while accessibility wants screen
        // coordinates, so the corner is mapped and the size kept.
        const QRect cell = grid->cellRect(column, row);
        return QRect(grid->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::Role role() const override { return row == 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!grid)
            return s;
        s.invisible = !grid->isVisible();
        // Headings in row 0 can be neither selected nor focused. A day counts as focused when it
        // is the selected one and the grid has the keyboard focus, because the cell has no widget
        // to hold it.
        if (row > 0) {
            s.selectable = true;
            s.focusable = true;
            s.selected = isSelected();
            s.focused = s.selected && grid->hasFocus();
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the table cell interface is the second base, at another address than
        // the object's start, and a plain this passed through void* would point to the wrong part.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return grid && grid->column() == column && grid->row() == row; }
    // The day names are part of each day's own name: no header to repeat.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<CalendarGrid> grid;
    int column;
    int row;
};

class CalendarGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CalendarGridAccessible(CalendarGrid* owner) : QAccessibleWidget(owner, QAccessible::Table) {}

    ~CalendarGridAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return CalendarGrid::Columns * CalendarGrid::Rows; }

    // Splits the index into column and row: with seven columns, index 9 is column 2 of row 1. The
    // new cell is registered because it has no QObject by which Qt could find it again.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Made once and kept: the cache owns them, the grid's interface frees them.
        if (const auto found = cells.constFind(index); found != cells.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* cell = new GridCellAccessible(grid(), index % CalendarGrid::Columns, index / CalendarGrid::Columns);
        cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    int indexOfChild(const QAccessibleInterface* childInterface) const override
    {
        // Comparing with this works because parent() goes through Qt's cache, which returns the
        // same interface for the same grid. The index is the reverse of child(): row 1, column 2
        // of seven columns gives 9.
        if (!childInterface || childInterface->parent() != this)
            return -1;
        const QAccessibleTableCellInterface* cell =
            const_cast<QAccessibleInterface*>(childInterface)->tableCellInterface();
        return cell ? cell->rowIndex() * CalendarGrid::Columns + cell->columnIndex() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point from the grid carries the column in x and the row in y, whereas cellAt takes
        // the row first. A negative x means that no cell lies there.
        const QPoint cell = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
        return cell.x() < 0 ? nullptr : cellAt(cell.y(), cell.x());
    }

    // Gives the selected cell even while the grid lacks the keyboard focus; the cell's own state
    // tells whether it is focused.
    QAccessibleInterface* focusChild() const override { return cellAt(grid()->row(), grid()->column()); }

    // The table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= CalendarGrid::Rows || column < 0 || column >= CalendarGrid::Columns)
            return nullptr;
        return child(row * CalendarGrid::Columns + column);
    }
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override { return {focusChild()}; }
    QString columnDescription(int column) const override
    {
        return grid()->cellName ? grid()->cellName(column, 0) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return CalendarGrid::Columns; }
    int rowCount() const override { return CalendarGrid::Rows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // One day is selected at a time: whole rows and columns are not.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The cast holds because the constructor takes nothing but a CalendarGrid.
    CalendarGrid* grid() const { return static_cast<CalendarGrid*>(widget()); }

    // Maps a cell's index to its registration id. Mutable because child() is const yet fills it on
    // demand.
    mutable QHash<int, QAccessible::Id> cells;
};

// Qt asks its factories with the class names of an object, from its own class up through its
// bases; a null answer lets it go on to the next.
QAccessibleInterface* makeGridAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("CalendarGrid") && object && object->isWidgetType())
        return new CalendarGridAccessible(static_cast<CalendarGrid*>(object));
    return nullptr;
}

} // namespace

void InstallCalendarGridAccessibility()
{
    // The static's initialiser runs on the first call alone, so this may be called for each grid
    // made.
    static const bool installed = [] {
        QAccessible::installFactory(&makeGridAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
