// Writing and reading a calendar file of 10,000 events (about 50,000 values
// and a colour and icon on every tenth day), and the same events as an
// iCalendar file.
#include "bench_data.h"

#include "core/files/calendar_file_reader.h"
#include "core/files/calendar_file_writer.h"
#include "core/calendar/event_book.h"
#include "core/calendar/event_catalog.h"
#include "core/files/ical_export.h"
#include "core/files/ical_import.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int Events = 10000;

// A calendar file of the benchmark's calendar, written once.
const QString& calendarFile()
{
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString path = dir.path() + QStringLiteral("/calendar.kal");
        BenchStore store(Events);
        WriteCalendarFile(StoreKeys::EventsBranch, path);
        return path;
    }();
    return file;
}

void BM_ExportCalendar(benchmark::State& state)
{
    BenchStore store(Events);
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/export.kal");
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteCalendarFile(StoreKeys::EventsBranch, file));
}
BENCHMARK(BM_ExportCalendar)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ImportIntoEmptyStore(benchmark::State& state)
{
    const QString file = calendarFile();
    BenchStore store(0);
    for (auto _ : state) {
        state.PauseTiming();
        StoreKey().deleteKey(StoreKeys::EventsBranch);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ReadCalendarFile(StoreKeys::EventsBranch, file));
    }
}
BENCHMARK(BM_ImportIntoEmptyStore)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ImportOverTheSameEvents(benchmark::State& state)
{
    const QString file = calendarFile();
    BenchStore store(Events);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadCalendarFile(StoreKeys::EventsBranch, file));
}
BENCHMARK(BM_ImportOverTheSameEvents)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Memory of a 100 MB file read: the reader takes it piece by piece, so the
// process's peak grows by little more than a piece, not by the file's size.
// Its values lie outside the events branch: what is measured is the reading.
// Run it alone (--benchmark_filter=BM_ReadHundredMegabyteFile): the peak is
// the process's.
void BM_ReadHundredMegabyteFile(benchmark::State& state)
{
    BenchStore store(0);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/large.kal");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Elsewhere]\r\n");
        const QByteArray line = "\"9:00 AM\"=\"" + QByteArray(100, 'x') + "\"\r\n";
        while (file.size() < 100 * 1024 * 1024)
            file.write(line.repeated(1000));
    }
    const auto peakMegabytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_maxrss) / 1024.0;
    };
    const double before = peakMegabytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadCalendarFile(StoreKeys::EventsBranch, path));
    state.counters["peak_growth_MB"] = peakMegabytes() - before;
    state.counters["file_MB"] = 100;
}
BENCHMARK(BM_ReadHundredMegabyteFile)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same calendar as an iCalendar file: 10,000 VEVENTs.
const QString& icalendarFile()
{
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString path = dir.path() + QStringLiteral("/calendar.ics");
        BenchStore store(Events);
        WriteIcalendarFile(path);
        return path;
    }();
    return file;
}

void BM_ExportIcalendar(benchmark::State& state)
{
    BenchStore store(Events);
    GiveEventsUids(); // the first export's one-time work
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/export.ics");
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteIcalendarFile(file));
}
BENCHMARK(BM_ExportIcalendar)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ImportIcalendarIntoEmptyStore(benchmark::State& state)
{
    const QString file = icalendarFile();
    BenchStore store(0);
    for (auto _ : state) {
        state.PauseTiming();
        StoreKey().deleteKey(StoreKeys::EventsBranch);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ReadIcalendarFile(file));
    }
}
BENCHMARK(BM_ImportIcalendarIntoEmptyStore)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A calendar as one from elsewhere: 10,000 typed events over four years in
// three zones, floating and all-day ones among them, with ends, reminders
// and carried properties; 500 of them repeat by rules, with excluded and
// changed occurrences.
QList<CalendarEvent> typedCalendar()
{
    const QTimeZone zones[] = {QTimeZone("Europe/Berlin"), QTimeZone("America/New_York"), QTimeZone("Asia/Tokyo")};
    QList<CalendarEvent> events;
    for (int i = 0; i < Events; ++i) {
        CalendarEvent event;
        event.uid = QStringLiteral("event-%1@example.org").arg(i);
        event.description = QStringLiteral("Event %1\nwith notes, a second line; and more").arg(i);
        event.location = i % 3 == 0 ? QStringLiteral("Room %1").arg(i % 40) : QString();
        const QDate date = QDate(2024, 1, 1).addDays(i * 1461 / Events);
        if (i % 10 == 0) {
            event.allDay = true;
            event.start = QDateTime(date, QTime(0, 0), Qt::LocalTime);
            event.days = 1 + i % 3;
        } else {
            const QTime time(8 + i % 10, (i % 4) * 15);
            event.start = i % 7 == 0 ? QDateTime(date, time, Qt::LocalTime) : QDateTime(date, time, zones[i % 3]);
            event.seconds = 1800 * (1 + i % 4);
        }
        if (i % 4 == 0)
            event.reminders.leadMinutes = {15};
        event.carried = "CATEGORIES:Work\r\nX-OTHER-PROGRAM-ID:" + QByteArray::number(i * 7919) + "\r\n";
        if (i % (Events / 500) == 0) {
            event.repeat.kind = EventRepeat::Kind::Rule;
            event.repeat.rule.frequency = RepeatRule::Frequency::Weekly;
            event.repeat.rule.weekdays = {{0, Qt::DayOfWeek(event.start.date().dayOfWeek())}};
            event.repeat.rule.count = 30;
            event.exceptions = {event.start.addDays(14)};
            ChangedOccurrence change{event.start.addDays(21), event};
            change.details.start = change.original.addSecs(3600);
            event.changes = {change};
        }
        events << event;
    }
    return events;
}

// The writing of the text alone (the book's reading is measured apart).
void BM_ExportTypedEvents(benchmark::State& state)
{
    const QList<CalendarEvent> events = typedCalendar();
    const QDateTime now(QDate(2026, 12, 15), QTime(8, 30), Qt::UTC);
    qsizetype bytes = 0;
    for (auto _ : state) {
        IcalendarWriter writer(now);
        for (const CalendarEvent& event : events)
            writer.add(event);
        const QByteArray text = writer.text();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["file_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_ExportTypedEvents)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The whole export of such a calendar kept in the store: read from the
// event book and written to a file.
void BM_ExportTypedCalendar(benchmark::State& state)
{
    BenchStore store(0);
    {
        StoreTransaction transaction;
        for (const CalendarEvent& event : typedCalendar())
            SaveBookEvent(event);
        transaction.commit();
    }
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/export.ics");
    int events = 0;
    for (auto _ : state)
        events = WriteIcalendarFile(file).events;
    if (events != Events)
        state.SkipWithError("not every event was written");
}
BENCHMARK(BM_ExportTypedCalendar)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
