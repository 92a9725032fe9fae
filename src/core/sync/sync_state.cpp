/*
 * Remembers what each event looked like when it last matched the server, and saves that state to
 * the store. An item is packed into one newline-separated text, which serves both in memory and in
 * the store, and is split into views only when looked at. ReadSyncState loads the texts for one
 * address. SyncStateWriter saves changes: the first put, remove or setToken opens a batch, after
 * clearing the state of any other calendar, and finish commits it. The two hash functions reduce
 * an event to a short text that is compared to detect changes.
 */
#include "core/sync/sync_state.h"

#include "core/calendar/event_record.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/store/store_write_batch.h"
#include "core/sync/sync_settings.h"

#include <QCryptographicHash>

namespace {

const QString ItemsKey = StoreKeys::Sync + QStringLiteral("\\Items");
// As the write batch takes them: from the root, without its backslash.
const QString SyncPath = StoreKeys::SettingsRoot.mid(1) + StoreKeys::Sync;
// The same key in the two forms its users need: ItemsKey is relative to the settings root, this
// one includes it.
const QString ItemsPath = StoreKeys::SettingsRoot.mid(1) + ItemsKey;
const QString AddressValue = QStringLiteral("Address");
const QString CollectionValue = QStringLiteral("Collection");
const QString ChangesValue = QStringLiteral("Changes"); // how the calendar tells its changes
const QString SyncCollectionChanges = QStringLiteral("sync-collection");
const QString EtagChanges = QStringLiteral("etags");
const QString TokenValue = QStringLiteral("Token");
// An item's fields in one value, one per line: none holds a line break.
const QChar Separator = QLatin1Char('\n');

} // namespace

QByteArray SyncedItems::textOf(const SyncedItem& item)
{
    // The order of the fields is the stored format, and viewOf reads them back by position.
    return QStringList{item.href, item.etag, QString::fromLatin1(item.hash), item.master}.join(Separator).toUtf8();
}

SyncedItems::View SyncedItems::viewOf(QByteArrayView text)
{
    // Searching bytes is enough, because in UTF-8 a newline byte is never part of another
    // character. Missing fields come out empty: in "h\ne", of 3 bytes, href is "h", etag is "e"
    // and the position moves to 4, past the end, so hash and master are empty.
    qsizetype at = 0;
    const auto next = [&] {
        if (at > text.size())
            return QByteArrayView();
        qsizetype end = text.indexOf(char(Separator.unicode()), at);
        if (end < 0)
            end = text.size();
        const QByteArrayView field = text.sliced(at, end - at);
        at = end + 1;
        return field;
    };
    View view;
    view.href = next();
    view.etag = next();
    view.hash = next();
    view.master = next();
    return view;
}

SyncedItem SyncedItems::View::item() const
{
    // Copies the fields, so the result outlives the container's text, unlike the view.
    return {QString::fromUtf8(href), QString::fromUtf8(etag), hash.toByteArray(), QString::fromUtf8(master)};
}

std::optional<SyncedItems::View> SyncedItems::view(const QString& uid) const
{
    // No value means an unknown identity, which differs from an item whose fields are empty;
    // value() does not tell the two apart.
    const auto text = texts.constFind(uid);
    return text == texts.cend() ? std::nullopt : std::optional(viewOf(*text));
}

std::optional<SyncedItem> SyncedItems::find(const QString& uid) const
{
    const std::optional<View> found = view(uid);
    return found ? std::optional(found->item()) : std::nullopt;
}

void SyncedItems::insert(const QString& uid, const SyncedItem& item)
{
    texts.insert(uid, textOf(item));
}

void SyncedItems::forEachView(const std::function<void(const QString&, const View&)>& visit) const
{
    // The visitor must not insert or remove items here, as that would invalidate the iterator and
    // the views it was handed.
    for (auto text = texts.cbegin(); text != texts.cend(); ++text)
        visit(text.key(), viewOf(*text));
}

void SyncedItems::forEach(const std::function<void(const QString&, const SyncedItem&)>& visit) const
{
    forEachView([&](const QString& uid, const View& item) { visit(uid, item.item()); });
}

QByteArray EventHash(const CalendarEvent& event)
{
    // Its record text holds every field, in one fixed form.
    return QCryptographicHash::hash(EventRecordText(event).toUtf8(), QCryptographicHash::Sha1)
        .toBase64(QByteArray::OmitTrailingEquals);
}

