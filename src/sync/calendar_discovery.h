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
    QList<DiscoveredCalendar> calendars; // only those that hold what was asked for
    QUrl home; // where they were found: the calendar home, when the address led to one
    SyncFailure failure = SyncFailure::None;
    QString problem;
};

// Events: an address that is a calendar is the one calendar found. Tasks:
// the collections for to-dos of the address's calendar home (that of the
// calendar it names, too), none found being no failure.
enum class DiscoveryAim { Events, Tasks };

void DiscoverCalendars(CalDavConnection& connection, const QUrl& address,
                       const std::function<void(const Discovery&)>& done, DiscoveryAim aim = DiscoveryAim::Events);
