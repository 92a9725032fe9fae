// The Events Calendar's calendar file commands: save the whole calendar to a
// calendar file, import one, delete every event.
#include "ui/calendar/events_window.h"

#include "core/calendar/event_store.h"
#include "core/files/calendar_backup.h"
#include "core/files/calendar_file_reader.h"
#include "core/files/calendar_file_writer.h"
#include "core/platform/dialogs.h"
#include "core/store/store_keys.h"
#include "ui/platform/busy_cursor.h"

#include <QFileInfo>

using StoreKeys::EventsBranch;

void Tfrm_Events::mnu_SaveCalClick()
{
    switchFloatingOff();
    const QString fileName = Dialogs::instance().saveFileName(QStringLiteral("Enter name for new Calendar Events File"),
                                                              QStringLiteral("Calendar File (*.kal)"));
    if (fileName.isEmpty())
        return;
    BusyCursor busyCursor;
    if (QFileInfo::exists(fileName)
        && !Dialogs::askYesNo(fileName + QStringLiteral(" already exists. Do you want to overwrite it?")))
        return;
    // The result stays in scope in the else branch, where its failure goes into the warning.
    if (const FileWriteResult written = WriteCalendarFile(EventsBranch, fileName))
        Dialogs::inform(CalendarSavedText(fileName));
    else
        Dialogs::warn(CalendarWriteFailedText(fileName, written.failure));
}

// Asks for consent before the file is chosen; a refusal or an empty name leaves the store
// untouched.
void Tfrm_Events::mnu_ImportCalClick()
{
    switchFloatingOff();
    if (!Dialogs::askYesNo(QStringLiteral("This will overwrite any matching Calendar events.\n\r\n\r"
                                          "To continue, click Yes below, and select the Calendar file you wish to import.")))
        return;
    const QString fileName =
        Dialogs::instance().openFileName(QStringLiteral("Open"), QStringLiteral("Calendar Files (*.kal)"));
    if (fileName.isEmpty())
        return;
    // Declared outside the block so that the result outlives the busy cursor, which ends before
    // any message appears.
    CalendarImport imported;
    {
        BusyCursor busyCursor; // a large calendar takes a moment
        imported = ReadCalendarFile(EventsBranch, fileName);
    }
    // Only a failed import is reported; after a successful one the repainted grid is the sole
    // answer.
    if (!imported)
        Dialogs::inform(ImportFailedMessage(imported));
    // The store's change watch brings the day's list up to date as well.
    Grid1->update();
}

// Deletes the events only once a backup of them has been written. A failed backup ends in a
// warning with the events still in place.
void Tfrm_Events::mnu_DeleteCalClick()
{
    switchFloatingOff();
    if (!Dialogs::askYesNo(QStringLiteral("Delete all Calendar Events? Click Yes to confirm.")))
        return;
    CalendarBackup backup;
    {
        BusyCursor busyCursor;
        // Backup and deletion share one busy block, and the order is essential: after
        // DeleteAllEvents there would be nothing left to back up.
        backup = BackUpCalendarEvents();
        if (backup.written)
            DeleteAllEvents();
    }
    if (!backup.written) {
        Dialogs::warn(BackupFailedText(backup));
        return;
    }
    // Reached only after the deletion; when the backup failed nothing changed that would need
    // showing.
    UpdateCalendar();
}
