#pragma once

#include "core/calendar/day_row.h"
#include "core/print/print_canvas.h"

#include <QDate>
#include <QList>

#include <functional>

// The rows the calendar's day list shows for a day; the week and month prints
// step the calendar through their days with it.
using DayRows = std::function<QList<DayRow>(const QDate&)>;
// A day's holiday text when holidays are printed, else the empty text.
using PrintedHoliday = std::function<QString(const QDate&)>;

// The choices of the print options, as stored: the three lists, and the
// month as a calendar on one page (month_sheet.h).
enum class EventPrintRange { Day = 0, Week = 1, Month = 2, MonthSheet = 3 };

// One day: its long date as the title, its holiday, the headings and the rows
// as the day list holds them. The typeface is whatever the canvas has.
void PrintEventDay(PrintCanvas& canvas, const QDate& day, const QList<DayRow>& rows, const PrintedHoliday& holiday);

// The week (Sunday to Saturday) or the month of `date` in "Arial": a block
// for each day that has rows or a printed holiday.
void PrintEventRange(PrintCanvas& canvas, EventPrintRange range, const QDate& date, const DayRows& dayRows,
                     const PrintedHoliday& holiday);

// "Week of December 26 thru January 1".
QString WeekPrintTitle(const QDate& date);
