#include "core/calendar/event_book.h"

#include "core/calendar/event_catalog.h"
#include "core/calendar/event_record.h"
#include "core/calendar/event_records.h"
#include "core/calendar/zone_wall_clock.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

#include <QHash>
#include <QTimeZone>

#include <algorithm>
#include <tuple>
#include <vector>
#include <QCoreApplication>

namespace {

// The kind of a key's type tag, and back.
EventRepeat::Kind kindOfType(const QString& type)
{
    if (type == EventType::Weekday)
        return EventRepeat::Kind::Weekly;
    if (type == EventType::MonthDay)
        return EventRepeat::Kind::Monthly;
    if (type == EventType::YearDay)
        return EventRepeat::Kind::Yearly;
    return EventRepeat::Kind::None;
}

// The start date a keyed event of a repeating kind is given: the first day
// of 2024 (a leap year, starting on a Monday) with its weekday, its day of
// the month, or its month and day. Only what the key says counts.
QDate referenceDate(EventRepeat::Kind kind, const QDate& date)
{
    switch (kind) {
    case EventRepeat::Kind::Weekly:
        return QDate(2024, 1, date.dayOfWeek());
    case EventRepeat::Kind::Monthly:
        return QDate(2024, 1, date.day());
    case EventRepeat::Kind::Yearly:
        return QDate(2024, date.month(), date.day());
    default:
        return date;
    }
}

// A keyed event's start: its date at its time key, floating; a time that
// the spring-forward gap skips moves forward, as every calendar reads it.
QDateTime floatingStart(const QDate& date, const QTime& time)
{
    const QDateTime plain(date, time);
    return plain.isValid() && plain.time() == time ? plain : FloatingMoment(date, time);
}

struct KeyedValues {
    QString description;
    QString location;
    int icon = 0;
    QString uid;
    bool reminders[4] = {false, false, false, false};
};

CalendarEvent keyedEvent(const QString& type, const QDate& date, const QTime& clock, const KeyedValues& values)
{
    CalendarEvent event;
    event.repeat.kind = kindOfType(type);
    event.start = floatingStart(referenceDate(event.repeat.kind, date), clock);
    event.description = values.description;
    event.location = values.location;
    event.icon = values.icon;
    event.uid = values.uid;
    event.reminders.setFlags(values.reminders);
    return event;
}

// The date a key's meaning gives a keyed event (see referenceDate).
QDate keyDate(const EventKeyMeaning& meaning)
{
    if (meaning.type == EventType::Weekday)
        return QDate(2024, 1, meaning.weekday);
    if (meaning.type == EventType::MonthDay)
        return QDate(2024, 1, meaning.day);
    if (meaning.type == EventType::YearDay)
        return QDate(2024, meaning.month, meaning.day);
    return meaning.date;
}

BookEvent keyedBookEvent(const StoredEvent& stored)
{
    KeyedValues values{stored.description, stored.location, stored.icon, stored.uid};
    std::copy(std::begin(stored.reminders), std::end(stored.reminders), values.reminders);
    return {keyedEvent(stored.meaning.type, keyDate(stored.meaning), stored.clock, values), {stored.key, stored.time},
            false};
}

// The key layout holds the event as it is: one of its kinds at a whole
// minute, floating, with nothing the layout has no value for.
bool layoutHolds(const CalendarEvent& event)
{
    const QDateTime& start = event.start;
    if (!start.isValid() || start.timeSpec() != Qt::LocalTime || start.time().second() || start.time().msec())
        return false;
    if (event.allDay || event.days != 1 || event.seconds != 0 || event.lengthAsDuration || event.description.isEmpty())
        return false;
    if (event.repeat.kind == EventRepeat::Kind::Rule || !event.exceptions.isEmpty() || !event.changes.isEmpty())
        return false;
    if (!event.reminders.leadMinutes.isEmpty() || event.status != EventStatus::Unset || !event.carried.isEmpty())
        return false;
    // A day key reads back as its date only where the short date format
    // names the year whole enough.
    if (event.repeat.kind == EventRepeat::Kind::None) {
        const std::optional<QDate> read = TryParseShortDate(FormatDateTime(EventType::Day, start.date()));
        if (read != start.date())
            return false;
    }
    return TryParseShortTime(FormatDateTime(QStringLiteral("t"), start)) == start.time();
}

StoredEvent storedOf(const CalendarEvent& event, const EventPlace& place)
{
    StoredEvent stored;
    stored.key = place.key;
    stored.time = place.time;
    stored.description = event.description;
    stored.location = event.location;
    stored.icon = event.icon;
    stored.uid = event.uid;
    std::ranges::copy(event.reminders.flags(), stored.reminders);
    return stored;
}

bool samePlace(const EventPlace& a, const EventPlace& b)
{
    return a.key.compare(b.key, Qt::CaseInsensitive) == 0 && a.time.compare(b.time, Qt::CaseInsensitive) == 0;
}

bool removeAt(const EventPlace& place)
{
    if (IsRecordPlace(place))
        return RemoveEventRecord(place);
    StoredEventWriter writer;
    return writer.remove(place) && writer.finish();
}

// The shown local dates (the system's zone), worked with through the
// zone's rules rather than the C library's local time, which checks the
// zone's file on every call.
class LocalSpan {
public:
    LocalSpan(const QDate& first, const QDate& last)
        : from(first), to(last), clock(first, last), spanStart(clock.instantOf(WallMSecs(first, QTime(0, 0)))),
          spanEnd(clock.instantOf(WallMSecs(last.addDays(1), QTime(0, 0))))
    {
    }

