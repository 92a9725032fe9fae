#pragma once

#include "core/tasks/task_file.h"

#include <QList>

// A list changed in memory (`ours`) while its file was written by someone
// else (`theirs`, a synchronisation or another program), both from `base`,
// the tasks last read or written. Tasks are compared whole, as many times as
// each occurs: ours stay in their order, without those they removed (unless
// we changed them), and what they added follows, unless we added it too.
// A task changed on both sides is kept in both versions.
QList<Task> MergeListChanges(const QList<Task>& base, const QList<Task>& ours, const QList<Task>& theirs);
