#pragma once

#include "core/print/print_canvas.h"
#include "core/store/color_number.h"

#include <QDate>
#include <QList>
#include <QStringList>

// What one day of a printed month shows. Colours are explicit colour numbers.
struct SheetDay {
    QDate date;
    int back = ColorNumber::White;
    int number = ColorNumber::Black; // the colour of the day's number and of its holiday
    QString holiday;                 // empty when none is printed
    QStringList titles;              // its events, in the order the day shows them
};

// A month as a calendar on paper: its weeks from `weekStart` and each of its days.
struct MonthSheet {
    QDate month; // its first day
    Qt::DayOfWeek weekStart = Qt::Sunday;
    QList<SheetDay> days; // the first of the month first
};

// The month on one landscape page in "Arial": its name as the title, the
// weekday names, and a row of seven cells for each week it touches. A day's
// cell has its colour, its number and holiday, and as many titles as fit;
// when not all do, the last line says "+N more" for the rest. Days of the
// neighbouring months stay blank.
void PrintMonthSheet(PrintCanvas& canvas, const MonthSheet& sheet);
