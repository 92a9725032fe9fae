#include "bench_data.h"

#include "core/calendar/event_book.h"
#include "core/calendar/event_store.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "ui/calendar/calendar_grid.h"
#include "ui/calendar/event_list.h"
#include "ui/calendar/events_window.h"

#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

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

// Every day the grids of December 2026 and January 2027 show, with 20 events, 3 of them all day, one of
// those over three days: the calendar enlarged to 900 x 900, so that each
// day shows its first titles and "+N more".
void storeTwentyEventsEveryDay(const QDate& from, const QDate& to)
{
    StoreTransaction transaction;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        for (int i = 0; i < 20; ++i) {
            CalendarEvent event;
            event.description = QStringLiteral("Meeting about item %1 of the plan").arg(i);
            event.location = QStringLiteral("Room %1").arg(i % 7);
            if (i < 3) {
                event.allDay = true;
                event.start = QDateTime(day, QTime(0, 0));
                event.days = i == 0 && day.dayOfWeek() == Qt::Monday ? 3 : 1;
            } else {
                event.start = QDateTime(day, QTime(7, 0).addSecs(1800 * i));
                event.seconds = 1800;
            }
            SaveBookEvent(event);
        }
    }
    transaction.commit();
}

struct EnlargedBusyMonth {
    BenchStore store{0};
    EnlargedBusyMonth() { storeTwentyEventsEveryDay(QDate(2026, 11, 29), QDate(2027, 2, 6)); }
};

// One frame of the enlarged grid of that month: the month's events were read
// when it was shown, a frame only draws them.
void BM_PaintMonthGrid_Enlarged20EventsADay(benchmark::State& state)
{
    static EnlargedBusyMonth month;
    Tfrm_Events window;
    window.show();
    window.resize(900, 900);
    window.goToDate(QDate(2026, 12, 15));
    QCoreApplication::processEvents();
    auto* grid = window.findChild<CalendarGrid*>(QStringLiteral("Grid1"));
    if (grid->cellRect(0, 1).height() < 4 * grid->fontMetrics().height())
        state.SkipWithError("the cells are too small for titles");
    QImage image(grid->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        grid->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["cell_height"] = grid->cellRect(0, 1).height();
    window.close();
}

// The month shown afresh (December and January by turns, both full): its
// 840 occurrences read, the day's list filled, the grid painted.
void BM_ShowAndPaintMonthGrid_Enlarged20EventsADay(benchmark::State& state)
{
    static EnlargedBusyMonth month;
    Tfrm_Events window;
    window.show();
    window.resize(900, 900);
    QCoreApplication::processEvents();
    auto* grid = window.findChild<CalendarGrid*>(QStringLiteral("Grid1"));
    QImage image(grid->size(), QImage::Format_ARGB32_Premultiplied);
    bool other = false;
    for (auto _ : state) {
        window.goToDate(other ? QDate(2026, 12, 15) : QDate(2027, 1, 5));
        other = !other;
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

constexpr int BusyDayEvents = 500;
const QDate busyDay(2026, 12, 15);

// The minute of event number i of the busy day: one a minute from 7:00.
QDateTime busyMinute(int i)
{
    return QDateTime(busyDay, QTime(7, 0).addSecs(60 * i));
}

void storeBusyDayEvent(int i)
{
    NewEvent event;
    event.moment = busyMinute(i);
    event.type = EventType::Day;
    event.description = QStringLiteral("Meeting number %1").arg(i);
    event.location = QStringLiteral("Room %1").arg(i % 50);
    event.reminders[0] = true;
    event.icon = 1 + i % 30;
    StoreNewEvent(event);
}

// "Delete" clicked on the selected event of a day of 500 in the real window:
// the list edited and sorted, the day written back, the list filled again.
// The deleted event is stored again between the rounds, untimed.
void BM_DeleteEventOf500EventDay(benchmark::State& state)
{
    static BenchStore store(0);
    {
        StoreTransaction transaction;
        for (int i = 0; i < BusyDayEvents; ++i)
            storeBusyDayEvent(i);
        transaction.commit();
    }
    Tfrm_Events window;
    window.show();
    window.goToDate(busyDay);
    auto* list = window.findChild<EventList*>(QStringLiteral("lsv_Events"));
    auto* deleteButton = window.findChild<QPushButton*>(QStringLiteral("btn_Delete"));
    for (auto _ : state) {
        list->selectIndex(BusyDayEvents / 2);
        QTest::mouseClick(deleteButton, Qt::LeftButton);
        // The refresh that the store's change brings is part of it.
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (list->topLevelItemCount() != BusyDayEvents - 1)
            state.SkipWithError("the event was not deleted");
        storeBusyDayEvent(BusyDayEvents / 2);
        // The store's change shows in the list, as it would after any write.
        QCoreApplication::processEvents();
        window.goToDate(busyDay);
        // The user clicks a window that shows the day as stored: its paint
        // belongs to the round before.
        window.repaint();
        state.ResumeTiming();
    }
    window.close();
}

// One month forward or back (by turns) with the month button of the real
// window, on a calendar of 100,000 imported events and 1,000 repeating ones:
// the grid and the selected day's list shown again, and painted.
void BM_MonthStep_100000Events1000Rules(benchmark::State& state)
{
    static BenchBook book(100000, 1000);
    Tfrm_Events window;
    window.show();
    window.goToDate(QDate(2026, 12, 15));
    QCoreApplication::processEvents();
    auto* forward = window.findChild<QToolButton*>(QStringLiteral("btn_ForwardMonth"));
    auto* back = window.findChild<QToolButton*>(QStringLiteral("btn_BackMonth"));
    bool ahead = false;
    for (auto _ : state) {
        QTest::mouseClick(ahead ? back : forward, Qt::LeftButton);
        QCoreApplication::processEvents();
        ahead = !ahead;
    }
    window.close();
}

} // namespace

BENCHMARK(BM_MonthStep_100000Events1000Rules)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteEventOf500EventDay)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintMonthGrid)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintMonthGrid_Enlarged20EventsADay)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowAndPaintMonthGrid_Enlarged20EventsADay)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectDayEvents)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
