#pragma once

#include <QString>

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
// http:// is refused except on this machine, where nothing crosses a network.
QString InsecureAddressProblem(const QString& url);
