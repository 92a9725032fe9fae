#pragma once

#include "core/tasks/task_file.h"

#include <QList>

// The orders of the task list's three columns.
enum class TaskSortColumn { Task = 0, Date = 1, Priority = 2 };

// Orders the tasks, keeping equal ones in their current order:
// - Task and Priority: by the texts' UTF-8 bytes as unsigned characters (the
//   C string order), smaller first;
// - Date: by the date texts read in the short date format, later first; a text
//   that is no date comes after every date in either direction, unreadable
//   ones keeping their order among themselves.
// `reverse` inverts the order (of the dates only, for the Date column).
void SortTasks(QList<Task>& tasks, TaskSortColumn column, bool reverse);

// The same order as positions: the first element is the index of the task
// that comes first. For callers that keep their rows elsewhere.
QList<qsizetype> TaskSortOrder(const QList<Task>& tasks, TaskSortColumn column, bool reverse);

// The same order for two tasks: negative when `a` comes first, 0 when equal,
// positive when `b` comes first. Reads the dates each time: for one pair.
int CompareTasks(const Task& a, const Task& b, TaskSortColumn column, bool reverse);
