#include "core/files/ical_import.h"

#include "core/calendar/event_catalog.h"
#include "core/files/ical_mapping.h"
#include "core/platform/date_format.h"
#include "core/platform/file_problem.h"
#include "core/store/settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cerrno>

namespace {

constexpr int NamedSummaries = 10;
// A calendar file of more than this is not one a person keeps.
constexpr qint64 LargestFile = qint64(256) << 20;

QString countOf(int count, const QString& one, const QString& many)
{
    return count == 1 ? QStringLiteral("1 ") + one : QStringLiteral("%1 ").arg(count) + many;
}

bool samePlace(const EventPlace& a, const EventPlace& b)
{
    return a.key.compare(b.key, Qt::CaseInsensitive) == 0 && a.time.compare(b.time, Qt::CaseInsensitive) == 0;
}

// The VCALENDARs of a parsed file: the root, the calendars of several, or a
// lone VEVENT as some programs hand one over.
void collectVevents(icalcomponent* component, QList<icalcomponent*>& vevents)
{
    const icalcomponent_kind kind = icalcomponent_isa(component);
    if (kind == ICAL_VEVENT_COMPONENT) {
        vevents << component;
        return;
    }
    if (kind != ICAL_VCALENDAR_COMPONENT && kind != ICAL_XROOT_COMPONENT)
        return;
    for (icalcomponent* child = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); child;
         child = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind childKind = icalcomponent_isa(child);
        if (childKind == ICAL_VEVENT_COMPONENT || childKind == ICAL_VCALENDAR_COMPONENT)
            collectVevents(child, vevents);
    }
}

// Writes the events into the store, keeping count.
class EventWriter {
public:
    EventWriter() : places(EventUidPlaces()) {}

    enum class Result { Imported, Updated, Taken, Failed };

    Result write(const StoredEvent& event)
    {
        const EventPlace place{event.key, event.time};
        const auto known = places.constFind(event.uid);
        const bool sameEvent = known != places.cend() && samePlace(*known, place);
        if (taken.contains(place) && !sameEvent)
            return Result::Taken;
        if (known != places.cend()) {
            if (!events.remove(*known))
                return Result::Failed;
            taken.free(*known);
        }
        if (!events.write(event))
            return Result::Failed;
        const bool updated = known != places.cend();
        places.insert(event.uid, place);
        taken.take(place);
        return updated ? Result::Updated : Result::Imported;
    }

    bool finish() { return events.finish(); }

private:
    QHash<QString, EventPlace> places;
    TakenEventPlaces taken;
    StoredEventWriter events;
};

} // namespace

IcalImportReport ImportIcalendarText(const QByteArray& text, const QDate& today)
{
    IcalImportReport report;
    icalerror_set_errors_are_fatal(0);
    icalerror_clear_errno();
    IcalComponentPtr root(icalparser_parse_string(text.constData()));
    QList<icalcomponent*> vevents;
    if (root)
        collectVevents(root.get(), vevents);
    const icalcomponent_kind rootKind = root ? icalcomponent_isa(root.get()) : ICAL_NO_COMPONENT;
    if (!root
        || (rootKind != ICAL_VCALENDAR_COMPONENT && rootKind != ICAL_XROOT_COMPONENT && rootKind != ICAL_VEVENT_COMPONENT)) {
        report.refusal = QStringLiteral("It is not a complete iCalendar file: libical found no calendar from "
                                        "BEGIN:VCALENDAR to END:VCALENDAR in it.");
        return report;
    }

    // The occurrences another VEVENT of the same identity changes.
    QHash<QString, QList<icalcomponent*>> overrides;
    QList<icalcomponent*> masters;
    QSet<QString> masterUids;
    for (icalcomponent* vevent : vevents) {
        const QString uid = QString::fromUtf8(icalcomponent_get_uid(vevent)).trimmed();
        if (icalcomponent_get_first_property(vevent, ICAL_RECURRENCEID_PROPERTY) && !uid.isEmpty()) {
            overrides[uid] << vevent;
        } else {
            masters << vevent;
            masterUids.insert(uid);
        }
    }
    // An override whose event the file does not hold stands alone.
    for (auto it = overrides.begin(); it != overrides.end();) {
        if (masterUids.contains(it.key())) {
            ++it;
            continue;
        }
        masters << *it;
        it = overrides.erase(it);
    }

    const ExpansionWindow window = ExpansionWindow::around(today);
    SettingsStore& store = SettingsStore::instance();
    const CallerTellsStoreFailures toldByCaller(store); // in the report
    StoreTransaction transaction(store);
    EventWriter writer;
    bool failed = false;
    for (icalcomponent* master : masters) {
        const QString uid = QString::fromUtf8(icalcomponent_get_uid(master)).trimmed();
        const VeventMapping mapping =
            MapVevent(master, overrides.value(uid), window, today);
        switch (mapping.outcome) {
        case VeventMapping::Outcome::NoStart: ++report.noStart; continue;
        case VeventMapping::Outcome::Unreadable: ++report.unreadable; continue;
        case VeventMapping::Outcome::TooManyOccurrences: ++report.tooManyOccurrences; continue;
        case VeventMapping::Outcome::Expanded:
            ++report.expanded;
            report.expandedSummaries << mapping.summary;
            break;
        case VeventMapping::Outcome::Mapped: break;
        }
        for (const StoredEvent& event : mapping.events) {
            const EventWriter::Result result = writer.write(event);
            if (result == EventWriter::Result::Failed) {
                failed = true;
                break;
            }
            if (result == EventWriter::Result::Taken)
                ++report.sameMinuteTaken;
            else if (mapping.outcome == VeventMapping::Outcome::Expanded)
                ++report.expandedEvents;
            else if (result == EventWriter::Result::Updated)
                ++report.updated;
            else
                ++report.imported;
        }
        if (failed)
            break;
    }
    failed = !writer.finish() || failed;
    if (failed || !transaction.commit()) {
        IcalImportReport refused;
        refused.refusal = QStringLiteral("Nothing was imported: %1").arg(AsSentence(store.lastError()));
        return refused;
    }
    if (report.expanded > 0) {
        report.expandedFrom = window.from;
        report.expandedTo = window.to;
    }
    return report;
}

