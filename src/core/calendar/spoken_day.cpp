/*
 * Starts from the long date and appends each part that applies, in a fixed order, as separately
 * translated pieces.
 */
#include "core/calendar/spoken_day.h"

#include "core/platform/date_format.h"
#include <QCoreApplication>

QString SpokenDayName(const QDate& date, int eventCount, const QString& holiday, bool isToday, int weekNumber)
{
    QString name = FormatDateTime(QStringLiteral("dddddd"), date);
    if (weekNumber > 0)
        name += QCoreApplication::translate("SpokenDay", ", week %1").arg(weekNumber);
    // One event has a string of its own, so the plural form is asked for from 2 up; 0 adds
    // nothing.
    if (eventCount == 1)
        name += QCoreApplication::translate("SpokenDay", ", 1 event");
    else if (eventCount > 1)
        name += QCoreApplication::translate("SpokenDay", ", %n events", nullptr, eventCount);
    if (!holiday.isEmpty())
        name += QCoreApplication::translate("SpokenDay", ", holiday: ") + holiday;
    if (isToday)
        name += QCoreApplication::translate("SpokenDay", ", today");
    return name;
}
