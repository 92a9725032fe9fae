#include "core/files/ical_zones.h"

#include "core/files/ical_values.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <array>
#include <tuple>
#include <QCoreApplication>

namespace {

// Instants (UTC) at which a zone of a file and one Qt knows must agree: two
// a year, to find the few candidates quickly...
constexpr std::array<qint64, 4> FirstChecks = {1768435200, 1784073600, 1799971200, 1815609600}; // 2026/27, Jan and Jul 15
// ...then every month over the years a calendar is used in, and either side
// of each of their changes.
constexpr qint64 CheckedFrom = 1577836800; // 2020-01-01
constexpr qint64 CheckedTo = 2051222400;   // 2035-01-01
constexpr qint64 CheckStep = 30 * 86400;

int fileOffset(icaltimezone* zone, qint64 instant)
{
    icaltimetype utc = icaltime_from_timet_with_zone(time_t(instant), 0, icaltimezone_get_utc_timezone());
    int daylight = 0;
    return icaltimezone_get_utc_offset_of_utc_time(zone, &utc, &daylight);
}

struct KnownZone {
    QByteArray id;
    std::array<int, FirstChecks.size()> offsets;
    // The zone Windows' name of it stands for (America/New_York for all of
    // US Eastern), and how many zones that name covers (the widely used
    // regions cover many).
    bool usual = false;
    qsizetype reach = 0;
};

// Every zone Qt knows with its offsets at the first checks, worked out once.
const QList<KnownZone>& knownZones()
{
    static const QList<KnownZone> zones = [] {
        QList<KnownZone> list;
        for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
            // Region/City names only: the old abbreviations ("CET", "EST5EDT") say less.
            if (!id.contains('/') || id.startsWith("Etc/"))
                continue;
            const QTimeZone zone(id);
            const QByteArray windows = QTimeZone::ianaIdToWindowsId(id);
            KnownZone known{id, {}, QTimeZone::windowsIdToDefaultIanaId(windows) == id,
                            QTimeZone::windowsIdToIanaIds(windows).size()};
            for (size_t i = 0; i < FirstChecks.size(); ++i)
                known.offsets[i] = zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(FirstChecks[i], Qt::UTC));
            list << known;
        }
        return list;
    }();
    return zones;
}

bool sameRules(icaltimezone* file, const QTimeZone& known)
{
    for (qint64 at = CheckedFrom; at < CheckedTo; at += CheckStep) {
        if (fileOffset(file, at) != known.offsetFromUtc(QDateTime::fromSecsSinceEpoch(at, Qt::UTC)))
            return false;
    }
    // Either side of each change, so a change at another hour shows.
    for (const QTimeZone::OffsetData& change :
         known.transitions(QDateTime::fromSecsSinceEpoch(CheckedFrom, Qt::UTC),
                           QDateTime::fromSecsSinceEpoch(CheckedTo, Qt::UTC))) {
        const qint64 at = change.atUtc.toSecsSinceEpoch();
        if (fileOffset(file, at) != change.offsetFromUtc || fileOffset(file, at - 1) != known.offsetFromUtc(
                QDateTime::fromSecsSinceEpoch(at - 1, Qt::UTC)))
            return false;
    }
    return true;
}

// The zone Qt knows with the same offsets and changes as the file's: one
// whose city the file's name mentions first ("(UTC+01:00) Amsterdam,
// Berlin"), the usual one of a widely used region before the others.
QByteArray sameZoneAs(icaltimezone* file, const QString& tzid)
{
    std::array<int, FirstChecks.size()> offsets{};
    for (size_t i = 0; i < FirstChecks.size(); ++i)
        offsets[i] = fileOffset(file, FirstChecks[i]);
    struct Candidate {
        bool unnamed;
        bool unusual;
        qsizetype reach;
        QByteArray id;
        bool operator<(const Candidate& other) const
        {
            return std::tie(unnamed, unusual, other.reach, id) < std::tie(other.unnamed, other.unusual, reach, other.id);
        }
    };
    QList<Candidate> candidates;
    for (const KnownZone& known : knownZones()) {
        if (known.offsets != offsets)
            continue;
        const QString city = QString::fromLatin1(known.id.mid(known.id.lastIndexOf('/') + 1)).replace('_', ' ');
        candidates.append({!tzid.contains(city, Qt::CaseInsensitive), !known.usual, known.reach, known.id});
    }
    std::sort(candidates.begin(), candidates.end());
    for (const Candidate& candidate : std::as_const(candidates)) {
        const QByteArray& id = candidate.id;
        if (sameRules(file, QTimeZone(id)))
            return id;
    }
    return {};
}

// One offset all through the checked years, in seconds; none if it changes.
std::optional<int> fixedOffset(icaltimezone* file)
{
    const int first = fileOffset(file, CheckedFrom);
    for (qint64 at = CheckedFrom; at < CheckedTo; at += CheckStep) {
        if (fileOffset(file, at) != first)
            return std::nullopt;
    }
    return first;
}

