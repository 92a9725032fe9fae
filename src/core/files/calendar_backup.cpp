#include "core/files/calendar_backup.h"

#include "core/files/calendar_file_writer.h"
#include "core/platform/clock.h"
#include "core/platform/paths.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"

#include <QDir>

namespace {

constexpr int KeptBackups = 10;
const QString NamePrefix = QStringLiteral("Calendar Events ");

void removeOldBackups(QDir& folder)
{
    // The time in the name sorts them oldest first.
    QStringList backups = folder.entryList({NamePrefix + QStringLiteral("*.kal")}, QDir::Files, QDir::Name);
    while (backups.size() > KeptBackups)
        folder.remove(backups.takeFirst());
}

} // namespace

QString CalendarBackupFolder()
{
    return UserDataFolder() + QStringLiteral("/Backups");
}

CalendarBackup BackUpCalendarEvents()
{
    if (!SettingsStore::instance().findKey(StoreKeys::EventsBranch))
        return {true, QString()};
    QDir folder(CalendarBackupFolder());
    const QString path = folder.filePath(NamePrefix + Clock::now().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"))
                                         + QStringLiteral(".kal"));
    const bool written = folder.mkpath(QStringLiteral(".")) && WriteCalendarFile(StoreKeys::EventsBranch, path);
    if (written)
        removeOldBackups(folder);
    return {written, path};
}

QString BackupFailedText(const QString& path)
{
    return QStringLiteral("The calendar could not be backed up to ") + path + QStringLiteral(". Nothing was deleted.");
}
