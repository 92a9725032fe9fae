#include "core/calendar/day_row.h"

#include "core/calendar/zone_wall_clock.h"

#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"

namespace {

EventRepeat repeatOfTag(const QString& type)
{
    EventRepeat repeat;
    if (type == EventType::Weekday)
        repeat.kind = EventRepeat::Kind::Weekly;
    else if (type == EventType::MonthDay)
        repeat.kind = EventRepeat::Kind::Monthly;
    else if (type == EventType::YearDay)
        repeat.kind = EventRepeat::Kind::Yearly;
    return repeat;
}

// Where the occurrence starts: as changed, or where its event's rule puts it.
QDateTime startOf(const EventOccurrence& occurrence)
{
    return occurrence.changed ? occurrence.details.start : occurrence.original;
}

// The wall time here. A floating time is one already, and asks the C
// library nothing (which looks at the zone's file on every call).
QDateTime localWallTime(const QDateTime& moment)
{
    return moment.timeSpec() == Qt::LocalTime ? moment : moment.toLocalTime();
}

// The same start written the same way, compared without working out instants.
bool sameStart(const QDateTime& a, const QDateTime& b)
{
    return a.date() == b.date() && a.time() == b.time() && a.timeSpec() == b.timeSpec()
        && (a.timeSpec() != Qt::TimeZone || a.timeZone() == b.timeZone());
}

} // namespace

bool DayRow::operator==(const DayRow& other) const
{
    // Rows read again hold other copies of the same events: the place tells them apart.
    return day == other.day && place().key == other.place().key && place().time == other.place().time
        && isRecord() == other.isRecord() && sameStart(occurrence.original, other.occurrence.original);
}

namespace {

// The row, its time of day from the local clock when one is given (a day's
// many rows ask it rather than the C library).
DayRow makeDayRow(BookOccurrence occurrence, const QDate& day, const LocalWallClock* local)
{
    DayRow row;
    row.event = std::move(occurrence.event);
    row.occurrence = std::move(occurrence.occurrence);
    row.day = day;
    row.kind = KindTag(row.event->event.repeat);
    row.allDay = row.occurrence.details.allDay;
    if (!row.allDay) {
        const QDateTime& start = startOf(row.occurrence);
        if (local) {
            const qint64 wall = local->wallOf(start);
            row.time = WallDate(wall) < day ? QTime(0, 0) : QTime::fromMSecsSinceStartOfDay(WallMSecsOfDay(wall));
        } else {
            const QDateTime wall = localWallTime(start);
            row.time = wall.date() < day ? QTime(0, 0) : wall.time();
        }
    }
    return row;
}

} // namespace

DayRow MakeDayRow(const BookOccurrence& occurrence, const QDate& day)
{
    return makeDayRow(occurrence, day, nullptr);
}

DayRow KeyedDayRow(const EventRow& stored, const QDate& day)
{
    const std::optional<QTime> time = ReadTimeKey(stored.time);
    auto book = std::make_shared<BookEvent>();
    book->place = {stored.dateText, stored.time};
    CalendarEvent& event = book->event;
    event.uid = stored.uid;
    event.description = stored.description;
    event.location = stored.location;
    event.icon = stored.icon;
    event.start = QDateTime(day, time.value_or(QTime(0, 0)));
    event.repeat = repeatOfTag(stored.type);
    event.reminders.dayBefore = stored.reminders[0] == StoreKeys::Yes;
    event.reminders.weekBefore = stored.reminders[1] == StoreKeys::Yes;
    event.reminders.twoWeeksBefore = stored.reminders[2] == StoreKeys::Yes;
    event.reminders.monthBefore = stored.reminders[3] == StoreKeys::Yes;

    DayRow row;
    row.occurrence.original = event.start;
    row.occurrence.details = event;
    row.event = std::move(book);
    row.day = day;
    row.time = time.value_or(QTime());
    row.kind = stored.type;
    return row;
}

DayEvents ReadDayEvents(const QDate& date)
{
    const StoreReadScope oneView;
    const SystemZoneRead oneZone;
    const LocalWallClock local(date, date);
    DayEvents day;
    // The key layout's events of the date are read once, for the list and
    // for the rewrite; a value name that is no time is listed too, so that
    // it can be seen and deleted.
    day.stored = CollectDayEvents(date);
    day.rows.reserve(day.stored.size());
    for (const EventRow& stored : std::as_const(day.stored))
        day.rows.append(KeyedDayRow(stored, date));
    // The records, each occurrence on the date in its own zone.
    ForEachRecordOccurrence(date, date, [&](BookOccurrence&& occurrence) {
        day.rows.append(makeDayRow(std::move(occurrence), date, &local));
    });
    return day;
}

QString DayRowTimeText(const DayRow& row)
{
    if (!row.isRecord())
        return row.place().time; // the time key, as it is stored
    if (row.allDay)
        return AllDayText();
    return FormatDateTime(QStringLiteral("t"), localWallTime(startOf(row.occurrence)));
}

QString DayRowDateText(const DayRow& row)
{
    if (!row.isRecord())
        return row.place().key;
    return FormatDateTime(row.kind.isEmpty() ? EventType::Day : row.kind, row.day);
}
