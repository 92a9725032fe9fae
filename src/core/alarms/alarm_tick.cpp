/*
 * Decides, tick by tick, which alarms and reminders to show, from the time passed in and what the
 * settings store holds. run() looks at the alarms, then the day's reminders, then the lead-time
 * reminders, and gathers the outcome in one TickResult. Each look remembers the minute and store
 * change count, or the date, of the last one and is skipped while nothing has moved on. Sets kept
 * in the object stop repeats, so one AlarmTick has to live across ticks; after a restart "Last
 * Run" stands in for part of that memory.
 */
#include "core/alarms/alarm_tick.h"

#include "core/alarms/alarm_minute.h"
#include "core/alarms/alarm_store.h"
#include "core/alarms/ringing_alarms.h"
#include "core/platform/date_format.h"
#include "core/store/preferences.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

#include <algorithm>
#include <QCoreApplication>

namespace {

// Joined without a separator, "1/1" with "11:00" and "1/11" with "1:00" would both give
// "1/111:00".
QString rangKey(const QString& dayKey, const QString& time)
{
    return dayKey + QLatin1Char('\n') + time;
}

} // namespace

QString MissedStatus(const QDateTime& moment)
{
    return QCoreApplication::translate("AlarmTick", "The Following Alarm Expired at %1 %2:")
        .arg(FormatDateTime(AlarmDayKeyFormat, moment), FormatDateTime(AlarmTimeKeyFormat, moment));
}

void PlaceMissed(const QList<DueAlarm>& missed, QList<DueAlarm>& windows, QList<DueAlarm>& list)
{
    // All or nothing: three missed alarms get a window each, while of four none does and all go to
    // the list.
    if (missed.size() > MostMissedWindows)
        list += missed;
    else
        windows += missed;
}

TickResult AlarmTick::run(const QDateTime& now)
{
    TickResult result;
    // Within the minute of the last look, an unchanged store holds nothing
    // new to ring: what was due then rang.
    SettingsStore& store = SettingsStore::instance();
    // lookedAt starts out invalid, so the first tick always gets past this test.
    if (WallMinute(now) != lookedAt || store.changeCount() != changesLookedAt) {
        takeAlarms(now, result);
        lookedAt = WallMinute(now);
        changesLookedAt = store.changeCount(); // after the removals of rung alarms
    }
    result.reminders = takeReminders(now);
    result.reminders += takeLeadReminders(now);
    return result;
}

void AlarmTick::takeAlarms(const QDateTime& now, TickResult& result)
{
    const QList<StoredAlarmKey> stored = ReadAlarmBranch();
    const auto daily = std::find_if(stored.cbegin(), stored.cend(), [](const StoredAlarmKey& key) {
        return key.name.compare(DailyKeyName, Qt::CaseInsensitive) == 0;
    });
    // The conditional yields a copy, not a reference into `stored`; binding it to a const
    // reference keeps that copy alive to the end of the function.
    const StoredAlarmValues& dailyValues = daily == stored.cend() ? StoredAlarmValues() : daily->values;
    // Has to come before takeDaily(), which would otherwise ring again what the run before already
    // had.
    if (!started) {
        started = true;
        takeLastRun(dailyValues);
    }
    QList<DueAlarm> due;
    QList<DueAlarm> missed;
    takeOneOffs(now, stored, due, missed);
    takeDaily(now, dailyValues, due);
    // Missed windows go in ahead of the due ones, and among those due the one-offs precede the
    // daily ones.
    PlaceMissed(missed, result.alarms, result.missedList);
    result.alarms += due;
}

// Rings the one-off alarms whose minute has come, the missed ones oldest
// first.
void AlarmTick::takeOneOffs(const QDateTime& now, const QList<StoredAlarmKey>& stored, QList<DueAlarm>& due,
                            QList<DueAlarm>& missed)
{
    struct Found {
        QDateTime moment;
        QString dayKey;
        QString time;
        QString value;
        bool missed;
    };
    QList<Found> found;
    for (const StoredAlarmKey& key : stored) {
        const std::optional<QDate> date = TryParseShortDate(key.name); // "Daily" is none
        // Only future dates are dropped here. Past days stay in, however old, since their alarms
        // are the missed ones.
        if (!date || *date > now.date())
            continue;
        for (const auto& [name, value] : key.values) {
            const std::optional<QTime> time = TryParseShortTime(name);
            if (!time || rangUnremoved.contains(rangKey(key.name, name)))
                continue;
            const AlarmMinute minute = ClassifyAlarmMinute(*date, *time, now);
            if (minute != AlarmMinute::Ahead)
                found.append({QDateTime(*date, *time), key.name, name, value, minute == AlarmMinute::Missed});
        }
    }
    // The order comes from the moments, as store order need not follow the calendar. Alarms of the
    // same minute keep their store order.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return WallMinute(a.moment) < WallMinute(b.moment);
    });
    for (const Found& alarm : found) {
        // Removed before it is known whether there is anything to show, so a value without "|"
        // leaves the store too. The id has to exist first in any case, because it goes into the
        // window's content.
        const QString ringingId = remove(alarm.dayKey, alarm.time);
        if (alarm.missed)
            addIfShown(MissedStatus(alarm.moment), alarm.value, alarm.moment, true, ringingId, missed);
        else
            addIfShown(ExpiredStatus(), alarm.value, alarm.moment, false, ringingId, due);
    }
}

