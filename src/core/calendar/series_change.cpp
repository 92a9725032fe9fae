#include "core/calendar/series_change.h"

#include "core/calendar/event_book.h"
#include "core/calendar/event_store.h"
#include "core/store/settings_store.h"
#include "core/calendar/rule_dates.h"

#include <algorithm>

namespace {

// Far enough back for the part of a series of the calendar's own kinds that
// ends at a date: those kinds show on every past date too.
const QDate SinceEver(1900, 1, 1);

// The calendar's own kinds as rules: a week, a month or a year on from the
// start's weekday, day, or month and day.
EventRepeat asRule(const EventRepeat& repeat)
{
    if (repeat.kind == EventRepeat::Kind::Rule || repeat.kind == EventRepeat::Kind::None)
        return repeat;
    EventRepeat rule;
    rule.kind = EventRepeat::Kind::Rule;
    rule.rule.frequency = repeat.kind == EventRepeat::Kind::Weekly    ? RepeatRule::Frequency::Weekly
                        : repeat.kind == EventRepeat::Kind::Monthly ? RepeatRule::Frequency::Monthly
                                                                     : RepeatRule::Frequency::Yearly;
    return rule;
}

// How many dates the rule gives before `date`, the start's own included.
int datesBefore(const RepeatRule& rule, const QDate& start, const QDate& date)
{
    int count = 0;
    if (date > start)
        ForEachRuleDate(rule, start, start, date.addDays(-1), [&count](const QDate&) { ++count; });
    return count;
}

// Keeps the exceptions and changed occurrences that `keep` says of their original.
template <typename Keep>
void keepOccurrences(CalendarEvent& event, Keep keep)
{
    event.exceptions.removeIf([&](const QDateTime& original) { return !keep(original); });
    event.changes.removeIf([&](const ChangedOccurrence& change) { return !keep(change.original); });
}

// The fields as they apply to a part of the series: a frequency left as
// the series had it is no change (the part may be a rule by now).
EditorFields forPart(const EditorFields& fields, const CalendarEvent& series)
{
    EditorFields part = fields;
    if (part.kind == series.repeat.kind)
        part.kind.reset();
    return part;
}

// The fields as they apply to one occurrence: it has no repeat of its own.
EditorFields forOne(const EditorFields& fields)
{
    EditorFields one = fields;
    one.kind.reset();
    one.repeat.reset();
    one.firstDate = QDate();
    return one;
}

// What the occurrence shows: its change, or the series' details at its start.
EventDetails occurrenceDetails(const CalendarEvent& series, const QDateTime& original)
{
    for (const ChangedOccurrence& change : series.changes) {
        if (SameMoment(change.original, original))
            return change.details;
    }
    EventDetails details = series;
    details.start = original;
    return details;
}

// The part from an occurrence on, edited: a frequency of the calendar's own
// chosen for it repeats from there, not on every past date too.
CalendarEvent laterPart(const CalendarEvent& later, const QDateTime& shown, const EditorFields& fields,
                        const CalendarEvent& series)
{
    CalendarEvent edited = EditedEvent(later, shown, forPart(fields, series));
    edited.repeat = asRule(edited.repeat);
    return edited;
}

SeriesChange changedTo(const CalendarEvent& event)
{
    return {SeriesChange::Series::Changed, event, std::nullopt};
}

} // namespace

std::optional<CalendarEvent> SeriesBefore(const CalendarEvent& series, const QDateTime& original)
{
    if (!series.repeat.repeats() || !series.start.isValid() || !original.isValid())
        return std::nullopt;
    CalendarEvent before = series;
    const QDate split = original.date();
    if (series.repeat.kind != EventRepeat::Kind::Rule) {
        QDate first;
        ForEachKindDate(series.repeat.kind, series.start.date(), SinceEver, SinceEver.addYears(8),
                        [&first](const QDate& date) {
                            if (!first.isValid())
                                first = date;
                        });
        before.repeat = asRule(series.repeat);
        before.start = OnDate(series.start, first);
    }
    if (split <= before.start.date())
        return std::nullopt;
    RepeatRule& rule = before.repeat.rule;
    if (rule.count > 0) {
        rule.count = datesBefore(rule, before.start.date(), split);
    } else {
        QDateTime until = OnDate(before.start, split.addDays(-1));
        until.setTime(before.allDay ? QTime(0, 0) : QTime(23, 59, 59));
        if (!rule.until.isValid() || until < rule.until)
            rule.until = until;
    }
    keepOccurrences(before, [&](const QDateTime& moment) { return moment < original; });
    return before;
}

