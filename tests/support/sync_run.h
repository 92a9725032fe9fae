#pragma once

#include "core/sync/sync_control.h"
#include "sync/sync_session.h"

#include <QSignalSpy>
#include <QString>

// One synchronisation run to its end: what it finished with (None for a
// success) and its result line.
struct SyncRun {
    SyncFailure failure = SyncFailure::None;
    QString line;
};

// Starts the session (of events or of task lists) and waits for its end, a
// minute at most.
template <typename Session>
SyncRun RunSyncSession(Session& session)
{
    QSignalSpy finished(&session, &Session::finished);
    session.start();
    if (finished.isEmpty() && !finished.wait(60000))
        return {SyncFailure::Unreachable, "no answer in time"};
    return {finished.first().at(0).value<SyncFailure>(), finished.first().at(1).toString()};
}
