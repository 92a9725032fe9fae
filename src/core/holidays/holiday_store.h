#pragma once

#include <QDate>
#include <QList>
#include <QString>

// Holidays live below "Holidays" of the settings root: one key per year
// ("yyyy"), under it one key per day named with the year-day key ("m/d"),
// whose default value is the holiday's name. Such a holiday belongs to its
// year alone. Beside the years, "Holidays\Every Year" holds, by the same
// year-day keys, the holidays kept for every year. A date's holiday is the
// one of its year, else the every-year one of its month and day.

// "Holidays\" + the date as yyyy\m/d, relative to the settings root.
QString HolidayPath(const QDate& date);
// "Holidays\Every Year\" + the date as m/d, relative to the settings root.
QString EveryYearHolidayPath(const QDate& date);
// The holiday of a date; empty when it has none.
QString HolidayName(const QDate& date);
// Saves the holiday of a date, for its year or for every year, replacing the
// name stored before for that date (an every-year one takes the place of the
// year's own on that date). True when saved.
bool StoreHoliday(const QDate& date, const QString& name, bool everyYear = false);

// One row of the Holiday Editor's list.
struct HolidayRow {
    QString date;        // short date; empty when the key name is no month and day
    QString name;        // the stored name
    QString keyName;     // the holiday date key the row was read from
    bool listed = true;  // false when the key name holds no date separator: both columns show empty
    bool everyYear = false; // read from the every-year holidays, not the year's key

    bool operator==(const HolidayRow& other) const = default;
};

// The date a holiday date key ("m/d") names in a year; invalid when none.
QDate HolidayKeyDate(int year, const QString& keyName);

// The holidays stored under a year ("yyyy") and the every-year ones that
// fall in it, sorted by date (on a date with both, the year's own first).
QList<HolidayRow> CollectHolidayRows(const QString& year);
// Earliest first, each date read back from its short date; rows whose date
// cannot be read follow the others in their previous order.
void SortHolidayRows(QList<HolidayRow>& rows);

// Replaces the year's key by the rows, in one store transaction; every-year
// rows are not the year's and are passed over. A row goes to
// the key of its date; a row whose date cannot be read, or whose date's key
// another row already holds, goes back under its own key name, so no row is
// lost. True when saved.
bool RewriteHolidayYear(const QString& year, const QList<HolidayRow>& rows);

// Removes an every-year holiday (a row of CollectHolidayRows) from every year.
bool DeleteEveryYearHoliday(const HolidayRow& row);

// Keeps a listed row of the year for every year, or for the year alone, in
// one store transaction: it moves to its date's key on the other side,
// replacing the name there, and leaves its own. True when saved.
bool SetHolidayEveryYear(const QString& year, const HolidayRow& row, bool everyYear);
