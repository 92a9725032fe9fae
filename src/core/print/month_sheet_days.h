#pragma once

#include "core/print/event_print.h"
#include "core/print/month_sheet.h"

#include <optional>

// The month of `date` as the calendar shows it, for the page: its weeks from
// the calendar's first day of the week, each day's colour as the grid has it
// (system colours as on paper) and its number's colour, the holiday when it
// is printed (in the holiday colour), and the titles of its events as the
// grid lists them. None when the store cannot be read: the store's read
// failure says why, and the caller tells it.
std::optional<MonthSheet> ReadMonthSheet(const QDate& date, const PrintedHoliday& holiday);