    // The local wall time of a moment, as WallMSecs.
    qint64 wallOf(const QDateTime& moment) const { return clock.wallOf(moment); }

    // The one occurrence of an event that does not repeat, when it shows on
    // the dates: checked here, as the expansion would, without setting up
    // the expansion's clocks for each of a month's thousand events.
    std::optional<EventOccurrence> onlyOccurrence(const CalendarEvent& event) const
    {
        if (!event.start.isValid())
            return std::nullopt;
        if (event.allDay) {
            if (event.start.date() > to || event.lastDate() < from)
                return std::nullopt;
        } else {
            const QDateTime& start = event.start;
            const qint64 instant = start.timeSpec() == Qt::LocalTime ? clock.instantOf(WallMSecs(start.date(), start.time()))
                                                                     : start.toMSecsSinceEpoch();
            const qint64 end = std::max(instant + event.seconds * 1000, instant + 1);
            if (instant >= spanEnd || end <= spanStart)
                return std::nullopt;
        }
        return EventOccurrence{event.start, event, false};
    }

    const QDate from;
    const QDate to;

private:
    LocalWallClock clock;
    qint64 spanStart;
    qint64 spanEnd;
};

// Puts the occurrences in the order they show: on each date all-day ones
// first, then by start; stable, so that equals keep the store's order.
// The keys are worked out once: converting a zoned start costs.
void sortByShowing(const LocalSpan& clock, QList<BookOccurrence>& occurrences)
{
    struct Key {
        qint64 day;
        bool timed;
        int wallTime; // milliseconds into the local day
        qsizetype index;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(occurrences.size()));
    for (qsizetype i = 0; i < occurrences.size(); ++i) {
        const EventDetails& details = occurrences[i].occurrence.details;
        if (details.allDay) {
            keys.push_back({details.start.date().toJulianDay(), false, 0, i});
        } else {
            const qint64 wall = clock.wallOf(details.start);
            keys.push_back({WallDate(wall).toJulianDay(), true, WallMSecsOfDay(wall), i});
        }
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return std::tie(a.day, a.timed, a.wallTime) < std::tie(b.day, b.timed, b.wallTime);
    });
    QList<BookOccurrence> sorted;
    sorted.reserve(occurrences.size());
    for (const Key& key : keys)
        sorted.append(std::move(occurrences[key.index]));
    occurrences = std::move(sorted);
}

bool forEachRecordOccurrence(const LocalSpan& span, const std::function<void(BookOccurrence&&)>& visit)
{
    return ForEachRecordBetween(span.from, span.to, [&](const BookEventPtr& event) {
        if (!event->event.repeat.repeats()) {
            if (std::optional<EventOccurrence> only = span.onlyOccurrence(event->event))
                visit({std::move(*only), event});
            return;
        }
        for (EventOccurrence& occurrence : OccurrencesBetween(event->event, span.from, span.to))
            visit({std::move(occurrence), event});
    });
}

} // namespace

bool ForEachRecordOccurrence(const QDate& from, const QDate& to, const std::function<void(BookOccurrence&&)>& visit)
{
    const SystemZoneRead oneZone;
    return forEachRecordOccurrence(LocalSpan(from, to), visit);
}

bool IsRecordPlace(const EventPlace& place)
{
    return IsRecordKeyPath(place.key);
}

QString KindTag(const EventRepeat& repeat)
{
    switch (repeat.kind) {
    case EventRepeat::Kind::None:
        return EventType::Day;
    case EventRepeat::Kind::Weekly:
        return EventType::Weekday;
    case EventRepeat::Kind::Monthly:
        return EventType::MonthDay;
    case EventRepeat::Kind::Yearly:
        return EventType::YearDay;
    case EventRepeat::Kind::Rule:
        break;
    }
    return {};
}

CalendarEvent TypedEvent(const StoredEvent& stored)
{
    return keyedBookEvent(stored).event;
}

