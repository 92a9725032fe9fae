#pragma once

#include <QString>

// Before the whole calendar is deleted, it is saved as a calendar file to
// "Backups" in the user's data folder, "Calendar Events yyyy-mm-dd hh-mm-ss.kal";
// the ten newest backups are kept. A click in the wrong place must not cost
// years of events.

QString CalendarBackupFolder();

struct CalendarBackup {
    bool written = false;
    QString path;    // empty when there was no calendar to back up
    QString failure; // why it was not written
};
// Backs up the events branch, unless it does not exist (that needs no backup
// and counts as written).
CalendarBackup BackUpCalendarEvents();

// The text of the warning when a backup could not be written, and why.
QString BackupFailedText(const CalendarBackup& backup);
// What the user is told once the events are deleted: where the backup is.
QString DeletedWithBackupText(const CalendarBackup& backup);