QByteArray LegacyEventHash(const EventPlace& place, const CalendarEvent& event)
{
    // These fields, their order and their endings must stay as they are, or hashes already kept
    // would no longer match and unchanged events would look changed.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto add = [&](const QString& text) {
        hash.addData(text.toUtf8());
        // The zero byte ends each field, so that "ab" then "c" hashes differently from "a" then
        // "bc". Its length is given because a C string would end at that byte.
        hash.addData(QByteArrayView("\0", 1));
    };
    add(place.key);
    add(place.time);
    add(event.description);
    add(event.location);
    add(event.uid);
    add(QString::number(event.icon));
    for (bool reminder : event.reminders.flags())
        add(reminder ? QStringLiteral("1") : QStringLiteral("0"));
    return hash.result().toBase64(QByteArray::OmitTrailingEquals);
}

SyncState ReadSyncState(const QString& address)
{
    SyncState state;
    state.address = address;
    // Kept before user names and passwords were refused in addresses: the
    // password leaves the store, the state stays the calendar's.
    for (const QString& name : {AddressValue, CollectionValue}) {
        // Both addresses are cleaned before the comparison below; otherwise a kept address with a
        // password would differ from the caller's clean one and the whole state would be taken for
        // another calendar's.
        const QString kept = ReadSetting(StoreKeys::Sync, name);
        if (const QString clean = WithoutUserInfo(kept); clean != kept)
            WriteSetting(StoreKeys::Sync, name, clean);
    }
    if (ReadSetting(StoreKeys::Sync, AddressValue) != address)
        return state;
    state.collection = ReadSetting(StoreKeys::Sync, CollectionValue);
    // Any other value, or none, means changes are found by comparing ETags.
    state.syncCollection = ReadSetting(StoreKeys::Sync, ChangesValue) == SyncCollectionChanges;
    state.token = ReadSetting(StoreKeys::Sync, TokenValue);
    // Row by row: the items are never held twice.
    if (const auto key = SettingsStore::instance().findKey(ItemsPath))
        SettingsStore::instance().forEachValue(*key, [&](const QString& uid, QByteArrayView text) {
            state.items.insertText(uid, text);
        });
    return state;
}

// Only a reference is held, so the state must outlive the writer, and start() sees its values as
// they are at the first write.
SyncStateWriter::SyncStateWriter(const SyncState& s) : state(s) {}

bool SyncStateWriter::start()
{
    // Runs its checks once per batch. After finish() has dropped the batch, the next write comes
    // through here again.
    if (batch)
        return true;
    // A state of another calendar goes as a whole before the first write.
    if (ReadSetting(StoreKeys::Sync, AddressValue) != state.address
        || ReadSetting(StoreKeys::Sync, CollectionValue) != state.collection) {
        StoreKey().deleteKey(StoreKeys::SettingsRoot.mid(1) + ItemsKey);
        // The token is emptied before the new address is stored, so a failure in between cannot
        // leave the new address beside the old calendar's token.
        if (!WriteSetting(StoreKeys::Sync, TokenValue, QString())
            || !WriteSetting(StoreKeys::Sync, AddressValue, state.address)
            || !WriteSetting(StoreKeys::Sync, CollectionValue, state.collection))
            return false;
    }
    const QString changes = state.syncCollection ? SyncCollectionChanges : EtagChanges;
    if (ReadSetting(StoreKeys::Sync, ChangesValue) != changes && !WriteSetting(StoreKeys::Sync, ChangesValue, changes))
        return false;
    batch.emplace();
    return true;
}

bool SyncStateWriter::put(const QString& uid, const SyncedItem& item)
{
    // Writes to the store only; the items in the state are the caller's to update.
    return start() && batch->write(ItemsPath, uid, QString::fromUtf8(SyncedItems::textOf(item)));
}

bool SyncStateWriter::remove(const QString& uid)
{
    // An empty text stands for removal.
    return start() && batch->write(ItemsPath, uid, QString());
}

bool SyncStateWriter::setToken(const QString& token)
{
    // The token goes into the same batch as the items, so it is not committed ahead of the changes
    // it accounts for.
    return start() && batch->write(SyncPath, TokenValue, token);
}

bool SyncStateWriter::finish()
{
    // Without a batch nothing was written since the last finish, and that counts as success.
    const bool written = !batch || batch->commit();
    batch.reset();
    return written;
}
