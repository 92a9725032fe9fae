/*
 * Wraps the process's one store, opened on first use, in free functions; the settings shorthands
 * add the settings root and pass on to the general pair.
 */
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"

#include "core/store/store_keys.h"

QString ReadStoreString(const QString& root, const QString& subpath, const QString& name)
{
    // A failed read also gives empty text; only the store's readFailure() tells.
    return SettingsStore::instance().read(root, subpath, name).value_or(QString());
}

bool WriteStoreString(const QString& root, const QString& subpath, const QString& name,
                      const QString& text)
{
    // Joined as is, so root must end with the backslash.
    return SettingsStore::instance().write(root + subpath, name, text);
}

void DeleteKeyIfEmpty(const QString& fullPath)
{
    StoreKey key;
    // Opening with false keeps a missing key from being created here.
    if (!key.openKey(fullPath, false) || key.hasValues() || key.hasSubkeys())
        return;
    key.closeKey();
    key.deleteKey(fullPath);
}

QString ReadSetting(const QString& subpath, const QString& name)
{
    return ReadStoreString(StoreKeys::SettingsRoot, subpath, name);
}

bool WriteSetting(const QString& subpath, const QString& name, const QString& text)
{
    return WriteStoreString(StoreKeys::SettingsRoot, subpath, name, text);
}
