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
        lastKey = normalisedKey(SettingsStore::normalisedPath(keyPath));
    }
    return lastKey;
}

// The key of a path without empty names, its parent first.
std::optional<SettingsStore::KeyId> StoreWriteBatch::normalisedKey(QStringView path)
{
    const QByteArray folded = StoreSql::foldedPath({path});
    if (folded.isEmpty())
        return SettingsStore::RootKey;
    if (const auto known = keys.constFind(folded); known != keys.constEnd())
        return *known;
    const qsizetype cut = path.lastIndexOf(QLatin1Char('\\'));
    const auto parent = cut < 0 ? SettingsStore::RootKey : normalisedKey(path.left(cut));
    if (!parent)
        return std::nullopt;
    const auto id = store.keyBelow(*parent, path.mid(cut + 1), folded);
    if (id)
        keys.insert(folded, *id);
    return id;
}
