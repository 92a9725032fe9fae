/*
 * Keeps the chosen list row in the store as text and checks it against the list's size when
 * reading.
 */
#include "core/alarms/last_zone.h"

#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

std::optional<int> ReadLastZone(int rowCount)
{
    QString stored = ReadSetting(StoreKeys::Preferences, StoreKeys::LastZone);
    if (stored.isEmpty())
        stored = QStringLiteral("0");
    bool ok = false;
    const int row = stored.toInt(&ok);
    // With a rowCount of 0 even the default row 0 is refused.
    if (!ok || row < 0 || row >= rowCount)
        return std::nullopt;
    return row;
}

void WriteLastZone(int row)
{
    WriteSetting(StoreKeys::Preferences, StoreKeys::LastZone, QString::number(row));
}
