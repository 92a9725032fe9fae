#include "bench_data.h"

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

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK(BM_SortTaskList_10000Tasks_LastSelected)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTaskWindow_2000Lists)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
