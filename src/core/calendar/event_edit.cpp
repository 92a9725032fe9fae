/*
 * Builds new event values from what the editor holds; the events passed in are never altered. An
 * edit works on a copy in a fixed order: the start and the dates tied to it move first, then the
 * shown fields are written, then a user's rule is applied. That order matters, because moving goes
 * by the old all-day state, while the rule's end is worked out from the new one. An edit to a
 * single changed occurrence touches only that change, unless it alters the repeat.
 */
#include "core/calendar/event_edit.h"

#include "core/calendar/event_store.h"

#include <algorithm>

namespace {

// The position is the frequency index, so the order must match the editor's choices. `Rule` is
// left out because no index stands for it.
constexpr EventRepeat::Kind Frequencies[] = {EventRepeat::Kind::None, EventRepeat::Kind::Weekly,
                                             EventRepeat::Kind::Monthly, EventRepeat::Kind::Yearly};

// Writes to a whole event or to one changed occurrence. The optional fields leave the stored value
// alone when they are none.
void setShownFields(EventDetails& details, const EditorFields& fields)
{
    details.description = fields.description;
    details.location = fields.location;
    details.icon = fields.icon;
    details.reminders.setFlags(fields.reminders);
    if (fields.leadMinutes) {
        QList<int> leads = *fields.leadMinutes;
        // Sorting comes first because `unique` drops only neighbouring duplicates: 30, 10, 30, -5
        // ends as 10, 30.
        std::sort(leads.begin(), leads.end());
        leads.erase(std::unique(leads.begin(), leads.end()), leads.end());
        leads.removeIf([](int minutes) { return minutes < 0; });
        details.reminders.leadMinutes = leads;
    }
    if (fields.length) {
        // An all-day event starts at its date's midnight, floating; one
        // that stops being all day starts at the time entered.
        if (fields.length->allDay && !details.allDay && details.start.isValid())
            details.start = QDateTime(details.start.date(), QTime(0, 0));
        else if (!fields.length->allDay && details.allDay && details.start.isValid())
            details.start = FloatingMoment(details.start.date(), fields.moment.time());
        // Set only after the tests above, which compare the old state with the new.
        details.allDay = fields.length->allDay;
        details.days = fields.length->allDay ? std::max(fields.length->days, 1) : 1;
        details.seconds = fields.length->allDay ? 0 : std::max<qint64>(fields.length->seconds, 0);
    }
}

// A repeat of the user's on an event: its last date becomes the end of that
// day in the event's own time (midnight for an all-day one).
void setRepeat(CalendarEvent& event, const EditorFields& fields)
{
    // Without a rule from the user, `firstDate` is ignored as well.
    if (!fields.repeat)
        return;
    event.repeat = *fields.repeat;
    RepeatRule& rule = event.repeat.rule;
    if (event.repeat.kind == EventRepeat::Kind::Rule && rule.until.isValid() && event.start.isValid()) {
        // With a start at 09:00 and a last date of 10 May, the end becomes 23:59:59 on 10 May in
        // the start's zone, so that day's occurrence still counts.
        QDateTime until = OnDate(event.start, rule.until.date());
        until.setTime(event.allDay ? QTime(0, 0) : QTime(23, 59, 59));
        rule.until = until;
    }
    if (fields.firstDate.isValid() && event.start.isValid())
        event.start = OnDate(event.start, fields.firstDate);
}

// Moves a start as the shown one moved: an all-day one by whole days, a
// timed one by the time between (in its own zone, or floating).
QDateTime moved(const QDateTime& start, bool allDay, const QDateTime& shown, const QDateTime& entered)
{
    if (!start.isValid())
        return start;
    // Times are ignored: from 3 May 00:00 to 5 May 14:30 is two days.
    if (allDay)
        return start.addDays(shown.date().daysTo(entered.date()));
    return start.addSecs(shown.secsTo(entered));
}

} // namespace

QDateTime OnDate(const QDateTime& start, const QDate& date)
{
    QDateTime moved = start;
    moved.setDate(date);
    return moved;
}

