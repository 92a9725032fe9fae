#pragma once

#include "core/platform/format_settings.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Renders a date and time with the program's pattern language:
//   d dd ddd dddd    day, two-digit day, short and long day name
//   ddddd dddddd     short and long date format of the settings
//   m mm mmm mmmm    month (an m right after an hour is minutes)
//   yy yyyy          year
//   h hh n nn s ss   hour (12-hour when an AM/PM marker is present), minute, second
//   t tt             short and long time format
//   am/pm a/p ampm   AM/PM markers (ampm uses the settings' texts)
//   / :              the date and time separators of the settings
//   "..." '...'      literal text; every other character stands for itself
QString FormatDateTime(const QString& pattern, const QDateTime& moment,
                       const FormatSettings& settings = FormatSettings::current());
QString FormatDateTime(const QString& pattern, const QDate& date,
                       const FormatSettings& settings = FormatSettings::current());

// The long date format without its year, its weekday or both, each with the
// text that joins it on, for a day whose year or weekday goes without saying:
//   LongDayFormat        "dddd, mmmm d"  "dddd, d. mmmm"   (from "dddd, mmmm d, yyyy", "dddd, d. mmmm yyyy")
//   MonthDayFormat       "mmmm d"        "d. mmmm"
//   MonthDayYearFormat   "mmmm d, yyyy"  "d. mmmm yyyy"
QString LongDayFormat(const FormatSettings& settings = FormatSettings::current());
QString MonthDayFormat(const FormatSettings& settings = FormatSettings::current());
QString MonthDayYearFormat(const FormatSettings& settings = FormatSettings::current());

// Parses a date in the order of the short date format ("12/14/1999", "12/14"
// for this year). Text the format writes around the numbers may be typed or
// left out ("1999. 12. 14." or "1999.12.14", "14.12.1999 г."). Years of one or
// two digits fall in the given window (see twoDigitYearWindow()). Nothing when
// the text is not a date.
std::optional<QDate> TryParseShortDate(const QString& text, int yearWindow = twoDigitYearWindow(),
                                       const FormatSettings& settings = FormatSettings::current());

// Parses a clock time "9:30 AM", "21:30", "9:30:15 pm", or one written the way
// either time format writes it ("21時30分05秒", "21:30 ч."). With defaultToPm an hour
// from 1 to 11 without a marker is read as afternoon, where the short time
// format is a 12-hour one. Nothing when the text is not a time.
std::optional<QTime> TryParseShortTime(const QString& text, bool defaultToPm = false,
                                       const FormatSettings& settings = FormatSettings::current());

// True when the text is such a time and gives its seconds too ("10:00:00",
// "2:30:05 PM"), zero seconds as well.
bool ShortTimeGivesSeconds(const QString& text, const FormatSettings& settings = FormatSettings::current());

// Parses a decimal integer with an optional sign; nothing when it is not one.
std::optional<int> TryParseInteger(const QString& text);

// The same for a value the user gave or the program stored, whose fault is
// shown in the program's error box: a text that does not parse throws
// ConvertError "'text' is not a valid date" (time, integer value).
QDate ParseShortDate(const QString& text, int yearWindow = twoDigitYearWindow(),
                     const FormatSettings& settings = FormatSettings::current());
QTime ParseShortTime(const QString& text, bool defaultToPm = false,
                     const FormatSettings& settings = FormatSettings::current());
int ParseDecimal(const QString& text);
