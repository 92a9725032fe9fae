#pragma once

#include "core/alarms/alarm_tick.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Alarms that rang and that the user has not answered yet: ringing, or
// snoozing. Each is a key below "Ringing Alarms" of the settings root, beside
// "Alarms" and not in it, so that the Alarm Manager, the calendar file and
// the tick never take one for an alarm still to come. An alarm stays there
// until the user silences or closes it; one that the program's end found
// ringing rings again at the next start, and a snooze goes on.
struct RingingAlarm {
    enum class Kind { OneOff, Daily };

    QString id; // the key's name; empty until kept
    QString description;
    QString sound;
    QDateTime moment; // the alarm's own day and minute
    Kind kind = Kind::OneOff;
    QDateTime snoozeEnd = {}; // invalid unless snoozing
    QString snoozeEntry = {}; // the snooze box's text while snoozing

    bool operator==(const RingingAlarm& other) const = default;
};

// Takes the one-off alarm at "Alarms\<dayKey>", value `time`, out of the
// alarms and keeps it as ringing, in one transaction. Its id; empty for a
// value without "|", which shows nothing and is just removed; nothing when
// the store refused, which leaves the alarm where it was.
std::optional<QString> MoveToRinging(const QString& dayKey, const QString& time);

// Writes the alarm as it is now, a new key when it has no id yet (which it
// then gets). True when saved.
bool KeepRinging(RingingAlarm& alarm);
// Forgets it: the user answered it.
bool DropRinging(const QString& id);

std::optional<RingingAlarm> FindRinging(const QString& id);
// The record of a window's alarm: the one kept for it, or, for a daily
// alarm (which stays among the alarms as it rings), one not kept yet.
RingingAlarm RingingRecordOf(const DueAlarm& alarm);
// Every one, oldest moment first.
QList<RingingAlarm> CollectRinging();

// What the ringing alarms of the last run become at a start: a snooze that
// ran out, and an alarm that was ringing, ring again as missed (their status
// says when they were due), in a window each or, as many missed alarms do,
// in one list; a snooze still running goes on.
struct RingingAtStart {
    QList<DueAlarm> alarms;     // one window each, oldest first
    QList<DueAlarm> missedList; // more than MostMissedWindows of them, oldest first
    QList<DueAlarm> snoozing;   // their records hold the snooze's end
};
RingingAtStart RingingAlarmsAtStart(const QDateTime& now);
