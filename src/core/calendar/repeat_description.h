#pragma once

#include "core/calendar/calendar_event.h"

#include <QString>

// How an event repeats, in words for a listing: "every 2 weeks on Tuesday and
// Thursday, until 6/30/2027", "every month on the last Friday, 10 times",
// "every Tuesday". Day and month names and dates in the user's formats;
// empty for an event that does not repeat.
QString DescribeRepeat(const CalendarEvent& event);
