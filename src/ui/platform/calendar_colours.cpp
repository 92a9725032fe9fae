#include "ui/platform/calendar_colours.h"

#include "ui/platform/palette_colors.h"

#include <QCalendarWidget>
#include <QTableView>
#include <QTextCharFormat>

void ShowRedWeekendsAndActiveDay(QCalendarWidget* calendar)
{
    // The days' table only: the month and year bar above keeps its colours.
    auto* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    // Red as dark as it must be to read on the days' background.
    const QPalette shown = days ? days->palette() : calendar->palette();
    QTextCharFormat weekend;
    weekend.setForeground(ReadableTextOn(Qt::red, shown.color(QPalette::Base)));
    calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
    if (!days)
        return;
    QPalette palette = days->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, palette.color(QPalette::Midlight));
        palette.setColor(group, QPalette::HighlightedText, ReadableTextOn(Qt::red, palette.color(QPalette::Midlight)));
    }
    days->setPalette(palette);
}
