// The import of a calendar as another program writes one: 10,000 VEVENTs in
// two zones (with their full VTIMEZONEs), UTC and all-day ones among them,
// ends, alarms, attendees, categories and folded lines; 500 repeat by rules
// (ordinals, set positions, counts, ends), 100 of those with excluded dates
// and a changed occurrence.
#include "bench_data.h"

#include "core/files/ical_import.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Counts every VEVENT block, those of the changed occurrences included: 9,900 events of their own
// and 100 changes to them.
constexpr int Vevents = 10000;
constexpr int Rules = 500;
constexpr int Changed = 100;

// The TZIDs here must be the names that realisticCalendar gives its events as zones.
const char* const Zones =
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nX-LIC-LOCATION:Europe/Berlin\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\n"
    "TZOFFSETTO:+0200\r\nTZNAME:CEST\r\nDTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
    "END:DAYLIGHT\r\nBEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\n"
    "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"
    "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\n"
    "TZNAME:EDT\r\nDTSTART:20070311T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\nEND:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nTZNAME:EST\r\nDTSTART:20071104T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";

const char* const RuleTexts[] = {
    "FREQ=WEEKLY;BYDAY=MO,WE",        "FREQ=MONTHLY;BYDAY=2TU",           "FREQ=MONTHLY;BYDAY=-1FR;COUNT=24",
    "FREQ=MONTHLY;BYMONTHDAY=-1",     "FREQ=WEEKLY;INTERVAL=2;UNTIL=20281231T230000Z",
    "FREQ=YEARLY",                    "FREQ=DAILY;COUNT=10",              "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1",
};

// Content lines folded at 75 octets, as RFC 5545 wants them.
void addLine(QByteArray& text, const QByteArray& line)
{
    qsizetype from = 0;
    while (line.size() - from > 75) {
        // The space that opens a continuation counts as an octet, which leaves 74 for the text. A
        // plain line of 160 octets is cut at 75 and 149, and the last 11 follow after the loop.
        qsizetype cut = from + (from == 0 ? 75 : 74);
        while ((line[cut] & 0xC0) == 0x80) // not inside a character
            --cut;
        text += (from ? " " : "") + line.mid(from, cut - from) + "\r\n";
        from = cut;
    }
    text += (from ? " " : "") + line.mid(from) + "\r\n";
}

// The time is counted in minutes from midnight, so 495 on 1 January 2024 gives 20240101T081500.
// QTime wraps at midnight without moving the date, so minutes must stay below 1440; the latest end
// asked for is 1185, or 19:45. The caller adds the zone or the Z.
QByteArray when(const QDate& date, int minutes)
{
    return date.toString("yyyyMMdd").toLatin1() + 'T' + QTime(0, 0).addSecs(minutes * 60).toString("HHmmss").toLatin1();
}

