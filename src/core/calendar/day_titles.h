#pragma once

#include <QDate>
#include <QHash>
#include <QStringList>

#include <optional>

// The titles of the events on each date from `from` to `to`, as the month
// grid shows them: on each date the all-day ones first, then by the time they
// start that day (one running on from an earlier date at its start); an
// event of several dates on each of them. Dates without events are left out.
// One read of the calendar for the whole span. None when the store could not
// be read.
std::optional<QHash<QDate, QStringList>> DayTitlesBetween(const QDate& from, const QDate& to);

// The lines a day cell with room for `lines` lines shows of its titles: all of
// them when they fit, else the first ones and "+N more" for the rest.
QStringList ShownTitles(const QStringList& titles, int lines);
