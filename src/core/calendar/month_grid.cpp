/*
 * Maps between grid cells and dates by plain day arithmetic: the constructor reduces the month's
 * first weekday to one offset, and the cell methods add or subtract it. Numbers that fall outside
 * the month are carried into the month before or after.
 */
#include "core/calendar/month_grid.h"

namespace {

// The column (0 to 6) of a weekday in weeks that start on `firstDay`.
int columnOfWeekday(int dayOfWeek, Qt::DayOfWeek firstDay)
{
    // Adding 7 keeps the remainder from going negative: a Monday (1) in weeks from Sunday (7)
    // gives (1 - 7 + 7) % 7 = 1.
    return (dayOfWeek - int(firstDay) + 7) % 7;
}

} // namespace

MonthGrid::MonthGrid(const QDate& current, Qt::DayOfWeek firstDayOfWeek)
    : shownYear(current.year()), shownMonth(current.month()), firstDay(firstDayOfWeek),
      offset(1 - columnOfWeekday(QDate(current.year(), current.month(), 1).dayOfWeek(), firstDayOfWeek))
{
}

Qt::DayOfWeek MonthGrid::weekdayOfColumn(int column) const
{
    return Qt::DayOfWeek((int(firstDay) - 1 + column) % 7 + 1);
}

MonthGrid::Cell MonthGrid::CellToDate(int column, int row) const
{
    // Row 0 follows the same numbering, so a day-name cell lands seven days
    // before the cell below it.
    const int n = column + offset + 7 * row - 7;
    const QDate first(shownYear, shownMonth, 1);
    const int length = first.daysInMonth();
    Cell cell;
    // With the 1st in column 3 the offset is -2, so column 0 of row 1 gives n = -2, day 29 of a
    // 31-day previous month.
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
    // The inverse of CellToDate: with offset -2, day 1 has place 3, so column 3 of row 1.
    const int place = day - offset;
    return QPoint(place % 7, place / 7 + 1);
}

int MonthGrid::weekNumberOfRow(int row) const
{
    return CellToDate(columnOfWeekday(Qt::Thursday, firstDay), row).date.weekNumber();
}

QDate AddMonthsClamped(const QDate& date, int months)
{
    // Counting months from year 0 carries the year over: January 31, 2024 plus 1 gives 24289, so
    // year 2024, month 2, and the day drops to 29.
    const int index = date.year() * 12 + (date.month() - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    const int last = QDate(year, month, 1).daysInMonth();
    return QDate(year, month, qMin(date.day(), last));
}
