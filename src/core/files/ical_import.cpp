/*
 * Takes an iCalendar text into the event store and words the result for the user. The file reader
 * turns away what is no plain, readable file of fitting size and hands the bytes to the text
 * importer, which makes them UTF-8, cuts them into pieces and has worker threads parse these. The
 * calling thread collects the results in the order of the pieces and writes them inside one
 * transaction, counting in the report as it goes. A refusal by a worker or the store, or an
 * exception, ends the run with a report that holds only the reason. The store is touched on the
 * calling thread alone.
 */
#include "core/files/ical_import.h"

#include "core/calendar/events_by_uid.h"
#include "core/platform/count_text.h"
#include "core/platform/date_format.h"
#include "core/platform/file_problem.h"
#include "core/store/settings_store.h"
#include "core/tasks/task_text_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <deque>
#include <future>
#include <QCoreApplication>

namespace {

// A calendar file of more than this is not one a person keeps.
constexpr qint64 LargestFile = qint64(256) << 20;
// How often a caller waiting for a worker is told how far it is.
constexpr std::chrono::milliseconds ProgressEvery(50);

// Turns each reading into a store write and a count. It holds the report by reference, so the
// report must outlive it, and it must see all events of a file, since it tells repeated identities
// apart by those it has already written.
class CalendarWrites {
public:
    explicit CalendarWrites(IcalImportReport& r) : report(r) {}

    // False when the store refused (its reason is then the store's last error).
    bool write(VeventReading& read)
    {
        switch (read.outcome) {
        case VeventReading::Outcome::NotTaken:
            report.notTaken << NotTakenEvent{read.summary, read.date, read.reason};
            return true;
        case VeventReading::Outcome::Cancelled: return cancel(read.event.uid);
        case VeventReading::Outcome::Taken: break;
        }
        CalendarEvent& event = read.event;
        // Two events of one identity in a file (which the format forbids, but
        // it happens) are both kept.
        if (written.contains(event.uid)) {
            // With "a" and "a-2" already written, a third "a" tries "a-2", finds it used and
            // becomes "a-3". The new name is set in the reading itself, so the store gets it too.
            const QString uid = event.uid;
            for (int n = 2; written.contains(event.uid); ++n)
                event.uid = uid + QLatin1Char('-') + QString::number(n);
        }
        // Holds the identity after any renaming, so a later event whose own UID is "a-2" is also
        // told apart from a renamed one. Cancelled and untaken events return earlier and reserve
        // nothing.
        written.insert(event.uid);
        switch (byUid.write(event)) {
        case EventsByUid::Result::Written: ++report.imported; return true;
        case EventsByUid::Result::Replaced: ++report.updated; return true;
        case EventsByUid::Result::Taken: // (a typed event never is)
        case EventsByUid::Result::Failed: break;
        }
        return false;
    }

    // Belongs after the last write and before the commit; a false here refuses the whole import.
    bool finish() { return byUid.finish(); }

private:
    bool cancel(const QString& uid)
    {
        if (!byUid.placeOf(uid)) {
            ++report.cancelled;
            return true;
        }
        // Counted before the removal is known to succeed. That does no harm: a failed removal
        // refuses the import, and the refusal is a new report without these counts.
        ++report.removed;
        return byUid.remove(uid);
    }

    IcalImportReport& report;
    EventsByUid byUid;
    QSet<QString> written;
};

// The text as libical reads it: UTF-8 without a byte order mark.
QByteArray utf8Text(const QByteArray& text, bool& readAsWindows1252)
{
    // The mark is cut before the encoding is tested, so it goes whichever way the rest is read.
    // After a Windows-1252 reading the text can be longer than the file, as "é" grows from one
    // byte to two; progress totals count the converted bytes.
    const QByteArray mark("\xEF\xBB\xBF");
    const QByteArray unmarked = text.startsWith(mark) ? text.mid(mark.size()) : text;
    readAsWindows1252 = !IsUtf8(unmarked);
    return readAsWindows1252 ? DecodeWindows1252(unmarked).toUtf8() : unmarked;
}

// Reads the store's last error at the moment of the call, so call it directly after the failure.
// In a return statement it runs before the transaction is destroyed, so the ending of the
// transaction cannot change the reason.
QString storeRefusal(SettingsStore& store)
{
    return QCoreApplication::translate("IcalImport", "Nothing was imported: %1").arg(AsSentence(store.lastError()));
}

// Starts from an empty report so that no count of a broken-off import reaches the user. The reason
// must not be empty, or the report would pass for a success.
IcalImportReport refused(const QString& why)
{
    IcalImportReport report;
    report.refusal = why;
    return report;
}

} // namespace

