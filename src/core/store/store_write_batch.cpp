#include "core/store/store_write_batch.h"
#include "core/store/store_sql.h"

StoreWriteBatch::StoreWriteBatch(SettingsStore& s) : store(s), transaction(s) {}

bool StoreWriteBatch::write(const QString& keyPath, const QString& name, const QString& text)
{
    const auto id = key(keyPath);
    if (!id)
        return false;
    return text.isEmpty() ? store.deleteValue(*id, name) : store.writeValue(*id, name, text);
}

bool StoreWriteBatch::commit()
{
    return transaction.commit();
}

std::optional<SettingsStore::KeyId> StoreWriteBatch::key(const QString& keyPath)
{
    if (!lastKey || keyPath != lastPath) {
        lastPath = keyPath;
        const QString path = SettingsStore::normalisedPath(keyPath);
        const auto found = normalisedKey(path, StoreSql::foldedPath({path}));
        lastKey = found ? std::optional(found->id) : std::nullopt;
    }
    return lastKey;
}

// The key of a path without empty names, given with its folded form; its
// parent first.
std::optional<SettingsStore::FoundKey> StoreWriteBatch::normalisedKey(QStringView path, QByteArray folded)
{
    const SettingsStore::FoundKey root{SettingsStore::RootKey, false};
    if (folded.isEmpty())
        return root;
    if (const auto known = keys.constFind(folded); known != keys.constEnd())
        return *known;
    const qsizetype cut = path.lastIndexOf(QLatin1Char('\\'));
    // The parent's folded path ends where that of the last name begins.
    const auto parent = cut < 0 ? root : normalisedKey(path.left(cut), folded.left(folded.lastIndexOf('\\')));
    if (!parent)
        return std::nullopt;
    // A key this batch made has no subkeys but those it made since, all known.
    const auto key = store.keyBelow(parent->id, path.mid(cut + 1), folded, parent->made);
    if (key)
        keys.insert(std::move(folded), *key);
    return key;
}
