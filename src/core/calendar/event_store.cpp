/*
 * Reads and writes events filed under keys made from a date, one for each way an event can fall on
 * it: that day, its weekday, its day of the month or its day of the year. Below a key, parallel
 * subkeys hold descriptions, locations, icons, identities and reminders, and the values of one
 * event share a name, its time. Reading a day joins them by that name, with the description
 * deciding whether there is an event at all. Changes to an event touch several subkeys and so run
 * in a transaction, and rewriting a day first checks that it still is as the caller read it.
 */
#include "core/calendar/event_store.h"

#include "core/platform/date_format.h"
#include "core/platform/format_settings.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/store/store_sql.h"
#include "core/store/store_write_batch.h"

#include <QHash>
#include <QUuid>

using StoreKeys::CalColor;
using StoreKeys::CalIndex;
using StoreKeys::SettingsRoot;

namespace {

// Storing, finding and deleting an event must all build the value name with this format, or they
// would miss each other's values.
const QString TimeKeyFormat = QStringLiteral("t");

// These paths start below the settings root: readEvents and writeEvents supply the root, while
// direct calls to the store have to put SettingsRoot in front.
QString eventsPath(const QString& key) { return EventKeyPath(key) + QStringLiteral("\\Events"); }
QString locationsPath(const QString& key) { return EventKeyPath(key) + QStringLiteral("\\Locations"); }
QString iconsPath(const QString& key) { return EventKeyPath(key) + QStringLiteral("\\Icons"); }
QString uidsPath(const QString& key) { return EventKeyPath(key) + QLatin1Char('\\') + UidsSubkey; }
QString reminderPath(const QString& key, const QString& kind)
{
    return EventKeyPath(key) + QStringLiteral("\\Reminders\\") + kind;
}

QString readEvents(const QString& subpath, const QString& name)
{
    return ReadStoreString(SettingsRoot, subpath, name);
}

void writeEvents(const QString& subpath, const QString& name, const QString& text)
{
    WriteStoreString(SettingsRoot, subpath, name, text);
}

// A damaged number (typed into the store by hand, say) counts as none, so
// that it costs the day nothing else.
bool isNumber(const QString& text)
{
    // Empty text fails too, so a missing value and a damaged one are treated alike, as is one
    // beyond the range of int, such as 3000000000.
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

QString firstDayValue(const QStringList& keys, const QString& name)
{
    // The order of the keys is their precedence; a damaged value does not end the search but lets
    // the next key answer.
    for (const QString& key : keys) {
        const QString text = readEvents(EventKeyPath(key), name);
        if (isNumber(text))
            return text;
    }
    return {};
}

} // namespace

// Covers each field that CollectDayEvents fills. WriteDayRewrite relies on this to notice a
// changed day, so a field added there has to be compared here as well.
bool EventRow::operator==(const EventRow& other) const
{
    for (int i = 0; i < 4; ++i) {
        if (reminders[i] != other.reminders[i])
            return false;
    }
    return time == other.time && description == other.description && location == other.location
        && dateText == other.dateText && type == other.type && day == other.day && icon == other.icon
        && uid == other.uid;
}

DayKeys KeysOfDate(const QDate& date)
{
    // An event type is itself the format that turns a date into its key, which is why
    // StoreNewEvent can pass event.type straight to FormatDateTime.
    return {FormatDateTime(EventType::Day, date), FormatDateTime(EventType::Weekday, date),
            FormatDateTime(EventType::MonthDay, date), FormatDateTime(EventType::YearDay, date)};
}

QString EventKeyPath(const QString& key)
{
    return StoreKeys::Events + QLatin1Char('\\') + key;
}

QString NewEventUid()
{
    // Random, so each call gives another identity; code that edits an event has to carry the old
    // one over.
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@chronella");
}

bool IsRecordsKey(const QString& key)
{
    // Matches the "Records" key itself, whereas IsRecordKeyPath matches the keys below it.
    return key.compare(RecordsSubkey, Qt::CaseInsensitive) == 0;
}

QList<EventRow> CollectDayEvents(const QDate& date)
{
    SettingsStore& store = SettingsStore::instance();
    const StoreReadScope oneView(store);
    QList<EventRow> rows;
    const QString day = FormatDateTime(EventType::Day, date);
    const QStringList keys = KeysOfDate(date).inOrder();
    // The index also picks the row's type from EventType::All, so inOrder() and that list must
    // keep the same order.
    for (int kind = 0; kind < keys.size(); ++kind) {
        const QString& key = keys[kind];
        // One read for all of a key's values: a crowded day costs one query
        // per key, not one per value.
        const QHash<QByteArray, QList<std::pair<QString, QString>>> below =
            store.valuesBelow(SettingsRoot + EventKeyPath(key));
        const auto subkey = [&](const QString& sub) {
            // The hash is keyed by folded paths, so the lookup has to fold its path the same way.
            return below.value(StoreSql::foldedPath({SettingsRoot, EventKeyPath(key), QStringLiteral("\\"), sub}));
        };
        // A location, icon or reminder without a description at its time yields no row.
        const QList<std::pair<QString, QString>> described = subkey(QStringLiteral("Events"));
        if (described.isEmpty())
            continue;
        const auto byName = [&](const QString& sub) {
            QHash<QString, QString> values;
            // Names are folded on both sides of the join, so "9:00 AM" under one subkey still
            // meets "9:00 am" under another.
            for (const auto& [name, text] : subkey(sub))
                values.insert(name.toCaseFolded(), text);
            return values;
        };
        const QHash<QString, QString> locations = byName(QStringLiteral("Locations"));
        const QHash<QString, QString> icons = byName(QStringLiteral("Icons"));
        const QHash<QString, QString> uids = byName(UidsSubkey);
        QHash<QString, QString> reminders[4];
        for (int r = 0; r < ReminderKinds.size(); ++r)
            reminders[r] = byName(QStringLiteral("Reminders\\") + ReminderKinds[r]);
        for (const auto& [time, description] : described) {
            const QString folded = time.toCaseFolded();
            EventRow row;
            row.time = time;
            row.description = description;
            row.location = locations.value(folded);
            row.dateText = key;
            for (int r = 0; r < ReminderKinds.size(); ++r)
                row.reminders[r] = reminders[r].value(folded);
            row.type = EventType::All[kind];
            // The day is the key of the date asked for, even on a row from the weekday or yearly
            // key; dateText tells where the row is stored.
            row.day = day;
            const QString icon = icons.value(folded);
            row.icon = isNumber(icon) ? icon.toInt() : 0;
            row.uid = uids.value(folded);
            rows.append(row);
        }
    }
    return rows;
}

QString FindDayColor(const QDate& date)
{
    return firstDayValue(KeysOfDate(date).inOrder(), CalColor);
}

QString FindDayIcon(const QDate& date, bool withWeekday)
{
    const DayKeys keys = KeysOfDate(date);
    // Without the weekday key, an icon set for every Monday, say, does not count for this date.
    return firstDayValue(withWeekday ? keys.inOrder() : QStringList{keys.day, keys.monthDay, keys.yearDay},
                         CalIndex);
}

bool StoreNewEvent(const NewEvent& event)
{
    const QString key = FormatDateTime(event.type, event.moment);
    const QString time = FormatDateTime(TimeKeyFormat, event.moment);

    StoreTransaction transaction;
    // Replacing the event at its minute edits it: it keeps its identity, so
    // that other calendars see the same event changed, not a new one.
    QString uid = event.uid;
    // An identity given by the caller wins; the stored one is looked up only if a description
    // shows that an event is there.
    if (uid.isEmpty() && !readEvents(eventsPath(key), time).isEmpty())
        uid = readEvents(uidsPath(key), time);
    writeEvents(eventsPath(key), time, event.description);
    writeEvents(locationsPath(key), time, event.location);
    writeEvents(uidsPath(key), time, uid.isEmpty() ? NewEventUid() : uid);
    // An unticked box writes nothing: a flag stored earlier at this time stays.
    for (int r = 0; r < ReminderKinds.size(); ++r) {
        if (event.reminders[r])
            writeEvents(reminderPath(key, ReminderKinds[r]), time, StoreKeys::Yes);
    }
    // Icon 0 writes nothing, so an earlier icon stays. Any other is also set on the key itself,
    // where FindDayIcon looks, so the latest event stored with an icon decides what the day shows.
    if (event.icon != 0) {
        const QString icon = QString::number(event.icon);
        writeEvents(iconsPath(key), time, icon);
        writeEvents(EventKeyPath(key), CalIndex, icon);
    }
    return transaction.commit();
}

bool EventExists(const QDateTime& moment, const QString& type)
{
    const QString key = FormatDateTime(type, moment);
    return !readEvents(eventsPath(key), FormatDateTime(TimeKeyFormat, moment)).isEmpty();
}

bool DeleteEvent(const QDateTime& moment, const QString& type)
{
    const QString key = FormatDateTime(type, moment);
    const QString time = FormatDateTime(TimeKeyFormat, moment);
    // This list has to name every subkey that StoreNewEvent writes to, or a new event at the same
    // time would take over what was left behind.
    QStringList subpaths{eventsPath(key), locationsPath(key), iconsPath(key),
                         EventKeyPath(key) + QStringLiteral("\\UIDs")};
    for (const QString& kind : ReminderKinds)
        subpaths << reminderPath(key, kind);

    StoreTransaction transaction;
    for (const QString& subpath : subpaths) {
        writeEvents(subpath, time, QString());
        DeleteKeyIfEmpty(SettingsRoot + subpath);
    }
    // The outer keys come last, as they can be empty only once the subkeys are gone. The event's
    // key stays while other events remain below it.
    DeleteKeyIfEmpty(SettingsRoot + EventKeyPath(key) + QStringLiteral("\\Reminders"));
    DeleteKeyIfEmpty(SettingsRoot + EventKeyPath(key));
    return transaction.commit();
}

int DayKeyColor(const QDate& date)
{
    // Looks at the date's own key alone, unlike FindDayColor, which falls back to the others; -1
    // stands for no color or a damaged one.
    const QString stored = readEvents(EventKeyPath(FormatDateTime(EventType::Day, date)), CalColor);
    return isNumber(stored) ? stored.toInt() : -1;
}

RewriteResult WriteDayRewrite(const DayRewrite& rewrite, const QList<EventRow>& stored)
{
    const DayKeys keys = KeysOfDate(rewrite.date);
    StoreTransaction transaction;
    // Compared under the write lock: no other instance can slip in between.
    if (CollectDayEvents(rewrite.date) != stored)
        return RewriteResult::DayChanged;
    StoreKey store;
    // These keys are shared with other dates: the weekday key also holds the events of every other
    // week. The rewrite must therefore carry all rows that are to survive, not just those special
    // to this date.
    for (const QString& key : {keys.day, keys.weekday, keys.yearDay, keys.monthDay})
        store.deleteKey(SettingsRoot + EventKeyPath(key));

    // Subkey by subkey, so that the writes of one key follow each other (each
    // key's values keep the rows' order; of two rows at one place the later wins).
    StoreWriteBatch batch;
    // Row i goes to place i, so places needs an entry for each row.
    const auto writeAll = [&](const auto& pathOf, const auto& textOf) {
        for (int i = 0; i < rewrite.rows.size(); ++i)
            batch.write(SettingsRoot + pathOf(rewrite.places[i].key), rewrite.places[i].time, textOf(rewrite.rows[i]));
    };
    writeAll(eventsPath, [](const EventRow& row) { return row.description; });
    writeAll(locationsPath, [](const EventRow& row) { return row.location; });
    writeAll(iconsPath, [](const EventRow& row) { return QString::number(row.icon); });
    writeAll(uidsPath, [](const EventRow& row) { return row.uid; });
    for (int r = 0; r < ReminderKinds.size(); ++r) {
        writeAll([r](const QString& key) { return reminderPath(key, ReminderKinds[r]); },
                 [r](const EventRow& row) { return row.reminders[r]; });
    }
    // Rows sharing a key overwrite each other's icon here: with 3 and then 5, the key ends up with
    // 5, and a last row without an icon leaves 0.
    for (int i = 0; i < rewrite.rows.size(); ++i)
        batch.write(SettingsRoot + EventKeyPath(rewrite.places[i].key), CalIndex, QString::number(rewrite.rows[i].icon));
    if (!batch.commit())
        return RewriteResult::Failed;

    // Has to follow the batch, which may just have set the day key's icon from its rows; an icon
    // chosen for the day replaces that one. Zero or less leaves the value as the batch left it.
    if (rewrite.icon > 0)
        writeEvents(EventKeyPath(keys.day), CalIndex, QString::number(rewrite.icon));
    if (rewrite.color > 0)
        writeEvents(EventKeyPath(keys.day), CalColor, QString::number(rewrite.color));
    return transaction.commit() ? RewriteResult::Saved : RewriteResult::Failed;
}

bool DeleteAllEvents()
{
    StoreKey store;
    // Records lie below the same branch, so they go along with the keyed events.
    return store.deleteKey(SettingsRoot + StoreKeys::Events);
}

std::optional<QTime> ReadTimeKey(const QString& text)
{
    struct Known {
        FormatSettings settings;
        QHash<QString, std::optional<QTime>> times;
    };
    // One cache per thread, so no lock is needed. It keeps failed parses too, as empty values, so
    // that an unreadable name is not parsed again each time.
    thread_local Known known;
    const FormatSettings& settings = FormatSettings::current();
    // The same text can mean another time, or none, under other settings, so a change in one of
    // these five drops all results.
    if (settings.shortTimeFormat != known.settings.shortTimeFormat
        || settings.longTimeFormat != known.settings.longTimeFormat
        || settings.timeSeparator != known.settings.timeSeparator || settings.amText != known.settings.amText
        || settings.pmText != known.settings.pmText) {
        known.settings = settings;
        known.times.clear();
    }
    auto found = known.times.constFind(text);
    if (found == known.times.cend())
        found = known.times.insert(text, TryParseShortTime(text));
    return *found;
}
