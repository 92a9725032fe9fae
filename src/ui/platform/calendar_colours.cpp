#include "ui/platform/calendar_colours.h"

#include <QCalendarWidget>
#include <QTextCharFormat>

void ShowRedWeekendsAndActiveDay(QCalendarWidget* calendar)
{
    QTextCharFormat weekend;
    weekend.setForeground(Qt::red);
    calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
    QPalette palette = calendar->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, palette.color(QPalette::Midlight));
        palette.setColor(group, QPalette::HighlightedText, Qt::red);
    }
    calendar->setPalette(palette);
}
