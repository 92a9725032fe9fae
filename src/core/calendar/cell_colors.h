#pragma once

#include <QDate>

class MonthGrid;

// The calendar's colours and holiday marking, as stored under "Preferences".
struct CalendarPrefs {
    int weekdayBack;
    int weekendBack;
    int textColor;
    int holidayColor;
    bool showHolidays;

    // Reads the five values; empty ones and damaged numbers take their
    // defaults.
    static CalendarPrefs load();
    static CalendarPrefs defaults();
};

// The text colour that stays readable on a back colour: white on the dark
// standard colours, black on the light ones, the matching system text colour
// on the selection and tooltip backgrounds, else the given text colour.
int TextColorForBack(int backColor, int textColor);

// How one day cell of the grid looks. Colours are colour numbers.
struct DayCellLook {
    QDate date;
    int dayShown = 0;
    int back = 0;
    int text = 0;
    int icon = -1;           // day icon number, -1 for none
    bool focus = false;      // the selected cell
    bool todayFrame = false; // framed in the holiday colour
};
DayCellLook LookOfDayCell(const MonthGrid& grid, int column, int row, bool selected, const CalendarPrefs& prefs,
                          const QDate& today);
