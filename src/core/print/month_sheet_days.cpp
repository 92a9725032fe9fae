/*
 * Turns one calendar month into plain data that a page can be drawn from. Titles for the whole
 * month are fetched before a day is built, so a failed read returns nothing, not a half-filled
 * sheet. The loop then asks the grid for each day's cell and appends the days in date order.
 */
#include "core/print/month_sheet_days.h"

#include "core/calendar/cell_colors.h"
#include "core/calendar/day_titles.h"
#include "core/calendar/month_grid.h"
#include "core/print/paper_colors.h"
#include "core/store/settings_store.h"

std::optional<MonthSheet> ReadMonthSheet(const QDate& date, const PrintedHoliday& holiday)
{
    const QDate first(date.year(), date.month(), 1);
    const QDate last = first.addDays(first.daysInMonth() - 1);
    const StoreReadScope oneView;
    const CallerTellsStoreFailures toldByCaller; // in the print's own warning
    const std::optional<QHash<QDate, QStringList>> titles = DayTitlesBetween(first, last);
    if (!titles)
        return std::nullopt;

    // The grid's look, its holiday marking left to the print's own choice.
    CalendarPrefs prefs = CalendarPrefs::load();
    prefs.showHolidays = false;
    const MonthGrid grid(first, prefs.firstDayOfWeek());
    MonthSheet sheet{first, prefs.firstDayOfWeek(), {}};
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        const QPoint cell = grid.cellOfDay(day.day());
        const DayCellLook look = LookOfDayCell(grid, cell.x(), cell.y(), false, prefs, QDate());
        // SheetDay holds explicit colour numbers, so both colours pass through PaperColor. The
        // cell's text colour is provisional: a non-empty holiday name replaces it below.
        SheetDay printed{day, PaperColor(look.back), PaperColor(look.text), holiday(day), {}};
        if (!printed.holiday.isEmpty())
            printed.number = PaperColor(prefs.holidayColor);
        // One line each on paper.
        for (const QString& title : titles->value(day))
            printed.titles << title.simplified();
        sheet.days << printed;
    }
    return sheet;
}
