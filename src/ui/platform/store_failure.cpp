/*
 * Words the message for a failed save, and shows it only when the store is not open, with its last
 * error as the reason.
 */
#include "ui/platform/store_failure.h"

#include "core/platform/dialogs.h"
#include "core/store/settings_store.h"

QString StoreFailureText(const QString& reason)
{
    return QStringLiteral("Chronella could not save your changes to its settings store (%1).").arg(reason);
}

void ReportFailedSave(SettingsStore& store)
{
    if (!store.isOpen())
        Dialogs::warn(StoreFailureText(store.lastError()));
}
