/*
 * Keeps the synchronisation settings in the store and decides which web addresses may be used with
 * them. Settings are read and written as three text values; reading also moves a user name out of
 * an address that still holds one and writes the result back. The remaining functions work on
 * addresses alone and share no state. MemberUrl relies on SameServer to keep hrefs inside a
 * collection, while ResourceUrl expects a collection address that ends in a slash, as
 * CollectionUrl returns it.
 */
#include "core/sync/sync_settings.h"

#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

#include <QRegularExpression>
#include <QUrl>
#include <QCoreApplication>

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
    // A missing, non-numeric or negative interval leaves the struct's default of 15 minutes; 0 is
    // accepted and means only when asked.
    const int minutes = ReadSetting(StoreKeys::Sync, IntervalValue).toInt(&ok);
    if (ok && minutes >= 0)
        settings.intervalMinutes = minutes;
    // An address kept before user names and passwords were refused in it:
    // its password leaves the store, and its user name serves when none is set.
    if (const QString clean = WithoutUserInfo(settings.url); clean != settings.url) {
        // The user name has to be taken before the address is replaced below, since the cleaned
        // address no longer holds it.
        if (settings.user.isEmpty())
            settings.user = QUrl(settings.url).userName();
        settings.url = clean;
        WriteSyncSettings(settings);
    }
    return settings;
}

bool WriteSyncSettings(const SyncSettings& settings)
{
    StoreTransaction transaction;
    // The chain stops at the first refused write, and the commit is then not reached.
    const bool written = WriteSetting(StoreKeys::Sync, UrlValue, settings.url.trimmed())
                      && WriteSetting(StoreKeys::Sync, UserValue, settings.user)
                      && WriteSetting(StoreKeys::Sync, IntervalValue, QString::number(settings.intervalMinutes));
    return written && transaction.commit();
}

QString ServerOf(const QString& url)
{
    return QUrl(url.trimmed())
        .adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString();
}

QString WithoutUserInfo(const QString& url)
{
    const QUrl address(url);
    // An address without user info comes back exactly as given, not reformatted by QUrl, so a
    // caller can compare the result with its input to learn whether anything was removed.
    return address.isValid() && !address.userInfo().isEmpty() ? address.adjusted(QUrl::RemoveUserInfo).toString() : url;
}

bool SameServer(const QUrl& one, const QUrl& other)
{
    const auto defaultPort = [](const QUrl& url) { return url.scheme().toLower() == QLatin1String("https") ? 443 : 80; };
    return one.scheme().compare(other.scheme(), Qt::CaseInsensitive) == 0
        && one.host().compare(other.host(), Qt::CaseInsensitive) == 0
        && one.port(defaultPort(one)) == other.port(defaultPort(other));
}

QUrl MemberUrl(const QUrl& collection, const QString& href)
{
    // The href may be a full address, an absolute path or a relative name. A relative name
    // replaces whatever follows the last slash of the collection's path, so a collection without a
    // closing slash would resolve it one level too high and the prefix test below would refuse it.
    const QUrl member = collection.resolved(QUrl(href.trimmed()));
    if (!member.isValid() || !SameServer(member, collection) || !member.userInfo().isEmpty())
        return {};
    // Compared decoded, so that an encoded "%2e%2e" cannot climb out either.
    QString base = collection.path(QUrl::FullyDecoded);
    // With the slash, "/dav/cal" does not take "/dav/cal2/a.ics" for a member.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString path = member.path(QUrl::FullyDecoded);
    if (!path.startsWith(base) || path.size() == base.size())
        return {};
    // Whole segments are compared, so a name like "a..b.ics" passes while a segment that is just
    // ".." does not.
    const QStringList segments = path.mid(base.size()).split(QLatin1Char('/'));
    if (segments.contains(QStringLiteral("..")) || segments.contains(QStringLiteral(".")))
        return {};
    return member;
}

QString InsecureAddressProblem(const QString& url)
{
    // Strict parsing reports malformed input instead of repairing it. The checks then run from
    // form to user info to scheme, and only plain http gets as far as the host test.
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty())
        return QCoreApplication::translate("SyncSettings", "%1 is not a server address such as https://example.org/dav/.")
            .arg(WithoutUserInfo(url.trimmed()));
    if (!address.userInfo().isEmpty())
        return QCoreApplication::translate("SyncSettings", "The address %1 holds a user name or password, which would be kept readable: remove "
                              "them from it and give the user name and password in their own boxes (chronella-cli: "
                              "--user NAME --password-file FILE).")
            .arg(address.adjusted(QUrl::RemoveUserInfo).toDisplayString());
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return {};
    if (scheme != QLatin1String("http"))
        return QCoreApplication::translate("SyncSettings", "%1 is not an http:// or https:// address.").arg(url.trimmed());
    // QUrl gives IPv6 hosts without brackets, compressed.
    static const QRegularExpression loopbackV4(QStringLiteral("^127(\\.\\d{1,3}){3}$"));
    const QString host = address.host().toLower();
    if (host == QLatin1String("localhost") || host == QLatin1String("::1") || loopbackV4.match(host).hasMatch())
        return {};
    return QCoreApplication::translate("SyncSettings", "Plain http:// to %1 would send your password and calendar readable by anyone on the "
                          "network between; use https://.")
        .arg(host);
}

QUrl CollectionUrl(const QString& collection)
{
    QUrl url(collection);
    // Without the slash, "a.ics" resolved against "/dav/cal" would give "/dav/a.ics", beside the
    // collection.
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

QUrl ResourceUrl(const QUrl& collection, const QString& uid)
{
    // Encoding the UID keeps it a single path segment: "a/b" becomes "a%2Fb.ics" and names no
    // sub-folder, and a colon cannot be read as the end of a scheme.
    return collection.resolved(QUrl::fromEncoded(QUrl::toPercentEncoding(uid) + ".ics"));
}
