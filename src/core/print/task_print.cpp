/*
 * Lays a task list out as a table of three columns and draws it row by row. Column positions come
 * from the page width, while a PageFlow carries the vertical position down the rows and across
 * pages. Each row claims its full height, draws its box, date and priority at its top, then its
 * text line by line. Measurements use the font set at that moment, so the order of the font calls
 * matters.
 */
#include "core/print/task_print.h"

#include "core/platform/date_format.h"
#include "core/print/page_flow.h"
#include "core/print/print_marks.h"
#include "core/print/text_wrap.h"

#include <algorithm>
#include <QCoreApplication>

namespace {

constexpr int BoxLeft = 50;
constexpr int TextLeft = 150;
constexpr int TaskScreenBoxWidth = 500;
constexpr int RoomBelow = 150;

} // namespace

void PrintTaskList(PrintCanvas& canvas, const QString& listName, const QList<Task>& tasks, const QDate& today)
{
    if (!canvas.beginDocument())
        return;
    const int width = canvas.pageWidth();
    const int height = canvas.pageHeight();
    // On a page 4000 dots wide the date starts at 2800, the priority at 3400, and the last rule
    // ends at 3975. The 25 dots keep neighbouring columns apart.
    const int dateX = int(0.7 * width);
    const int priorityX = dateX + int(0.15 * width);
    const int priorityEnd = priorityX + int(0.15 * width) - 25;

    canvas.setPointSize(12);
    canvas.setBold(true);
    canvas.setPenWidth(2);
    canvas.setColor(PrintColor::Black);
    const QString title = listName + QStringLiteral(" - ") + FormatDateTime(MonthDayYearFormat(), today);
    canvas.drawText((width - canvas.textWidth(title)) / 2, PageFlow::Top, title);

    canvas.setBold(false);
    canvas.setPointSize(10);
    const int headingY = PageFlow::Top + canvas.textHeight(QCoreApplication::translate("TaskPrint", "Task")) + 100;
    canvas.drawText(BoxLeft, headingY, QCoreApplication::translate("TaskPrint", "Task"));
    canvas.drawText(dateX, headingY, QCoreApplication::translate("TaskPrint", "Date"));
    canvas.drawText(priorityX, headingY, QCoreApplication::translate("TaskPrint", "Priority"));
    const int ruleY = headingY + canvas.textHeight(QCoreApplication::translate("TaskPrint", "Priority"));
    canvas.drawLine(BoxLeft, ruleY, dateX - 25, ruleY);
    canvas.drawLine(dateX, ruleY, priorityX - 25, ruleY);
    canvas.drawLine(priorityX, ruleY, priorityEnd, ruleY);

    const auto screenWidth = [&canvas](const QString& text) { return canvas.screenTextWidth(text); };
    const auto printerWidth = [&canvas](const QString& text) { return canvas.textWidth(text); };
    PageFlow flow(canvas);
    // Only the first page starts below the headings; later pages start rows at PageFlow::Top,
    // without headings.
    flow.y = ruleY + 50;
    const int lineHeight = canvas.textHeight(QStringLiteral("W"));
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const Task& task = tasks[i];
        // The limit is the space from TextLeft to 25 dots before the date: with dateX at 2800,
        // 2625 dots, ending at 2775.
        const QStringList lines =
            task.text.isEmpty() ? QStringList()
                                : WrapForColumn(task.text, TaskScreenBoxWidth, dateX - 175, screenWidth, printerWidth);
        flow.makeRoom(int(std::max<qsizetype>(1, lines.size())) * lineHeight);
        // Read after makeRoom, which may have moved the row to the top of a new page.
        const int y = flow.y;
        DrawTickBox(canvas, BoxLeft, y);
        canvas.drawText(dateX, y, task.date);
        canvas.drawText(priorityX, y, task.priority);
        for (const QString& line : lines) {
            // Does nothing while the reserved row fits; a row taller than a page continues here.
            flow.makeRoom(lineHeight);
            canvas.drawText(TextLeft, flow.y, line);
            flow.y += lineHeight;
        }
        if (lines.isEmpty())
            flow.y = y + lineHeight;
        flow.y += PageFlow::RowGap;
        // On a page 3000 dots high, a next row that would start below 2850 goes to a new page.
        if (i + 1 < tasks.size() && height < flow.y + RoomBelow)
            flow.breakPage();
    }
    canvas.endDocument();
}
