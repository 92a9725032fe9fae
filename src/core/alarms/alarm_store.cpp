/*
 * Keeps alarms in the settings store on two levels: a key per day, or the daily key, holds one
 * value per time, and the value joins description and sound with a bar. Edits go through rows:
 * CollectAlarmRows reads the whole branch, and RewriteAlarms replaces it, so the list handed over
 * must contain each alarm that is to stay. StoreNewAlarm writes a single value instead. Both ways
 * of writing build their keys with the same two formats, which is how they meet on the same entry.
 */
#include "core/alarms/alarm_store.h"

#include "core/alarms/alarm_minute.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/store/store_sql.h"
#include <QCoreApplication>


using StoreKeys::SettingsRoot;

namespace {

// A value name read as a time and rendered again; one that is no time stays.
QString normalisedTime(const QString& name)
{
    const std::optional<QTime> time = TryParseShortTime(name);
    // The date only fills the QDateTime that the formatter takes; any valid one would do.
    return time ? FormatDateTime(AlarmTimeKeyFormat, QDateTime(QDate(2000, 1, 1), *time)) : name;
}

} // namespace

QString AlarmKeyPath(const QString& keyName)
{
    return StoreKeys::Alarms + QLatin1Char('\\') + keyName;
}

AlarmText SplitAlarmValue(const QString& value)
{
    // The first bar divides, so later ones stay in the sound: "Tea|a|b" gives "Tea" and "a|b". A
    // value without a bar gives a default AlarmText.
    const qsizetype bar = value.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return {};
    return {true, value.left(bar), value.mid(bar + 1)};
}

QString JoinAlarmValue(const QString& description, const QString& sound)
{
    return description + QLatin1Char('|') + sound;
}

QList<StoredAlarmKey> ReadAlarmBranch()
{
    SettingsStore& store = SettingsStore::instance();
    // Must live until the end of the function, as the names and the values come from separate
    // reads.
    const StoreReadScope oneView(store);
    const QString path = SettingsRoot + StoreKeys::Alarms;
    StoreKey branch(store);
    if (!branch.openKey(path, false))
        return {};
    const auto below = store.valuesBelow(path);
    QList<StoredAlarmKey> keys;
    for (const QString& name : branch.subkeyNames()) {
        // The values are looked up by folded path, so the path has to be built and folded in the
        // same way as the map's keys. A key without values is left out.
        const auto values = below.constFind(StoreSql::foldedPath({path, u"\\", name}));
        if (values != below.cend())
            keys.append({name, *values});
    }
    return keys;
}

QList<AlarmRow> CollectAlarmRows()
{
    QList<AlarmRow> rows;
    for (const StoredAlarmKey& key : ReadAlarmBranch()) {
        for (const auto& [name, value] : key.values) {
            const AlarmText text = SplitAlarmValue(value);
            // The time is normalised but the key name is given as stored.
            rows.append({normalisedTime(name), key.name, text.description, text.sound});
        }
    }
    return rows;
}

bool RewriteAlarms(const QList<AlarmRow>& rows)
{
    struct Target {
        QString key;
        QString name;
    };
    QList<Target> targets;
    for (const AlarmRow& row : rows) {
        // Any spelling of the daily key is accepted, and DailyKeyName's own is written back.
        if (row.date.compare(DailyKeyName, Qt::CaseInsensitive) == 0) {
            targets.append({DailyKeyName, normalisedTime(row.time)});
            continue;
        }
        const std::optional<QDate> date = TryParseShortDate(row.date);
        const std::optional<QTime> time = TryParseShortTime(row.time);
        // If either part cannot be read, both are written back as they were, so an unreadable row
        // survives the rewrite.
        if (date && time) {
            const QDateTime moment(*date, *time);
            targets.append({FormatDateTime(AlarmDayKeyFormat, moment), FormatDateTime(AlarmTimeKeyFormat, moment)});
        } else {
            targets.append({row.date, row.time});
        }
    }

    // Joins the deletion and the writes: without it, a stop halfway would leave the branch emptied
    // or partly filled.
    StoreTransaction transaction;
    StoreKey store;
    store.deleteKey(SettingsRoot + StoreKeys::Alarms);
    // Each row added exactly one target above, so the same index fits both lists.
    for (int i = 0; i < rows.size(); ++i) {
        WriteSetting(AlarmKeyPath(targets[i].key), targets[i].name,
                     JoinAlarmValue(rows[i].description, rows[i].sound));
    }
    return transaction.commit();
}

DeleteResult DeleteAlarm(const AlarmRow& row)
{
    // One transaction: the rows read are the rows written back.
    StoreTransaction transaction;
    QList<AlarmRow> rows = CollectAlarmRows();
    // The whole row has to match, so an alarm whose description changed since it was listed counts
    // as gone, and nothing is rewritten.
    if (!rows.removeOne(row))
        return DeleteResult::Gone;
    // RewriteAlarms commits a transaction of its own inside this one; both commits must succeed.
    return RewriteAlarms(rows) && transaction.commit() ? DeleteResult::Deleted : DeleteResult::Failed;
}

