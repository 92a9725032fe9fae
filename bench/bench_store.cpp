#include "bench_data.h"

#include "core/calendar/event_book.h"
#include "core/calendar/event_record.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

constexpr int Events = 20000;

// Keys of a spread of events, made before timing so that only the store is measured.
struct Probe {
    QString subpath;
    QString name;
};

// 7919 shares no factor with 20,000, so the 4,096 event numbers all differ and jump about the
// calendar: 0, 7919, 15838, then 23757 - 20000 = 3757. For missing probes the day's key exists but
// the value does not, as timeKey never gives 11:59 PM.
std::vector<Probe> probes(const QString& subkey, bool missing)
{
    std::vector<Probe> list;
    for (int i = 0; i < 4096; ++i) {
        const int n = (i * 7919) % Events;
        list.push_back({"Events\\" + BenchStore::dayKey(n) + subkey,
                        missing ? QStringLiteral("11:59 PM") : BenchStore::timeKey(n)});
    }
    return list;
}

void BM_ReadStoreString_Existing(benchmark::State& state)
{
    // Static because the library calls this function several times, for trial runs and
    // repetitions; the events are written only once.
    static BenchStore store(Events);
    const auto keys = probes("\\Events", false);
    size_t i = 0;
    for (auto _ : state) {
        const Probe& p = keys[i++ % keys.size()];
        QString text = ReadStoreString(StoreKeys::SettingsRoot, p.subpath, p.name);
        benchmark::DoNotOptimize(text);
    }
}

// The first read of an event-loop turn: it opens (and here closes) a read
// transaction of its own, where the reads above share the turn's.
void BM_ReadStoreString_OwnReadTransaction(benchmark::State& state)
{
    static BenchStore store(Events);
    const auto keys = probes("\\Events", false);
    QCoreApplication::processEvents(); // ends the turn's shared read
    size_t i = 0;
    for (auto _ : state) {
        const Probe& p = keys[i++ % keys.size()];
        StoreReadScope ownRead;
        QString text = ReadStoreString(StoreKeys::SettingsRoot, p.subpath, p.name);
        benchmark::DoNotOptimize(text);
    }
}

void BM_ReadStoreString_Missing(benchmark::State& state)
{
    static BenchStore store(Events);
    const auto keys = probes("\\Locations", true);
    size_t i = 0;
    for (auto _ : state) {
        const Probe& p = keys[i++ % keys.size()];
        QString text = ReadStoreString(StoreKeys::SettingsRoot, p.subpath, p.name);
        benchmark::DoNotOptimize(text);
    }
}

void BM_WriteStoreString(benchmark::State& state)
{
    static BenchStore store(Events);
    const auto keys = probes("\\Locations", false);
    size_t i = 0;
    for (auto _ : state) {
        const Probe& p = keys[i % keys.size()];
        // The counter moves on here, after it has chosen the probe, and is also the text written.
        // When the list comes round again, a probe gets a new text: probe 0 is given 0, then 4096.
        const bool ok = WriteStoreString(StoreKeys::SettingsRoot, p.subpath, p.name, QString::number(i++));
        benchmark::DoNotOptimize(ok);
    }
}

constexpr int BookEvents = 100000;
constexpr int BookRules = 1000;

qint64 fileSize(const QString& path)
{
    return QFileInfo(path).size();
}

// What a calendar costs on disk per event: filled, closed (the log folded
// into the file), measured. One run, the fill untimed.
void BM_StoreSizePerEvent_Records(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BenchBook book(BookEvents);
        SettingsStore::closeInstance();
        state.counters["bytes_per_event"] = double(fileSize(book.storeFile())) / BookEvents;
        state.ResumeTiming();
    }
}

// The same count of events in the key layout, each with a location, an
// icon and two reminders, for comparison.
void BM_StoreSizePerEvent_KeyLayout(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BenchStore store(BookEvents);
        SettingsStore::closeInstance();
        state.counters["bytes_per_event"] =
            double(fileSize(qEnvironmentVariable("CHRONELLA_HOME") + "/settings.db")) / BookEvents;
        state.ResumeTiming();
    }
}

// The occurrences of a month grid's 42 days, at 100,000 events and none or
// 1,000 rules: each step reads the store afresh.
void BM_BookOccurrences_MonthGrid(benchmark::State& state)
{
    static std::optional<BenchBook> book;
    static int rules = -1;
    if (rules != state.range(0)) {
        book.reset();
        rules = int(state.range(0));
        book.emplace(BookEvents, rules);
    }
    // The months of the calendar's ten years in turn, each grid from the
    // Monday on or before the first.
    int month = 0;
    qsizetype shown = 0;
    for (auto _ : state) {
        const QDate first = QDate(2020, 1, 1).addMonths(month++ % 120);
        const QDate gridStart = first.addDays(1 - first.dayOfWeek());
        const auto occurrences = BookOccurrencesBetween(gridStart, gridStart.addDays(41));
        shown += occurrences ? occurrences->size() : 0;
        benchmark::DoNotOptimize(occurrences);
        QCoreApplication::processEvents(); // a new turn reads afresh
    }
    state.counters["occurrences"] = benchmark::Counter(double(shown), benchmark::Counter::kAvgIterations);
}

// One imported event's record read back: the cost of each record a shown
// month reads.
void BM_ReadEventRecord(benchmark::State& state)
{
    CalendarEvent event;
    event.uid = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e@x.org");
    event.description = QStringLiteral("Project meeting no. 004711");
    event.start = QDateTime(QDate(2023, 5, 4), QTime(9, 30), QTimeZone("Europe/Berlin"));
    event.seconds = 3600;
    const QByteArray text = EventRecordText(event).toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadEventRecord(QString::fromUtf8(text)));
}

void BM_SaveBookEvent_Record(benchmark::State& state)
{
    static BenchBook book(BookEvents);
    CalendarEvent event;
    event.description = QStringLiteral("Saved again and again");
    event.start = QDateTime(QDate(2023, 5, 4), QTime(9, 0), QTimeZone("Europe/Berlin"));
    event.seconds = 3600;
    int i = 0;
    for (auto _ : state) {
        event.uid = QStringLiteral("saved-%1@x.org").arg(i++);
        benchmark::DoNotOptimize(SaveBookEvent(event));
    }
}

} // namespace

BENCHMARK(BM_StoreSizePerEvent_Records)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreSizePerEvent_KeyLayout)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookOccurrences_MonthGrid)->Arg(0)->Arg(BookRules)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEventRecord);
BENCHMARK(BM_SaveBookEvent_Record)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadStoreString_Existing)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadStoreString_OwnReadTransaction)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadStoreString_Missing)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WriteStoreString)->Repetitions(5)->ReportAggregatesOnly(true);
