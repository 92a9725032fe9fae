#include "core/calendar/event_edit.h"

#include "core/calendar/event_store.h"

namespace {

constexpr EventRepeat::Kind Frequencies[] = {EventRepeat::Kind::None, EventRepeat::Kind::Weekly,
                                             EventRepeat::Kind::Monthly, EventRepeat::Kind::Yearly};

void setShownFields(EventDetails& details, const EditorFields& fields)
{
    details.description = fields.description;
    details.location = fields.location;
    details.icon = fields.icon;
    details.reminders.dayBefore = fields.reminders[0];
    details.reminders.weekBefore = fields.reminders[1];
    details.reminders.twoWeeksBefore = fields.reminders[2];
    details.reminders.monthBefore = fields.reminders[3];
}

// Moves a start as the shown one moved: an all-day one by whole days, a
// timed one by the time between (in its own zone, or floating).
QDateTime moved(const QDateTime& start, bool allDay, const QDateTime& shown, const QDateTime& entered)
{
    if (!start.isValid())
        return start;
    if (allDay)
        return start.addDays(shown.date().daysTo(entered.date()));
    return start.addSecs(shown.secsTo(entered));
}

} // namespace

EventRepeat::Kind KindOfFrequency(int index)
{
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
    setShownFields(edited, fields);
    if (fields.kind && *fields.kind != edited.repeat.kind) {
        edited.repeat = EventRepeat{};
        edited.repeat.kind = *fields.kind;
    }
    if (shown.isValid() && fields.moment.isValid() && shown != fields.moment) {
        // An all-day event keeps being all day: only its date moves.
        edited.start = moved(event.start, event.allDay, shown, fields.moment);
        if (edited.repeat.kind == EventRepeat::Kind::Rule && edited.repeat.rule.until.isValid())
            edited.repeat.rule.until = moved(edited.repeat.rule.until, event.allDay, shown, fields.moment);
        for (QDateTime& exception : edited.exceptions)
            exception = moved(exception, event.allDay, shown, fields.moment);
        for (ChangedOccurrence& change : edited.changes) {
            change.original = moved(change.original, event.allDay, shown, fields.moment);
            change.details.start = moved(change.details.start, change.details.allDay, shown, fields.moment);
        }
    }
    return edited;
}

CalendarEvent EditedOccurrence(const CalendarEvent& event, const QDateTime& original, const QDateTime& shown,
                               const EditorFields& fields)
{
    if (fields.kind && *fields.kind != event.repeat.kind)
        return EditedEvent(event, shown, fields);
    CalendarEvent edited = event;
    for (ChangedOccurrence& change : edited.changes) {
        if (!SameMoment(change.original, original))
            continue;
        setShownFields(change.details, fields);
        if (shown.isValid() && fields.moment.isValid() && shown != fields.moment)
            change.details.start = moved(change.details.start, change.details.allDay, shown, fields.moment);
        return edited;
    }
    return EditedEvent(event, shown, fields);
}

CalendarEvent NewCalendarEvent(const EditorFields& fields)
{
    CalendarEvent event;
    event.uid = NewEventUid();
    setShownFields(event, fields);
    event.start = fields.moment;
    event.repeat.kind = fields.kind.value_or(EventRepeat::Kind::None);
    return event;
}

CalendarEvent ReplacingEvent(const CalendarEvent& existing, const CalendarEvent& entered)
{
    CalendarEvent event = entered;
    if (!existing.uid.isEmpty())
        event.uid = existing.uid;
    EventReminders& reminders = event.reminders;
    reminders.dayBefore = reminders.dayBefore || existing.reminders.dayBefore;
    reminders.weekBefore = reminders.weekBefore || existing.reminders.weekBefore;
    reminders.twoWeeksBefore = reminders.twoWeeksBefore || existing.reminders.twoWeeksBefore;
    reminders.monthBefore = reminders.monthBefore || existing.reminders.monthBefore;
    if (event.icon == 0)
        event.icon = existing.icon;
    return event;
}
