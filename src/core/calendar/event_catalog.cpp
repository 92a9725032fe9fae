/*
 * Turns the events branch of the store, where one event is spread over several subkeys under a
 * shared time name, into whole events and back. Reading goes key by key: forEachBranchKey fetches
 * a key's values, KeyReader says which dates its name means, and ForEachStoredEvent joins the
 * values that share a time. StoredEventWriter writes and removes; its batch is committed by
 * finish() or ahead of a removal. Both directions depend on the subkey order of
 * eventValueSubkeys(). Key names are text in the current date settings, so they are matched
 * against names rendered the same way.
 */
#include "core/calendar/event_catalog.h"

#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/store/store_sql.h"


#include <algorithm>
#include <vector>

using StoreKeys::SettingsRoot;

namespace {

const QString CatalogCalIndex = QStringLiteral("CalIndex");

// Without the root's leading backslash: the store takes such a path as it is.
const QString BranchPath = StoreKeys::EventsBranch.mid(1);

QString catalogKeyPath(const QString& key)
{
    return BranchPath + QLatin1Char('\\') + key;
}

QString catalogPath(const QString& key, const QString& sub)
{
    return catalogKeyPath(key) + QLatin1Char('\\') + sub;
}

// The subkeys that hold an event's values besides its description, in the
// order they are written.
QStringList eventValueSubkeys()
{
    // The order is a contract: ForEachStoredEvent reads location, icon and UID at 0, 1 and 2 and
    // the reminders from 3 on, and StoredEventWriter::write lines its texts up with the same
    // positions.
    QStringList subkeys{QStringLiteral("Locations"), QStringLiteral("Icons"), UidsSubkey};
    for (const QString& kind : ReminderKinds)
        subkeys << QStringLiteral("Reminders\\") + kind;
    return subkeys;
}

// Every name the current date settings give a weekday, a day of the month
// or a day of the year, worked out once for a run over many keys.
class KeyReader {
public:
    KeyReader()
    {
        for (int weekday = 1; weekday <= 7; ++weekday) // 2024-01-01 was a Monday
            weekdays.insert(FormatDateTime(EventType::Weekday, QDate(2024, 1, weekday)), weekday);
        for (int day = 1; day <= 31; ++day)
            monthDays.insert(FormatDateTime(EventType::MonthDay, QDate(2024, 1, day)), day);
        // A leap year gives February 29 a name too; of each date stored here read() uses the month
        // and day, not the year.
        for (QDate date(2024, 1, 1); date.year() == 2024; date = date.addDays(1)) // a leap year
            yearDays.insert(FormatDateTime(EventType::YearDay, date), date);
    }

    std::optional<EventKeyMeaning> read(const QString& key) const
    {
        EventKeyMeaning meaning;
        // The tables are tried before the full date, so a name that would fit more than one kind
        // is taken as the first that matches: weekday, day of the month, day of the year, then a
        // single date.
        if (const auto weekday = weekdays.constFind(key); weekday != weekdays.cend()) {
            meaning.type = EventType::Weekday;
            meaning.weekday = *weekday;
        } else if (const auto day = monthDays.constFind(key); day != monthDays.cend()) {
            meaning.type = EventType::MonthDay;
            meaning.day = *day;
        } else if (const auto date = yearDays.constFind(key); date != yearDays.cend()) {
            meaning.type = EventType::YearDay;
            meaning.month = date->month();
            meaning.day = date->day();
        } else {
            // Only a date that renders back to the key itself: a short date
            // parses leniently.
            const std::optional<QDate> parsed = TryParseShortDate(key);
            // Where the settings render 1/2/2024, a key 01/02/2024 may parse but is refused: an
            // event placed at that date would be looked for under the rendered name.
            if (!parsed || FormatDateTime(EventType::Day, *parsed) != key)
                return std::nullopt;
            meaning.type = EventType::Day;
            meaning.date = *parsed;
        }
        return meaning;
    }

private:
    QHash<QString, int> weekdays;
    QHash<QString, int> monthDays;
    QHash<QString, QDate> yearDays;
};

using BranchValues = QHash<QByteArray, QList<std::pair<QString, QString>>>;

// The values of one subkey of a key, from the values read below the key.
const QList<std::pair<QString, QString>>& subkeyValues(const BranchValues& below, const QString& key,
                                                       const QString& sub)
{
    // Static, because the function returns a reference: a subkey without values needs an empty
    // list that outlives the call. A list that is found belongs to `below` and lasts only as long
    // as that does.
    static const QList<std::pair<QString, QString>> none;
    const auto found = below.constFind(StoreSql::foldedPath({catalogPath(key, sub)}));
    return found == below.cend() ? none : *found;
}

// Each key of the branch with the values of its subkeys, read one key at a
// time in one view: no more than a key's values are held at once.
void forEachBranchKey(const std::function<void(const QString& key, const BranchValues& below)>& visit)
{
    SettingsStore& store = SettingsStore::instance();
    const StoreReadScope oneView(store);
    StoreKey branch;
    // A branch that does not open means no visits and no result to say so; ForEachStoredEvent
    // learns of a failed read from the store's readFailure().
    if (!branch.openKey(BranchPath, false))
        return;
    for (const QString& key : branch.subkeyNames()) {
        if (!IsRecordsKey(key)) // typed events of their own (event_book.h)
            visit(key, store.valuesBelow(catalogKeyPath(key)));
    }
}

// One subkey's values by name, case-blind: a key holds a few events, whose
// names are quicker compared than hashed; a crowded one is hashed.
class SubkeyValues {
public:
    explicit SubkeyValues(const QList<std::pair<QString, QString>>& values) : list(values)
    {
        if (list.size() > 16) {
            for (const auto& [name, text] : list)
                byName.insert(name.toCaseFolded(), text);
        }
    }

