#pragma once

#include "core/calendar/day_row.h"

#include <QDate>
#include <QStringList>

// The day list's comparison: column 0 by clock time, later first, all-day
// events before every time (time keys that name no time after all times, by
// name); columns 1 and 2 by description or location, by character code;
// others equal. The result is negated when reverse is set.
int CompareDayRows(const DayRow& a, const DayRow& b, int sortColumn, bool reverse);

// The day menu's event items of a date's rows: each description cut to 45
// characters (then "..."), a tab and the time, sorted without regard to case.
QStringList DayMenuItems(const QList<DayRow>& rows);

// The time of a day menu item: the text after its first tab, else the whole caption.
QString DayMenuItemTime(const QString& caption);
