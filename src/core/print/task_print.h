#pragma once

#include "core/print/print_canvas.h"
#include "core/tasks/task_file.h"

#include <QDate>
#include <QList>

// Prints a task list as a checklist: the title (the list's name and the
// date), the headings, and a box, the wrapped text, the date and the
// priority of each task in the order given.
void PrintTaskList(PrintCanvas& canvas, const QString& listName, const QList<Task>& tasks, const QDate& today);
