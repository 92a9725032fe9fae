#pragma once

#include "core/print/event_print.h"
#include "core/print/month_sheet.h"

#include <optional>

// The month of `date` as the calendar shows it, for the page: each day's
// colour as the grid has it (system colours as on paper) and its number's
// colour, the holiday when it is printed (in the holiday colour), and every
// occurrence that shows on it: all-day ones first, then by time, an event
// of several days on each of them; a timed one under its start time on the
// day it starts. None when the store cannot be read: the store's read
// failure says why, and the caller tells it.
std::optional<MonthSheet> ReadMonthSheet(const QDate& date, Qt::DayOfWeek weekStart, const PrintedHoliday& holiday);
