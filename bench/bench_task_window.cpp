#include "bench_data.h"

#include "core/store/preferences.h"
#include "core/tasks/open_task_list.h"
#include "core/tasks/task_file.h"
#include "core/tasks/task_folders.h"
#include "ui/tasks/task_list_view.h"
#include "ui/tasks/task_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

namespace {

constexpr int Folders = 200;
constexpr int ListsPerFolder = 10;

// Opening the Task Lists window on a tree of 200 folders and 2,000 lists:
// the scan, the tree, the last list restored and read.
void BM_OpenTaskWindow_2000Lists(benchmark::State& state)
{
    static BenchStore store(0);
    static const bool tree = [] {
        for (int f = 0; f < Folders; ++f) {
            const QString folder = TaskRootFolder() + QStringLiteral("/Area %1/Folder %2").arg(f / 20).arg(f);
            QDir().mkpath(folder);
            for (int l = 0; l < ListsPerFolder; ++l) {
                QFile list(folder + QStringLiteral("/List %1.lst").arg(l));
                if (list.open(QIODevice::WriteOnly))
                    list.write(NewTaskListBytes);
            }
        }
        return true;
    }();
    benchmark::DoNotOptimize(tree);
    for (auto _ : state) {
        auto* window = new Tfrm_Task;
        window->show();
        state.PauseTiming();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// A heading click on a list of 10,000 tasks with the last row selected: the
// sort, the view filled again and laid out.
void BM_SortTaskList_10000Tasks_LastSelected(benchmark::State& state)
{
    QTemporaryDir folder;
    QList<Task> tasks;
    for (int i = 0; i < 10000; ++i)
        tasks << Task{QStringLiteral("Task %1").arg((i * 7919) % 10000), QStringLiteral("12/%1/2026").arg(1 + i % 28),
                      QString::number(i % 5), i % 3 == 0};
    const QString path = folder.filePath(QStringLiteral("Sorted.lst"));
    WriteTaskList(path, tasks);
    OpenTaskList list;
    list.open(path);
    TaskListView view;
    view.showRows(list.rows());
    view.resize(400, 300);
    view.show();
    view.selectRow(list.rows().last().id);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        view.reorderRows(list.sortByHeading(TaskSortColumn::Task)); // each click turns the order round
        QCoreApplication::processEvents(); // the layout and paint that follow
    }
}

// A user data folder whose task root holds one list of `count` tasks of
// about 38 bytes a line (2.3 MB for 60,000), restored as the last list.
void useOneBigList(int count)
{
    static std::unique_ptr<BenchStore> store;
    static int tasksInStore = 0;
    if (tasksInStore != count) {
        store.reset(); // one store is the process's at a time
        store = std::make_unique<BenchStore>(0);
        tasksInStore = count;
        QDir().mkpath(TaskRootFolder());
        QList<Task> tasks;
        tasks.reserve(count);
        for (int i = 0; i < count; ++i)
            tasks << Task{QStringLiteral("Task %1 to do").arg((i * 104729) % count),
                          QStringLiteral("%1/%2/2026").arg(1 + i % 12).arg(1 + i % 28),
                          QStringLiteral("High"), i % 3 == 0};
        WriteTaskList(TaskRootFolder() + QStringLiteral("/Big.lst"), tasks);
        Prefs::setLastTaskList(1);
    }
}

Tfrm_Task* openWindowOnBigList()
{
    auto* window = new Tfrm_Task;
    window->show();
    QCoreApplication::processEvents();
    return window;
}

void closeWindow(Tfrm_Task* window)
{
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Heap in use, from the allocator's own count: unlike the resident size it
// falls again when memory is freed, so each iteration measures afresh.
double heapBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// Closing the window on an open list that was only looked at: nothing to
// write but the window's preferences. Real time beside CPU time shows any
// wait.
void BM_CloseTaskWindow(benchmark::State& state)
{
    useOneBigList(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Tfrm_Task* window = openWindowOnBigList();
        state.ResumeTiming();
        closeWindow(window);
    }
}

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The memory the open list costs: the heap the window holds with the list
// open, per task (the window's own few hundred kilobytes are a few bytes of
// it), also once a task changed, and how far opening it raised the process's
// peak resident size. Run it alone (--benchmark_filter=BM_TaskWindowMemory)
// for the peak to count.
void BM_TaskWindowMemory(benchmark::State& state)
{
    const int count = int(state.range(0));
    useOneBigList(count);
    const double peakBefore = peakResidentMiB();
    double held = 0;
    double heldChanged = 0;
    for (auto _ : state) {
        const double before = heapBytesInUse();
        Tfrm_Task* window = openWindowOnBigList();
        held = heapBytesInUse() - before;
        // A tick, as a click on a check box makes it: the list is changed.
        QAbstractItemModel* rows = window->findChild<TaskListView*>(QStringLiteral("ListView1"))->model();
        rows->setData(rows->index(0, TaskListView::TaskColumn), Qt::Checked, Qt::CheckStateRole);
        heldChanged = heapBytesInUse() - before;
        closeWindow(window);
    }
    state.counters["peak_growth_MiB"] = peakResidentMiB() - peakBefore;
    state.counters["heap_MiB"] = held / (1024 * 1024);
    state.counters["heap_bytes_per_task"] = held / count;
    state.counters["changed_heap_bytes_per_task"] = heldChanged / count;
}

} // namespace

BENCHMARK(BM_CloseTaskWindow)->Arg(600)->Arg(60000)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaskWindowMemory)->Arg(60000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortTaskList_10000Tasks_LastSelected)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTaskWindow_2000Lists)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
