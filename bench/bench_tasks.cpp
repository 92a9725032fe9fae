/*
 * Times reading, sorting and writing a list of 10,000 tasks, and scanning a tree of task folders.
 * The four benchmarks share one data set, built on the first call to data() and removed with its
 * temporary folder at exit. Each calls data() before its loop, so the building stays out of the
 * measured time.
 */
#include "core/platform/format_settings.h"
#include "core/tasks/task_file.h"
#include "core/tasks/task_folders.h"
#include "core/tasks/task_sort.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Tasks = 10000;
constexpr int Folders = 200;
constexpr int ListsPerFolder = 10;

// A list of 10,000 tasks with varied texts, dates over three years and the
// built-in priorities, written once into a temporary folder.
struct TaskBenchData {
    QTemporaryDir dir;
    // The paths are built from dir, so dir must stay declared above them.
    QString listPath = dir.filePath(QStringLiteral("Big.lst"));
    QString treePath = dir.filePath(QStringLiteral("Task Folders"));
    QList<Task> tasks;

    TaskBenchData()
    {
        // The date texts below are written month/day/year, the US order.
        FormatSettings::setCurrent(FormatSettings::us());
        const QStringList priorities{"1", "2", "3", "4", "5", "High", "Low", "Top"};
        for (int i = 0; i < Tasks; ++i) {
            // The factor scatters the dates over 1,000 days: i = 1 gives day 919, which is
            // 7/9/2027.
            const QDate date = QDate(2025, 1, 1).addDays((i * 7919) % 1000);
            // 104729 shares no factor with 10,000, so each number comes once, out of order: 0,
            // 4729, 9458. The product fits an int up to i = 20,505, which limits Tasks.
            tasks << Task{QStringLiteral("Task %1 to do").arg((i * 104729) % Tasks),
                          QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year()),
                          priorities[i % priorities.size()], i % 3 == 0};
        }
        WriteTaskList(listPath, tasks);
        for (int f = 0; f < Folders; ++f) {
            // Twenty folders to an area: f = 45 gives "Area 2/Folder 45".
            const QString folder = treePath + QStringLiteral("/Area %1/Folder %2").arg(f / 20).arg(f);
            QDir().mkpath(folder);
            for (int l = 0; l < ListsPerFolder; ++l) {
                QFile list(folder + QStringLiteral("/List %1.lst").arg(l));
                if (list.open(QIODevice::WriteOnly))
                    list.write(NewTaskListBytes);
            }
        }
    }
};

TaskBenchData& data()
{
    static TaskBenchData instance;
    return instance;
}

void BM_ReadTaskList_10000(benchmark::State& state)
{
    TaskBenchData& d = data();
    for (auto _ : state) {
        TaskListRead tasks = ReadTaskList(d.listPath);
        benchmark::DoNotOptimize(tasks);
    }
}

void BM_SortTasks_10000(benchmark::State& state)
{
    TaskBenchData& d = data();
    const auto column = static_cast<TaskSortColumn>(state.range(0));
    for (auto _ : state) {
        // A new copy for each pass, or later passes would sort a list already in order. Copying
        // the elements counts in the time.
        QList<Task> tasks = d.tasks;
        SortTasks(tasks, column, true);
        benchmark::DoNotOptimize(tasks);
    }
}

void BM_WriteTaskList_10000(benchmark::State& state)
{
    TaskBenchData& d = data();
    // A name of its own, so that Big.lst stays as the read benchmark expects it.
    const QString path = d.dir.filePath(QStringLiteral("Written.lst"));
    for (auto _ : state)
        WriteTaskList(path, d.tasks);
}

// The tree of the Task Lists window: 200 folders, 2,000 lists.
void BM_ScanTaskFolder_2000Lists(benchmark::State& state)
{
    TaskBenchData& d = data();
    for (auto _ : state) {
        TaskNode top{TopNodeText, TaskNodeKind::Folder, {}};
        ScanTaskFolder(d.treePath, top);
        benchmark::DoNotOptimize(top);
    }
}

} // namespace

BENCHMARK(BM_ReadTaskList_10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortTasks_10000)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTaskList_10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanTaskFolder_2000Lists)->Unit(benchmark::kMillisecond);