QTimeZone knownByName(const QString& name)
{
    const QByteArray id = name.toUtf8();
    return QTimeZone::isTimeZoneIdAvailable(id) ? QTimeZone(id) : QTimeZone();
}

// A wall time in a zone; one in the gap the spring change leaves is read
// by the offset before the change, which moves it forward by the gap.
QDateTime wallTime(const QDate& date, const QTime& clock, const QTimeZone& zone)
{
    const QDateTime moment(date, clock, zone);
    if (moment.isValid())
        return moment;
    const QDateTime asIfUtc(date, clock, Qt::UTC);
    const int before = zone.offsetFromUtc(asIfUtc.addSecs(-86400)); // a day earlier: before any change that day
    return asIfUtc.addSecs(-before).toTimeZone(zone);
}

} // namespace

IcalZones::IcalZones(icalcomponent* ofCalendar) : calendar(ofCalendar)
{
    if (icalproperty* named = calendar ? FindXProperty(calendar, "X-WR-TIMEZONE") : nullptr)
        calendarZone = resolve(IcalText(icalproperty_get_x(named))).zone;
}

const IcalZone& IcalZones::named(const QString& tzid)
{
    auto found = zones.find(tzid);
    if (found == zones.end())
        found = zones.insert(tzid, resolve(tzid));
    return *found;
}

IcalZone IcalZones::resolve(const QString& tzid)
{
    const QString name = tzid.trimmed();
    if (const QTimeZone zone = knownByName(name); zone.isValid())
        return {zone};
    const QByteArray windows = QTimeZone::windowsIdToDefaultIanaId(name.toUtf8());
    if (!windows.isEmpty()) {
        readAs.insert(tzid, QCoreApplication::translate("IcalZones", "the Windows zone name read as %1").arg(QString::fromUtf8(windows)));
        return {QTimeZone(windows)};
    }
    // Another program's prefix: "/vendor.org/2027a/Europe/Berlin".
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype first = 1; first + 1 < parts.size(); ++first) {
        if (const QTimeZone zone = knownByName(parts.mid(first).join(QLatin1Char('/'))); zone.isValid())
            return {zone};
    }
    icaltimezone* file = calendar ? icalcomponent_get_timezone(calendar, tzid.toUtf8().constData()) : nullptr;
    if (!file) {
        readAs.insert(tzid, QCoreApplication::translate("IcalZones", "a zone without a VTIMEZONE that is not known here: its times were "
                                           "read as floating (the same wall time in every zone)"));
        return {};
    }
    if (const QTimeZone zone = knownByName(IcalText(icaltimezone_get_location(file))); zone.isValid()) {
        readAs.insert(tzid, QCoreApplication::translate("IcalZones", "read as %1, the place its VTIMEZONE names").arg(QString::fromUtf8(zone.id())));
        return {zone};
    }
    if (const QByteArray same = sameZoneAs(file, name); !same.isEmpty()) {
        readAs.insert(tzid, QCoreApplication::translate("IcalZones", "read as %1, whose offsets and changes its VTIMEZONE has")
                                .arg(QString::fromUtf8(same)));
        return {QTimeZone(same)};
    }
    if (const std::optional<int> offset = fixedOffset(file)) {
        const QTimeZone zone(*offset);
        readAs.insert(tzid, QCoreApplication::translate("IcalZones", "read as the fixed offset %1").arg(QString::fromUtf8(zone.id())));
        return {zone};
    }
    readAs.insert(tzid, QCoreApplication::translate("IcalZones", "like no zone known here: its times were converted to UTC by its VTIMEZONE, "
                                       "and repeating events keep that UTC time"));
    IcalZone converted;
    converted.fileZone = file;
    converted.viaUtc = true;
    return converted;
}

QDateTime IcalZones::momentOf(const icaltimetype& time, icalproperty* property)
{
    const QDate date = IcalDate(time);
    if (time.is_date)
        return QDateTime(date, QTime(0, 0));
    const QTime clock(time.hour, time.minute, qMin(time.second, 59)); // a leap second is the one before
    if (icaltime_is_utc(time)) {
        const QDateTime utc(date, clock, Qt::UTC);
        return calendarZone.isValid() ? utc.toTimeZone(calendarZone) : utc;
    }
    icalparameter* tzid = property ? icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER) : nullptr;
    if (!tzid)
        return calendarZone.isValid() ? wallTime(date, clock, calendarZone) : QDateTime(date, clock);
    const IcalZone& zone = named(IcalText(icalparameter_get_tzid(tzid)));
    if (zone.zone.isValid())
        return wallTime(date, clock, zone.zone);
    if (!zone.viaUtc)
        return QDateTime(date, clock);
    icaltimetype local = time;
    local.zone = zone.fileZone;
    const icaltimetype utc = icaltime_convert_to_zone(local, icaltimezone_get_utc_timezone());
    return QDateTime(IcalDate(utc), QTime(utc.hour, utc.minute, qMin(utc.second, 59)), Qt::UTC);
}
