/*
 * Fills the store with a repeatable mix of repeating events, each field computed from the loop
 * index, so equal counts give equal events. One transaction spans all the saves and is committed
 * only after the last one succeeds.
 */
#include "bench_rules.h"

#include "core/calendar/event_book.h"
#include "core/store/settings_store.h"

#include <cstdio>

void FillBenchRules(int rules)
{
    const QTimeZone newYork("America/New_York");
    StoreTransaction transaction;
    for (int i = 0; i < rules; ++i) {
        CalendarEvent event;
        event.uid = QStringLiteral("rule-%1@bench").arg(i);
        event.description = QStringLiteral("Repeating event %1").arg(i);
        event.location = QStringLiteral("Room %1").arg(i % 50);
        const QDate first = QDate(2020, 1, 1).addDays(i % 700);
        // Quarter-hour starts from 7:00 to 18:45; i = 7 gives 14:45, in New York's zone as 7 % 4
        // is 3.
        const QTime time(7 + i % 12, i % 4 * 15);
        event.start = i % 4 == 3 ? QDateTime(first, time, newYork) : QDateTime(first, time);
        event.seconds = 3600;
        event.repeat.kind = EventRepeat::Kind::Rule;
        RepeatRule& rule = event.repeat.rule;
        // Of every 20 events, 10 are weekly, 5 monthly, 3 yearly and 2 daily.
        switch (i % 20) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
            rule.frequency = RepeatRule::Frequency::Weekly;
            rule.interval = 1 + i % 2;
            rule.weekdays = {{0, Qt::DayOfWeek(1 + i % 5)}};
            // Two steps on modulo 5 never meets the first weekday: i = 3 gives Thursday and
            // Monday.
            if (i % 3 == 0)
                rule.weekdays.append({0, Qt::DayOfWeek(1 + (i + 2) % 5)});
            break;
        case 10: case 11: case 12: case 13: case 14:
            rule.frequency = RepeatRule::Frequency::Monthly;
            if (i % 2)
                rule.weekdays = {{i % 3 == 0 ? -1 : 1 + i % 4, Qt::DayOfWeek(1 + i % 7)}};
            else
                rule.monthDays = {1 + i % 28};
            break;
        case 15: case 16: case 17:
            rule.frequency = RepeatRule::Frequency::Yearly;
            break;
        default:
            rule.frequency = RepeatRule::Frequency::Daily;
            rule.interval = 1 + i % 3;
            rule.until = QDateTime(first.addYears(10), QTime(23, 59, 59));
            break;
        }
        event.reminders.dayBefore = i % 5 == 0;
        if (i % 3 == 0)
            event.reminders.leadMinutes = {15};
        if (!SaveBookEvent(event)) {
            // Stops at the first failed save, leaving commit() uncalled.
            std::fprintf(stderr, "A repeating event could not be stored.\n");
            return;
        }
    }
    transaction.commit();
}
