#include "core/alarms/alarm_tick.h"

#include "core/alarms/alarm_store.h"
#include "core/alarms/ringing_alarms.h"
#include "core/platform/date_format.h"
#include "core/store/preferences.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

#include <algorithm>

namespace {

constexpr int LookBackMinutes = 1;

QString rangKey(const QString& dayKey, const QString& time)
{
    return dayKey + QLatin1Char('\n') + time;
}

} // namespace

QString MissedStatus(const QDateTime& moment)
{
    return QStringLiteral("The Following Alarm Expired at ") + FormatDateTime(AlarmDayKeyFormat, moment)
        + QLatin1Char(' ') + FormatDateTime(AlarmTimeKeyFormat, moment) + QLatin1Char(':');
}

TickResult AlarmTick::run(const QDateTime& now, std::optional<qint64> steadyMs)
{
    TickResult result;
    QList<DueAlarm> missed;
    const TickClocks clocks{now, steadyMs};
    if (!started) {
        // A first start has no "Last Run": nothing counts as missed.
        const QDateTime lastRun = Prefs::lastRun();
        if (lastRun.isValid()) {
            // Chronella was not running in the minute before this tick
            // either: an alarm there was missed too.
            takeMissed({lastRun, StartOfMinute(now)}, missed);
            // Started again within a daily alarm's minute: it rang in the
            // run that ended then.
            if (StartOfMinute(lastRun) == StartOfMinute(now))
                firedDaily.insert(FormatDateTime(AlarmTimeKeyFormat, now), now.date());
        }
    } else if (const std::optional<MissedSpan> span = MissedSpanBetween(previousTick, clocks)) {
        takeMissed(*span, missed);
    }
    if (missed.size() > MostMissedWindows)
        result.missedList = missed;
    else
        result.alarms = missed;
    takeOneOff(now, result.alarms);
    takeDaily(now, result.alarms);
    previousTick = clocks;
    if (!started) {
        started = true;
        result.reminders = ScanReminders(now);
    }
    return result;
}

// Rings the one-off alarms of the span as missed, oldest first.
void AlarmTick::takeMissed(const MissedSpan& span, QList<DueAlarm>& due)
{
    const QDateTime& after = span.after;
    const QDateTime& before = span.before;
    if (after >= before)
        return;
    struct Missed {
        QDateTime moment;
        QString dayKey;
        QString time;
        QString value;
    };
    QList<Missed> missed;
    {
        const StoreReadScope oneView;
        StoreKey alarms;
        if (!alarms.openKey(StoreKeys::SettingsRoot + StoreKeys::Alarms, false))
            return;
        StoreKey day;
        for (const QString& keyName : alarms.subkeyNames()) {
            if (keyName.compare(DailyKeyName, Qt::CaseInsensitive) == 0)
                continue;
            const std::optional<QDate> parsedDate = TryParseShortDate(keyName);
            if (!parsedDate)
                continue;
            const QDate date = *parsedDate;
            if (date < after.date() || date > before.date()
                || !day.openKey(StoreKeys::SettingsRoot + AlarmKeyPath(keyName), false))
                continue;
            for (const QString& name : day.valueNames()) {
                const std::optional<QTime> time = TryParseShortTime(name);
                if (!time)
                    continue;
                const QDateTime moment(date, *time);
                if (span.contains(moment) && !rangUnremoved.contains(rangKey(keyName, name)))
                    missed.append({moment, keyName, name, day.readValue(name)});
            }
        }
    }
    std::stable_sort(missed.begin(), missed.end(),
                     [](const Missed& a, const Missed& b) { return a.moment < b.moment; });
    for (const Missed& alarm : missed) {
        remove(alarm.dayKey, alarm.time);
        addIfShown(MissedStatus(alarm.moment), alarm.value, due, alarm.moment);
    }
}

void AlarmTick::takeOneOff(const QDateTime& now, QList<DueAlarm>& due)
{
    QString dayKey = FormatDateTime(AlarmDayKeyFormat, now);
    QString time = FormatDateTime(AlarmTimeKeyFormat, now);
    QString value = ReadSetting(AlarmKeyPath(dayKey), time);
    if (value.isEmpty()) {
        const QDateTime back = AddMinutes(now, -LookBackMinutes);
        dayKey = FormatDateTime(AlarmDayKeyFormat, back);
        time = FormatDateTime(AlarmTimeKeyFormat, back);
        value = ReadSetting(AlarmKeyPath(dayKey), time);
    }
    if (value.isEmpty() || rangUnremoved.contains(rangKey(dayKey, time)))
        return;
    remove(dayKey, time);
    addIfShown(ExpiredStatus, value, due);
}

void AlarmTick::takeDaily(const QDateTime& now, QList<DueAlarm>& due)
{
    const QString time = FormatDateTime(AlarmTimeKeyFormat, now);
    const QString value = ReadSetting(AlarmKeyPath(DailyKeyName), time);
    if (value.isEmpty() || firedDaily.value(time) == now.date())
        return;
    firedDaily.insert(time, now.date());
    addIfShown(ExpiredStatus, value, due);
}

void AlarmTick::addIfShown(const QString& status, const QString& value, QList<DueAlarm>& due,
                           const QDateTime& missedAt)
{
    const AlarmText text = SplitAlarmValue(value);
    const QString ringingId = std::exchange(movedTo, QString());
    if (text.complete)
        due.append({status, text.description, text.sound, missedAt, ringingId});
}

// A rung one-off alarm stays kept among the ringing ones until answered.
bool AlarmTick::remove(const QString& dayKey, const QString& time)
{
    if (const std::optional<QString> id = MoveToRinging(dayKey, time)) {
        movedTo = *id;
        return true;
    }
    rangUnremoved.insert(rangKey(dayKey, time));
    return false;
}
