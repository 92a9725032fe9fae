/*
 * Brings iCalendar text into the store as a whole or not at all, and puts the outcome into words
 * for the user. A file is checked and loaded first, then its text is split into pieces. A second
 * thread maps the pieces after the first, while the calling thread writes them in their order,
 * each handed over through its own promise. One transaction spans all the writes, and the first
 * refusal, from a piece or from the store, ends them and leaves a report with nothing but the
 * reason.
 */
#include "core/files/ical_import.h"

#include "core/calendar/events_by_uid.h"
#include "core/files/ical_pieces.h"
#include "core/platform/count_text.h"
#include "core/platform/date_format.h"
#include "core/platform/file_problem.h"
#include "core/store/settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <future>
#include <thread>

namespace {

constexpr int NamedSummaries = 10;
// A calendar file of more than this is not one a person keeps.
constexpr qint64 LargestFile = qint64(256) << 20;

// Writes the events of one VEVENT, counting them in the report; false when
// the store refused.
bool writeMapping(EventsByUid& writer, const VeventMapping& mapping, IcalImportReport& report)
{
    // The first three outcomes have nothing to write and count as handled, so the import goes on.
    // An unrolled event is counted once here and its single events one by one below.
    switch (mapping.outcome) {
    case VeventMapping::Outcome::NoStart: ++report.noStart; return true;
    case VeventMapping::Outcome::Unreadable: ++report.unreadable; return true;
    case VeventMapping::Outcome::TooManyOccurrences: ++report.tooManyOccurrences; return true;
    case VeventMapping::Outcome::Expanded:
        ++report.expanded;
        report.expandedSummaries << mapping.summary;
        break;
    case VeventMapping::Outcome::Mapped: break;
    }
    for (const StoredEvent& event : mapping.events) {
        // A taken minute is a skip, not a failure. Single events of an unrolled event count as
        // expandedEvents whether they are new or replace others, so importing a file again does
        // not show them as updated.
        switch (writer.write(event)) {
        case EventsByUid::Result::Failed: return false;
        case EventsByUid::Result::Taken: ++report.sameMinuteTaken; break;
        case EventsByUid::Result::Replaced:
            ++(mapping.outcome == VeventMapping::Outcome::Expanded ? report.expandedEvents : report.updated);
            break;
        case EventsByUid::Result::Written:
            ++(mapping.outcome == VeventMapping::Outcome::Expanded ? report.expandedEvents : report.imported);
            break;
        }
    }
    return true;
}

} // namespace

