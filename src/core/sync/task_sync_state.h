#pragma once

#include "core/sync/task_merge.h"

#include <QList>
#include <QString>
#include <QStringList>

// Which task lists are synchronised with which task collection, and what
// the last synchronisation left of each of their tasks. Kept in the store
// under "Sync\Task Lists", beside the calendar's state, and never in the
// list files, which keep their format for every program that reads them.
// A list is named by its place below the task root folder, without ".lst"
// ("Home/Shopping").

struct TaskListLink {
    QString list;
    QString collection; // the task collection's address
    QString name;       // the collection's name as the server gave it when linked; may be empty
    bool operator==(const TaskListLink&) const = default;
};

// The list's name from its file's path; empty for a file outside the task
// root folder or not ending in ".lst".
QString TaskListName(const QString& listPath);
// The file of the list.
QString TaskListFile(const QString& list);
// Every list file below the task root folder, by name, in tree order.
QStringList TaskListNames();

// Every synchronised list, by name.
QList<TaskListLink> ReadTaskListLinks();
// Links the list to the collection; an empty collection unlinks it. A list
// linked anew starts with no state, so its tasks and the collection's are
// compared by what they hold. The collection's name is kept to show it by.
// False when the store refused.
bool LinkTaskList(const QString& list, const QString& collection, const QString& name = {});

// The file or folder at oldPath became newPath (renamed or moved in the
// Task Lists window): the lists in it stay linked, with their state. False
// when the store refused; then nothing moved.
bool FollowTaskListMove(const QString& oldPath, const QString& newPath);

// What the last run left of the list's tasks; empty for a list not linked.
QList<SyncedTask> ReadSyncedTasks(const QString& list);
// Keeps the tasks (replacing those of the same identity) and forgets the
// others named, in one transaction. False when the store refused; then
// nothing of it is kept.
bool WriteSyncedTasks(const QString& list, const QList<SyncedTask>& tasks, const QStringList& forgotten = {});
