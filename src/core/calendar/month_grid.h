#pragma once

#include <QDate>
#include <QPoint>

// The month grid: seven columns from Sunday to Saturday, a row of day names
// and six week rows that always show 42 days.
class MonthGrid {
public:
    explicit MonthGrid(const QDate& current);

    int year() const { return shownYear; }
    int month() const { return shownMonth; }
    // 2 minus the weekday number (1 = Sunday) of the first of the month.
    int firstColumnOffset() const { return offset; }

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

private:
    int shownYear;
    int shownMonth;
    int offset;
};

// Months forward (or back, when negative); a day past the end of the target
// month becomes its last day.
QDate AddMonthsClamped(const QDate& date, int months);
