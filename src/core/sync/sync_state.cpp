#include "core/sync/sync_state.h"

#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/store/store_sql.h"
#include "core/store/store_write_batch.h"
#include "core/sync/sync_settings.h"

#include <QCryptographicHash>

namespace {

const QString ItemsKey = StoreKeys::Sync + QStringLiteral("\\Items");
// As the write batch takes them: from the root, without its backslash.
const QString SyncPath = StoreKeys::SettingsRoot.mid(1) + StoreKeys::Sync;
const QString ItemsPath = StoreKeys::SettingsRoot.mid(1) + ItemsKey;
const QString AddressValue = QStringLiteral("Address");
const QString CollectionValue = QStringLiteral("Collection");
const QString ChangesValue = QStringLiteral("Changes"); // how the calendar tells its changes
const QString SyncCollectionChanges = QStringLiteral("sync-collection");
const QString EtagChanges = QStringLiteral("etags");
const QString TokenValue = QStringLiteral("Token");
// An item's fields in one value, one per line: none holds a line break.
const QChar Separator = QLatin1Char('\n');

QString itemText(const SyncedItem& item)
{
    return QStringList{item.href, item.etag, QString::fromLatin1(item.hash), item.master}.join(Separator);
}

SyncedItem itemOf(const QString& text)
{
    const QStringList fields = text.split(Separator);
    SyncedItem item;
    item.href = fields.value(0);
    item.etag = fields.value(1);
    item.hash = fields.value(2).toLatin1();
    item.master = fields.value(3);
    return item;
}

} // namespace

QByteArray EventHash(const StoredEvent& event)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto add = [&](const QString& text) {
        hash.addData(text.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
    };
    add(event.key);
    add(event.time);
    add(event.description);
    add(event.location);
    add(event.uid);
    add(QString::number(event.icon));
    for (bool reminder : event.reminders)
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
        const QString kept = ReadSetting(StoreKeys::Sync, name);
        if (const QString clean = WithoutUserInfo(kept); clean != kept)
            WriteSetting(StoreKeys::Sync, name, clean);
    }
    if (ReadSetting(StoreKeys::Sync, AddressValue) != address)
        return state;
    state.collection = ReadSetting(StoreKeys::Sync, CollectionValue);
    state.syncCollection = ReadSetting(StoreKeys::Sync, ChangesValue) == SyncCollectionChanges;
    state.token = ReadSetting(StoreKeys::Sync, TokenValue);
    const auto below = SettingsStore::instance().valuesBelow(SyncPath);
    const auto items = below.constFind(StoreSql::foldedPath({ItemsPath}));
    if (items != below.cend()) {
        state.items.reserve(items->size());
        for (const auto& [uid, text] : *items)
            state.items.insert(uid, itemOf(text));
    }
    return state;
}

SyncStateWriter::SyncStateWriter(const SyncState& s) : state(s) {}

bool SyncStateWriter::start()
{
    if (batch)
        return true;
    // A state of another calendar goes as a whole before the first write.
    if (ReadSetting(StoreKeys::Sync, AddressValue) != state.address
        || ReadSetting(StoreKeys::Sync, CollectionValue) != state.collection) {
        StoreKey().deleteKey(StoreKeys::SettingsRoot.mid(1) + ItemsKey);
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
    return start() && batch->write(ItemsPath, uid, itemText(item));
}

bool SyncStateWriter::remove(const QString& uid)
{
    return start() && batch->write(ItemsPath, uid, QString());
}

bool SyncStateWriter::setToken(const QString& token)
{
    return start() && batch->write(SyncPath, TokenValue, token);
}

bool SyncStateWriter::finish()
{
    const bool written = !batch || batch->commit();
    batch.reset();
    return written;
}
