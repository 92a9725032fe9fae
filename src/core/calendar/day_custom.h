#pragma once

#include <QDate>

// A day's own colour and icon ("CalColor" and "CalIndex" on its keys).

// Colour number of a day: white removes the colour (and empty keys of the
// date); any other colour is written on the day key.
bool StoreDayColor(const QDate& date, int colorNumber);

// Icon n on the day key, removing icons of the weekday, month-day and year-day
// keys; 0 removes the icon from all four. Then empty keys of the date go.
bool StoreDayIcon(const QDate& date, int icon);

// Deletes "CalIndex" on all four keys of the date; empty keys stay.
bool RemoveDaysIcon(const QDate& date);

// Writes "CalIndex" = icon on the day key only (an event dropped on its own day).
bool SetDayKeyIcon(const QDate& date, int icon);