EventRepeat::Kind KindOfFrequency(int index)
{
    // An index outside 0 to 3, such as -1, means no repeat.
    return index >= 0 && index < 4 ? Frequencies[index] : EventRepeat::Kind::None;
}

std::optional<int> FrequencyOfRepeat(const EventRepeat& repeat)
{
    for (int i = 0; i < 4; ++i) {
        if (Frequencies[i] == repeat.kind)
            return i;
    }
    return std::nullopt;
}

CalendarEvent EditedEvent(const CalendarEvent& event, const QDateTime& shown, const EditorFields& fields)
{
    CalendarEvent edited = event;
    // Only a different kind discards the old repeat with its rule; choosing the same kind keeps it
    // whole.
    if (fields.kind && *fields.kind != edited.repeat.kind) {
        edited.repeat = EventRepeat{};
        edited.repeat.kind = *fields.kind;
    }
    if (shown.isValid() && fields.moment.isValid() && shown != fields.moment) {
        // An all-day event moves by whole days.
        edited.start = moved(event.start, event.allDay, shown, fields.moment);
        if (edited.repeat.kind == EventRepeat::Kind::Rule && edited.repeat.rule.until.isValid())
            edited.repeat.rule.until = moved(edited.repeat.rule.until, event.allDay, shown, fields.moment);
        // Exceptions move with the series so that they still fall on its occurrences.
        for (QDateTime& exception : edited.exceptions)
            exception = moved(exception, event.allDay, shown, fields.moment);
        for (ChangedOccurrence& change : edited.changes) {
            change.original = moved(change.original, event.allDay, shown, fields.moment);
            // The changed occurrence may differ from its series in being all day, so its own flag
            // decides here.
            change.details.start = moved(change.details.start, change.details.allDay, shown, fields.moment);
        }
    }
    setShownFields(edited, fields);
    setRepeat(edited, fields);
    return edited;
}

CalendarEvent EditedOccurrence(const CalendarEvent& event, const QDateTime& original, const QDateTime& shown,
                               const EditorFields& fields)
{
    // Repetition belongs to the series, so a change to it edits the whole event.
    if ((fields.kind && *fields.kind != event.repeat.kind) || fields.repeat)
        return EditedEvent(event, shown, fields);
    CalendarEvent edited = event;
    for (ChangedOccurrence& change : edited.changes) {
        if (!SameMoment(change.original, original))
            continue;
        if (shown.isValid() && fields.moment.isValid() && shown != fields.moment)
            change.details.start = moved(change.details.start, change.details.allDay, shown, fields.moment);
        setShownFields(change.details, fields);
        return edited;
    }
    // No change is stored for this original start, so the edit goes to the series.
    return EditedEvent(event, shown, fields);
}

CalendarEvent NewCalendarEvent(const EditorFields& fields)
{
    CalendarEvent event;
    event.uid = NewEventUid();
    // The start comes first, since an all-day length cuts it back to midnight.
    event.start = fields.moment;
    setShownFields(event, fields);
    event.repeat.kind = fields.kind.value_or(EventRepeat::Kind::None);
    setRepeat(event, fields);
    return event;
}

CalendarEvent ReplacingEvent(const CalendarEvent& existing, const CalendarEvent& entered)
{
    CalendarEvent event = entered;
    if (!existing.uid.isEmpty())
        event.uid = existing.uid;
    EventReminders& reminders = event.reminders;
    // A reminder set on either event stays set, so the entered event cannot turn one off here.
    reminders.dayBefore = reminders.dayBefore || existing.reminders.dayBefore;
    reminders.weekBefore = reminders.weekBefore || existing.reminders.weekBefore;
    reminders.twoWeeksBefore = reminders.twoWeeksBefore || existing.reminders.twoWeeksBefore;
    reminders.monthBefore = reminders.monthBefore || existing.reminders.monthBefore;
    if (event.icon == 0)
        event.icon = existing.icon;
    return event;
}
