// Writing and reading a calendar file of 10,000 events (about 50,000 values
// and a colour and icon on every tenth day), and the same events as an
// iCalendar file.
#include "bench_data.h"

#include "core/files/calendar_file_reader.h"
#include "core/files/calendar_file_writer.h"
#include "core/calendar/event_catalog.h"
#include "core/files/ical_export.h"
#include "core/files/ical_import.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"

#include <QFile>
#include <QTemporaryDir>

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

} // namespace