IcalImportReport ImportIcalendarText(const QByteArray& text, const IcalImportProgress& progress,
                                     const IcalPieceReader& readPiece)
{
    IcalImportReport report;
    // Without this libical may abort the whole program on a malformed text instead of reporting an
    // error.
    icalerror_set_errors_are_fatal(0);
    icalerror_clear_errno();
    const QByteArray utf8 = utf8Text(text, report.readAsWindows1252);
    const QList<QByteArray> pieces = SplitIcalendarText(utf8);
    const qint64 total = utf8.size();
    qint64 done = 0;
    const auto tell = [&] {
        if (progress)
            progress(done, total);
    };

    // Pieces are read by workers, a few ahead of the one being written.
    const qsizetype ahead = qMax(1, QThread::idealThreadCount() - 1);
    // Workers hold references to the pieces and to the piece reader. Declared after the pieces,
    // this queue is destroyed first, and a future from std::async waits for its thread on
    // destruction, so an early return cannot leave a worker reading freed text.
    std::deque<std::future<ReadPiece>> reading;
    qsizetype next = 0;
    // The async policy is required: a deferred task would never become ready, and the waiting loop
    // below would not end. The queue's front is always the piece the loop is at, because pieces
    // are started and removed in the same order.
    const auto readAhead = [&] {
        for (; next < pieces.size() && qsizetype(reading.size()) < ahead; ++next)
            reading.push_back(std::async(std::launch::async, std::cref(readPiece), std::cref(pieces[next])));
    };

    SettingsStore& store = SettingsStore::instance();
    const CallerTellsStoreFailures toldByCaller(store); // in the report
    try {
        StoreTransaction transaction(store);
        CalendarWrites writes(report);
        tell();
        for (qsizetype piece = 0; piece < pieces.size(); ++piece) {
            readAhead();
            std::future<ReadPiece>& first = reading.front();
            while (first.wait_for(ProgressEvery) != std::future_status::ready)
                tell();
            // Rethrows here what the worker threw, inside the try block.
            ReadPiece read = first.get();
            reading.pop_front();
            if (!read.refusal.isEmpty())
                return refused(read.refusal);
            report.todos += read.todos;
            report.journals += read.journals;
            // Merges the maps; for a TZID noted by several pieces the last note stays.
            report.zoneNotes.insert(read.zoneNotes);
            for (VeventReading& event : read.events) {
                if (!writes.write(event))
                    return refused(storeRefusal(store));
            }
            done += pieces[piece].size();
            tell();
        }
        // If finishing fails, the commit is not tried.
        if (!writes.finish() || !transaction.commit())
            return refused(storeRefusal(store));
    } catch (const std::exception& failure) {
        // From a worker or the store: nothing was kept.
        return refused(QCoreApplication::translate("IcalImport", "Nothing was imported: %1").arg(AsSentence(QString::fromLocal8Bit(failure.what()))));
    }
    return report;
}

IcalImportReport ReadIcalendarFile(const QString& fileName, const IcalImportProgress& progress)
{
    const QFileInfo info(fileName);
    // The kind and size are checked before opening, because opening a pipe could wait without end
    // and the whole file is read into memory at once.
    if (!info.exists())
        return refused(FileProblem(fileName, ENOENT, FileAccess::Read));
    if (info.isDir())
        return refused(FileProblem(fileName, EISDIR, FileAccess::Read));
    if (!info.isFile())
        return refused(QCoreApplication::translate("IcalImport", "%1 is not a file but a device or pipe.").arg(fileName));
    if (info.size() > LargestFile)
        return refused(QCoreApplication::translate("IcalImport", "%1 is too large for a calendar file.").arg(fileName));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return refused(FileProblem(fileName, file.error() == QFileDevice::PermissionsError ? EACCES : EIO,
                                   FileAccess::Read));
    const QByteArray text = file.readAll();
    // readAll gives back what it got even after an error, so only this check keeps a half-read
    // file from being imported as a whole one.
    if (file.error() != QFileDevice::NoError)
        return refused(QCoreApplication::translate("IcalImport", "%1 could not be read to its end.").arg(fileName));
    return ImportIcalendarText(text, progress);
}

