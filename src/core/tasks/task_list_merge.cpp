#include "core/tasks/task_list_merge.h"

namespace {

// Each of `from` not matched by one equal task of `taking`.
QList<Task> without(const QList<Task>& from, QList<Task> taking)
{
    QList<Task> left;
    for (const Task& task : from) {
        if (const qsizetype at = taking.indexOf(task); at >= 0)
            taking.remove(at);
        else
            left << task;
    }
    return left;
}

} // namespace

QList<Task> MergeListChanges(const QList<Task>& base, const QList<Task>& ours, const QList<Task>& theirs)
{
    QList<Task> merged = without(ours, without(base, theirs));
    merged << without(without(theirs, base), without(ours, base));
    return merged;
}
