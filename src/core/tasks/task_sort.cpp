#include "core/tasks/task_sort.h"

#include "core/platform/date_format.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// What one task is compared by, worked out once per task.
struct SortKey {
    QByteArray bytes; // Task and Priority columns
    QDate date;       // Date column; invalid when the text is no date
};

QDate readDate(const QString& text)
{
    return TryParseShortDate(text).value_or(QDate());
}

SortKey keyOf(const Task& task, TaskSortColumn column)
{
    switch (column) {
    case TaskSortColumn::Task:
        return {task.text.toUtf8(), {}};
    case TaskSortColumn::Priority:
        return {task.priority.toUtf8(), {}};
    case TaskSortColumn::Date:
        break;
    }
    return {{}, readDate(task.date)};
}

int compareKeys(const SortKey& a, const SortKey& b, TaskSortColumn column, bool reverse)
{
    int order = 0;
    if (column == TaskSortColumn::Date) {
        if (!a.date.isValid() || !b.date.isValid())
            return int(!a.date.isValid()) - int(!b.date.isValid()); // no date last, either way
        order = a.date > b.date ? -1 : (a.date < b.date ? 1 : 0);
    } else {
        // QByteArray compares as unsigned bytes, like strcmp.
        order = a.bytes < b.bytes ? -1 : (b.bytes < a.bytes ? 1 : 0);
    }
    return reverse ? -order : order;
}

} // namespace

int CompareTasks(const Task& a, const Task& b, TaskSortColumn column, bool reverse)
{
    return compareKeys(keyOf(a, column), keyOf(b, column), column, reverse);
}

QList<qsizetype> TaskSortOrder(const QList<Task>& tasks, TaskSortColumn column, bool reverse)
{
    // Reading a date is the costly part, and a list holds the same dates many times.
    QHash<QString, QDate> dates;
    std::vector<SortKey> keys;
    keys.reserve(tasks.size());
    for (const Task& task : tasks) {
        if (column != TaskSortColumn::Date) {
            keys.push_back(keyOf(task, column));
            continue;
        }
        auto known = dates.constFind(task.date);
        if (known == dates.constEnd())
            known = dates.insert(task.date, readDate(task.date));
        keys.push_back({{}, *known});
    }
    QList<qsizetype> order(tasks.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return compareKeys(keys[a], keys[b], column, reverse) < 0;
    });
    return order;
}

void SortTasks(QList<Task>& tasks, TaskSortColumn column, bool reverse)
{
    const QList<qsizetype> order = TaskSortOrder(tasks, column, reverse);
    QList<Task> sorted;
    sorted.reserve(tasks.size());
    for (const qsizetype index : order)
        sorted << std::move(tasks[index]);
    tasks = std::move(sorted);
}
