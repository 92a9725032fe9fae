#include "ui/platform/calendar_colours.h"

#include <QCalendarWidget>
#include <QTableView>
#include <QTextCharFormat>

void ShowRedWeekendsAndActiveDay(QCalendarWidget* calendar)
{
    QTextCharFormat weekend;
    weekend.setForeground(Qt::red);
    calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
    // The days' table only: the month and year bar above keeps its colours.
    auto* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    if (!days)
        return;
    QPalette palette = days->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, palette.color(QPalette::Midlight));
        palette.setColor(group, QPalette::HighlightedText, Qt::red);
    }
    days->setPalette(palette);
}