CalendarEvent SeriesFrom(const CalendarEvent& series, const QDateTime& original)
{
    CalendarEvent from = series;
    from.uid = NewEventUid();
    from.repeat = asRule(series.repeat);
    from.start = OnDate(series.start, original.date());
    RepeatRule& rule = from.repeat.rule;
    if (series.repeat.kind == EventRepeat::Kind::Rule && rule.count > 0)
        rule.count = std::max(1, rule.count - datesBefore(series.repeat.rule, series.start.date(), original.date()));
    keepOccurrences(from, [&](const QDateTime& moment) { return moment >= original; });
    return from;
}

SeriesChange RemovedOccurrences(const CalendarEvent& series, const QDateTime& original, SeriesScope scope)
{
    switch (scope) {
    case SeriesScope::OnlyThis: {
        CalendarEvent kept = series;
        kept.changes.removeIf([&](const ChangedOccurrence& change) { return SameMoment(change.original, original); });
        if (std::none_of(kept.exceptions.begin(), kept.exceptions.end(),
                         [&](const QDateTime& exception) { return SameMoment(exception, original); }))
            kept.exceptions.append(original);
        return changedTo(kept);
    }
    case SeriesScope::ThisAndLater:
        if (const std::optional<CalendarEvent> before = SeriesBefore(series, original))
            return changedTo(*before);
        break;
    case SeriesScope::All:
        break;
    }
    return {SeriesChange::Series::Removed, {}, std::nullopt};
}

SeriesChange EditedOccurrences(const CalendarEvent& series, const QDateTime& original, const QDateTime& shown,
                               const EditorFields& fields, SeriesScope scope)
{
    switch (scope) {
    case SeriesScope::OnlyThis: {
        CalendarEvent event = series;
        if (std::none_of(series.changes.begin(), series.changes.end(),
                         [&](const ChangedOccurrence& change) { return SameMoment(change.original, original); }))
            event.changes.append({original, occurrenceDetails(series, original)});
        return changedTo(EditedOccurrence(event, original, shown, forOne(fields)));
    }
    case SeriesScope::ThisAndLater:
        if (const std::optional<CalendarEvent> before = SeriesBefore(series, original)) {
            CalendarEvent later = SeriesFrom(series, original);
            later.changes.removeIf([&](const ChangedOccurrence& change) { return SameMoment(change.original, original); });
            SeriesChange change = changedTo(*before);
            change.added = laterPart(later, shown, fields, series);
            return change;
        }
        break;
    case SeriesScope::All:
        break;
    }
    return changedTo(EditedEvent(series, shown, forPart(fields, series)));
}

SeriesChange CopiedOccurrences(const CalendarEvent& series, const QDateTime& original, const QDateTime& shown,
                               const EditorFields& fields, SeriesScope scope)
{
    CalendarEvent copy;
    switch (scope) {
    case SeriesScope::OnlyThis:
        static_cast<EventDetails&>(copy) = occurrenceDetails(series, original);
        copy = EditedEvent(copy, shown, forOne(fields));
        break;
    case SeriesScope::ThisAndLater:
        copy = laterPart(SeriesFrom(series, original), shown, fields, series);
        break;
    case SeriesScope::All:
        copy = EditedEvent(series, shown, forPart(fields, series));
        break;
    }
    copy.uid = NewEventUid();
    return {SeriesChange::Series::Kept, {}, copy};
}

bool SaveSeriesChange(const SeriesChange& change, const EventPlace& place)
{
    StoreTransaction transaction;
    bool written = true;
    if (change.series == SeriesChange::Series::Changed)
        written = bool(SaveBookEvent(change.changed, place));
    else if (change.series == SeriesChange::Series::Removed)
        written = RemoveBookEvent(place);
    if (written && change.added)
        written = bool(SaveBookEvent(*change.added));
    return written && transaction.commit();
}
