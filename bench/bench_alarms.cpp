#include "bench_data.h"
#include "bench_rules.h"

#include "core/alarms/alarm_store.h"
#include "core/alarms/alarm_tick.h"
#include "core/alarms/reminder_scan.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int Events = 100000;
constexpr int Rules = 1000;
constexpr int Alarms = 200;

// The calendar data of the other benchmarks, 100,000 events and 1,000
// repeating ones (bench_rules.h), plus 200 alarms: one-off ones on the days
// around the benchmark's "now" and a few daily ones, none of them due at the
// minutes the tick looks at.
struct AlarmBenchStore {
    BenchStore calendar{Events};
    const QDateTime now{QDate(2026, 12, 15), QTime(10, 30, 5)};

    AlarmBenchStore()
    {
        FillBenchRules(Rules);
        StoreTransaction transaction;
        for (int i = 0; i < Alarms; ++i) {
            const QDateTime moment = AddMinutes(QDateTime(now.date().addDays(i % 20 - 10), QTime(0, 0)),
                                                (i / 20) * 97 + 13);
            const bool daily = i % 25 == 0;
            WriteSetting(AlarmKeyPath(daily ? DailyKeyName : FormatDateTime("ddddd", moment)),
                         FormatDateTime("t", moment), QStringLiteral("Alarm %1|chime.wav").arg(i));
        }
        transaction.commit();
    }
};

AlarmBenchStore& store()
{
    static AlarmBenchStore data;
    return data;
}

// A tick of a running program with nothing due, in one read transaction of
// its own as each turn of the event loop has. Within a minute, on a store
// unchanged since the last tick, nothing is read.
void BM_Tick(benchmark::State& state)
{
    AlarmBenchStore& data = store();
    AlarmTick tick;
    tick.run(data.now); // the first tick's reminder scan and missed alarms are not measured here
    for (auto _ : state) {
        const StoreReadScope turn;
        TickResult result = tick.run(data.now);
        benchmark::DoNotOptimize(result);
    }
}

// The same at the first tick of each minute: the alarm branch is read.
void BM_TickNewMinute(benchmark::State& state)
{
    AlarmBenchStore& data = store();
    AlarmTick tick;
    tick.run(data.now);
    int minute = 0;
    for (auto _ : state) {
        const StoreReadScope turn;
        minute = 1 - minute;
        TickResult result = tick.run(data.now.addSecs(minute * 60));
        benchmark::DoNotOptimize(result);
    }
}

// The scan of the first tick of each date: sixteen keys and their values,
// and the repeating events' occurrences on the four dates ahead.
void BM_ReminderScan(benchmark::State& state)
{
    AlarmBenchStore& data = store();
    for (auto _ : state) {
        QList<Reminder> found = ScanReminders(data.now);
        benchmark::DoNotOptimize(found);
    }
}

// The look for reminders at lead times at each new minute, on the events
// that ask for them as the tick keeps them (every third repeating one).
void BM_LeadReminderScan(benchmark::State& state)
{
    AlarmBenchStore& data = store();
    const QList<CalendarEvent> events = ReadLeadTimeEvents();
    int minute = 0;
    for (auto _ : state) {
        const StoreReadScope turn;
        QList<LeadReminder> due = ScanLeadReminders(events, data.now.addSecs(60 * (minute++ % 60)));
        benchmark::DoNotOptimize(due);
    }
}

// Those events read again, as after a change to the store.
void BM_ReadLeadTimeEvents(benchmark::State& state)
{
    store();
    for (auto _ : state) {
        QList<CalendarEvent> events = ReadLeadTimeEvents();
        benchmark::DoNotOptimize(events);
    }
}

} // namespace

BENCHMARK(BM_Tick)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TickNewMinute)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReminderScan)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LeadReminderScan)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadLeadTimeEvents)->Repetitions(5)->ReportAggregatesOnly(true);
