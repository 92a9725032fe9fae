#pragma once

#include "core/platform/format_settings.h"

#include <QString>

// Parts of a date to show in the locale's own order, as its long date format
// has them: "April 14" and "14. April", "Wednesday, April 14" and
// "mercredi 14 avril", "April 14, 2027" and "14. April 2027".
enum class DateParts { DayMonth, WeekdayDayMonth, DayMonthYear };

// A pattern for FormatDateTime (date_format.h) of just those parts, cut from
// the long date format with the text between them and the mark that ends the
// day or month ("14.", "14日"). A long format without a day or a month gives
// the US order.
QString LocaleDatePattern(DateParts parts, const FormatSettings& settings = FormatSettings::current());
