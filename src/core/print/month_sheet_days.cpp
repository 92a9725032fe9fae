#include "core/print/month_sheet_days.h"

#include "core/calendar/cell_colors.h"
#include "core/calendar/day_row.h"
#include "core/calendar/event_book.h"
#include "core/calendar/month_grid.h"
#include "core/print/paper_colors.h"
#include "core/store/settings_store.h"

#include <QHash>

#include <algorithm>

namespace {

QString titleOn(const DayRow& row)
{
    const QString title = row.details().description.simplified();
    if (row.allDay || row.occurrence.firstLocalDate() < row.day)
        return title;
    return DayRowTimeText(row) + QLatin1Char(' ') + title;
}

// Every occurrence on each of its days from `first` to `last`, as the day shows them.
QHash<QDate, QStringList> titlesByDay(const QList<BookOccurrence>& occurrences, const QDate& first,
                                      const QDate& last)
{
    QHash<QDate, QList<DayRow>> rows;
    for (const BookOccurrence& shown : occurrences) {
        const QDate to = std::min(shown.occurrence.lastLocalDate(), last);
        for (QDate day = std::max(shown.occurrence.firstLocalDate(), first); day <= to; day = day.addDays(1))
            rows[day].append(MakeDayRow(shown, day));
    }
    QHash<QDate, QStringList> titles;
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        // One that began on an earlier day counts from midnight.
        std::stable_sort(it->begin(), it->end(), [](const DayRow& a, const DayRow& b) {
            return std::pair(!a.allDay, a.time) < std::pair(!b.allDay, b.time);
        });
        QStringList& day = titles[it.key()];
        for (const DayRow& row : *it)
            day << titleOn(row);
    }
    return titles;
}

} // namespace

std::optional<MonthSheet> ReadMonthSheet(const QDate& date, Qt::DayOfWeek weekStart, const PrintedHoliday& holiday)
{
    const QDate first(date.year(), date.month(), 1);
    const QDate last = first.addDays(first.daysInMonth() - 1);
    const StoreReadScope oneView;
    const CallerTellsStoreFailures toldByCaller; // in the print's own warning
    const std::optional<QList<BookOccurrence>> occurrences = BookOccurrencesBetween(first, last);
    if (!occurrences)
        return std::nullopt;
    const QHash<QDate, QStringList> titles = titlesByDay(*occurrences, first, last);

    // The grid's look, its holiday marking left to the print's own choice.
    CalendarPrefs prefs = CalendarPrefs::load();
    prefs.showHolidays = false;
    const MonthGrid grid(first);
    MonthSheet sheet{first, weekStart, {}};
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        const QPoint cell = grid.cellOfDay(day.day());
        const DayCellLook look = LookOfDayCell(grid, cell.x(), cell.y(), false, prefs, QDate());
        SheetDay printed{day, PaperColor(look.back), PaperColor(look.text), holiday(day), titles.value(day)};
        if (!printed.holiday.isEmpty())
            printed.number = PaperColor(prefs.holidayColor);
        sheet.days << printed;
    }
    return sheet;
}
