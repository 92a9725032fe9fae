#pragma once

#include "core/calendar/calendar_event.h"

#include <QDateTime>
#include <QString>

#include <optional>

// A repeat rule as the text of an iCalendar RRULE value
// ("FREQ=MONTHLY;INTERVAL=2;BYDAY=2TU;UNTIL=20271231T235959Z"), as the
// store keeps it and calendar files carry it. The event's start decides how
// UNTIL is written: a date for an all-day event, UTC for a start in a zone,
// a floating time for a floating start.

// The rule's text, its parts in a fixed order; INTERVAL=1 and WKST=MO, the
// defaults, are left out.
QString RepeatRuleText(const RepeatRule& rule, const QDateTime& start, bool allDay);

struct RepeatRuleRead {
    std::optional<RepeatRule> rule;
    QString failure; // why the text was refused, when it was
};

// The rule of an RRULE value, or why not: text that is no rule, or a rule
// this calendar cannot hold (repeats by the hour, minute or second, or at
// hours, minutes or seconds of their own). An UNTIL of another kind than the
// start's (a date for a timed start, ...) is read as other calendars read
// it: a date as its midnight, UTC for a zoned start, floating for a floating
// one. Reading the text this writes gives the rule back exactly.
RepeatRuleRead ReadRepeatRule(const QString& text, const QDateTime& start, bool allDay);
