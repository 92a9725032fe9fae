/*
 * Draws a month as a calendar on one landscape page. PrintMonthSheet() places the title and the
 * weekday names, divides the rest of the page into equal cells and lets printDay() fill one cell
 * for each day of the sheet. MonthGrid says which column and week a day belongs to, and SheetGrid
 * turns that into dots. The grid lines come last, as the cells' backgrounds would cover them.
 */
#include "core/print/month_sheet.h"

#include "core/calendar/day_titles.h"
#include "core/calendar/month_grid.h"
#include "core/platform/date_format.h"
#include "core/print/text_wrap.h"
#include "core/store/color_contrast.h"
#include "core/store/color_number.h"

#include <QRect>

#include <algorithm>

namespace {

constexpr int SheetMargin = 25;
constexpr int SheetTop = 100;
constexpr int SheetPadding = 20;
constexpr int SheetLineWidth = 2;

// Where the cells go on the page.
struct SheetGrid {
    int left, top, columnWidth, rowHeight, weeks;

    QRect cell(int column, int week) const
    {
        // QRect's right() and bottom() are the last dots inside the cell. The code below adds 1 to
        // get the edge: a cell at 25 that is 300 wide has right() 324, and its neighbour starts at
        // 325.
        return QRect(left + column * columnWidth, top + week * rowHeight, columnWidth, rowHeight);
    }
};

QString elidedText(PrintCanvas& canvas, const QString& text, int limit)
{
    return ElideToWidth(text, limit, [&canvas](const QString& t) { return canvas.textWidth(t); });
}

// The weekday names over the columns, in full when every one fits.
void printWeekdayNames(PrintCanvas& canvas, const SheetGrid& grid, const QDate& firstColumnDay, int y)
{
    const int limit = grid.columnWidth - 2 * SheetPadding;
    QString pattern = QStringLiteral("dddd");
    for (int column = 0; column < 7; ++column) {
        // One name that is too wide switches the whole row to short names, so that the two forms
        // are never mixed. A short name that is still too wide is elided below.
        if (canvas.textWidth(FormatDateTime(pattern, firstColumnDay.addDays(column))) > limit)
            pattern = QStringLiteral("ddd");
    }
    for (int column = 0; column < 7; ++column) {
        const QString name = elidedText(canvas, FormatDateTime(pattern, firstColumnDay.addDays(column)), limit);
        const QRect cell = grid.cell(column, 0);
        canvas.drawText(cell.left() + (cell.width() - canvas.textWidth(name)) / 2, y, name);
    }
}

void printDay(PrintCanvas& canvas, const SheetDay& day, const QRect& cell)
{
    canvas.fillRect(cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1, day.back);
    const int left = cell.left() + SheetPadding;
    const int right = cell.right() + 1 - SheetPadding;
    const int top = cell.top() + SheetPadding;

    canvas.setPointSize(10);
    canvas.setBold(true);
    canvas.setTextColor(ReadableTextColor(day.number, day.back));
    const QString number = QString::number(day.date.day());
    canvas.drawText(left, top, number);
    // Measured while the number's bold 10 point font is still set; after the change to 8 points
    // the width and height would come out too small.
    const int numberWidth = canvas.textWidth(number);
    const int numberHeight = canvas.textHeight(number);

    canvas.setPointSize(8);
    canvas.setBold(false);
    if (!day.holiday.isEmpty()) {
        // Beside the number, on its line.
        const int x = left + numberWidth + SheetPadding;
        const QString holiday = elidedText(canvas, day.holiday, right - x);
        // Lines up the bottoms of the two texts: with a number 40 dots high and a holiday 32 high,
        // the holiday starts 8 dots lower.
        canvas.drawText(x, top + numberHeight - canvas.textHeight(holiday), holiday);
    }

    const int lineHeight = canvas.textHeight(QStringLiteral("W"));
    int y = top + numberHeight + SheetPadding / 2;
    // Whole lines only: 280 dots at 32 a line give 8, and the rest stays blank. A cell too low for
    // any title would give a negative count, hence the 0.
    const int room = std::max(0, (cell.bottom() + 1 - SheetPadding - y) / lineHeight);
    canvas.setTextColor(ReadableTextColor(ColorNumber::Black, day.back));
    for (const QString& line : ShownTitles(day.titles, room)) {
        canvas.drawText(left, y, elidedText(canvas, line, right - left));
        y += lineHeight;
    }
}

} // namespace

void PrintMonthSheet(PrintCanvas& canvas, const MonthSheet& sheet)
{
    // Set before the document begins, as the layout below depends on the page's width and height.
    canvas.setLandscape(true);
    if (!canvas.beginDocument())
        return;
    canvas.setTypeface(QStringLiteral("Arial"));
    canvas.setPenWidth(SheetLineWidth);
    canvas.setColor(PrintColor::Black);

    canvas.setPointSize(16);
    canvas.setBold(true);
    const QString title = FormatDateTime(QStringLiteral("mmmm yyyy"), sheet.month);
    canvas.drawText((canvas.pageWidth() - canvas.textWidth(title)) / 2, SheetTop, title);
    int y = SheetTop + canvas.textHeight(title) + 50;

    // Only the weeks the month touches, not the screen's six.
    const MonthGrid month(sheet.month, sheet.weekStart);
    // Week rows count from 1 in MonthGrid, so the row of the last day is also the number of weeks.
    // A month of 31 days gives 5 when it starts in the first column and 6 when it starts in the
    // last.
    const int weeks = month.cellOfDay(sheet.month.daysInMonth()).y();
    canvas.setPointSize(10);
    const int namesY = y;
    y += canvas.textHeight(QStringLiteral("W")) + 15;
    // Whole dots, so that all columns are equally wide: 3000 dots less the margins give 421 each,
    // and the 3 left over widen the right margin.
    const int columnWidth = (canvas.pageWidth() - 2 * SheetMargin) / 7;
    const SheetGrid grid{SheetMargin, y, columnWidth, (canvas.pageHeight() - SheetMargin - y) / weeks, weeks};
    // The first cell may hold a day of the previous month; only its weekday matters here. The
    // names are drawn in the title's bold, now at 10 points.
    printWeekdayNames(canvas, grid, month.CellToDate(0, 1).date, namesY);

    for (const SheetDay& day : sheet.days) {
        // Only the day number is looked up, so the sheet's days must all belong to its month. The
        // 1 taken off below turns MonthGrid's row into SheetGrid's, which counts from 0.
        const QPoint place = month.cellOfDay(day.date.day());
        printDay(canvas, day, grid.cell(place.x(), place.y() - 1));
    }

    // The lines go over the cells' colours.
    const int right = grid.left + 7 * grid.columnWidth;
    const int bottom = grid.top + weeks * grid.rowHeight;
    // One line more than there are weeks, to close the grid at the bottom; the columns get their
    // eighth line for the same reason.
    for (int week = 0; week <= weeks; ++week)
        canvas.drawLine(grid.left, grid.top + week * grid.rowHeight, right, grid.top + week * grid.rowHeight);
    for (int column = 0; column <= 7; ++column)
        canvas.drawLine(grid.left + column * grid.columnWidth, grid.top, grid.left + column * grid.columnWidth, bottom);
    canvas.endDocument();
}
