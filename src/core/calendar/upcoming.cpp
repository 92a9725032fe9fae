/*
 * Merges alarms, events stored under day keys and record occurrences into one list by walking
 * forward a day at a time. CollectUpcoming reads the alarms once, then has itemsOfDay gather and
 * sort each date, and stops when the count is reached. Since the dates come in order and each is
 * sorted by itself, the whole list needs no sort. The record source keeps one window of fetched
 * dates, so the walk must not go backwards.
 */
#include "core/calendar/upcoming.h"

#include "core/alarms/alarm_store.h"
#include "core/calendar/event_store.h"
#include "core/calendar/record_occurrences.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <QCoreApplication>

namespace {

// An alarm with its time text already parsed, as a daily one is used again for each date of the
// walk.
struct DueAlarm {
    QTime time;
    AlarmRow row;
};

// The alarms read once: the daily ones, and the one-off ones by their date.
struct AlarmsByDay {
    QList<DueAlarm> daily;
    // Several alarms may share a date; equal keys keep their insertion order, which the stable
    // sort later preserves.
    std::multimap<QDate, DueAlarm> once;
};

AlarmsByDay readUpcomingAlarms()
{
    AlarmsByDay alarms;
    for (const AlarmRow& row : CollectAlarmRows()) {
        const std::optional<QTime> time = TryParseShortTime(row.time);
        if (!time)
            continue;
        // The daily mark is tested first, in upper or lower case; other text must parse as a date
        // or the row is dropped.
        if (row.date.compare(DailyKeyName, Qt::CaseInsensitive) == 0) {
            alarms.daily.append({*time, row});
        } else if (const std::optional<QDate> date = TryParseShortDate(row.date)) {
            alarms.once.insert({*date, {*time, row}});
        }
    }
    return alarms;
}

// The occurrences of the events the key layout does not hold, fetched a
// stretch of dates at a time, each on the local date it starts.
class RecordOccurrences {
public:
    // Ask for dates in ascending order: one before the current window is not fetched again and
    // gives an empty list. The reference holds only until a later call fetches, which clears the
    // hash.
    const QList<BookOccurrence>& startingOn(const QDate& date)
    {
        // Starting at 1 March, the window runs to 31 March; asking for 1 April then fetches 1
        // April to 1 May. A failed read counts as an empty window and is not tried again within
        // it.
        if (!fetched.isValid() || date > fetchedTo) {
            byDate.clear();
            fetched = date;
            fetchedTo = date.addDays(Stretch - 1);
            for (BookOccurrence& found : RecordOccurrencesBetween(fetched, fetchedTo).value_or(QList<BookOccurrence>())) {
                const QDate first = found.occurrence.firstLocalDate();
                // One that began before the window is left out: it belongs to an earlier window,
                // or to a date before the walk began.
                if (first >= fetched)
                    byDate[first].append(std::move(found));
            }
        }
        static const QList<BookOccurrence> none;
        const auto it = byDate.constFind(date);
        return it == byDate.cend() ? none : *it;
    }

private:
    static constexpr int Stretch = 31;
    QDate fetched;
    QDate fetchedTo;
    QHash<QDate, QList<BookOccurrence>> byDate;
};

UpcomingItem recordItem(const BookOccurrence& found)
{
    const EventDetails& details = found.occurrence.details;
    // An all-day occurrence gets midnight of its first date, a timed one its local time, so both
    // fit the local date they are filed under.
    const QDateTime moment = details.allDay ? QDateTime(details.startDate(), QTime(0, 0)) : details.start.toLocalTime();
    return {moment, UpcomingKindOfEvent(found.event->event), details.description, details.location,
            found.event->event.uid, QString(), found};
}

bool isAllDay(const UpcomingItem& item)
{
    return item.record && item.record->occurrence.details.allDay;
}

UpcomingItem alarmItem(const QDate& date, const DueAlarm& alarm, UpcomingKind kind)
{
    return {QDateTime(date, alarm.time), kind, alarm.row.description, QString(), QString(), alarm.row.sound};
}

// A day's items in time order; same-minute items keep the kinds' order and,
// within a kind, the order they were added in.
QList<UpcomingItem> itemsOfDay(const QDate& date, const AlarmsByDay& alarms, RecordOccurrences& records)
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
    for (const BookOccurrence& found : records.startingOn(date))
        items.append(recordItem(found));
    std::stable_sort(items.begin(), items.end(), [](const UpcomingItem& a, const UpcomingItem& b) {
        // Tested before the time, as an all-day item's midnight would otherwise tie with an alarm
        // at 00:00.
        if (isAllDay(a) != isAllDay(b))
            return isAllDay(a);
        const QTime ta = a.moment.time(), tb = b.moment.time();
        if (ta != tb)
            return ta < tb;
        // Events share one rank: their day list's order stands.
        return std::min(int(a.kind), 2) < std::min(int(b.kind), 2);
    });
    return items;
}

} // namespace

