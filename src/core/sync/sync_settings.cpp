/*
 * Reads and writes the sync settings as text values under one store key, and examines the server
 * address they hold. Reading falls back to the defaults, while writing commits only when each
 * value was taken. Neither judges the address; InsecureAddressProblem does that in a call of its
 * own.
 */
#include "core/sync/sync_settings.h"

#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

const QString UrlValue = QStringLiteral("URL");
const QString UserValue = QStringLiteral("User");
const QString IntervalValue = QStringLiteral("Interval");

} // namespace

SyncSettings ReadSyncSettings()
{
    SyncSettings settings;
    settings.url = ReadSetting(StoreKeys::Sync, UrlValue);
    settings.user = ReadSetting(StoreKeys::Sync, UserValue);
    bool ok = false;
    // A missing value, a text that is no number and a negative one all leave the default of 15
    // minutes; 0 is accepted.
    const int minutes = ReadSetting(StoreKeys::Sync, IntervalValue).toInt(&ok);
    if (ok && minutes >= 0)
        settings.intervalMinutes = minutes;
    return settings;
}

bool WriteSyncSettings(const SyncSettings& settings)
{
    StoreTransaction transaction;
    const bool written = WriteSetting(StoreKeys::Sync, UrlValue, settings.url.trimmed())
                      && WriteSetting(StoreKeys::Sync, UserValue, settings.user)
                      && WriteSetting(StoreKeys::Sync, IntervalValue, QString::number(settings.intervalMinutes));
    return written && transaction.commit();
}

QString ServerOf(const QString& url)
{
    // The user name in an address goes too, so it gives the same server with or without one; the
    // port stays.
    return QUrl(url.trimmed())
        .adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString();
}

QString InsecureAddressProblem(const QString& url)
{
    // Strict parsing refuses malformed text that QUrl would otherwise try to repair.
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty())
        return QStringLiteral("%1 is not a server address such as https://example.org/dav/.").arg(url.trimmed());
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return {};
    if (scheme != QLatin1String("http"))
        return QStringLiteral("%1 is not an http:// or https:// address.").arg(url.trimmed());
    // QUrl gives IPv6 hosts without brackets, compressed.
    static const QRegularExpression loopbackV4(QStringLiteral("^127(\\.\\d{1,3}){3}$"));
    const QString host = address.host().toLower();
    if (host == QLatin1String("localhost") || host == QLatin1String("::1") || loopbackV4.match(host).hasMatch())
        return {};
    return QStringLiteral("Plain http:// to %1 would send your password and calendar readable by anyone on the "
                          "network between; use https://.")
        .arg(host);
}
