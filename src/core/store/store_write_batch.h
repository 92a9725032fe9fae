#pragma once

#include "core/store/settings_store.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// Writes many values as one transaction, each at the cost of about one
// statement: the keys it finds or creates are remembered by path while its
// transaction holds the write lock, so no other writer can take them away.
// Nothing else may delete keys in the batch's transaction while it lives.
class StoreWriteBatch {
public:
    explicit StoreWriteBatch(SettingsStore& store = SettingsStore::instance());
    StoreWriteBatch(const StoreWriteBatch&) = delete;
    StoreWriteBatch& operator=(const StoreWriteBatch&) = delete;

    // As SettingsStore::write, as a step of the batch: after a refused step
    // the rest are refused too, and commit() rolls back.
    bool write(const QString& keyPath, const QString& name, const QString& text);
    // Without it every write of the batch is rolled back.
    bool commit();

private:
    std::optional<SettingsStore::KeyId> key(const QString& keyPath);
    std::optional<SettingsStore::FoundKey> normalisedKey(QStringView path, QByteArray folded);

    SettingsStore& store;
    StoreTransaction transaction;
    QHash<QByteArray, SettingsStore::FoundKey> keys; // by folded path
    QString lastPath; // values come key by key: most writes name the last key again
    std::optional<SettingsStore::KeyId> lastKey;
};
