#include "bench_data.h"

#include "core/calendar/event_store.h"
#include "ui/calendar/calendar_grid.h"
#include "ui/calendar/events_window.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

constexpr int Events = 20000; // with a day colour and icon on every tenth: 2,000 days

// The whole month grid, all 42 day cells with their store look-ups, painted
// offscreen into an image.
void BM_PaintMonthGrid(benchmark::State& state)
{
    static BenchStore store(Events);
    Tfrm_Events window;
    window.show();
    window.goToDate(QDate(2026, 12, 15));
    auto* grid = window.findChild<CalendarGrid*>(QStringLiteral("Grid1"));
    QImage image(grid->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        grid->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    window.close();
}

void BM_CollectDayEvents(benchmark::State& state)
{
    static BenchStore store(Events);
    for (auto _ : state) {
        QList<EventRow> rows = CollectDayEvents(QDate(2026, 12, 15));
        benchmark::DoNotOptimize(rows);
    }
}

} // namespace

BENCHMARK(BM_PaintMonthGrid)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollectDayEvents)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
