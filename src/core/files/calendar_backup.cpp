#include "core/files/calendar_backup.h"

#include "core/files/calendar_file_writer.h"
#include "core/platform/clock.h"
#include "core/platform/paths.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>

namespace {

constexpr int KeptBackups = 10;
const QString NamePrefix = QStringLiteral("Calendar Events ");

void removeOldBackups(QDir& folder, const QString& justWritten)
{
    // The time in the name sorts them oldest first. The one just written
    // stays whatever its name says: the clock may have been set back since
    // the others were made.
    QStringList backups = folder.entryList({NamePrefix + QStringLiteral("*.kal")}, QDir::Files, QDir::Name);
    backups.removeAll(justWritten);
    while (backups.size() >= KeptBackups)
        folder.remove(backups.takeFirst());
}

} // namespace

QString CalendarBackupFolder()
{
    return UserDataFolder() + QStringLiteral("/Backups");
}

CalendarBackup BackUpCalendarEvents()
{
    SettingsStore& store = SettingsStore::instance();
    const CallerTellsStoreFailures toldByCaller(store); // in the backup's own warning
    store.clearReadFailure();
    if (!store.findKey(StoreKeys::EventsBranch)) {
        // Not found is no calendar only when the store could be read.
        if (store.readFailure().isEmpty())
            return {true, QString(), QString()};
        return {false, CalendarBackupFolder(), CalendarUnreadText(store.readFailure())};
    }
    QDir folder(CalendarBackupFolder());
    const QString path = folder.filePath(NamePrefix + Clock::now().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"))
                                         + QStringLiteral(".kal"));
    if (!folder.mkpath(QStringLiteral(".")))
        return {false, path, QCoreApplication::translate("CalendarBackup", "The folder %1 could not be made.").arg(folder.path())};
    const FileWriteResult written = WriteCalendarFile(StoreKeys::EventsBranch, path);
    if (written)
        removeOldBackups(folder, QFileInfo(path).fileName());
    return {bool(written), path, written.failure};
}

QString DeletedWithBackupText(const CalendarBackup& backup)
{
    return QCoreApplication::translate("CalendarBackup", "All Calendar Events were deleted. A copy of them was saved to %1; "
                                                         "to get them back, import that file with Import Calendar Events.")
        .arg(backup.path);
}

QString BackupFailedText(const CalendarBackup& backup)
{
    return QCoreApplication::translate("CalendarBackup", "The calendar could not be backed up to %1. Nothing was deleted. %2")
        .arg(backup.path, backup.failure);
}
