// Writing and reading a calendar file of 10,000 events (about 50,000 values
// and a colour and icon on every tenth day).
#include "bench_data.h"

#include "core/files/calendar_file_reader.h"
#include "core/files/calendar_file_writer.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

} // namespace
