#include "core/alarms/last_run.h"

#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

namespace {
const QString IsoFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
}

QString LastRunText(const QDateTime& moment)
{
    return moment.toString(IsoFormat);
}

QDateTime ReadLastRun()
{
    return QDateTime::fromString(ReadSetting(StoreKeys::Preferences, LastRunName), IsoFormat);
}

bool WriteLastRun(const QDateTime& now)
{
    return WriteSetting(StoreKeys::Preferences, LastRunName, LastRunText(now));
}

std::optional<QString> LastRunDue(const QDateTime& now, const QDateTime& lastWritten)
{
    if (lastWritten.isValid()) {
        const qint64 since = lastWritten.secsTo(now);
        if (since >= 0 && since < LastRunIntervalSeconds)
            return std::nullopt;
    }
    return LastRunText(now);
}
