#pragma once

#include "core/platform/translations.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// One row of the Time Zones list, from the tz database.
struct ZoneRow {
    QByteArray id;    // "America/New_York"
    QString zone;     // the id as shown in the Zone column
    QString location; // "(GMT-05:00) New York, United States"; "(GMT) " for zero offset
};

// Every zone of the tz database, sorted by zone (case-insensitive). Offsets
// are the standard ones in force at `atUtc`, so a row reads the same in
// summer and winter. Qt's own "UTC+hh:mm" ids are no tz zones and are left out.
// Cities and countries are named in `language` (see PlaceNames), that of the
// windows' texts unless told; the Zone column is the id in any language.
QList<ZoneRow> zoneRows(const QDateTime& atUtc, const QString& language = InstalledLanguage());

// "(GMT+05:30) " or "(GMT) " for a standard offset in seconds.
QString gmtOffsetText(int offsetSeconds);

// The zone's local time at `utc` by its own rules, daylight saving included.
QDateTime zoneTime(const QByteArray& id, const QDateTime& utc);
// The same as a time key ("t").
QString zoneTimeText(const QByteArray& id, const QDateTime& utc);
