#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

// The locale's date and time settings, in the program's own pattern language
// (see date_format.h). Day keys and time keys are rendered with these, so the
// current settings decide which store keys the calendar reads and writes.
struct FormatSettings {
    QString shortDateFormat;
    QString longDateFormat;
    QString shortTimeFormat;
    QString longTimeFormat;
    QChar dateSeparator;
    QChar timeSeparator;
    QString amText;
    QString pmText;
    QStringList shortDayNames;   // Sunday first
    QStringList longDayNames;    // Sunday first
    QStringList shortMonthNames; // January first
    QStringList longMonthNames;
    Qt::DayOfWeek firstDayOfWeek = Qt::Sunday; // where the locale's weeks start

    // US English: M/d/yyyy, h:mm AM/PM.
    static FormatSettings us();
    // Settings taken from a locale; the C and POSIX locales give US settings.
    static FormatSettings fromLocale(const QLocale& locale);

    // The settings the program renders and parses with (from LC_TIME at start).
    static const FormatSettings& current();
    static void setCurrent(const FormatSettings& settings);
};

// The two-digit-year window used when a date text has a year of one or two
// digits. Below 100 it is a sliding window: the year falls in the hundred years
// that begin that many years before the current year. From 100 on it is a
// fixed first year (1920 places 19 in 2019 and 20 in 1920).
int twoDigitYearWindow();
void setTwoDigitYearWindow(int window);
int expandTwoDigitYear(int year, int window, int currentYear);
