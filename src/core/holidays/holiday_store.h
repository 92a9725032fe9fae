#pragma once

#include <QDate>
#include <QList>
#include <QString>

// Holidays live below "Holidays" of the settings root: one key per year
// ("yyyy"), under it one key per day named with the year-day key ("m/d"),
// whose default value is the holiday's name. Holidays do not recur.

// "Holidays\" + the date as yyyy\m/d, relative to the settings root.
QString HolidayPath(const QDate& date);
// The holiday of a date; empty when it has none.
QString HolidayName(const QDate& date);
// Saves the holiday of a date, replacing the name stored before. True when saved.
bool StoreHoliday(const QDate& date, const QString& name);

// One row of the Holiday Editor's list.
struct HolidayRow {
    QString date;        // short date; empty when the key name is no month and day
    QString name;        // the stored name
    QString keyName;     // the holiday date key the row was read from
    bool listed = true;  // false when the key name holds no date separator: both columns show empty

    bool operator==(const HolidayRow& other) const = default;
};

// The date a holiday date key ("m/d") names in a year; invalid when none.
QDate HolidayKeyDate(int year, const QString& keyName);

// The holidays stored under a year ("yyyy"), sorted by date.
QList<HolidayRow> CollectHolidayRows(const QString& year);
// Earliest first, each date read back from its short date; rows whose date
// cannot be read follow the others in their previous order.
void SortHolidayRows(QList<HolidayRow>& rows);

// Replaces the year's key by the rows, in one store transaction. A row goes to
// the key of its date; a row whose date cannot be read, or whose date's key
// another row already holds, goes back under its own key name, so no row is
// lost. True when saved.
bool RewriteHolidayYear(const QString& year, const QList<HolidayRow>& rows);