const QList<QuickPickEntry>& QuickPickEntries()
{
    // The macro only marks the texts for translation; the entries hold the English, which must be
    // translated where it is shown. The position in the list is the index QuickPickMoment takes.
    static const QList<QuickPickEntry> entries = {
        {QStringLiteral(QT_TRANSLATE_NOOP("QuickPickEntries", "In 5 minutes")), 5},   {QStringLiteral(QT_TRANSLATE_NOOP("QuickPickEntries", "In 10 minutes")), 10},
        {QStringLiteral(QT_TRANSLATE_NOOP("QuickPickEntries", "In 15 minutes")), 15}, {QStringLiteral(QT_TRANSLATE_NOOP("QuickPickEntries", "In 20 minutes")), 20},
        {QStringLiteral(QT_TRANSLATE_NOOP("QuickPickEntries", "In 30 minutes")), 30}, {QStringLiteral(QT_TRANSLATE_NOOP("QuickPickEntries", "In 45 minutes")), 45},
        {QStringLiteral(QT_TRANSLATE_NOOP("QuickPickEntries", "In 1 hour")), 60},     {QStringLiteral(QT_TRANSLATE_NOOP("QuickPickEntries", "In 2 hours")), 120},
    };
    return entries;
}

QDateTime AddMinutes(const QDateTime& moment, int minutes)
{
    // Counted on the wall clock, so a day key and time key follow from the
    // fields alone, whatever the local zone does that night.
    const QDateTime wall(moment.date(), moment.time(), Qt::UTC);
    // Widened before multiplying, so a large number of minutes cannot overflow an int.
    const QDateTime later = wall.addSecs(qint64(minutes) * 60);
    return QDateTime(later.date(), later.time());
}

QDateTime QuickPickMoment(int index, const QDateTime& now)
{
    // An index outside the list gives an invalid QDateTime, which the caller must check for.
    if (index < 0 || index >= QuickPickEntries().size())
        return {};
    return AddMinutes(now, QuickPickEntries()[index].minutes);
}

QString DefaultAlarmDescription(bool daily, const QDateTime& moment)
{
    // Not translated, unlike the messages of SavedAlarmText: StoreNewAlarm writes this text into
    // the store.
    return daily ? QStringLiteral("Daily Alarm set for ") + FormatDateTime(AlarmTimeKeyFormat, moment)
                 : QStringLiteral("Alarm set for ") + FormatDateTime(QStringLiteral("ddddd t"), moment);
}

bool AlarmAlreadyPassed(const NewAlarm& alarm, const QDateTime& now)
{
    // The minute before the current one is still due: at 10:05 an alarm for 10:04 has not passed,
    // one for 10:03 has. Daily alarms never count as passed.
    return !alarm.daily && ClassifyAlarmMinute(alarm.date, alarm.time, now) == AlarmMinute::Missed;
}

QString SavedAlarmText(const NewAlarm& alarm, const QDateTime& now)
{
    const QDateTime moment(alarm.date, alarm.time);
    const QString time = FormatDateTime(AlarmTimeKeyFormat, moment);
    if (alarm.daily)
        return QCoreApplication::translate("AlarmStore", "Saved the daily alarm at %1.").arg(time);
    const QString date = FormatDateTime(AlarmDayKeyFormat, moment);
    if (AlarmAlreadyPassed(alarm, now))
        return QCoreApplication::translate("AlarmStore", "Saved the alarm at %1 on %2, which has already passed: it rings now as missed.")
            .arg(time, date);
    return QCoreApplication::translate("AlarmStore", "Saved the alarm at %1 on %2.").arg(time, date);
}

CreateOutcome StoreNewAlarm(const NewAlarm& alarm, bool replace)
{
    const QDateTime moment(alarm.date, alarm.time);
    const QString key = alarm.daily ? DailyKeyName : FormatDateTime(AlarmDayKeyFormat, moment);
    const QString name = FormatDateTime(AlarmTimeKeyFormat, moment);

    // An empty reading means the time is free. A stored alarm is never empty, because
    // JoinAlarmValue adds the bar even between two empty texts.
    if (!replace && !ReadSetting(AlarmKeyPath(key), name).isEmpty())
        return {CreateResult::Duplicate, alarm.description};

    const QString description =
        alarm.description.isEmpty() ? DefaultAlarmDescription(alarm.daily, moment) : alarm.description;
    const bool saved = WriteSetting(AlarmKeyPath(key), name, JoinAlarmValue(description, alarm.sound));
    // Gives back the description as written, with the default filled in; the duplicate case above
    // returns it as given.
    return {saved ? CreateResult::Created : CreateResult::Failed, description};
}
