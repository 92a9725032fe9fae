#pragma once

#include "core/calendar/calendar_event.h"

#include <QDate>

#include <functional>

// The dates a repeat gives. Rules here have no hours, minutes or seconds of
// their own, so every occurrence keeps the start's time of day and only its
// date is worked out: by period of the frequency (a day, a week from the
// week's first day, a month, a year), each BY part narrowing or widening the
// period's dates as RFC 5545 says, then BYSETPOS picking from them. The
// start is always the first occurrence, also where the rule would not give
// it.

// Calls `take` with each date from `from` to `to` (in order) that the rule
// with first date `start` gives. COUNT is counted from the start whatever
// `from` is; UNTIL is left to the caller, which compares moments (pass a
// `to` no later than its date).
void ForEachRuleDate(const RepeatRule& rule, const QDate& start, const QDate& from, const QDate& to,
                     const std::function<void(const QDate&)>& take);

// The calendar's own kinds (Weekly, Monthly, Yearly): every date from `from`
// to `to` with the start's weekday, day of the month (only months that have
// it) or month and day (a 29 February only in leap years).
void ForEachKindDate(EventRepeat::Kind kind, const QDate& start, const QDate& from, const QDate& to,
                     const std::function<void(const QDate&)>& take);
