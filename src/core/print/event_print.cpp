/*
 * Prints the calendar's rows as lists, for one day or for each day of a week or month. Both entry
 * points set up the canvas, draw a title and hand the rows to printRows(), the range print by way
 * of printDayBlock(). They share a PageFlow, whose y is the current height on the page: each step
 * draws there and moves it down. Font, colour and pen are state of the canvas, so text must be
 * measured after the font it is drawn in has been set.
 */
#include "core/print/event_print.h"

#include "core/platform/date_format.h"
#include "core/platform/locale_date_pattern.h"
#include "core/print/page_flow.h"
#include "core/print/print_marks.h"
#include "core/print/text_wrap.h"

#include <algorithm>
#include <QCoreApplication>

namespace {

constexpr int Margin = 25;
constexpr int EventScreenBoxWidth = 350;

// Column starts and widths in dots, from the page width.
struct Columns {
    // c1 is both the width of the time column and the start of the description; c2, c3 and c4 are
    // the widths of description, location and date. A page 1000 dots wide gives 130, 430, 350 and
    // 100, so the location starts at 560 and the date at 910.
    int c1, c2, c3, c4;
    explicit Columns(int width)
        : c1(int(0.13 * width)), c2(int(0.43 * width)), c3(int(0.35 * width)), c4(int(0.10 * width))
    {
    }
    int location() const { return c1 + c2; }
    int date() const { return c1 + c2 + c3; }
};

void drawCentred(PrintCanvas& canvas, int y, const QString& text)
{
    canvas.drawText((canvas.pageWidth() - canvas.textWidth(text)) / 2, y, text);
}

// The lines of a wrapped field; none for an empty one.
QStringList fieldLines(PrintCanvas& canvas, const QString& text, int limit)
{
    if (text.isEmpty())
        return {};
    // The text is measured both in screen and in printer widths, hence the two functions beside
    // the two limits.
    return WrapForColumn(
        text, EventScreenBoxWidth, limit, [&canvas](const QString& t) { return canvas.screenTextWidth(t); },
        [&canvas](const QString& t) { return canvas.textWidth(t); });
}

void printRows(PrintCanvas& canvas, PageFlow& flow, const QList<DayRow>& rows, const Columns& columns)
{
    const int width = canvas.pageWidth();
    const int lineHeight = canvas.textHeight(QStringLiteral("W"));
    for (const DayRow& row : rows) {
        const QStringList description = fieldLines(canvas, row.details().description, columns.c2 - Margin);
        const QStringList location = fieldLines(canvas, row.details().location, columns.c3 - Margin);
        const QString time = DayRowTimeText(row);
        // At least one line, since a row without description and location still has its tick box,
        // time and date to show.
        const qsizetype lineCount = std::max<qsizetype>({1, description.size(), location.size()});
        // Room for the whole row is asked for before y is read, so that the tick box, time and
        // date start level with the first line of text.
        flow.makeRoom(int(lineCount) * lineHeight);
        const int y = flow.y;
        DrawTickBox(canvas, Margin, y);
        // Right-aligned: the time ends one margin before the description, however wide it is.
        canvas.drawText(columns.c1 - canvas.textWidth(time) - Margin, y, time);
        canvas.drawText(columns.date(), y, DayRowDateText(row));
        for (qsizetype line = 0; line < lineCount; ++line) {
            // Asked again for each line, for a row too tall to fit on one page. The text therefore
            // follows flow.y and not the y kept above.
            flow.makeRoom(lineHeight);
            if (line < description.size())
                canvas.drawText(columns.c1, flow.y, description[line]);
            if (line < location.size())
                canvas.drawText(columns.location(), flow.y, location[line]);
            flow.y += lineHeight;
        }
        flow.y += PageFlow::RowGap;
        // The rule lies 10 dots above the start of the next row, inside the gap just added.
        canvas.drawLine(Margin, flow.y - 10, width, flow.y - 10);
        // Starts a new page when fewer than 150 dots remain: on a page of 3000 dots, y = 2850
        // stays and 2851 breaks.
        if (canvas.pageHeight() < flow.y + 150)
            flow.breakPage();
    }
}

void printDayBlock(PrintCanvas& canvas, PageFlow& flow, const QDate& day, const QList<DayRow>& rows,
                   const QString& holiday, const Columns& columns)
{
    // A day with nothing to show takes no space at all. A holiday alone is enough for a heading.
    if (rows.isEmpty() && holiday.isEmpty())
        return;
    const QString heading = FormatDateTime(LocaleDatePattern(DateParts::WeekdayDayMonth), day);
    // Measured in the font still in force: before the first day, the title's size.
    flow.y += canvas.textHeight(heading) + 25;
    flow.ready();
    canvas.setPointSize(10);
    canvas.setBold(true);
    const bool weekend = day.dayOfWeek() == Qt::Saturday || day.dayOfWeek() == Qt::Sunday;
    canvas.setColor(weekend ? PrintColor::Navy : PrintColor::Black);
    canvas.drawText(Margin, flow.y, heading);
    if (!holiday.isEmpty()) {
        canvas.setColor(PrintColor::Red);
        drawCentred(canvas, flow.y, holiday);
    }
    canvas.setBold(false);
    canvas.setColor(PrintColor::Black);
    flow.y += canvas.textHeight(heading);
    canvas.drawLine(Margin, flow.y, canvas.pageWidth(), flow.y);
    // A second line one dot lower makes the rule under a day's heading heavier than those between
    // the rows.
    canvas.drawLine(Margin, flow.y + 1, canvas.pageWidth(), flow.y + 1);
    flow.y += 50;
    canvas.setPointSize(10);
    printRows(canvas, flow, rows, columns);
    // Asks for more space than printRows() does after a row, because a day's heading needs room as
    // well as its first rows.
    if (canvas.pageHeight() < flow.y + 300)
        flow.breakPage();
}

QDate weekStart(const QDate& date)
{
    // Qt counts Monday as 1 and Sunday as 7, so the remainder is the number of days since Sunday:
    // 3 for a Wednesday, 0 for a Sunday.
    return date.addDays(-(date.dayOfWeek() % 7)); // back to Sunday
}

} // namespace