    QString value(const QString& name) const
    {
        // An empty hash means the list was short enough to scan: 16 values are compared one by
        // one, 17 are hashed. An absent name gives an empty string either way.
        if (!byName.isEmpty())
            return byName.value(name.toCaseFolded());
        for (const auto& [candidate, text] : list) {
            if (candidate.compare(name, Qt::CaseInsensitive) == 0)
                return text;
        }
        return {};
    }

private:
    // Not a copy: the list must outlive this object, as it does within one forEachBranchKey visit.
    const QList<std::pair<QString, QString>>& list;
    QHash<QString, QString> byName;
};

} // namespace

std::optional<EventKeyMeaning> ReadEventKey(const QString& key)
{
    // Each call renders the names of 7 weekdays, 31 month days and 366 year days. A loop over many
    // keys should keep one KeyReader, as ForEachStoredEvent does.
    return KeyReader().read(key);
}

std::optional<EventCatalog> CollectAllEvents()
{
    EventCatalog catalog;
    if (!ForEachStoredEvent([&](const StoredEvent& event) { catalog.events.append(event); }, &catalog.unplaced))
        return std::nullopt;
    return catalog;
}

bool ForEachStoredEvent(const std::function<void(const StoredEvent&)>& visit, int* unplaced)
{
    SettingsStore& store = SettingsStore::instance();
    const CallerTellsStoreFailures toldByCaller(store); // the caller says why in its own message
    // Cleared first, so that the result at the end speaks of this run and not of an earlier failed
    // read.
    store.clearReadFailure();
    const KeyReader keys;
    const QStringList valueSubkeys = eventValueSubkeys();
    int notPlaced = 0;
    // Times that do not parse are remembered as well, as an empty optional, so they are not parsed
    // again.
    QHash<QString, std::optional<QTime>> clocks; // the same few times recur throughout
    forEachBranchKey([&](const QString& key, const BranchValues& below) {
        const QList<std::pair<QString, QString>>& described = subkeyValues(below, key, QStringLiteral("Events"));
        if (described.isEmpty())
            return;
        const std::optional<EventKeyMeaning> meaning = keys.read(key);
        if (!meaning) {
            // The key's name decides for all its events: an unreadable key with three descriptions
            // adds three.
            notPlaced += int(described.size());
            return;
        }
        std::vector<SubkeyValues> values;
        for (const QString& sub : valueSubkeys)
            values.emplace_back(subkeyValues(below, key, sub));
        for (const auto& [time, description] : described) {
            auto clock = clocks.constFind(time);
            if (clock == clocks.cend())
                clock = clocks.insert(time, TryParseShortTime(time));
            if (!*clock) {
                ++notPlaced;
                continue;
            }
            StoredEvent event;
            event.key = key;
            event.time = time;
            event.meaning = *meaning;
            event.clock = **clock;
            event.description = description;
            event.location = values[0].value(time);
            // A missing icon, or one that is no number, reads as 0, which write() in turn leaves
            // unstored.
            event.icon = TryParseInteger(values[1].value(time)).value_or(0);
            event.uid = values[2].value(time);
            for (int r = 0; r < ReminderKinds.size(); ++r)
                event.reminders[r] = values[3 + r].value(time) == StoreKeys::Yes;
            visit(event);
        }
    });
    if (unplaced)
        *unplaced = notPlaced;
    return store.readFailure().isEmpty();
}

