#pragma once

#include <QDate>
#include <QPoint>

// The month grid: seven columns from the first day of the week (Sunday
// unless told otherwise), a row of day names and six week rows that always
// show 42 days.
class MonthGrid {
public:
    explicit MonthGrid(const QDate& current, Qt::DayOfWeek firstDay = Qt::Sunday);

    int year() const { return shownYear; }
    int month() const { return shownMonth; }
    Qt::DayOfWeek firstDayOfWeek() const { return firstDay; }
    // 1 minus the column of the first of the month: with Sunday first, 2
    // minus its weekday number (1 = Sunday).
    int firstColumnOffset() const { return offset; }
    // The weekday a column shows.
    Qt::DayOfWeek weekdayOfColumn(int column) const;

    struct Cell {
        QDate date;
        int dayShown = 0;
        bool inMonth = false;
    };
    // Rows 1 to 6 are weeks; row 0 (the day names) gives the date seven days
    // before the cell below it.
    Cell CellToDate(int column, int row) const;
    // The cell (x = column, y = row) of a day of the shown month.
    QPoint cellOfDay(int day) const;
    // The ISO 8601 number of a week row: that of its Thursday, which holds
    // the ISO week of most of its days whichever day the row starts on.
    int weekNumberOfRow(int row) const;

private:
    int shownYear;
    int shownMonth;
    Qt::DayOfWeek firstDay;
    int offset;
};

// Months forward (or back, when negative); a day past the end of the target
// month becomes its last day.
QDate AddMonthsClamped(const QDate& date, int months);
