#pragma once

#include "core/holidays/holiday_import.h"

#include <QList>
#include <QString>

// The events of an iCalendar file, as holidays are taken from them; or why
// the file is none (missing, a folder or device, unreadable, no calendar).
struct HolidayCalendarFile {
    QString refusal;
    QList<HolidayCalendarEvent> events;
};
HolidayCalendarFile ReadHolidayCalendarFile(const QString& fileName);
