/*
 * Keeps each alarm that has rung as a record in the store until it is answered, so that it
 * outlives the program's run. MoveToRinging turns a one-off alarm into a record, KeepRinging
 * creates or rewrites one, and DropRinging deletes it. At a start, RingingAlarmsAtStart reads the
 * records back and sorts them into alarms that ring again and snoozes that go on. Writes are
 * collected in a batch, and nothing counts as saved until its commit succeeds.
 */
#include "core/alarms/ringing_alarms.h"

#include "core/alarms/alarm_store.h"
#include "core/alarms/snooze_state.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/store/store_write_batch.h"

#include <algorithm>

namespace {

// The values of one record.
const QString DescriptionValue = QStringLiteral("Description");
const QString SoundValue = QStringLiteral("Sound");
const QString MomentValue = QStringLiteral("Moment"); // local wall time, as the alarm was set
const QString KindValue = QStringLiteral("Kind");
const QString SnoozeEndValue = QStringLiteral("Snooze End"); // UTC: a real instant
const QString SnoozeValue = QStringLiteral("Snooze");        // the snooze box's text

const QString OneOffKind = QStringLiteral("One-off");
const QString DailyKind = QStringLiteral("Daily");
// Carries no zone, so the text reads back as local time. Writing and reading must share this one
// pattern.
const QString MomentFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

QString recordPath(const QString& id)
{
    return StoreKeys::SettingsRoot + StoreKeys::RingingAlarms + QLatin1Char('\\') + id;
}

// Named by its moment and kind, so that the store reads plainly; a second
// alarm of the same minute and kind gets a number.
QString freeId(const RingingAlarm& alarm)
{
    // Gives "2025-03-01 07:30 One-off", and for a second such alarm the same with " (2)". An
    // invalid moment adds no text, which leaves just the kind.
    const QString base = alarm.moment.toString(QStringLiteral("yyyy-MM-dd HH:mm ")) +
                         (alarm.kind == RingingAlarm::Kind::Daily ? DailyKind : OneOffKind);
    SettingsStore& store = SettingsStore::instance();
    QString id = base;
    for (int n = 2; store.findKey(recordPath(id)); ++n)
        id = base + QStringLiteral(" (%1)").arg(n);
    return id;
}

// Only adds to the batch; the caller commits.
void writeRecord(StoreWriteBatch& batch, const RingingAlarm& alarm)
{
    const QString path = recordPath(alarm.id);
    const bool snoozing = alarm.snoozeEnd.isValid();
    batch.write(path, DescriptionValue, alarm.description);
    batch.write(path, SoundValue, alarm.sound);
    batch.write(path, MomentValue, alarm.moment.toString(MomentFormat));
    batch.write(path, KindValue, alarm.kind == RingingAlarm::Kind::Daily ? DailyKind : OneOffKind);
    // Both snooze values are written even when there is no snooze, as empty text, so that
    // rewriting a record does not leave an earlier snooze's end in it.
    batch.write(path, SnoozeEndValue, snoozing ? alarm.snoozeEnd.toUTC().toString(Qt::ISODate) : QString());
    batch.write(path, SnoozeValue, snoozing ? alarm.snoozeEntry : QString());
}

// Gives nothing only when the key cannot be opened. A moment or snooze end that does not parse
// comes out invalid, and a kind other than "Daily" reads as one-off.
std::optional<RingingAlarm> readRecord(const QString& id)
{
    StoreKey key;
    if (!key.openKey(recordPath(id), false))
        return std::nullopt;
    RingingAlarm alarm;
    alarm.id = id;
    alarm.description = key.readValue(DescriptionValue);
    alarm.sound = key.readValue(SoundValue);
    alarm.moment = QDateTime::fromString(key.readValue(MomentValue), MomentFormat);
    alarm.kind = key.readValue(KindValue).compare(DailyKind, Qt::CaseInsensitive) == 0 ? RingingAlarm::Kind::Daily
                                                                                      : RingingAlarm::Kind::OneOff;
    alarm.snoozeEnd = QDateTime::fromString(key.readValue(SnoozeEndValue), Qt::ISODate);
    if (alarm.snoozeEnd.isValid())
        alarm.snoozeEntry = key.readValue(SnoozeValue);
    return alarm;
}

} // namespace

