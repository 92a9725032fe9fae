#include "core/calendar/spoken_day.h"

#include "core/platform/date_format.h"

QString SpokenDayName(const QDate& date, int eventCount, const QString& holiday, bool isToday, int weekNumber)
{
    QString name = FormatDateTime(QStringLiteral("dddd, mmmm d, yyyy"), date);
    if (weekNumber > 0)
        name += QStringLiteral(", week %1").arg(weekNumber);
    if (eventCount == 1)
        name += QStringLiteral(", 1 event");
    else if (eventCount > 1)
        name += QStringLiteral(", %1 events").arg(eventCount);
    if (!holiday.isEmpty())
        name += QStringLiteral(", holiday: ") + holiday;
    if (isToday)
        name += QStringLiteral(", today");
    return name;
}