IcalImportReport ReadIcalendarFile(const QString& fileName, const QDate& today)
{
    IcalImportReport refused;
    const QFileInfo info(fileName);
    if (!info.exists()) {
        refused.refusal = FileProblem(fileName, ENOENT, FileAccess::Read);
        return refused;
    }
    if (info.isDir()) {
        refused.refusal = FileProblem(fileName, EISDIR, FileAccess::Read);
        return refused;
    }
    if (!info.isFile()) {
        refused.refusal = QStringLiteral("%1 is not a file but a device or pipe.").arg(fileName);
        return refused;
    }
    if (info.size() > LargestFile) {
        refused.refusal = QStringLiteral("%1 is too large for a calendar file.").arg(fileName);
        return refused;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        refused.refusal = FileProblem(fileName, file.error() == QFileDevice::PermissionsError ? EACCES : EIO,
                                      FileAccess::Read);
        return refused;
    }
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        refused.refusal = QStringLiteral("%1 could not be read to its end.").arg(fileName);
        return refused;
    }
    return ImportIcalendarText(text, today);
}

QString IcalImportReportText(const QString& fileName, const IcalImportReport& report)
{
    if (!report)
        return QStringLiteral("The iCalendar file %1 was not imported. %2").arg(fileName, report.refusal);
    QStringList lines{QStringLiteral("Imported from the iCalendar file %1:").arg(fileName)};
    const int events = report.imported + report.updated + report.expanded + report.sameMinuteTaken + report.noStart
                     + report.unreadable + report.tooManyOccurrences;
    if (events == 0)
        lines << QStringLiteral("no events (the file holds none).");
    if (report.imported > 0)
        lines << countOf(report.imported, QStringLiteral("event imported"), QStringLiteral("events imported"));
    if (report.updated > 0)
        lines << countOf(report.updated, QStringLiteral("event updated"), QStringLiteral("events updated"));
    if (report.expanded > 0) {
        QStringList named = report.expandedSummaries.mid(0, NamedSummaries);
        if (report.expandedSummaries.size() > NamedSummaries)
            named << QStringLiteral("and %1 more").arg(report.expandedSummaries.size() - NamedSummaries);
        lines << countOf(report.expanded, QStringLiteral("repeating event"), QStringLiteral("repeating events"))
                     + QStringLiteral(" expanded into %1 from %2 to %3: %4")
                           .arg(countOf(report.expandedEvents, QStringLiteral("single event"),
                                        QStringLiteral("single events")),
                                FormatDateTime(QStringLiteral("ddddd"), report.expandedFrom),
                                FormatDateTime(QStringLiteral("ddddd"), report.expandedTo), named.join(QStringLiteral(", ")));
    }
    if (report.sameMinuteTaken > 0)
        lines << countOf(report.sameMinuteTaken, QStringLiteral("event"), QStringLiteral("events"))
                     + QStringLiteral(" skipped: same minute taken by another event");
    if (report.noStart > 0)
        lines << countOf(report.noStart, QStringLiteral("event"), QStringLiteral("events"))
                     + QStringLiteral(" skipped: no DTSTART");
    if (report.unreadable > 0)
        lines << countOf(report.unreadable, QStringLiteral("event"), QStringLiteral("events"))
                     + QStringLiteral(" skipped: unreadable");
    if (report.tooManyOccurrences > 0)
        lines << countOf(report.tooManyOccurrences, QStringLiteral("event"), QStringLiteral("events"))
                     + QStringLiteral(" skipped: more than %1 occurrences").arg(MostOccurrences);
    return lines.join(QLatin1Char('\n'));
}
