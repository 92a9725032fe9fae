#pragma once

#include <QDate>
#include <QString>

class MonthGrid;

// The calendar's colours, holiday marking and weeks, as stored under
// "Preferences".
struct CalendarPrefs {
    int weekdayBack;
    int weekendBack;
    int textColor;
    int holidayColor;
    bool showHolidays;
    // The weeks start on the locale's first day unless Sunday or Monday is chosen.
    enum class WeekStart { Locale, Sunday, Monday };
    WeekStart weekStart = WeekStart::Locale;
    bool weekNumbers = false; // ISO 8601 week numbers beside the weeks

    // Reads the values; empty ones and damaged numbers take their defaults.
    static CalendarPrefs load();
    static CalendarPrefs defaults();
    // The weekday the grid's first column shows.
    Qt::DayOfWeek firstDayOfWeek() const;
    // The stored texts of the week start, and back.
    static QString weekStartText(WeekStart start);
    static WeekStart weekStartOf(const QString& text);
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
    int text = 0;            // the day number's
    int eventText = 0;       // the events' marks and titles (no holiday colour)
    int icon = -1;           // day icon number, -1 for none
    bool focus = false;      // the selected cell
    bool todayFrame = false; // framed in the holiday colour
};
DayCellLook LookOfDayCell(const MonthGrid& grid, int column, int row, bool selected, const CalendarPrefs& prefs,
                          const QDate& today);
