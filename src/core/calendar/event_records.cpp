/*
 * Keeps each event as one text value under a key that its repeat and dates decide: a date key,
 * "Repeating" or "Long". Reads walk the values of a key, turn each text into an event and hand it
 * to the caller's visitor together with its place, which later reads, writes and removals take
 * back. Repeating and long events are asked for with any span of dates, so they are held in a
 * cache that is checked against the state of the store. Writing and removing both raise a counter
 * that this check includes, and a write that moves an event removes the old record before it picks
 * a new name.
 */
#include "core/calendar/event_records.h"

#include "core/calendar/event_record.h"
#include "core/calendar/event_store.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

namespace {

const QString Repeating = QStringLiteral("Repeating");
const QString Long = QStringLiteral("Long");
const QString RecordsPrefix = RecordsSubkey + u'\\';

QString recordsPath(const QString& sub = {})
{
    const QString records = StoreKeys::SettingsRoot + EventKeyPath(RecordsSubkey);
    return sub.isEmpty() ? records : records + u'\\' + sub;
}

// The key path below the settings root of a place's key ("Records\...").
QString placePath(const EventPlace& place)
{
    return StoreKeys::SettingsRoot + EventKeyPath(place.key);
}

// The key below "Records" an event goes to.
QString recordKeyOf(const CalendarEvent& event)
{
    // Repeating is asked first, so a weekly event of one hour goes here and not under its first
    // date.
    if (event.repeat.repeats())
        return Repeating;
    // An event from 2024-05-03 to 2024-05-04 is filed as long, since a lookup by date would miss
    // it on its second day.
    if (!event.start.isValid() || event.lastDate() != event.start.date())
        return Long;
    // Qt gives an empty ISO text for years outside 0 to 9999; such an event goes to "Long" instead
    // of a key without a name.
    const QString date = event.start.date().toString(Qt::ISODate);
    return date.isEmpty() ? Long : date;
}

// A name from the identity (FNV-1a of its UTF-8, in base 36), the same on
// every machine and in every run.
QString nameOf(const QString& uid)
{
    quint32 hash = 2166136261u;
    for (const char byte : uid.toUtf8()) {
        // The cast keeps bytes above 0x7F from being sign-extended where char is signed, which
        // would give other names there. The product wraps at 32 bits, so a name has at most seven
        // base-36 digits, and two identities can share one.
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return QString::number(hash, 36);
}

// Null for a damaged text: lookups by date and the cache pass over it, while forEachRecordPassing
// counts it.
BookEventPtr readRecord(const QString& key, const QString& name, QByteArrayView text)
{
    std::optional<CalendarEvent> event = ReadEventRecord(QString::fromUtf8(text));
    if (!event)
        return nullptr;
    return std::make_shared<const BookEvent>(BookEvent{std::move(*event), {RecordsPrefix + key, name}, true});
}

// Visits each value of a key below "Records".
void forEachValueOf(const QString& key, const std::function<void(const QString&, QByteArrayView)>& visit)
{
    SettingsStore& store = SettingsStore::instance();
    if (const std::optional<SettingsStore::KeyId> id = store.findKey(recordsPath(key)))
        store.forEachValue(*id, visit);
}

// Counts this process's record writes: inside a transaction the store's
// count of changes stays as it was until the commit.
quint64 recordWrites = 0;

// The repeating and long records, read once for each state of the store.
const QList<BookEventPtr>& spanningRecords()
{
    struct Cache {
        const SettingsStore* store = nullptr;
        QString file;
        quint64 changes = 0;
        quint64 writes = 0;
        QList<BookEventPtr> events;
    };
    static Cache cache;
    SettingsStore& store = SettingsStore::instance();
    // All four must match: another store or file may show the same count of changes, and
    // recordWrites tells of writes in a transaction still open. The returned list lives in the
    // cache and is replaced when a later call finds it stale.
    if (cache.store == &store && cache.file == store.filePath() && cache.changes == store.changeCount()
        && cache.writes == recordWrites)
        return cache.events;
    QList<BookEventPtr> events;
    for (const QString& key : {Repeating, Long}) {
        forEachValueOf(key, [&](const QString& name, QByteArrayView text) {
            if (BookEventPtr event = readRecord(key, name, text))
                events.append(std::move(event));
        });
    }
    // The failure is not cleared here, so one left by the caller's earlier reads also empties the
    // list.
    if (!store.readFailure().isEmpty())
        return cache.events = {}; // tried again on the next read
    cache = {&store, store.filePath(), store.changeCount(), recordWrites, std::move(events)};
    return cache.events;
}

bool forEachRecordPassing(const std::function<bool(QByteArrayView utf8)>& mayHold,
                          const std::function<void(const BookEvent&)>& visit, int* damaged)
{
    SettingsStore& store = SettingsStore::instance();
    const StoreReadScope oneView(store);
    store.clearReadFailure();
    int unread = 0;
    StoreKey records;
    if (records.openKey(recordsPath(), false)) {
        for (const QString& key : records.subkeyNames()) {
            forEachValueOf(key, [&](const QString& name, QByteArrayView text) {
                // Records turned away here are never parsed, so they do not count as damaged
                // either.
                if (mayHold && !mayHold(text))
                    return;
                if (const BookEventPtr event = readRecord(key, name, text))
                    visit(*event);
                else
                    ++unread;
            });
        }
    }
    if (damaged)
        *damaged = unread;
    return store.readFailure().isEmpty();
}

} // namespace

bool IsRecordKeyPath(const QString& key)
{
    return key.startsWith(RecordsPrefix, Qt::CaseInsensitive);
}

bool ForEachRecordBetween(const QDate& from, const QDate& to, const std::function<void(const BookEventPtr&)>& visit)
{
    SettingsStore& store = SettingsStore::instance();
    const StoreReadScope oneView(store);
    store.clearReadFailure();
    // A start in its own zone lies at most two dates from the local one
    // (offsets run from -12 to +14 hours).
    for (QDate date = from.addDays(-2); date <= to.addDays(2); date = date.addDays(1)) {
        // For the single date 2024-05-10 this reads five keys, 2024-05-08 to 2024-05-12. Visitors
        // may therefore get events outside the span and have to check the dates themselves.
        const QString key = date.toString(Qt::ISODate);
        forEachValueOf(key, [&](const QString& name, QByteArrayView text) {
            if (const BookEventPtr event = readRecord(key, name, text))
                visit(event);
        });
    }
    for (const BookEventPtr& event : spanningRecords())
        visit(event);
    return store.readFailure().isEmpty();
}

bool ForEachEventRecord(const std::function<void(const BookEvent&)>& visit, int* damaged)
{
    return forEachRecordPassing(nullptr, visit, damaged);
}

bool ForEachEventRecordPassing(const std::function<bool(QByteArrayView utf8)>& mayHold,
                               const std::function<void(const BookEvent&)>& visit)
{
    return forEachRecordPassing(mayHold, visit, nullptr);
}

void ForEachRecordUid(const std::function<void(const QString& uid, const EventPlace& place)>& visit)
{
    const StoreReadScope oneView;
    StoreKey records;
    if (!records.openKey(recordsPath(), false))
        return;
    for (const QString& key : records.subkeyNames()) {
        // The place carries the "Records\" prefix, as EventRecordAt and WriteEventRecord expect of
        // a record's key.
        const QString placeKey = RecordsPrefix + key;
        forEachValueOf(key, [&](const QString& name, QByteArrayView text) {
            const QString uid = EventRecordUid(text);
            if (!uid.isEmpty())
                visit(uid, {placeKey, name});
        });
    }
}

std::optional<BookEvent> EventRecordAt(const EventPlace& place)
{
    const std::optional<QString> text = SettingsStore::instance().read(placePath(place), place.time);
    if (!text || !IsRecordKeyPath(place.key))
        return std::nullopt;
    const std::optional<CalendarEvent> event = ReadEventRecord(*text);
    if (!event)
        return std::nullopt;
    return BookEvent{*event, place, true};
}

std::optional<EventPlace> WriteEventRecord(const CalendarEvent& event, const std::optional<EventPlace>& replacing)
{
    SettingsStore& store = SettingsStore::instance();
    ++recordWrites;
    EventPlace place{RecordsPrefix + recordKeyOf(event), {}};
    const bool inPlace = replacing && IsRecordKeyPath(replacing->key)
                      && replacing->key.compare(place.key, Qt::CaseInsensitive) == 0;
    if (inPlace) {
        // The value is overwritten under its old name, even if the event's identity has changed
        // since.
        place.time = replacing->time;
    } else {
        // The old record goes before the new one is written. When a later step is refused, it is
        // up to the caller to drop the transaction, or the event is lost.
        if (replacing && !RemoveEventRecord(*replacing))
            return std::nullopt;
        const QString name = nameOf(event.uid);
        place.time = name;
        // Tries "abc", "abc-1", "abc-2" and so on until a name is free. Taken names are passed
        // over whatever identity they hold, so a caller that means to replace an event must pass
        // its place.
        for (int another = 1; store.read(placePath(place), place.time).has_value(); ++another)
            place.time = name + u'-' + QString::number(another, 36);
    }
    if (!store.write(placePath(place), place.time, EventRecordText(event)))
        return std::nullopt;
    return place;
}

bool RemoveEventRecord(const EventPlace& place)
{
    SettingsStore& store = SettingsStore::instance();
    ++recordWrites;
    if (!store.write(placePath(place), place.time, QString()))
        return false;
    // Inner key first: "Records" can become empty only after the key below it has gone.
    DeleteKeyIfEmpty(placePath(place));
    DeleteKeyIfEmpty(recordsPath());
    return true;
}
