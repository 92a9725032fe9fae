#pragma once

#include <QString>

// The program's own alarm sound, beside the program.
inline const QString DefaultAlarmSound = QStringLiteral("Chronella Alarm.wav");

// The file an alarm window plays for the sound name of an alarm: the name in
// the user's data folder, else beside the program. A silent alarm is a lost
// one, so a missing file or an empty name gives the program's own sound.
QString AlarmSoundPath(const QString& name);