IcalImportReport ImportIcalendarText(const QByteArray& text, const QDate& today)
{
    IcalImportReport report;
    // Bad input has to end in the report; with fatal errors libical would abort the program.
    icalerror_set_errors_are_fatal(0);
    icalerror_clear_errno();
    const ExpansionWindow window = ExpansionWindow::around(today);
    // The pieces after the first are parsed and mapped while those before
    // them are written.
    const QList<QByteArray> pieces = SplitIcalendarText(text);
    // Slot i - 1 belongs to piece i, as the first piece is mapped on the calling thread. There
    // must be at least one piece.
    std::vector<std::promise<MappedPiece>> mappedLater(pieces.size() - 1);
    std::thread mapper([&] {
        for (qsizetype i = 1; i < pieces.size(); ++i)
            mappedLater[i - 1].set_value(MapIcalendarPiece(pieces[i], window, today));
    });
    // A thread still joinable when destroyed ends the program, so each way out from here joins it.
    // Declared after what the thread refers to, the guard runs before those are destroyed. After a
    // refusal too, it waits until the remaining pieces are mapped.
    const auto joinMapping = qScopeGuard([&] { mapper.join(); });

    SettingsStore& store = SettingsStore::instance();
    const CallerTellsStoreFailures toldByCaller(store); // in the report
    StoreTransaction transaction(store);
    EventsByUid writer;
    const auto write = [&](const MappedPiece& piece) {
        if (!piece.refusal.isEmpty()) {
            report.refusal = piece.refusal;
            return false;
        }
        for (const VeventMapping& mapping : piece.mappings) {
            if (!writeMapping(writer, mapping, report)) {
                report.refusal = QStringLiteral("Nothing was imported: %1").arg(AsSentence(store.lastError()));
                return false;
            }
        }
        return true;
    };
    bool written = write(MapIcalendarPiece(pieces[0], window, today));
    // get() blocks until the mapper has filled this slot. Once a write has failed, the later slots
    // are neither waited for nor written.
    for (std::promise<MappedPiece>& later : mappedLater)
        written = written && write(later.get_future().get());
    // finish() has to succeed before the commit, and neither is tried after a refusal, so the
    // first reason stands.
    if (written && (!writer.finish() || !transaction.commit()))
        report.refusal = QStringLiteral("Nothing was imported: %1").arg(AsSentence(store.lastError()));
    // A fresh report drops the counts gathered before the refusal, as none of those events were
    // kept.
    if (!report.refusal.isEmpty()) {
        IcalImportReport refused;
        refused.refusal = report.refusal;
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
    // Settled before opening, since a pipe can block and a device may have no end for readAll() to
    // reach.
    if (!info.isFile()) {
        refused.refusal = QStringLiteral("%1 is not a file but a device or pipe.").arg(fileName);
        return refused;
    }
    // Checked before the whole file is loaded into memory; one of exactly 268435456 bytes still
    // passes.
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
    // readAll() returns what it got before an error, and that part must not be imported as if it
    // were the calendar.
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
    // Only compared with zero. expandedEvents is left out because expanded is already above zero
    // whenever it is.
    const int events = report.imported + report.updated + report.expanded + report.sameMinuteTaken + report.noStart
                     + report.unreadable + report.tooManyOccurrences;
    if (events == 0)
        lines << QStringLiteral("no events (the file holds none).");
    if (report.imported > 0)
        lines << CountOf(report.imported, QStringLiteral("event imported"), QStringLiteral("events imported"));
    if (report.updated > 0)
        lines << CountOf(report.updated, QStringLiteral("event updated"), QStringLiteral("events updated"));
    if (report.expanded > 0) {
        // With 12 unrolled events this gives ten names and "and 2 more".
        QStringList named = report.expandedSummaries.mid(0, NamedSummaries);
        if (report.expandedSummaries.size() > NamedSummaries)
            named << QStringLiteral("and %1 more").arg(report.expandedSummaries.size() - NamedSummaries);
        // All four texts go into one arg() call, so a "%1" within an event's summary is not taken
        // for a placeholder.
        lines << CountOf(report.expanded, QStringLiteral("repeating event"), QStringLiteral("repeating events"))
                     + QStringLiteral(" expanded into %1 from %2 to %3: %4")
                           .arg(CountOf(report.expandedEvents, QStringLiteral("single event"),
                                        QStringLiteral("single events")),
                                FormatDateTime(QStringLiteral("ddddd"), report.expandedFrom),
                                FormatDateTime(QStringLiteral("ddddd"), report.expandedTo), named.join(QStringLiteral(", ")));
    }
    if (report.sameMinuteTaken > 0)
        lines << CountOf(report.sameMinuteTaken, QStringLiteral("event"), QStringLiteral("events"))
                     + QStringLiteral(" skipped: same minute taken by another event");
    if (report.noStart > 0)
        lines << CountOf(report.noStart, QStringLiteral("event"), QStringLiteral("events"))
                     + QStringLiteral(" skipped: no DTSTART");
    if (report.unreadable > 0)
        lines << CountOf(report.unreadable, QStringLiteral("event"), QStringLiteral("events"))
                     + QStringLiteral(" skipped: unreadable");
    // Such an event is skipped whole: none of its occurrences are written.
    if (report.tooManyOccurrences > 0)
        lines << CountOf(report.tooManyOccurrences, QStringLiteral("event"), QStringLiteral("events"))
                     + QStringLiteral(" skipped: more than %1 occurrences").arg(MostOccurrences);
    return lines.join(QLatin1Char('\n'));
}
