#pragma once

#include "core/sync/sync_control.h"
#include "sync/sync_session.h"

#include <QSignalSpy>
#include <QString>
#include <QTest>

#include <ctime>

// For the whole test program: the process in a zone (TZ), and the failure
// a signal spy reads known.
inline void StartSyncTests(const char* zone)
{
    qputenv("TZ", zone);
    tzset();
    qRegisterMetaType<SyncFailure>();
}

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

// The run succeeded, and its result line ends with the counts expected.
inline void VerifySyncedWith(const SyncRun& outcome, const QString& expectedCounts)
{
    QVERIFY2(outcome.failure == SyncFailure::None, qPrintable(outcome.line));
    QVERIFY2(outcome.line.endsWith(expectedCounts), qPrintable(outcome.line));
}