bool GiveEventsUids(EventCatalog& catalog)
{
    const auto missing = [](const StoredEvent& event) { return event.uid.isEmpty(); };
    if (std::none_of(catalog.events.cbegin(), catalog.events.cend(), missing))
        return true;
    SettingsStore& store = SettingsStore::instance();
    StoreTransaction transaction(store);
    bool written = true;
    // The UIDs go into a copy that replaces the catalog's list only after the commit, so a refused
    // write leaves the caller's events as they were.
    QList<StoredEvent> given = catalog.events;
    for (StoredEvent& event : given) {
        if (!missing(event))
            continue;
        event.uid = NewEventUid();
        written = written && store.write(catalogPath(event.key, UidsSubkey), event.time, event.uid);
    }
    if (!written || !transaction.commit())
        return false;
    catalog.events = given;
    return true;
}

bool GiveEventsUids()
{
    std::optional<EventCatalog> catalog = CollectAllEvents();
    return catalog && GiveEventsUids(*catalog);
}

QHash<QString, EventPlace> EventUidPlaces()
{
    QHash<QString, EventPlace> places;
    ForEachEventKey([&](const QString& key, const EventValues&, const EventValues& uids) {
        // Should two places carry the same UID, the one visited later replaces the earlier.
        for (const auto& [time, uid] : uids)
            places.insert(uid, {key, time});
    });
    return places;
}

void ForEachEventKey(const std::function<void(const QString& key, const EventValues& described,
                                              const EventValues& uids)>& visit)
{
    // Unlike ForEachStoredEvent, this passes on keys whose name gives no date and keys without
    // descriptions; `described` may be empty.
    forEachBranchKey([&](const QString& key, const BranchValues& below) {
        visit(key, subkeyValues(below, key, QStringLiteral("Events")), subkeyValues(below, key, UidsSubkey));
    });
}

QString StoredUid(const EventPlace& place)
{
    return ReadStoreString(SettingsRoot, EventKeyPath(place.key) + QLatin1Char('\\') + UidsSubkey, place.time);
}

bool StoredEventWriter::write(const StoredEvent& event)
{
    if (!batch)
        batch.emplace();
    const QString icon = event.icon != 0 ? QString::number(event.icon) : QString();
    const QStringList subkeys = eventValueSubkeys();
    QStringList texts{event.location, icon, event.uid};
    for (bool reminder : event.reminders)
        texts << (reminder ? StoreKeys::Yes : QString());
    bool written = batch->write(catalogPath(event.key, QStringLiteral("Events")), event.time, event.description);
    // Empty values are not written: writing one would make its key.
    for (int i = 0; i < subkeys.size(); ++i) {
        if (!texts[i].isEmpty())
            written = written && batch->write(catalogPath(event.key, subkeys[i]), event.time, texts[i]);
    }
    if (event.icon != 0)
        written = written && batch->write(catalogKeyPath(event.key), CatalogCalIndex, icon);
    // A refusal sticks: later writes may succeed, but finish() and remove() on this writer still
    // return false.
    refused = refused || !written;
    return written;
}

bool StoredEventWriter::remove(const EventPlace& place)
{
    // The batch remembers keys, and this deletes some: it ends first.
    refused = refused || (batch && !batch->commit());
    // A later write() starts a fresh batch, which knows nothing of the keys deleted below.
    batch.reset();
    const QStringList subkeys = QStringList{QStringLiteral("Events")} + eventValueSubkeys();
    for (const QString& sub : subkeys) {
        StoreKey values;
        // An event need not have a value in each subkey, so one that does not open is skipped and
        // is no refusal.
        if (values.openKey(catalogPath(place.key, sub), false)) {
            refused = refused || !values.deleteValue(place.time);
            values.closeKey();
            DeleteKeyIfEmpty(catalogPath(place.key, sub));
        }
    }
    // Parents go after their children: Reminders can be empty only once the subkeys of its kinds
    // are gone, and the event's key only after that.
    DeleteKeyIfEmpty(catalogPath(place.key, QStringLiteral("Reminders")));
    DeleteKeyIfEmpty(catalogKeyPath(place.key));
    return !refused;
}

bool StoredEventWriter::finish()
{
    // Call this before committing the surrounding transaction, since the batch may still hold
    // writes until its own commit.
    refused = refused || (batch && !batch->commit());
    batch.reset();
    return !refused;
}

EventPlace PlaceOf(const QString& type, const QDateTime& moment)
{
    // With the weekday tag, any Monday at 9:30 gives the same key and time, so a weekly event has
    // one place whichever of its dates is passed.
    return {FormatDateTime(type, moment), FormatDateTime(QStringLiteral("t"), moment)};
}
