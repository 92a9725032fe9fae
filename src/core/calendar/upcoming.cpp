/*
 * Merges alarms and calendar events into one list of what is due next. CollectUpcoming reads the
 * alarms once, then walks forward day by day, and itemsOfDay builds the items of a day from those
 * alarms and the events collected for that date, sorted by time. Since the days are visited in
 * order, joining their lists needs no further sort. The walk stops when enough items are found or
 * the span of days ends.
 */
#include "core/calendar/upcoming.h"

#include "core/alarms/alarm_store.h"
#include "core/calendar/event_store.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"

#include <algorithm>
#include <map>

namespace {

struct DueAlarm {
    QTime time;
    AlarmRow row;
};

// The alarms read once: the daily ones, and the one-off ones by their date.
struct AlarmsByDay {
    QList<DueAlarm> daily;
    // Alarms with equal dates keep their insertion order here, which the stable sort then
    // preserves for items of the same minute.
    std::multimap<QDate, DueAlarm> once;
};

AlarmsByDay readUpcomingAlarms()
{
    AlarmsByDay alarms;
    for (const AlarmRow& row : CollectAlarmRows()) {
        const std::optional<QTime> time = TryParseShortTime(row.time);
        if (!time)
            continue;
        if (row.date.compare(DailyKeyName, Qt::CaseInsensitive) == 0) {
            alarms.daily.append({*time, row});
        } else if (const std::optional<QDate> date = TryParseShortDate(row.date)) {
            alarms.once.insert({*date, {*time, row}});
        }
    }
    return alarms;
}

UpcomingItem alarmItem(const QDate& date, const DueAlarm& alarm, UpcomingKind kind)
{
    // The initialisers follow the member order of UpcomingItem; the two empty strings are the
    // location and uid, which only events have.
    return {QDateTime(date, alarm.time), kind, alarm.row.description, QString(), QString(), alarm.row.sound};
}

// A day's items in time order; same-minute items keep the kinds' order and,
// within a kind, the order they were added in.
QList<UpcomingItem> itemsOfDay(const QDate& date, const AlarmsByDay& alarms)
{
    QList<UpcomingItem> items;
    const auto [first, last] = alarms.once.equal_range(date);
    for (auto it = first; it != last; ++it)
        items.append(alarmItem(date, it->second, UpcomingKind::Alarm));
    for (const DueAlarm& alarm : alarms.daily)
        items.append(alarmItem(date, alarm, UpcomingKind::DailyAlarm));
    for (const EventRow& row : CollectDayEvents(date)) {
        const std::optional<QTime> time = TryParseShortTime(row.time);
        if (!time)
            continue;
        items.append({QDateTime(date, *time), UpcomingKindOfType(row.type), row.description, row.location,
                      StoredEventUid(row.dateText, row.time), QString()});
    }
    // One-off alarms rank 0, daily alarms 1, and the event kinds 2 to 5 all become 2, so a weekly
    // and a monthly event at 09:00 compare equal.
    std::stable_sort(items.begin(), items.end(), [](const UpcomingItem& a, const UpcomingItem& b) {
        const QTime ta = a.moment.time(), tb = b.moment.time();
        if (ta != tb)
            return ta < tb;
        // Events share one rank: their day list's order stands.
        return std::min(int(a.kind), 2) < std::min(int(b.kind), 2);
    });
    return items;
}

} // namespace

QString UpcomingKindWord(UpcomingKind kind)
{
    switch (kind) {
    case UpcomingKind::Alarm:
        return QStringLiteral("alarm");
    case UpcomingKind::DailyAlarm:
        return QStringLiteral("daily alarm");
    case UpcomingKind::Once:
        return QStringLiteral("once");
    case UpcomingKind::Weekly:
        return QStringLiteral("weekly");
    case UpcomingKind::Monthly:
        return QStringLiteral("monthly");
    case UpcomingKind::Yearly:
        return QStringLiteral("yearly");
    }
    return {};
}

UpcomingKind UpcomingKindOfType(const QString& type)
{
    if (type == EventType::Weekday)
        return UpcomingKind::Weekly;
    if (type == EventType::MonthDay)
        return UpcomingKind::Monthly;
    if (type == EventType::YearDay)
        return UpcomingKind::Yearly;
    // Also the answer for a tag that matches none of the above.
    return UpcomingKind::Once;
}

QString StoredEventUid(const QString& eventKey, const QString& timeKey)
{
    return ReadSetting(EventKeyPath(eventKey) + QStringLiteral("\\UIDs"), timeKey);
}

QList<UpcomingItem> CollectUpcoming(const QDateTime& now, int count, int days)
{
    // Stays alive until the return, so that alarms and events come from one view of the store.
    const StoreReadScope oneView;
    // Due in the current minute still counts: the tick rings it this minute.
    const QDateTime from(now.date(), QTime(now.time().hour(), now.time().minute()));
    const AlarmsByDay alarms = readUpcomingAlarms();
    QList<UpcomingItem> upcoming;
    for (int offset = 0; offset < days && upcoming.size() < count; ++offset) {
        for (UpcomingItem& item : itemsOfDay(from.date().addDays(offset), alarms)) {
            // Only the first day can hold items before from: at 14:30:45 an alarm at 14:30 is kept
            // and one at 14:29 dropped. The size is tested again because a single day may hold
            // more items than are still wanted.
            if (item.moment >= from && upcoming.size() < count)
                upcoming.append(std::move(item));
        }
    }
    return upcoming;
}
