// Drops on the task tree: tasks from the list onto a list node, moved or
// copied through the drop menu; a folder or list onto a folder node, moved
// there on disk.
#include "ui/tasks/task_window.h"

#include "core/platform/dialogs.h"
#include "core/tasks/task_file.h"
#include "core/tasks/task_folders.h"
#include "ui/tasks/task_list_view.h"
#include "ui/tasks/task_tree.h"

#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

const QString NoDropHere = QStringLiteral("You may not drop an item here.");

} // namespace

void Tfrm_Task::TreeView1DragDrop(QWidget* source, const QPoint& point)
{
    QTreeWidgetItem* target = TreeView1->itemAt(point);
    if (source == ListView1) {
        if (!target)
            return;
        // The target is selected; the open list and its heading stay.
        TreeView1->setCurrentItem(target);
        if (!TaskTree::isList(target)) {
            Dialogs::inform(NoDropHere);
            return;
        }
        // Opened once the drag has let go of the pointer.
        const QPoint at = TreeView1->viewport()->mapToGlobal(point);
        QTimer::singleShot(0, this, [this, at] { pop_Drop->popup(at); });
        return;
    }
    QTreeWidgetItem* dragged = std::exchange(TreeView1->draggedNode, nullptr);
    if (source != TreeView1 || !dragged || !target)
        return;
    if (TaskTree::isList(target)) {
        Dialogs::inform(NoDropHere);
        return;
    }
    if (!TreeView1->onLabel(target, point))
        return;
    const QString sourcePath = TaskTree::diskPath(dragged);
    const std::optional<QString> newPath = MoveTaskNode(sourcePath, TaskTree::diskPath(target));
    if (!newPath)
        return;
    openListPath = RebasedPath(openListPath, sourcePath, *newPath);
    TreeView1->placeSorted(target, dragged);
}

void Tfrm_Task::mnu_MoveListItemsClick()
{
    dropTasks(true);
}

void Tfrm_Task::mnu_CopyListItemsClick()
{
    dropTasks(false);
}

void Tfrm_Task::dropTasks(bool move)
{
    QTreeWidgetItem* target = TreeView1->currentItem();
    if (!TaskTree::isList(target))
        return;
    QList<QTreeWidgetItem*> rows = ListView1->selectedRows();
    // Moved tasks land in the reverse of their order on screen.
    if (move)
        std::reverse(rows.begin(), rows.end());
    QList<Task> tasks;
    for (const QTreeWidgetItem* row : rows)
        tasks << TaskListView::taskOf(row);
    const QString targetPath = TaskTree::diskPath(target);
    if (targetPath == openListPath) {
        // Onto the open list itself: the list as shown and the dropped tasks
        // after it are written at once, then read back, so that nothing is
        // lost to the next save and a failed write leaves the file whole.
        if (move)
            qDeleteAll(rows);
        WriteTaskList(targetPath, ListView1->tasks() + tasks);
        loadOpenList();
        return;
    }
    // The open list loses moved tasks on disk at its next save.
    if (AppendTaskLines(targetPath, tasks) && move) {
        qDeleteAll(rows);
        rowsRemoved();
    }
}