std::optional<QList<BookOccurrence>> BookOccurrencesBetween(const QDate& from, const QDate& to)
{
    SettingsStore& store = SettingsStore::instance();
    const StoreReadScope oneView(store);
    const SystemZoneRead oneZone;
    store.clearReadFailure();
    QList<BookOccurrence> found;
    const LocalSpan here(from, to);
    // A keyed event of a repeating kind is one event on each of its dates.
    QHash<QString, BookEventPtr> keyed;
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        for (const EventRow& row : CollectDayEvents(date)) {
            const std::optional<QTime> clock = ReadTimeKey(row.time);
            if (!clock)
                continue; // a value name that is no time places the event nowhere
            const QString placeName = row.dateText.toCaseFolded() + u'\n' + row.time.toCaseFolded();
            BookEventPtr& event = keyed[placeName];
            if (!event) {
                KeyedValues values{row.description, row.location, row.icon, row.uid};
                for (int r = 0; r < 4; ++r)
                    values.reminders[r] = row.reminders[r] == StoreKeys::Yes;
                event = std::make_shared<const BookEvent>(
                    BookEvent{keyedEvent(row.type, date, *clock, values), {row.dateText, row.time}, false});
            }
            EventOccurrence occurrence;
            // A day key's event starts on the date itself: its start is made
            // once (each local time asks the C library, which checks the zone's file).
            const bool onItsDate = event->event.start.date() == date;
            occurrence.original = onItsDate ? event->event.start : floatingStart(date, *clock);
            occurrence.details = event->event;
            occurrence.details.start = occurrence.original;
            found.append({std::move(occurrence), event});
        }
    }
    // Reading the records starts afresh and would forget this failure.
    if (!store.readFailure().isEmpty())
        return std::nullopt;
    if (!forEachRecordOccurrence(here, [&](BookOccurrence&& occurrence) { found.append(std::move(occurrence)); }))
        return std::nullopt;
    sortByShowing(here, found);
    if (!store.readFailure().isEmpty())
        return std::nullopt;
    return found;
}

bool ForEachBookEvent(const std::function<void(const BookEvent&)>& visit)
{
    return ForEachBookEvent(visit, nullptr);
}

bool ForEachBookEvent(const std::function<void(const BookEvent&)>& visit, int* damaged)
{
    const StoreReadScope oneView;
    if (!ForEachStoredEvent([&](const StoredEvent& stored) { visit(keyedBookEvent(stored)); }))
        return false;
    return ForEachEventRecord(visit, damaged);
}

std::optional<BookEvent> BookEventAt(const EventPlace& place)
{
    if (IsRecordPlace(place))
        return EventRecordAt(place);
    const StoreReadScope oneView;
    const QString key = EventKeyPath(place.key);
    const auto value = [&](const QString& sub) { return ReadSetting(key + u'\\' + sub, place.time); };
    KeyedValues values{value(QStringLiteral("Events")), value(QStringLiteral("Locations")),
                       TryParseInteger(value(QStringLiteral("Icons"))).value_or(0), value(UidsSubkey)};
    const std::optional<EventKeyMeaning> meaning = ReadEventKey(place.key);
    const std::optional<QTime> clock = TryParseShortTime(place.time);
    if (values.description.isEmpty() || !meaning || !clock)
        return std::nullopt;
    for (int r = 0; r < ReminderKinds.size(); ++r)
        values.reminders[r] = value(QStringLiteral("Reminders\\") + ReminderKinds[r]) == StoreKeys::Yes;
    return BookEvent{keyedEvent(meaning->type, keyDate(*meaning), *clock, values), place, false};
}

EventSaveOutcome SaveBookEvent(const CalendarEvent& given, const std::optional<EventPlace>& replacing)
{
    // Every event has an identity other calendars know it by.
    CalendarEvent event = given;
    if (event.uid.isEmpty())
        event.uid = NewEventUid();
    SettingsStore& store = SettingsStore::instance();
    StoreTransaction transaction(store);
    EventSaveOutcome outcome;
    outcome.uid = event.uid;
    bool written = true;
    std::optional<EventPlace> keyedPlace;
    if (layoutHolds(event)) {
        const EventPlace place = PlaceOf(KindTag(event.repeat), event.start);
        const bool ours = replacing && samePlace(*replacing, place);
        if (ours || !EventExists(event.start, KindTag(event.repeat)))
            keyedPlace = place;
    }
    if (keyedPlace) {
        written = !replacing || removeAt(*replacing);
        StoredEventWriter writer;
        written = written && writer.write(storedOf(event, *keyedPlace)) && writer.finish();
        outcome.place = *keyedPlace;
    } else {
        std::optional<EventPlace> recordReplacing = replacing;
        if (replacing && !IsRecordPlace(*replacing)) {
            written = removeAt(*replacing);
            recordReplacing.reset();
        }
        const std::optional<EventPlace> place = written ? WriteEventRecord(event, recordReplacing) : std::nullopt;
        written = place.has_value();
        if (place) {
            outcome.place = *place;
            outcome.isRecord = true;
        }
    }
    if (!written || !transaction.commit())
        outcome.failure = store.lastError().isEmpty() ? QCoreApplication::translate("EventBook", "the event could not be stored")
                                                      : store.lastError();
    return outcome;
}

bool RemoveBookEvent(const EventPlace& place)
{
    StoreTransaction transaction;
    return removeAt(place) && transaction.commit();
}