QString WeekPrintTitle(const QDate& date)
{
    const QDate sunday = weekStart(date);
    return QCoreApplication::translate("EventPrint", "Week of %1 thru %2")
        .arg(FormatDateTime(LocaleDatePattern(DateParts::DayMonth), sunday), FormatDateTime(LocaleDatePattern(DateParts::DayMonth), sunday.addDays(6)));
}

void PrintEventDay(PrintCanvas& canvas, const QDate& day, const QList<DayRow>& rows, const PrintedHoliday& holiday)
{
    // When the document does not start, nothing is drawn and endDocument() is not called.
    if (!canvas.beginDocument())
        return;
    canvas.setPointSize(12);
    canvas.setBold(true);
    canvas.setPenWidth(2);
    canvas.setColor(PrintColor::Black);
    PageFlow flow(canvas);
    const QString title = FormatDateTime(QStringLiteral("dddddd"), day);
    drawCentred(canvas, flow.y, title);
    flow.y += canvas.textHeight(title);
    canvas.setBold(false);
    const QString holidayText = holiday(day);
    if (!holidayText.isEmpty()) {
        flow.y += 25;
        canvas.setColor(PrintColor::Red);
        drawCentred(canvas, flow.y, holidayText);
    }
    canvas.setColor(PrintColor::Black);
    canvas.setPointSize(10);
    const Columns columns(canvas.pageWidth());

    // The size is already 10 here, so the headings are measured in the font they are drawn in.
    flow.y += canvas.textHeight(QCoreApplication::translate("EventPrint", "Time")) + 50;
    canvas.drawText(Margin, flow.y, QCoreApplication::translate("EventPrint", "Time"));
    canvas.drawText(columns.c1, flow.y, QCoreApplication::translate("EventPrint", "Description"));
    canvas.drawText(columns.location(), flow.y, QCoreApplication::translate("EventPrint", "Location"));
    canvas.drawText(columns.date(), flow.y, QCoreApplication::translate("EventPrint", "Date"));
    flow.y += canvas.textHeight(QCoreApplication::translate("EventPrint", "Date"));
    canvas.drawLine(Margin, flow.y, columns.c1 - Margin, flow.y);
    canvas.drawLine(columns.c1, flow.y, columns.location() - Margin, flow.y);
    canvas.drawLine(columns.location(), flow.y, columns.date() - Margin, flow.y);
    // The four widths add up to 101% of the page, but the margin taken off brings this rule back
    // inside: on 1000 dots it ends at 985.
    canvas.drawLine(columns.date(), flow.y, columns.date() + columns.c4 - Margin, flow.y);
    flow.y += 50;
    printRows(canvas, flow, rows, columns);
    canvas.endDocument();
}

void PrintEventRange(PrintCanvas& canvas, EventPrintRange range, const QDate& date, const DayRows& dayRows,
                     const PrintedHoliday& holiday)
{
    if (!canvas.beginDocument())
        return;
    canvas.setPenWidth(2);
    canvas.setPointSize(12);
    canvas.setTypeface(QStringLiteral("Arial"));
    canvas.setBold(true);
    canvas.setColor(PrintColor::Black);
    const Columns columns(canvas.pageWidth());

    QDate first, last;
    QString title;
    // Any range other than Week prints the month of the date.
    if (range == EventPrintRange::Week) {
        first = weekStart(date);
        last = first.addDays(6);
        title = WeekPrintTitle(date);
    } else {
        first = QDate(date.year(), date.month(), 1);
        // One less than the length of the month, as the first day counts too: 27 days after
        // February 1 is February 28.
        last = first.addDays(first.daysInMonth() - 1);
        title = FormatDateTime(QStringLiteral("mmmm yyyy"), date);
    }
    PageFlow flow(canvas);
    drawCentred(canvas, flow.y, title);
    flow.y += 75;
    canvas.setBold(false);
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        // Called once for each day, in ascending order, also for days that turn out to have
        // nothing to print.
        const QList<DayRow> rows = dayRows(day);
        printDayBlock(canvas, flow, day, rows, holiday(day), columns);
    }
    canvas.endDocument();
}
