#pragma once

#include "sync/caldav_connection.h"

#include <QList>
#include <QUrl>

#include <functional>

// Finds the calendars at an address: the address itself when it is a
// calendar; else through the user's principal and calendar home (RFC 4791),
// asked of the address and then of its /.well-known/caldav (RFC 6764).
struct DiscoveredCalendar {
    QUrl url;
    QString name;
    bool syncCollection = false; // offers REPORT sync-collection
};

struct Discovery {
    QList<DiscoveredCalendar> calendars; // only those that hold events
    SyncFailure failure = SyncFailure::None;
    QString problem;
};

void DiscoverCalendars(CalDavConnection& connection, const QUrl& address,
                       const std::function<void(const Discovery&)>& done);