QByteArray realisticCalendar()
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example Groupware//Server 3.0//EN\r\n"
                      "CALSCALE:GREGORIAN\r\nX-WR-CALNAME:Work\r\n";
    text += Zones;
    int changed = 0;
    int rules = 0;
    for (int i = 0; i < Vevents - Changed; ++i) {
        // 1461 days are four years with their leap day. The integer division puts six or seven
        // events on a day, in order of date.
        const QDate date = QDate(2024, 1, 1).addDays(i * 1461 / Vevents);
        const int minutes = (8 + i % 10) * 60 + (i % 4) * 15;
        const QByteArray zone = i % 3 == 0 ? "America/New_York" : "Europe/Berlin";
        // The last group is i itself in hexadecimal, which makes each UID unique. With its name
        // the UID line has 56 octets, so the changed occurrence below can write it without
        // folding.
        const QByteArray uid = "0f3c" + QByteArray::number(i * 7919, 16).rightJustified(8, '0') + "-5e2a-4b7c-9d1e-"
                             + QByteArray::number(i, 16).rightJustified(12, '0') + "@example.org";
        text += "BEGIN:VEVENT\r\n";
        addLine(text, "UID:" + uid);
        text += "DTSTAMP:20261201T101500Z\r\nCREATED:20260301T090000Z\r\nLAST-MODIFIED:20261130T170000Z\r\n";
        text += "SEQUENCE:" + QByteArray::number(i % 3) + "\r\n";
        addLine(text, "SUMMARY:Meeting " + QByteArray::number(i) + " – planning");
        if (i % 2 == 0)
            addLine(text, "DESCRIPTION:Agenda: review of the open points\\, the figures of the quarter and what comes "
                          "next. Please read the notes beforehand.");
        if (i % 3 == 0)
            addLine(text, "LOCATION:Room " + QByteArray::number(i % 40) + "\\, second floor");
        if (i % 10 == 5) {
            text += "DTSTART;VALUE=DATE:" + date.toString("yyyyMMdd").toLatin1() + "\r\n";
            // The end date of an all-day event is exclusive: event 5 starts on 1 January, ends on
            // the 4th and so covers three days.
            text += "DTEND;VALUE=DATE:" + date.addDays(1 + i % 3).toString("yyyyMMdd").toLatin1() + "\r\n";
        } else if (i % 10 == 7) {
            text += "DTSTART:" + when(date, minutes) + "Z\r\nDURATION:PT45M\r\n";
        } else {
            text += "DTSTART;TZID=" + zone + ':' + when(date, minutes) + "\r\n";
            text += "DTEND;TZID=" + zone + ':' + when(date, minutes + 30 * (1 + i % 4)) + "\r\n";
        }
        // There are 522 multiples of 19 in the loop's range, so the limit is what stops the rules
        // at 500, the last on event 9481.
        const bool repeats = i % 19 == 0 && rules < Rules;
        if (repeats)
            text += QByteArray("RRULE:") + RuleTexts[rules++ % std::size(RuleTexts)] + "\r\n";
        // All-day and UTC events are left out because the excluded date and the RECURRENCE-ID are
        // written with a TZID, the form that only the zoned events use for their start. The
        // hundredth change comes at event 2356.
        const bool change = repeats && i % 10 != 5 && i % 10 != 7 && changed < Changed;
        if (change)
            text += "EXDATE;TZID=" + zone + ':' + when(date.addDays(14), minutes) + "\r\n";
        text += "CATEGORIES:Work\r\nTRANSP:OPAQUE\r\nSTATUS:CONFIRMED\r\n";
        if (i % 20 == 0)
            addLine(text, "ATTENDEE;CN=Erika Mustermann;PARTSTAT=ACCEPTED;ROLE=REQ-PARTICIPANT:mailto:erika@example.org");
        if (i % 4 == 0)
            text += "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Reminder\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n";
        text += "END:VEVENT\r\n";
        if (change) {
            // Its occurrence a week on, an hour later.
            ++changed;
            text += "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20261201T101500Z\r\n";
            // The UID and the original start together tell which occurrence is replaced, so this
            // keeps the old time while DTSTART has the new one: event 0 moves from 8:00 to 9:00 on
            // 8 January.
            text += "RECURRENCE-ID;TZID=" + zone + ':' + when(date.addDays(7), minutes) + "\r\n";
            text += "DTSTART;TZID=" + zone + ':' + when(date.addDays(7), minutes + 60) + "\r\n";
            text += "DTEND;TZID=" + zone + ':' + when(date.addDays(7), minutes + 90) + "\r\n";
            text += "SUMMARY:Meeting " + QByteArray::number(i) + " – moved\r\nEND:VEVENT\r\n";
        }
    }
    return text + "END:VCALENDAR\r\n";
}

// The file is made on the first call and kept until the program ends, as the folder is static too.
// A failure to open or write gives an empty path, which is kept as well and not tried again.
const QString& realisticFile()
{
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString path = dir.path() + QStringLiteral("/calendar.ics");
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(realisticCalendar()) < 0)
            return QString();
        return path;
    }();
    return file;
}

void BM_ImportRealisticIcalendar(benchmark::State& state)
{
    const QString file = realisticFile();
    BenchStore store(0);
    IcalImportReport report;
    for (auto _ : state) {
        state.PauseTiming();
        // Untimed, and needed in each round: otherwise the later rounds would import over events
        // already in the store.
        StoreKey().deleteKey(StoreKeys::EventsBranch);
        state.ResumeTiming();
        report = ReadIcalendarFile(file);
    }
    // A changed occurrence is expected to count with its series, not as an event, hence 9,900.
    // Only the last round's report is looked at.
    if (report.imported != Vevents - Changed)
        state.SkipWithError(qPrintable("not every event was imported: " + IcalImportReportText(file, report)));
    state.counters["file_MB"] = double(QFile(file).size()) / 1e6;
}
BENCHMARK(BM_ImportRealisticIcalendar)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
