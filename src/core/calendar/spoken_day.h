#pragma once

#include <QDate>
#include <QString>

// What a screen reader says for a day of the month grid: the long date, then
// as they apply the week number (when the grid shows them, else 0), the
// number of events, the holiday and "today", e.g.
// "Friday, December 25, 2026, 2 events, holiday: Christmas Day, today".
QString SpokenDayName(const QDate& date, int eventCount, const QString& holiday, bool isToday, int weekNumber = 0);
