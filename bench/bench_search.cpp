// Searching the whole calendar as the Events Calendar's search field and
// `chronella-cli search` do: every event read from the store, its words
// compared, repeating ones expanded over the search span where they match.
#include "bench_data.h"

#include "core/calendar/event_search.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

const SearchSpan Span = SearchSpanAround(QDate(2026, 12, 15));

void runSearch(benchmark::State& state, const QString& typed)
{
    qsizetype hits = 0;
    for (auto _ : state) {
        const auto found = FindEvents(typed, Span);
        hits = found ? found->size() : -1;
        benchmark::DoNotOptimize(found);
        QCoreApplication::processEvents(); // a new turn reads the store afresh
    }
    state.counters["hits"] = double(hits);
}

// 100,000 imported events (records) and 1,000 repeating ones.
BenchBook& book()
{
    static BenchBook filled(100000, 1000);
    return filled;
}

// One event by a part of its description, typed in another case.
void BM_Search_100000Records_OneHit(benchmark::State& state)
{
    book();
    runSearch(state, QStringLiteral("MEETING NO. 004711"));
}

// A repeating series: each of its occurrences in the span is a hit.
void BM_Search_100000Records_Series(benchmark::State& state)
{
    book();
    runSearch(state, QStringLiteral("series no. 0040"));
}

// Typed with an accent the events do not have: found all the same, the
// stored text still looked at before it is read.
void BM_Search_100000Records_TypedWithAccent(benchmark::State& state)
{
    book();
    runSearch(state, QStringLiteral("Pröject meeting no. 09999"));
}

// A word in every description: 100,000 hits and more, all sorted.
void BM_Search_100000Records_Everything(benchmark::State& state)
{
    book();
    runSearch(state, QStringLiteral("no."));
}

// 100,000 events in the calendar's own key layout: a key for each date,
// their descriptions and locations read by one query each.
void BM_Search_100000KeyedEvents_OneHit(benchmark::State& state)
{
    static std::optional<BenchStore> keyed;
    if (!keyed)
        keyed.emplace(100000);
    runSearch(state, QStringLiteral("event number 4711"));
    keyed.reset();
}

} // namespace

BENCHMARK(BM_Search_100000Records_OneHit)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_100000Records_Series)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_100000Records_TypedWithAccent)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_100000Records_Everything)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_100000KeyedEvents_OneHit)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
