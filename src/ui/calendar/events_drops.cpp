// Drops on the Events Calendar's month grid: an icon from the picker, or a
// row of the day list to move or copy to another day.
#include "ui/calendar/events_window.h"

#include "core/calendar/day_custom.h"
#include "core/platform/date_format.h"

#include <QMenu>
#include <QTimer>

void Tfrm_Events::Grid1DragDrop(QWidget* source, const QPoint& point)
{
    const QPoint cell = Grid1->cellAt(point);
    if (cell.x() < 0)
        return;
    const QDate target = grid.CellToDate(cell.x(), cell.y()).date;
    if (auto* picker = qobject_cast<IconPicker*>(source)) {
        StoreDayIcon(target, picker->draggedIcon());
        Grid1->selectCell(cell.x(), cell.y());
        Grid1->update();
        return;
    }
    if (!qobject_cast<EventList*>(source))
        return;
    dropDate = target;
    droppedRow = lsv_Events->selectedRow();
    if (dropDate != currentDate) {
        // Opened once the drag has let go of the pointer.
        const QPoint at = Grid1->mapToGlobal(point);
        QTimer::singleShot(0, this, [this, at] { pop_Drop->popup(at); });
        return;
    }
    if (const std::optional<EventRow> row = lsv_Events->selectedRow())
        SetDayKeyIcon(currentDate, row->icon);
    Grid1->update();
}

void Tfrm_Events::mnu_MoveListItemsClick()
{
    runEditor(EditorUse::MoveRow, FormatDateTime(QStringLiteral("ddddd"), dropDate), droppedRow);
}

void Tfrm_Events::mnu_CopyListItemsClick()
{
    runEditor(EditorUse::CopyRow, FormatDateTime(QStringLiteral("ddddd"), dropDate), droppedRow);
}