std::optional<QString> MoveToRinging(const QString& dayKey, const QString& time)
{
    StoreWriteBatch batch;
    const AlarmText text = SplitAlarmValue(ReadSetting(AlarmKeyPath(dayKey), time));
    // Stays empty for a value that is not complete. The removal below is still committed then, and
    // the caller gets an empty id, not nothing.
    QString id;
    if (text.complete) {
        const std::optional<QDate> date = TryParseShortDate(dayKey);
        const std::optional<QTime> minute = TryParseShortTime(time);
        RingingAlarm alarm;
        alarm.description = text.description;
        alarm.sound = text.sound;
        // A day or time that does not parse still gives a record, with an invalid moment.
        // RingingAlarmsAtStart then shows the plain expired status for it.
        alarm.moment = date && minute ? QDateTime(*date, *minute) : QDateTime();
        alarm.id = id = freeId(alarm);
        writeRecord(batch, alarm);
    }
    // Goes into the same batch as the new record, so the alarm cannot end up in both places or in
    // neither.
    batch.write(StoreKeys::SettingsRoot + AlarmKeyPath(dayKey), time, QString());
    if (!batch.commit())
        return std::nullopt;
    return id;
}

bool KeepRinging(RingingAlarm& alarm)
{
    StoreWriteBatch batch;
    const QString id = alarm.id.isEmpty() ? freeId(alarm) : alarm.id;
    // Works on a copy, so that the caller's alarm gets its id only after the commit. After a
    // failure it still counts as not kept, and a later call can try again.
    RingingAlarm kept = alarm;
    kept.id = id;
    writeRecord(batch, kept);
    if (!batch.commit())
        return false;
    alarm.id = id;
    return true;
}

bool DropRinging(const QString& id)
{
    // An alarm without an id was never kept, so there is nothing to delete and that counts as
    // success.
    if (id.isEmpty())
        return true;
    StoreKey key;
    return key.deleteKey(recordPath(id));
}

std::optional<RingingAlarm> FindRinging(const QString& id)
{
    if (id.isEmpty())
        return std::nullopt;
    const StoreReadScope oneView;
    return readRecord(id);
}

RingingAlarm RingingRecordOf(const DueAlarm& alarm)
{
    if (std::optional<RingingAlarm> kept = FindRinging(alarm.ringingId))
        return *kept;
    // Without a kept record, a valid missedAt marks a one-off alarm and becomes its moment;
    // otherwise the alarm is daily and dueAt is taken. The id stays empty, so KeepRinging would
    // make a new key for it.
    const bool missed = alarm.missedAt.isValid();
    return {{}, alarm.description, alarm.sound, missed ? alarm.missedAt : alarm.dueAt,
            missed ? RingingAlarm::Kind::OneOff : RingingAlarm::Kind::Daily};
}

QList<RingingAlarm> CollectRinging()
{
    const StoreReadScope oneView;
    QList<RingingAlarm> alarms;
    StoreKey branch;
    if (!branch.openKey(StoreKeys::SettingsRoot + StoreKeys::RingingAlarms, false))
        return alarms;
    for (const QString& id : branch.subkeyNames()) {
        // A name whose key can no longer be opened is passed over.
        if (std::optional<RingingAlarm> alarm = readRecord(id))
            alarms.append(*alarm);
    }
    std::stable_sort(alarms.begin(), alarms.end(),
                     [](const RingingAlarm& a, const RingingAlarm& b) { return a.moment < b.moment; });
    return alarms;
}

RingingAtStart RingingAlarmsAtStart(const QDateTime& now)
{
    RingingAtStart start;
    QList<DueAlarm> ring;
    for (const RingingAlarm& alarm : CollectRinging()) {
        // A snooze that ends exactly now has run out: with an end of 08:00 it still goes on at
        // 07:59:59 and rings at 08:00.
        if (alarm.snoozeEnd.isValid() && alarm.snoozeEnd > now) {
            start.snoozing.append({SnoozingStatus(alarm.snoozeEntry), alarm.description, alarm.sound, {}, alarm.id});
            continue;
        }
        const QString status = alarm.moment.isValid() ? MissedStatus(alarm.moment) : ExpiredStatus();
        ring.append({status, alarm.description, alarm.sound, alarm.moment, alarm.id});
    }
    // Splits them between single windows and the one list. The order from CollectRinging, oldest
    // first, is the order they are handed over in.
    PlaceMissed(ring, start.alarms, start.missedList);
    return start;
}
