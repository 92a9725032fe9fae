// Feeds arbitrary bytes to the iCalendar import path (split, parse, map,
// write to the store, export, read back) and checks that it never crashes
// or hangs, that what it maps is a sound event, that it writes nothing
// outside the events, and that what it wrote exports to a file it reads.
#include "fuzz_home.h"
#include "core/calendar/event_book.h"
#include "core/calendar/event_occurrences.h"
#include "core/files/ical_export.h"
#include "core/files/ical_import.h"
#include "core/files/ical_pieces.h"
#include "core/platform/format_settings.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"


#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Values beside the events that no input may touch.
struct Sentinel {
    QString subpath;
    QString name;
    QString text;
};
const Sentinel Sentinels[] = {
    {QStringLiteral("Preferences"), QStringLiteral("Open Calendar"), QStringLiteral("No")},
    {QStringLiteral("Events2"), QStringLiteral("x"), QStringLiteral("outside")},
    {QStringLiteral("Holidays\\2026\\12/25"), QString(), QStringLiteral("Christmas Day")},
};

void fail(const char* what)
{
    std::fprintf(stderr, "iCalendar import: %s\n", what);
    std::abort();
}

void checkDetails(const EventDetails& details)
{
    if (!details.start.date().isValid() || !details.start.time().isValid())
        fail("an event without a valid start was taken");
    if (details.days < 1 || details.seconds < 0)
        fail("an event of no length or less was taken");
    const QList<int>& leads = details.reminders.leadMinutes;
    if (!std::is_sorted(leads.begin(), leads.end()) || std::adjacent_find(leads.begin(), leads.end()) != leads.end()
        || (!leads.isEmpty() && leads.first() < 0))
        fail("lead times that are not ascending, once each and 0 or more");
    if (!details.carried.isEmpty() && !details.carried.endsWith("\r\n"))
        fail("carried lines that do not end in CRLF");
}

// Every event mapped from the bytes is one the calendar can hold. (Split in
// pieces far smaller than a file's, so that short inputs are cut too.)
void checkMapping(const QByteArray& bytes)
{
    for (const QByteArray& piece : SplitIcalendarText(bytes, 256)) {
        const ReadPiece read = ReadIcalendarPiece(piece);
        for (const VeventReading& reading : read.events) {
            if (reading.event.uid.isEmpty())
                fail("an event without an identity");
            if (reading.outcome != VeventReading::Outcome::Taken)
                continue;
            checkDetails(reading.event);
            for (const ChangedOccurrence& change : reading.event.changes)
                checkDetails(change.details);
            // Where it falls, in a year around it.
            const QDate from = reading.event.start.date().addDays(-1);
            OccurrencesBetween(reading.event, from, from.addYears(1));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartInFuzzHome(argc, argv);
    FormatSettings::setCurrent(FormatSettings::us());
    if (!SettingsStore::instance().isOpen())
        fail("the store did not open");
    for (const Sentinel& sentinel : Sentinels)
        WriteSetting(sentinel.subpath, sentinel.name, sentinel.text);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkMapping(bytes);

    // Each input into an empty calendar: the export below is of its events.
    StoreKey root;
    if (!root.openKey(StoreKeys::SettingsRoot, false))
        fail("the settings root is gone");
    root.deleteKey(StoreKeys::SettingsRoot + QStringLiteral("Events"));

    const IcalImportReport report = ImportIcalendarText(bytes);
    if (report) {
        // What was written exports, and the export reads back.
        QString failure;
        const std::optional<IcalendarText> exported = CalendarAsIcalendar(&failure);
        if (!exported)
            fail(qPrintable(QStringLiteral("the calendar did not export: ") + failure));
        const ReadPiece back = ReadIcalendarPiece(exported->text);
        if (!back.refusal.isEmpty())
            fail(qPrintable(QStringLiteral("the export does not read back: ") + back.refusal));
        if (!ImportIcalendarText(exported->text))
            fail("the export does not import");
    }

    // Nothing outside the events changed.
    for (const QString& key : root.subkeyNames()) {
        static const QStringList expected{QStringLiteral("Events"), QStringLiteral("Events2"),
                                          QStringLiteral("Holidays"), QStringLiteral("Preferences")};
        if (!expected.contains(key, Qt::CaseInsensitive))
            fail(qPrintable(QStringLiteral("a key outside the events appeared: ") + key));
    }
    for (const Sentinel& sentinel : Sentinels) {
        if (ReadSetting(sentinel.subpath, sentinel.name) != sentinel.text)
            fail(qPrintable(QStringLiteral("a value outside the events changed: ") + sentinel.subpath));
    }
    return 0;
}
