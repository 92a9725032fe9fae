#pragma once

#include "core/tasks/task_file.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// How a task list and its task collection are brought together, task by
// task, from what the last synchronisation left of each task. A list file
// holds no identities (other programs and hands edit it), so its tasks are
// first matched to the tasks last synchronised by what they hold.

// What the last synchronisation left of one task: its identity, its to-do
// on the server and the task as both sides held it then.
struct SyncedTask {
    QString uid;
    QString href;
    QString etag;
    Task task;
    QByteArray object; // the server's calendar object, which changes are patched into

    bool operator==(const SyncedTask&) const = default;
};

// A to-do the collection holds now.
struct ServerTodo {
    QString href;
    QString etag;
    QString uid;
    Task task;
    QByteArray object;
};

// For each task of the list, the index of the synchronised task it is, or
// -1 for a task new here. Each synchronised task is matched once, in these
// rounds, each taking the list's tasks in file order:
//   1. a task equal to it as last synchronised;
//   2. a task equal to it as the server holds it now (`serverNow`, by the
//      same index; none when the server no longer has it), as a run cut
//      short after writing the list leaves it;
//   3. a task with the same text (its date, priority or done mark changed);
//   4. a task whose date, priority and done mark are the same when it is
//      the only one left with them on both sides (its text changed).
QList<qsizetype> MatchTasks(const QList<Task>& local, const QList<Task>& synced,
                            const QList<std::optional<Task>>& serverNow);

// A task changed on both sides since it was last synchronised, field by
// field: a field changed on one side takes that side's value, one changed on
// both to the same value takes it, one changed on both to different values
// is a conflict.
struct TaskMerge {
    Task task;
    bool conflict = false;
};
TaskMerge MergeTask(const Task& synced, const Task& local, const Task& server);

// The text a conflict gives our version, kept beside the server's.
QString ConflictingCopyText(const QString& text);

// What a run does to a list and its collection.
struct TaskSyncPlan {
    struct Upload {
        enum class Kind { Create, Update, Delete } kind;
        QString uid;
        QString href;     // empty for a task new to the server: the session names it
        QString etag;     // If-Match for an update or delete
        Task from;        // the task as the server's object holds it (update)
        Task to;          // the task to send (create, update)
        QByteArray object; // the server's object to patch (update)
    };
    QList<Task> tasks;         // the list as it is to be written
    bool listChanged = false;  // tasks differs from the list as read
    QList<SyncedTask> settled; // both sides agree: kept as synchronised now
    QStringList forgotten;     // identities gone from both sides
    QList<Upload> uploads;
    int received = 0;  // tasks of the list changed by the server
    int conflicts = 0;
};

// `server` is every to-do the collection holds now; `newUid` names a task
// new to the server. Until an upload succeeds its task keeps the state it
// had, so that a run cut short sends it again and loses nothing.
TaskSyncPlan PlanTaskSync(const QList<Task>& local, const QList<SyncedTask>& synced, const QList<ServerTodo>& server,
                          const std::function<QString()>& newUid);
