#include "core/alarms/time_server.h"

#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

QString TimeServer::host()
{
    const QString stored = ReadSetting(StoreKeys::Preferences, StoreKeys::TimeServer).trimmed();
    return stored.isEmpty() ? DefaultHost : stored;
}