void AlarmTick::takeDaily(const QDateTime& now, const StoredAlarmValues& daily, QList<DueAlarm>& due)
{
    const DueMinutes window = DueMinutesAt(now);
    for (const auto& [name, value] : daily) {
        const std::optional<QTime> time = TryParseShortTime(name);
        if (!time)
            continue;
        // The due minutes may reach back across midnight.
        for (const QDate& date : {window.first.date(), window.last.date()}) {
            // The date belongs to the alarm, not to the tick: just after midnight an 11:59 PM
            // alarm is tested against, and noted for, the day before. When both ends of the window
            // fall on one date, the second pass finds that date already noted and adds nothing.
            if (!window.contains(WallMinute(date, *time)) || rangDaily.value(name).contains(date))
                continue;
            rangDaily[name].insert(date);
            addIfShown(ExpiredStatus(), value, QDateTime(date, *time), false, QString(), due);
        }
    }
}

// Started again: a daily alarm whose minute on the date of "Last Run" came
// before it had its minute while the run before (or none) was there, and
// does not ring again that date: a restart within its minute, or in the
// repeated hour of the autumn change.
void AlarmTick::takeLastRun(const StoredAlarmValues& daily)
{
    const QDateTime lastRun = Prefs::lastRun();
    if (!lastRun.isValid())
        return;
    for (const auto& [name, value] : daily) {
        const std::optional<QTime> time = TryParseShortTime(name);
        // Compared by whole minutes: with a "Last Run" of 6:45:20 AM, an alarm at 6:45 counts as
        // rung and one at 6:46 may still ring.
        if (time && WallMinute(lastRun.date(), *time) <= WallMinute(lastRun))
            rangDaily[name].insert(lastRun.date());
    }
}

QList<Reminder> AlarmTick::takeReminders(const QDateTime& now)
{
    // remindedOn is invalid before the first look, so that look takes this branch as well. The
    // shown reminders are forgotten only when the date changes; a look after a wake keeps them and
    // returns just what is new.
    if (now.date() != remindedOn) {
        remindedOn = now.date();
        remindedToday.clear();
    } else if (!lookAgain) {
        return {};
    }
    lookAgain = false;
    QList<Reminder> fresh;
    for (const Reminder& reminder : ScanReminders(now)) {
        if (remindedToday.contains(reminder))
            continue;
        remindedToday.append(reminder);
        fresh.append(reminder);
    }
    return fresh;
}

QList<Reminder> AlarmTick::takeLeadReminders(const QDateTime& now)
{
    SettingsStore& store = SettingsStore::instance();
    // Unlike the events below, the scan has to run again each minute even if the store is
    // unchanged, since the passing of time alone makes a reminder due.
    if (leadStarted && WallMinute(now) == leadLookedAt && store.changeCount() == leadChangesLookedAt)
        return {};
    if (!leadStarted) {
        leadStarted = true;
        leadRangBefore = Prefs::lastRun();
        leadEvents = ReadLeadTimeEvents();
        leadEventsRead = store.changeCount();
    } else if (store.changeCount() != leadEventsRead) {
        // The events are read again only after a store change; a mere new minute reuses the list
        // in memory.
        leadEvents = ReadLeadTimeEvents();
        leadEventsRead = store.changeCount();
    }
    leadLookedAt = WallMinute(now);
    leadChangesLookedAt = store.changeCount();

    // What has begun needs no guard any more.
    for (auto it = rangLead.begin(); it != rangLead.end();) {
        // An id is kept for one minute past the start: for an occurrence at 10:00 it goes at
        // 10:01:00, not before.
        if (it.value().addSecs(60) <= now)
            it = rangLead.erase(it);
        else
            ++it;
    }
    QList<Reminder> fresh;
    for (const LeadReminder& due : ScanLeadReminders(leadEvents, now)) {
        // Without a valid "Last Run" nothing counts as shown before, and only rangLead holds
        // reminders back.
        if ((leadRangBefore.isValid() && due.dueAt <= leadRangBefore) || rangLead.contains(due.id))
            continue;
        rangLead.insert(due.id, due.startsAt);
        fresh.append(due.reminder);
    }
    return fresh;
}

void AlarmTick::addIfShown(const QString& status, const QString& value, const QDateTime& dueAt, bool missed,
                           const QString& ringingId, QList<DueAlarm>& due)
{
    const AlarmText text = SplitAlarmValue(value);
    // missedAt is filled in for missed alarms alone, as a valid one marks the alarm as missed;
    // dueAt is always set.
    if (text.complete)
        due.append({status, text.description, text.sound, missed ? dueAt : QDateTime(), ringingId, dueAt});
}

// A rung one-off alarm stays kept among the ringing ones until answered.
QString AlarmTick::remove(const QString& dayKey, const QString& time)
{
    if (const std::optional<QString> id = MoveToRinging(dayKey, time))
        return *id;
    // The alarm is still stored and would be found again on the next look, so takeOneOffs() skips
    // the pairs noted here. The empty id tells that no ringing record exists.
    rangUnremoved.insert(rangKey(dayKey, time));
    return QString();
}
