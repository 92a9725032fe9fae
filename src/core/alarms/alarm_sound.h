#pragma once

#include <QString>
#include <QStringList>

// The program's own alarm sound, beside the program.
inline const QString DefaultAlarmSound = QStringLiteral("Chronella Alarm.wav");

// Sound names are bare file names, looked up in the user's data folder first,
// then beside the program.

// The file a sound name stands for; empty when neither folder has it.
QString FindSoundFile(const QString& name);

// The file an alarm window plays for the sound name of an alarm. A silent
// alarm is a lost one, so a missing file or an empty name gives the
// program's own sound.
QString AlarmSoundPath(const QString& name);

// The wave files ("*.wav") of both folders, each name once, sorted without
// regard to case: what the Alarm Manager offers.
QStringList AlarmSoundNames();
