/*
 * Times single string reads and writes on a store of 20,000 events. Each benchmark builds its
 * store and its list of probes first, then goes round the list for as long as the library asks.
 * The stores are all filled alike, so probes worked out from event numbers fit whichever one is
 * open.
 */
#include "bench_data.h"

#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK(BM_ReadStoreString_Existing)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadStoreString_OwnReadTransaction)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadStoreString_Missing)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WriteStoreString)->Repetitions(5)->ReportAggregatesOnly(true);
