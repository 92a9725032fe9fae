// Synchronising the benchmark calendar (10,000 events) with a Radicale server
// on loopback: the first upload, and a run that finds nothing changed.
// Radicale checks each upload against the whole calendar, so the first upload
// takes it tens of minutes; CHRONELLA_BENCH_SYNC_EVENTS sets a smaller count.
// The CPU time is this process's own: the server runs in another.
// BM_FindLocalChanges needs no server.
#include "bench_data.h"

#include "core/sync/local_changes.h"
#include "core/sync/sync_settings.h"
#include "support/radicale_server.h"
#include "sync/sync_session.h"

#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Synchronised {
    std::unique_ptr<BenchStore> store;
    std::unique_ptr<RadicaleServer> server;
    SyncSettings settings;
};

int eventCount()
{
    bool ok = false;
    const int wanted = qEnvironmentVariableIntValue("CHRONELLA_BENCH_SYNC_EVENTS", &ok);
    return ok && wanted > 0 ? wanted : 10000;
}

// One run: its result line and how many requests it made.
std::pair<QString, int> synchronise(const SyncSettings& settings)
{
    SyncSession session(settings, QStringLiteral("secret"));
    QEventLoop loop;
    QString line;
    QObject::connect(&session, &SyncSession::finished, &loop, [&](SyncFailure failure, const QString& text) {
        line = failure == SyncFailure::None ? text : QStringLiteral("failed: ") + text;
        loop.quit();
    });
    session.start();
    if (line.isEmpty())
        loop.exec();
    return {line, session.requests()};
}

Synchronised& calendar()
{
    static Synchronised made;
    if (!made.server) {
        made.store = std::make_unique<BenchStore>(eventCount());
        made.server = std::make_unique<RadicaleServer>();
        if (!made.server->start())
            qFatal("Radicale did not start: %s", qPrintable(made.server->problem()));
        made.settings.url = made.server->createCalendar(QStringLiteral("bench")).toString();
        made.settings.user = made.server->user();
    }
    return made;
}

void BM_FirstUpload(benchmark::State& state)
{
    Synchronised& bench = calendar();
    for (auto _ : state) {
        const auto [line, requests] = synchronise(bench.settings);
        state.SetLabel(line.toStdString());
        state.counters["requests"] = requests;
    }
    state.counters["events"] = eventCount();
}
BENCHMARK(BM_FirstUpload)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_NoChangeSync(benchmark::State& state)
{
    Synchronised& bench = calendar();
    synchronise(bench.settings); // the upload, when the first benchmark did not run
    for (auto _ : state) {
        const auto [line, requests] = synchronise(bench.settings);
        state.SetLabel(line.toStdString());
        state.counters["requests"] = requests;
    }
}
BENCHMARK(BM_NoChangeSync)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

// The walk over the calendar that finds what changed here since the last
// run, over 20,000 events that all match their state.
void BM_FindLocalChanges(benchmark::State& state)
{
    BenchStore store(20000);
    SyncState synced;
    const std::optional<LocalChanges> first = FindLocalChanges(synced); // gives every event its identity
    for (const auto& [uid, hash] : first->hashes.asKeyValueRange())
        synced.items.insert(uid, SyncedItem{uid + QStringLiteral(".ics"), QStringLiteral("\"1\""), hash, {}});
    for (auto _ : state) {
        const std::optional<LocalChanges> local = FindLocalChanges(synced);
        if (!local || !local->added.isEmpty() || !local->changed.isEmpty())
            state.SkipWithError("the walk found changes where there are none");
    }
}
BENCHMARK(BM_FindLocalChanges)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
