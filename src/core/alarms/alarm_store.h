#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <QCoreApplication>

// Alarms live below "Alarms" of the settings root: one subkey per day key
// ("ddddd") with one-off alarms and "Daily" with the daily ones. Each alarm is
// the value named by its time key ("t"); its text is description "|" sound.

// "Alarms\" + key name (a day key or "Daily").
QString AlarmKeyPath(const QString& keyName);
inline const QString DailyKeyName = QStringLiteral("Daily");
// How the day keys and time value names of alarms are written.
inline const QString AlarmDayKeyFormat = QStringLiteral("ddddd");
inline const QString AlarmTimeKeyFormat = QStringLiteral("t");

// An alarm value split at its first "|"; without one it has no description and no sound.
struct AlarmText {
    bool complete = false; // the value held a "|"
    QString description;
    QString sound;
};
AlarmText SplitAlarmValue(const QString& value);
QString JoinAlarmValue(const QString& description, const QString& sound);

// One key of the "Alarms" branch: its name (a day key or "Daily") and its
// values (name and text) in store order.
using StoredAlarmValues = QList<std::pair<QString, QString>>;
struct StoredAlarmKey {
    QString name;
    StoredAlarmValues values;
};
// The keys that hold values, in store order, in two reads however many day
// keys the branch holds (one emptied by the tick stays until the Alarm
// Manager rewrites the branch).
QList<StoredAlarmKey> ReadAlarmBranch();

// One row of the Alarm Manager's list.
struct AlarmRow {
    QString time;        // time key
    QString date;        // the key's name: a day key or "Daily"
    QString description; // empty when the value holds no "|"
    QString sound;

    bool operator==(const AlarmRow& other) const = default;
};

// Every stored alarm: subkeys in store order, then each key's values in store
// order. A value name that is no time is listed as it is.
QList<AlarmRow> CollectAlarmRows();

// Replaces the whole "Alarms" branch by the rows, in one store transaction.
// A row whose date or time cannot be read goes back under its own key and
// name; a row without a description and sound is written as "|", so every
// row survives. True when saved.
bool RewriteAlarms(const QList<AlarmRow>& rows);

// Deletes one listed alarm: the branch is rewritten from what the store
// holds now, less that row, so that nothing the list missed comes back.
// Gone when the store no longer holds it (it rang, or another program
// deleted it), which changes nothing.
enum class DeleteResult { Deleted, Gone, Failed };
DeleteResult DeleteAlarm(const AlarmRow& row);
inline QString AlarmGoneText()
{
    return QCoreApplication::translate("AlarmStore", "This alarm is no longer set: it has gone off, or it was deleted elsewhere.");
}

// The quick-pick entries of the Alarm Manager and their minutes.
struct QuickPickEntry {
    QString text;
    int minutes;
};
const QList<QuickPickEntry>& QuickPickEntries();
// Wall-clock arithmetic: a minute is a minute of the calendar, also across
// midnight and daylight-saving changes.
QDateTime AddMinutes(const QDateTime& moment, int minutes);
// The moment an entry picks from now; invalid for an index out of range.
QDateTime QuickPickMoment(int index, const QDateTime& now);

// What the Alarm Manager's Create asks for.
struct NewAlarm {
    QDate date;
    QTime time;
    bool daily = false;
    QString description; // may be empty: a default text is made
    QString sound;
};
enum class CreateResult { Created, Duplicate, Failed };
struct CreateOutcome {
    CreateResult result;
    QString description; // what the description box holds afterwards
};
inline QString DuplicateAlarmText()
{
    return QCoreApplication::translate("AlarmStore", "You already have an alarm set for the selected date and time.");
}
// Stores the alarm unless one exists at that key and minute: Duplicate then,
// and nothing changes, description box included (the Alarm Manager tells
// DuplicateAlarmText()); `replace` stores the new one in its place.
CreateOutcome StoreNewAlarm(const NewAlarm& alarm, bool replace = false);

// True when a one-off alarm saved now has a minute already passed, and so
// rings at once, as missed.
bool AlarmAlreadyPassed(const NewAlarm& alarm, const QDateTime& now);
// What is said once an alarm is saved: "Saved the alarm at 9:00 AM on
// 12/15/2026.", or "Saved the daily alarm at 6:45 AM."; for one already
// passed, that it rings now as missed.
QString SavedAlarmText(const NewAlarm& alarm, const QDateTime& now);

// The description an alarm created without one gets.
QString DefaultAlarmDescription(bool daily, const QDateTime& moment);