// Returns the untranslated word; the macro only marks it for the translation files, so a caller
// that shows it has to look it up in this context.
QString UpcomingKindWord(UpcomingKind kind)
{
    switch (kind) {
    case UpcomingKind::Alarm:
        return QStringLiteral(QT_TRANSLATE_NOOP("UpcomingKindWord", "alarm"));
    case UpcomingKind::DailyAlarm:
        return QStringLiteral(QT_TRANSLATE_NOOP("UpcomingKindWord", "daily alarm"));
    case UpcomingKind::Once:
        return QStringLiteral(QT_TRANSLATE_NOOP("UpcomingKindWord", "once"));
    case UpcomingKind::Weekly:
        return QStringLiteral(QT_TRANSLATE_NOOP("UpcomingKindWord", "weekly"));
    case UpcomingKind::Monthly:
        return QStringLiteral(QT_TRANSLATE_NOOP("UpcomingKindWord", "monthly"));
    case UpcomingKind::Yearly:
        return QStringLiteral(QT_TRANSLATE_NOOP("UpcomingKindWord", "yearly"));
    case UpcomingKind::Repeating:
        return QStringLiteral(QT_TRANSLATE_NOOP("UpcomingKindWord", "repeating"));
    }
    return {};
}

UpcomingKind UpcomingKindOfEvent(const CalendarEvent& event)
{
    switch (event.repeat.kind) {
    case EventRepeat::Kind::None:
        return UpcomingKind::Once;
    case EventRepeat::Kind::Weekly:
        return UpcomingKind::Weekly;
    case EventRepeat::Kind::Monthly:
        return UpcomingKind::Monthly;
    case EventRepeat::Kind::Yearly:
        return UpcomingKind::Yearly;
    case EventRepeat::Kind::Rule:
        return UpcomingKind::Repeating;
    }
    return UpcomingKind::Once;
}

bool UpcomingItem::operator==(const UpcomingItem& other) const
{
    // Compares what identifies the occurrence, not all its details: the event's place in the store
    // and the original start, which tells occurrences of one series apart.
    const auto sameRecord = [](const std::optional<BookOccurrence>& a, const std::optional<BookOccurrence>& b) {
        if (!a || !b)
            return !a && !b;
        return a->event->place.key == b->event->place.key && a->event->place.time == b->event->place.time
            && a->occurrence.original == b->occurrence.original;
    };
    return moment == other.moment && kind == other.kind && description == other.description
        && location == other.location && uid == other.uid && sound == other.sound && sameRecord(record, other.record);
}

UpcomingKind UpcomingKindOfType(const QString& type)
{
    if (type == EventType::Weekday)
        return UpcomingKind::Weekly;
    if (type == EventType::MonthDay)
        return UpcomingKind::Monthly;
    if (type == EventType::YearDay)
        return UpcomingKind::Yearly;
    // Any tag but the three repeating ones counts as once.
    return UpcomingKind::Once;
}

QString StoredEventUid(const QString& eventKey, const QString& timeKey)
{
    // The identifier lies in a subkey of the event's key, under the same time key as the event, so
    // both must be passed as stored.
    return ReadSetting(EventKeyPath(eventKey) + QStringLiteral("\\UIDs"), timeKey);
}

QList<UpcomingItem> CollectUpcoming(const QDateTime& now, int count, int days)
{
    const StoreReadScope oneView;
    // Due in the current minute still counts: the tick rings it this minute.
    const QDateTime from(now.date(), QTime(now.time().hour(), now.time().minute()));
    const AlarmsByDay alarms = readUpcomingAlarms();
    RecordOccurrences records;
    QList<UpcomingItem> upcoming;
    // A count of 0 or less ends the walk before any day is read.
    for (int offset = 0; offset < days && upcoming.size() < count; ++offset) {
        for (UpcomingItem& item : itemsOfDay(from.date().addDays(offset), alarms, records)) {
            // Today's all-day items have a midnight moment, before `from`, hence the exception.
            // The size is tested again because one day can overfill the list: with 2 of 3 found, a
            // day of four adds only its first.
            if ((item.moment >= from || isAllDay(item)) && upcoming.size() < count)
                upcoming.append(std::move(item));
        }
    }
    return upcoming;
}