QString IcalImportReportText(const QString& fileName, const IcalImportReport& report)
{
    if (!report)
        return QCoreApplication::translate("IcalImport", "The iCalendar file %1 was not imported. %2").arg(fileName, report.refusal);
    QStringList lines{QCoreApplication::translate("IcalImport", "Imported from the iCalendar file %1:").arg(fileName)};
    // Only events count here: a file with nothing but to-dos gets this line and, further down, the
    // one on what was passed over.
    if (report.imported + report.updated + report.removed + report.cancelled + report.notTaken.size() == 0)
        lines << QCoreApplication::translate("IcalImport", "no events (the file holds none).");
    if (report.imported > 0)
        lines << CountOf(report.imported, QCoreApplication::translate("IcalImport", "1 event imported"),
                         QCoreApplication::translate("IcalImport", "%n events imported", nullptr, report.imported));
    if (report.updated > 0)
        lines << CountOf(report.updated, QCoreApplication::translate("IcalImport", "1 event updated, each with all its occurrences"),
                         QCoreApplication::translate("IcalImport", "%n events updated, each with all its occurrences", nullptr, report.updated));
    if (report.removed > 0)
        lines << CountOf(report.removed, QCoreApplication::translate("IcalImport", "1 event removed: the file cancels them"),
                         QCoreApplication::translate("IcalImport", "%n events removed: the file cancels them", nullptr, report.removed));
    if (report.cancelled > 0)
        lines << CountOf(report.cancelled, QCoreApplication::translate("IcalImport", "1 cancelled event not taken"),
                         QCoreApplication::translate("IcalImport", "%n cancelled events not taken", nullptr, report.cancelled));
    if (!report.notTaken.isEmpty()) {
        const int notTaken = int(report.notTaken.size());
        lines << CountOf(notTaken, QCoreApplication::translate("IcalImport", "1 event not taken:"),
                         QCoreApplication::translate("IcalImport", "%n events not taken:", nullptr, notTaken));
        for (const NotTakenEvent& event : report.notTaken) {
            const QString date = event.date.isValid() ? FormatDateTime(QStringLiteral("ddddd"), event.date)
                                                      : QCoreApplication::translate("IcalImport", "no date");
            // All three texts go into one arg call, so a "%2" within a summary stays as it is and
            // is not filled in.
            lines << QStringLiteral("  %1 (%2): %3").arg(event.summary, date, event.reason);
        }
    }
    QStringList passed;
    if (report.todos > 0)
        passed << CountOf(report.todos, QCoreApplication::translate("IcalImport", "1 to-do"), QCoreApplication::translate("IcalImport", "%n to-dos", nullptr, report.todos));
    if (report.journals > 0)
        passed << CountOf(report.journals, QCoreApplication::translate("IcalImport", "1 journal entry"), QCoreApplication::translate("IcalImport", "%n journal entries", nullptr, report.journals));
    if (!passed.isEmpty())
        lines << QCoreApplication::translate("IcalImport", "passed over, as no events: %1").arg(passed.join(QStringLiteral(", ")));
    if (report.readAsWindows1252)
        lines << QCoreApplication::translate("IcalImport", "The file is not UTF-8: its text was read as Windows-1252.");
    // The map is sorted by key, so the zones are listed in the order of their TZIDs.
    for (auto zone = report.zoneNotes.cbegin(); zone != report.zoneNotes.cend(); ++zone)
        lines << QCoreApplication::translate("IcalImport", "The zone \"%1\": %2.").arg(zone.key(), zone.value());
    return lines.join(QLatin1Char('\n'));
}
