#pragma once

#include "core/sync/server_changes.h"
#include "core/sync/sync_control.h"
#include "core/sync/task_merge.h"
#include "core/sync/task_sync_state.h"
#include "sync/caldav_connection.h"

#include <QObject>

// One synchronisation of every linked task list with its task collection,
// list after list, on the event loop:
// 1. the list file read, and the collection's to-dos listed (PROPFIND
//    Depth 1 of every ETag); those new or changed since the last run
//    fetched by calendar-multiget; those it leaves out are deleted there,
//    unless the server cut the listing short (507);
// 2. the two compared task by task (PlanTaskSync); the list file written
//    first, then what both sides now agree on kept in the store, so that a
//    run cut short anywhere finds the same tasks again next time and
//    neither duplicates nor loses one;
// 3. what changed here sent: PUT If-None-Match: * (new), the server's own
//    object patched with If-Match (changed), DELETE with If-Match; each kept
//    as synchronised once the server took it. A 412 (the to-do changed
//    there meanwhile) starts the list over, three times at most.
// A list changed on disk while its run went on is left for the next run.
class TaskSyncSession : public QObject {
    Q_OBJECT
public:
    TaskSyncSession(const SyncSettings& settings, const QString& password, QObject* parent = nullptr,
                    const DavLimits& limits = {});
    ~TaskSyncSession() override;

    void start();
    const SyncCounts& counts() const { return tally; }

signals:
    // The result line ("Task lists synchronised: ..."), or why it failed.
    void finished(SyncFailure failure, const QString& result);

private:
    void nextList();
    void startList();
    void listed(const DavReply& reply);
    void fetchNext();
    void compare();
    void sendNext();
    void sent(const TaskSyncPlan::Upload& upload, const QUrl& url, const QByteArray& body, const DavReply& reply);
    void listDone();
    void skipList(const QString& problem);
    void failWith(const DavReply& reply);
    QUrl collectionUrl() const;
    void fail(SyncFailure failure, const QString& problem);
    void succeed();

    SyncSettings settings;
    CalDavConnection connection;
    QList<TaskListLink> links;
    qsizetype nextLink = 0;
    TaskListLink link;
    int round = 0;
    bool again = false;
    bool done = false;

    QList<Task> local;
    QList<SyncedTask> synced;
    QList<ServerTodo> server;
    QStringList toFetch;
    TaskSyncPlan plan;
    qsizetype nextUpload = 0;

    SyncCounts tally;
    QStringList problems; // lists left for the next run, and why
    QStringList notes;    // what else the result line tells
};
