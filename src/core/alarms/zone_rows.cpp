/*
 * Builds the zone list from the ids Qt offers: each id is filtered, made into a zone and given its
 * offset and place text, and the rows are sorted at the end. The last two functions take a UTC
 * moment to a single zone's local time.
 */
#include "core/alarms/zone_rows.h"

#include "core/alarms/place_names.h"
#include "core/platform/date_format.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>

namespace {

bool isSyntheticOffsetId(const QByteArray& id)
{
    // Matches "UTC+05:30" and "UTC-03", but not plain "UTC", which is not skipped.
    static const QRegularExpression offsetId(QStringLiteral("^UTC[+-]\\d{2}(:\\d{2})?$"));
    return offsetId.match(QString::fromLatin1(id)).hasMatch();
}

// The city, and the country where the database names one, in the language;
// a city the language has no name for is the city part of the id.
QString placeOf(const QTimeZone& zone, const PlaceNames& names)
{
    const QString id = QString::fromLatin1(zone.id());
    QString place = names.city(zone.id());
    if (place.isEmpty())
        place = id.section(QLatin1Char('/'), -1).replace(QLatin1Char('_'), QLatin1Char(' '));
    if (zone.territory() != QLocale::AnyTerritory) {
        const QString country = names.country(zone.territory());
        if (country != place) // "Barbados", not "Barbados, Barbados"
            place += QStringLiteral(", ") + country;
    }
    return place;
}

} // namespace

QString gmtOffsetText(int offsetSeconds)
{
    if (offsetSeconds == 0)
        return QStringLiteral("(GMT) ");
    // The sign is written separately, so both parts come from the absolute value: -12600 seconds
    // are 210 minutes, giving "(GMT-03:30) ". Seconds short of a minute are dropped.
    const int minutes = std::abs(offsetSeconds) / 60;
    return QStringLiteral("(GMT%1%2:%3) ")
        .arg(offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QList<ZoneRow> zoneRows(const QDateTime& atUtc, const QString& language)
{
    const PlaceNames names(language);
    QList<ZoneRow> rows;
    const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    rows.reserve(ids.size());
    for (const QByteArray& id : ids) {
        if (isSyntheticOffsetId(id))
            continue;
        const QTimeZone zone(id);
        if (!zone.isValid())
            continue;
        // The standard offset leaves daylight saving out: New York gives -18000 in July as well,
        // hence "(GMT-05:00) ".
        rows.append({id, QString::fromLatin1(id),
                     gmtOffsetText(zone.standardTimeOffset(atUtc)) + placeOf(zone, names)});
    }
    std::sort(rows.begin(), rows.end(), [](const ZoneRow& a, const ZoneRow& b) {
        // Ids that differ only in case are then compared exactly, so the order never depends on
        // how the ids arrived.
        const int order = a.zone.compare(b.zone, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.zone < b.zone;
    });
    return rows;
}

QDateTime zoneTime(const QByteArray& id, const QDateTime& utc)
{
    return utc.toTimeZone(QTimeZone(id));
}

QString zoneTimeText(const QByteArray& id, const QDateTime& utc)
{
    return FormatDateTime(QStringLiteral("t"), zoneTime(id, utc));
}
