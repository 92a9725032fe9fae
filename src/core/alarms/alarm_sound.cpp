/*
 * Finds the sound files for alarms in two folders, the user's and the program's. Lookup and
 * listing go through the same folder list, whose order decides which file wins when both hold the
 * same name.
 */
#include "core/alarms/alarm_sound.h"

#include "core/platform/paths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

QStringList soundFolders()
{
    return {UserDataFolder(), ProgramFolder()};
}

} // namespace

QString FindSoundFile(const QString& name)
{
    if (name.isEmpty())
        return {};
    for (const QString& folder : soundFolders()) {
        const QString path = folder + QLatin1Char('/') + name;
        // A folder that happens to bear the name is passed over.
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QString AlarmSoundPath(const QString& name)
{
    const QString path = FindSoundFile(name);
    // The fallback path is built without a look at the disk, so the result is never empty but the
    // file may not exist.
    return path.isEmpty() ? ProgramFolder() + QLatin1Char('/') + DefaultAlarmSound : path;
}

QStringList AlarmSoundNames()
{
    QStringList names;
    for (const QString& folder : soundFolders()) {
        const QStringList found =
            QDir(folder).entryList({QStringLiteral("*.wav")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
        for (const QString& name : found) {
            // Names differing in case are kept as separate entries, since they can be separate
            // files.
            if (!names.contains(name, Qt::CaseSensitive))
                names.append(name);
        }
    }
    // Merging leaves two sorted runs, so the whole list is sorted again. A stable sort keeps names
    // that differ only in case in folder order, the user's first.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}
