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

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>

void Tfrm_Events::mnu_ExportIcalClick()
{
    const QString fileName = askNewFileName(tr("Enter name for new iCalendar File"),
                                            tr("iCalendar File (*.ics)"));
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
        Dialogs::instance().openFileName(tr("Open"), tr("iCalendar Files (*.ics)"));
    if (fileName.isEmpty())
        return;
    // A large calendar takes a moment: workers read it while this thread
    // writes it and, between pieces and while it waits, shows how far it is
    // and keeps the windows painted.
    IcalImportReport report;
    {
        QProgressDialog progress(tr("Importing %1...").arg(QFileInfo(fileName).fileName()), QString(), 0, 100,
                                 this);
        progress.setObjectName(QStringLiteral("dlg_ImportProgress"));
        progress.setWindowTitle(tr("Import iCalendar File"));
        progress.setWindowModality(Qt::ApplicationModal); // nothing else writes the calendar meanwhile
        progress.setMinimumDuration(300);
        progress.setAutoReset(false);
        report = ReadIcalendarFile(fileName, [&progress](qint64 done, qint64 total) {
            progress.setValue(int(done * 100 / qMax<qint64>(total, 1)));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }
    // The store's change watch brings the day's list up to date as well.
    month->repaintDays();
    if (report)
        Dialogs::inform(IcalImportReportText(fileName, report));
    else
        Dialogs::warn(IcalImportReportText(fileName, report));
}
