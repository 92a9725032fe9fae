/*
 * Writes and removes events by UID, keeping two in-memory indexes in step with the store: where
 * each UID lies, and which minutes of the key layout hold an event. The constructor fills both
 * from the store; later changes reach an index only after the store call before them has
 * succeeded. Keyed events go through the batching writer `events`, which is finished before the
 * book or a record is touched.
 */
#include "core/calendar/events_by_uid.h"

#include "core/calendar/event_book.h"
#include "core/calendar/event_records.h"
#include "core/store/store_sql.h"

namespace {

bool samePlace(const EventPlace& a, const EventPlace& b)
{
    return a.key.compare(b.key, Qt::CaseInsensitive) == 0 && a.time.compare(b.time, Qt::CaseInsensitive) == 0;
}

} // namespace

EventsByUid::EventsByUid()
{
    // Every described time counts as taken, with or without a UID; a UID met twice keeps the place
    // read last.
    ForEachEventKey([this](const QString& key, const EventValues& described, const EventValues& uids) {
        for (const auto& [time, description] : described)
            take({key, time});
        for (const auto& [time, uid] : uids)
            places.insert(uid, {shared(key), shared(time)});
    });
    // Records enter `places` only, since they occupy no minute of the key layout.
    ForEachRecordUid([this](const QString& uid, const EventPlace& place) {
        places.insert(uid, {shared(place.key), shared(place.time)});
    });
}

EventsByUid::Result EventsByUid::write(const CalendarEvent& event)
{
    const auto known = places.constFind(event.uid);
    const std::optional<EventPlace> replacing =
        known == places.cend() ? std::nullopt : std::optional<EventPlace>(*known);
    // The book may delete keys, which the batch of keyed writes must not see.
    if (!events.finish())
        return Result::Failed;
    const EventSaveOutcome saved = SaveBookEvent(event, replacing);
    if (!saved)
        return Result::Failed;
    // The old place is freed before the new one is taken; the other way round, an event saved at
    // its old minute would leave that minute marked free.
    if (replacing)
        free(*replacing);
    const EventPlace place{shared(saved.place.key), shared(saved.place.time)};
    // An event without a UID still takes its minute below, but cannot be found again by identity.
    if (!event.uid.isEmpty())
        places.insert(event.uid, place);
    if (!saved.isRecord)
        take(place);
    return replacing ? Result::Replaced : Result::Written;
}

EventsByUid::Result EventsByUid::write(const StoredEvent& event)
{
    const EventPlace place{shared(event.key), shared(event.time)};
    const auto known = places.constFind(event.uid);
    // An event may be rewritten at its own place, which is taken only by itself.
    const bool sameEvent = known != places.cend() && samePlace(*known, place);
    if (taken(place) && !sameEvent)
        return Result::Taken;
    // The old event goes first: when both places are the same, removing it after the write would
    // delete the new one.
    if (known != places.cend()) {
        if (!removeAt(*known))
            return Result::Failed;
        free(*known);
    }
    if (!events.write(event))
        return Result::Failed;
    // Worked out before the insert, which may rehash `places` and invalidate `known`.
    const bool replaced = known != places.cend();
    places.insert(event.uid, place);
    take(place);
    return replaced ? Result::Replaced : Result::Written;
}

bool EventsByUid::remove(const QString& uid)
{
    const auto known = places.constFind(uid);
    if (known == places.cend())
        return true;
    if (!removeAt(*known))
        return false;
    free(*known);
    places.erase(known);
    return true;
}

bool EventsByUid::removeAt(const EventPlace& place)
{
    if (!IsRecordPlace(place))
        return events.remove(place);
    return events.finish() && RemoveEventRecord(place);
}

std::optional<EventPlace> EventsByUid::placeOf(const QString& uid) const
{
    const auto known = places.constFind(uid);
    return known == places.cend() ? std::nullopt : std::optional(*known);
}

bool EventsByUid::taken(const EventPlace& place) const
{
    const auto times = takenTimes.constFind(StoreSql::foldedName(place.key));
    return times != takenTimes.cend() && times->contains(StoreSql::foldedName(place.time));
}

void EventsByUid::take(const EventPlace& place)
{
    takenTimes[shared(StoreSql::foldedName(place.key))].insert(shared(StoreSql::foldedName(place.time)));
}

void EventsByUid::free(const EventPlace& place)
{
    // Records were never entered in `takenTimes`, so there is nothing to release.
    if (IsRecordPlace(place))
        return;
    const auto times = takenTimes.find(StoreSql::foldedName(place.key));
    if (times == takenTimes.end())
        return;
    times->remove(StoreSql::foldedName(place.time));
    if (times->isEmpty())
        takenTimes.erase(times);
}

QString EventsByUid::shared(const QString& name)
{
    // QSet's insert keeps an equal element already there and returns it, so the caller gets the
    // first copy's implicitly shared data.
    return *names.insert(name);
}

QByteArray EventsByUid::shared(const QByteArray& folded)
{
    return *foldedNames.insert(folded);
}
