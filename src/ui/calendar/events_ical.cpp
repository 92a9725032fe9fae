// The Events Calendar's iCalendar commands: the events to and from the files
// other calendar programs read and write.
#include "ui/calendar/events_window.h"

#include "core/files/calendar_file_writer.h"
#include "core/files/ical_export.h"
#include "core/files/ical_import.h"
#include "core/platform/clock.h"
#include "core/platform/dialogs.h"
#include "ui/calendar/month_view.h"
#include "ui/platform/busy_cursor.h"

void Tfrm_Events::mnu_ExportIcalClick()
{
    const QString fileName = askNewFileName(QStringLiteral("Enter name for new iCalendar File"),
                                            QStringLiteral("iCalendar File (*.ics)"));
    if (fileName.isEmpty())
        return;
    BusyCursor busyCursor;
    const IcalFileWrite write = WriteIcalendarFile(fileName);
    if (write.written)
        Dialogs::inform(IcalendarSavedText(fileName, write));
    else
        Dialogs::warn(CalendarWriteFailedText(fileName, write.written.failure));
}

void Tfrm_Events::mnu_ImportIcalClick()
{
    switchFloatingOff();
    const QString fileName =
        Dialogs::instance().openFileName(QStringLiteral("Open"), QStringLiteral("iCalendar Files (*.ics)"));
    if (fileName.isEmpty())
        return;
    IcalImportReport report;
    {
        BusyCursor busyCursor; // a large calendar takes a moment
        report = ReadIcalendarFile(fileName, Clock::now().date());
    }
    // The store's change watch brings the day's list up to date as well.
    month->repaintDays();
    if (report)
        Dialogs::inform(IcalImportReportText(fileName, report));
    else
        Dialogs::warn(IcalImportReportText(fileName, report));
}
