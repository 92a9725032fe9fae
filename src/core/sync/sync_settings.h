#pragma once

#include <QString>
#include <QUrl>

// Where and how often the calendar is synchronised, kept under "Sync" in the
// store. The password is never kept here.
struct SyncSettings {
    QString url;  // a calendar collection, or a server to find calendars on
    QString user;
    int intervalMinutes = 15; // 0: only when asked

    bool configured() const { return !url.trimmed().isEmpty(); }
    bool operator==(const SyncSettings&) const = default;
};

SyncSettings ReadSyncSettings();
bool WriteSyncSettings(const SyncSettings& settings);

// The server of an address (scheme, host and port): one password serves
// every calendar on it.
QString ServerOf(const QString& url);

// Why an address may not be used for a calendar server, or empty: plain
// http:// is refused except on this machine, where nothing crosses a network;
// a user name or password in the address is refused, since the address is
// kept and shown in plain text (the password belongs in the keyring).
// Every address a synchronisation asks is checked, not only the one typed.
QString InsecureAddressProblem(const QString& url);

// The address without its user name and password.
QString WithoutUserInfo(const QString& url);

// True when both addresses are on one server: scheme, host and port.
bool SameServer(const QUrl& one, const QUrl& other);

// The address of a member of the collection that an href of the server's
// names, resolved; empty when the href leads outside the collection (to
// another server, above it, or to the collection itself).
QUrl MemberUrl(const QUrl& collection, const QString& href);

// A collection's address ending in "/", so that its members resolve inside it.
QUrl CollectionUrl(const QString& collection);

// Where a new object of that UID is put in the collection: "<uid>.ics".
QUrl ResourceUrl(const QUrl& collection, const QString& uid);
