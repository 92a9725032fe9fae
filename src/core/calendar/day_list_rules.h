#pragma once

#include "core/calendar/event_store.h"

#include <QDate>
#include <QStringList>

// The day list's comparison: column 0 by clock time, later first (names that
// are no time after all times, by name); columns 1
// and 2 by description or location, by character code; others equal. The
// result is negated when reverse is set.
int CompareEventRows(const EventRow& a, const EventRow& b, int sortColumn, bool reverse);

// The day menu's event items of a date: each description cut to 45
// characters (then "..."), a tab and the time, sorted without regard to case.
QStringList DayMenuItems(const QDate& date);

// The time of a day menu item: the text after its first tab, else the whole caption.
QString DayMenuItemTime(const QString& caption);
