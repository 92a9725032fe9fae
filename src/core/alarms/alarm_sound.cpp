#include "core/alarms/alarm_sound.h"

#include "core/platform/paths.h"

#include <QFileInfo>

QString AlarmSoundPath(const QString& name)
{
    if (!name.isEmpty()) {
        for (const QString& folder : {UserDataFolder(), ProgramFolder()}) {
            const QString path = folder + QLatin1Char('/') + name;
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return ProgramFolder() + QLatin1Char('/') + DefaultAlarmSound;
}
