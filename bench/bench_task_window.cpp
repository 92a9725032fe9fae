#include "bench_data.h"

#include "core/tasks/task_file.h"
#include "core/tasks/task_folders.h"
#include "ui/tasks/task_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>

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

} // namespace

BENCHMARK(BM_OpenTaskWindow_2000Lists)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
