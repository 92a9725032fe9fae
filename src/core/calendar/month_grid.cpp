/*
 * Maps between the cells of a month grid and dates by plain day arithmetic. The constructor
 * reduces the month to one offset; CellToDate adds it to a cell's position to get a day number,
 * and cellOfDay runs the same sum backwards. Columns count from 0, which is Sunday.
 */
#include "core/calendar/month_grid.h"

namespace {

// 1 = Sunday ... 7 = Saturday.
int sundayBasedWeekday(const QDate& date)
{
    return date.dayOfWeek() % 7 + 1;
}

} // namespace

MonthGrid::MonthGrid(const QDate& current)
    : shownYear(current.year()), shownMonth(current.month()),
      offset(2 - sundayBasedWeekday(QDate(current.year(), current.month(), 1)))
{
}

MonthGrid::Cell MonthGrid::CellToDate(int column, int row) const
{
    // Row 0 follows the same numbering, so a day-name cell lands seven days
    // before the cell below it.
    const int n = column + offset + 7 * row - 7;
    const QDate first(shownYear, shownMonth, 1);
    const int length = first.daysInMonth();
    Cell cell;
    // December 2026 starts on a Tuesday, so offset is -1: in row 1, column 2 gives n = 1, and
    // column 0 gives -1, which is 30 - 1 = 29 November.
    if (n < 1) {
        const QDate previous = first.addMonths(-1);
        cell.dayShown = previous.daysInMonth() + n;
        cell.date = QDate(previous.year(), previous.month(), cell.dayShown);
    } else if (n > length) {
        const QDate next = first.addMonths(1);
        cell.dayShown = n - length;
        cell.date = QDate(next.year(), next.month(), cell.dayShown);
    } else {
        cell.dayShown = n;
        cell.date = QDate(shownYear, shownMonth, n);
        cell.inMonth = true;
    }
    return cell;
}

QPoint MonthGrid::cellOfDay(int day) const
{
    const int weekdayOfFirst = 2 - offset;
    const int place = day + weekdayOfFirst - 2;
    return QPoint(place % 7, place / 7 + 1);
}

QDate AddMonthsClamped(const QDate& date, int months)
{
    // Counting months from year 0 lets the division carry the year: January 2026 less one month is
    // 24311, giving 2025 and month 12.
    const int index = date.year() * 12 + (date.month() - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    const int last = QDate(year, month, 1).daysInMonth();
    return QDate(year, month, qMin(date.day(), last));
}
