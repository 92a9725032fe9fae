// Where 1,000 repeating events fall in a shown month grid (42 days): what
// the grid asks of every rule on each month step.
#include "core/calendar/event_occurrences.h"
#include "core/calendar/repeat_rule_text.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr int Rules = 1000;

// A mix as a real calendar holds it: weekly meetings in several zones,
// daily and monthly rules, yearly birthdays and all-day ones, some with a
// count or an end, some running since long before the shown month, with
// exceptions and changed occurrences; and the calendar's own kinds.
QList<CalendarEvent> MixedEvents()
{
    struct Shape {
        const char* rule; // null: the calendar's own kind
        EventRepeat::Kind kind;
        bool allDay;
    };
    static const std::array<Shape, 12> shapes = {{
        {"FREQ=WEEKLY;BYDAY=MO,WE,FR", EventRepeat::Kind::Rule, false},
        {"FREQ=WEEKLY;INTERVAL=2;BYDAY=TU", EventRepeat::Kind::Rule, false},
        {"FREQ=DAILY", EventRepeat::Kind::Rule, false},
        {"FREQ=DAILY;INTERVAL=3;COUNT=400", EventRepeat::Kind::Rule, false},
        {"FREQ=MONTHLY;BYDAY=2TU", EventRepeat::Kind::Rule, false},
        {"FREQ=MONTHLY;BYDAY=-1FR;UNTIL=20301231T235959Z", EventRepeat::Kind::Rule, false},
        {"FREQ=MONTHLY;BYMONTHDAY=-1", EventRepeat::Kind::Rule, false},
        {"FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1", EventRepeat::Kind::Rule, false},
        {"FREQ=YEARLY", EventRepeat::Kind::Rule, true},
        {"FREQ=WEEKLY;COUNT=200", EventRepeat::Kind::Rule, false},
        {nullptr, EventRepeat::Kind::Weekly, false},
        {nullptr, EventRepeat::Kind::Monthly, false},
    }};
    const std::array<QTimeZone, 3> zones = {QTimeZone("America/New_York"), QTimeZone("Europe/Berlin"), QTimeZone("Asia/Tokyo")};
    QList<CalendarEvent> events;
    for (int i = 0; i < Rules; ++i) {
        const Shape& shape = shapes[i % shapes.size()];
        CalendarEvent event;
        event.uid = QStringLiteral("rule-%1").arg(i);
        event.description = QStringLiteral("Repeating event %1").arg(i);
        event.allDay = shape.allDay;
        // Started from five years before the shown month to a month before it.
        const QDate startDate = QDate(2022, 1, 3).addDays((i * 37) % 1800);
        if (shape.allDay) {
            event.start = QDateTime(startDate, QTime(0, 0), Qt::LocalTime);
            event.days = 1 + i % 3;
        } else {
            const QTime time(7 + i % 12, (i % 4) * 15);
            event.start = i % 4 == 3 ? FloatingMoment(startDate, time) : ZonedMoment(startDate, time, zones[i % zones.size()]);
            event.seconds = 1800 * (1 + i % 4);
        }
        event.repeat.kind = shape.kind;
        if (shape.rule)
            event.repeat.rule = *ReadRepeatRule(QString::fromLatin1(shape.rule), event.start, event.allDay).rule;
        if (i % 5 == 0) {
            // An exception and a moved occurrence in the shown month.
            for (const EventOccurrence& occurrence : OccurrencesBetween(event, QDate(2027, 3, 1), QDate(2027, 3, 31))) {
                if (event.exceptions.isEmpty()) {
                    event.exceptions << occurrence.original;
                } else {
                    ChangedOccurrence change{occurrence.original, occurrence.details};
                    change.details.start = occurrence.details.start.addSecs(3600);
                    event.changes << change;
                    break;
                }
            }
        }
        events << event;
    }
    return events;
}

// The grid of March 2027 (22 February to 4 April), across both the American
// and the European change of clocks.
void BM_MonthGridOccurrences(benchmark::State& state)
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const QList<CalendarEvent> events = MixedEvents();
    const QDate first(2027, 2, 22);
    const QDate last = first.addDays(41);
    qint64 shown = 0;
    for (auto _ : state) {
        shown = 0;
        for (const CalendarEvent& event : events) {
            const QList<EventOccurrence> occurrences = OccurrencesBetween(event, first, last);
            shown += occurrences.size();
            benchmark::DoNotOptimize(occurrences.constData());
        }
    }
    state.counters["occurrences"] = double(shown);
}

// 100,000 events that do not repeat, a few hundred of them in the shown
// month: the rest of what the grid asks.
void BM_MonthGridSingleEvents(benchmark::State& state)
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const QTimeZone newYork("America/New_York");
    QList<CalendarEvent> events;
    for (int i = 0; i < 100000; ++i) {
        CalendarEvent event;
        event.description = QStringLiteral("Event %1").arg(i);
        const QDate date = QDate(2017, 1, 1).addDays(i % 5000);
        event.allDay = i % 10 == 0;
        event.start = event.allDay ? QDateTime(date, QTime(0, 0), Qt::LocalTime)
                      : i % 3 == 0 ? QDateTime(date, QTime(9 + i % 10, 0), newYork)
                                   : QDateTime(date, QTime(9 + i % 10, 0), Qt::LocalTime);
        event.seconds = event.allDay ? 0 : 3600;
        events << event;
    }
    const QDate first(2027, 2, 22);
    const QDate last = first.addDays(41);
    qint64 shown = 0;
    for (auto _ : state) {
        shown = 0;
        for (const CalendarEvent& event : events)
            shown += OccurrencesBetween(event, first, last).size();
    }
    state.counters["occurrences"] = double(shown);
}

// The next occurrence of each rule within a year: what the reminder scan asks.
void BM_NextOccurrences(benchmark::State& state)
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const QList<CalendarEvent> events = MixedEvents();
    const QDateTime now(QDate(2027, 3, 10), QTime(12, 0), Qt::LocalTime);
    for (auto _ : state) {
        for (const CalendarEvent& event : events)
            benchmark::DoNotOptimize(NextOccurrence(event, now, 365));
    }
}

} // namespace

BENCHMARK(BM_MonthGridOccurrences)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MonthGridSingleEvents)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_NextOccurrences)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
