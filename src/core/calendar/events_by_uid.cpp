/*
 * Keeps two in-memory views in step with the stored events, a hash from identity to place and the
 * set of occupied places, so that a conflict is found before the store is touched. A write checks
 * the place, removes the event's earlier copy, then stores the new one and records it in both
 * views. Callers end a run of writes with finish.
 */
#include "core/calendar/events_by_uid.h"

namespace {

bool samePlace(const EventPlace& a, const EventPlace& b)
{
    return a.key.compare(b.key, Qt::CaseInsensitive) == 0 && a.time.compare(b.time, Qt::CaseInsensitive) == 0;
}

} // namespace

EventsByUid::EventsByUid() : places(EventUidPlaces()) {}

EventsByUid::Result EventsByUid::write(const StoredEvent& event)
{
    const EventPlace place{event.key, event.time};
    const auto known = places.constFind(event.uid);
    // An event's own place shows as taken too, so writing it there again must not count as a
    // conflict.
    const bool sameEvent = known != places.cend() && samePlace(*known, place);
    if (takenPlaces.contains(place) && !sameEvent)
        return Result::Taken;
    if (known != places.cend()) {
        if (!events.remove(*known))
            return Result::Failed;
        takenPlaces.free(*known);
    }
    if (!events.write(event))
        return Result::Failed;
    // Read before the insert below, which may rehash and leave known dangling.
    const bool replaced = known != places.cend();
    places.insert(event.uid, place);
    takenPlaces.take(place);
    return replaced ? Result::Replaced : Result::Written;
}

bool EventsByUid::remove(const QString& uid)
{
    const auto known = places.constFind(uid);
    if (known == places.cend())
        return true;
    if (!events.remove(*known))
        return false;
    takenPlaces.free(*known);
    places.erase(known);
    return true;
}

std::optional<EventPlace> EventsByUid::placeOf(const QString& uid) const
{
    const auto known = places.constFind(uid);
    return known == places.cend() ? std::nullopt : std::optional(*known);
}
