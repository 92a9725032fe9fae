// The Task Lists window's menus and the commands of the tree: stepping
// through it, folders and lists made, renamed in place and deleted, and drops
// onto it (tasks onto a list, moved or copied through the drop menu; a folder
// or list onto a folder, moved there on disk).
#include "ui/tasks/task_window.h"

#include "core/platform/dialogs.h"
#include "core/sync/task_sync_state.h"
#include "core/tasks/task_folders.h"
#include "ui/help/about_box.h"
#include "ui/help/help_window.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/panel_label.h"
#include "ui/platform/shell_file_questions.h"
#include "ui/tasks/file_failure_box.h"
#include "ui/tasks/list_file_watcher.h"
#include "ui/tasks/task_list_view.h"
#include "ui/tasks/task_tree.h"

#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// The texts are functions, not constants, so that tr() looks them up when a message is shown, with
// the translator installed by then.
QString TopFolderKeepsItsName() { return Tfrm_Task::tr("This Folder may not be renamed."); }
QString NoListSelected() { return Tfrm_Task::tr("No list selected!"); }
QString NoDropHere() { return Tfrm_Task::tr("You may not drop an item here."); }

} // namespace

// Runs once from the constructor, after the widgets exist. It sets mnu_Float and the three popup
// menus, which the handlers in buildConnections(), setFloating() and the drop code use without a
// null check. The menu bar and the popups share their handlers, so a command behaves the same from
// either place.
void Tfrm_Task::buildMenus()
{
    QMenu* folderMenu = menuBar()->addMenu(tr("&Folder"));
    QAction* mnu_FolderNew = NamedMenuItem(folderMenu, "mnu_FolderNew", tr("&New"));
    QAction* mnu_FolderEdit = NamedMenuItem(folderMenu, "mnu_FolderEdit", tr("&Edit"));
    folderMenu->addSeparator();
    QAction* mnu_FolderDelete = NamedMenuItem(folderMenu, "mnu_FolderDelete", tr("&Delete"));
    folderMenu->addSeparator();
    QAction* mnu_Exit = NamedMenuItem(folderMenu, "mnu_Exit", tr("E&xit"));

    QMenu* listMenu = menuBar()->addMenu(tr("&List"));
    QAction* mnu_ListNew = NamedMenuItem(listMenu, "mnu_ListNew", tr("&New"));
    QAction* mnu_ListEdit = NamedMenuItem(listMenu, "mnu_ListEdit", tr("&Edit"));
    listMenu->addSeparator();
    QAction* mnu_ListDelete = NamedMenuItem(listMenu, "mnu_ListDelete", tr("&Delete"));
    listMenu->addSeparator();
    QAction* mnu_ListPrint = NamedMenuItem(listMenu, "mnu_ListPrint", tr("&Print List"));

    QMenu* toolsMenu = menuBar()->addMenu(tr("&Tools"));
    QAction* mnu_Calendar = NamedMenuItem(toolsMenu, "mnu_Calendar", tr("&Events Calendar"));
    QAction* mnu_Alarm = NamedMenuItem(toolsMenu, "mnu_Alarm", tr("&Alarm Manager"));
    // The Float item and its separator are hidden, but the item must exist: setFloating() sets its
    // check mark, also when FormShow() restores the preference.
    toolsMenu->addSeparator()->setVisible(false);
    mnu_Float = NamedMenuItem(toolsMenu, "mnu_Float", tr("&Float Task List Window"));
    mnu_Float->setCheckable(true);
    mnu_Float->setVisible(false);

    QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
    QAction* ChronellaHelp1 = NamedMenuItem(helpMenu, "ChronellaHelp1", tr("Chronella &Help"));
    helpMenu->addSeparator();
    QAction* AboutChronella1 = NamedMenuItem(helpMenu, "AboutChronella1", tr("&About Chronella"));

    Pop_Folder = new QMenu(this);
    Pop_Folder->setObjectName(QStringLiteral("Pop_Folder"));
    QAction* mnu_PopNewFolder = NamedMenuItem(Pop_Folder, "mnu_PopNewFolder", tr("New &Folder"));
    QAction* mnu_PopNewList = NamedMenuItem(Pop_Folder, "mnu_PopNewList", tr("New Task &List"));
    QAction* mnu_PopNewTask = NamedMenuItem(Pop_Folder, "mnu_PopNewTask", tr("New &Task..."));
    Pop_Folder->addSeparator();
    QAction* mnu_PopEdit = NamedMenuItem(Pop_Folder, "mnu_PopEdit", tr("&Edit"));
    QAction* mnu_PopDelete = NamedMenuItem(Pop_Folder, "mnu_PopDelete", tr("&Delete"));
    Pop_Folder->addSeparator();
    // The Cancel items of the popups are connected to nothing: choosing one just closes the menu.
    NamedMenuItem(Pop_Folder, "mnu_PopCancel", CancelMenuCaption());

    pop_Tasks = new QMenu(this);
    pop_Tasks->setObjectName(QStringLiteral("pop_Tasks"));
    QAction* mnu_TaskCreateAlarm = NamedMenuItem(pop_Tasks, "mnu_TaskCreateAlarm",
                                   tr("Create &Alarm to remind me of this task..."));
    pop_Tasks->addSeparator();
    QAction* mnu_TaskNew = NamedMenuItem(pop_Tasks, "mnu_TaskNew", tr("&New Task..."));
    QAction* mnu_TaskEdit = NamedMenuItem(pop_Tasks, "mnu_TaskEdit", tr("&Edit"));
    pop_Tasks->addSeparator();
    QAction* mnu_TaskDelete = NamedMenuItem(pop_Tasks, "mnu_TaskDelete", tr("&Delete"));
    pop_Tasks->addSeparator();
    NamedMenuItem(pop_Tasks, "mnu_TaskCancel", CancelMenuCaption());

    pop_Drop = new QMenu(this);
    pop_Drop->setObjectName(QStringLiteral("pop_Drop"));
    QAction* mnu_MoveListItems = NamedMenuItem(pop_Drop, "mnu_MoveListItems", tr("Move &To"));
    QAction* mnu_CopyListItems = NamedMenuItem(pop_Drop, "mnu_CopyListItems", tr("&Copy To"));
    pop_Drop->addSeparator();
    NamedMenuItem(pop_Drop, "mnu_DropCancel", CancelMenuCaption());

    connect(mnu_FolderNew, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_FolderNewClick));
    connect(mnu_FolderEdit, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_FolderEditClick));
    connect(mnu_FolderDelete, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_FolderDeleteClick));
    // Exit goes through closeEvent(), so unsaved changes are written or asked about as with the
    // Close button.
    connect(mnu_Exit, &QAction::triggered, this, &QWidget::close);
    connect(mnu_ListNew, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_ListNewClick));
    connect(mnu_ListEdit, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_ListEditClick));
    connect(mnu_ListDelete, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_ListDeleteClick));
    connect(mnu_ListPrint, &QAction::triggered, this, Guarded(this, &Tfrm_Task::printList));
    connect(mnu_Calendar, &QAction::triggered, this, &Tfrm_Task::calendarRequested);
    connect(mnu_Alarm, &QAction::triggered, this, &Tfrm_Task::alarmManagerRequested);
    // The signal is triggered, not toggled: setFloating() calls setChecked() itself, which would
    // emit toggled and call it again.
    connect(mnu_Float, &QAction::triggered, this, Guarded([this](bool on) { setFloating(on); }));
    connect(ChronellaHelp1, &QAction::triggered, this, Guarded([] { ShowHelpTopic(HelpTopic::Contents); }));
    connect(AboutChronella1, &QAction::triggered, this, Guarded([this] {
        frm_About = new Tfrm_About(this);
        frm_About->exec();
    }));
    connect(mnu_PopNewFolder, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_FolderNewClick));
    connect(mnu_PopNewList, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_ListNewClick));
    connect(mnu_PopNewTask, &QAction::triggered, this, Guarded(this, &Tfrm_Task::btn_NewClick));
    // The right click has already made the node under the pointer current, so its kind decides
    // between the list and the folder command. With no current node isList() is false, and the
    // folder command returns without doing anything.
    connect(mnu_PopEdit, &QAction::triggered, this, Guarded([this] {
        if (TaskTree::isList(TreeView1->currentItem()))
            mnu_ListEditClick();
        else
            mnu_FolderEditClick();
    }));
    connect(mnu_PopDelete, &QAction::triggered, this, Guarded([this] {
        if (TaskTree::isList(TreeView1->currentItem()))
            mnu_ListDeleteClick();
        else
            mnu_FolderDeleteClick();
    }));
    connect(mnu_TaskCreateAlarm, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_TaskCreateAlarmClick));
    connect(mnu_TaskNew, &QAction::triggered, this, Guarded(this, &Tfrm_Task::btn_NewClick));
    connect(mnu_TaskEdit, &QAction::triggered, this, Guarded(this, &Tfrm_Task::btn_EditClick));
    connect(mnu_TaskDelete, &QAction::triggered, this, Guarded(this, &Tfrm_Task::btn_DeleteClick));
    // Both commands take the target from the tree's current node, which TreeView1DragDrop() has
    // set before it opens this menu.
    connect(mnu_MoveListItems, &QAction::triggered, this, Guarded([this] { dropTasks(true); }));
    connect(mnu_CopyListItems, &QAction::triggered, this, Guarded([this] { dropTasks(false); }));
    // The drop target is selected only while the menu asks. A command runs
    // once the menu has closed; after it, or after Cancel Menu or a click
    // elsewhere, the selection is the open list's node again.
    connect(pop_Drop, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, Guarded(this, &Tfrm_Task::selectOpenList)); });
}

// ---- Stepping through the tree ----

void Tfrm_Task::stepTo(int offset)
{
    // Collapsed nodes are in this order too, so a step can land inside a closed folder;
    // selectNode() then opens the folders above it. The tree must hold at least one node, as count
    // is a divisor below.
    const QList<QTreeWidgetItem*> nodes = TreeView1->fullOrder();
    const qsizetype count = nodes.size();
    // With 5 nodes, a step back from 0 gives -1 % 5 = -1, then -1 + 5 = 4, the last node. The
    // added count is needed because % keeps the minus sign in C++. A step forward from 4 gives 5 %
    // 5 = 0, the top node.
    const qsizetype here = nodes.indexOf(TreeView1->currentItem());
    // Before the top node comes the last node; after the last, the top one.
    TreeView1->selectNode(nodes[((here + offset) % count + count) % count]);
    // When the open list cannot be saved, this puts the selection back on it, which undoes the
    // step.
    OpenSelection();
}

// ---- New folder and list ----

void Tfrm_Task::mnu_FolderNewClick()
{
    // With a list selected, the new folder is made beside it, in the folder that holds the list.
    QTreeWidgetItem* parent = TaskTree::folderOf(TreeView1->currentItem());
    if (!parent)
        return;
    // The folder is made on disk first and the node takes the name it got there. An empty name
    // means there is nothing to show.
    const QString name = NewTaskFolder(TaskTree::diskPath(parent));
    if (name.isEmpty())
        return;
    QTreeWidgetItem* node = TreeView1->addNode(parent, name, TaskNodeKind::Folder);
    TreeView1->selectNode(node);
    // The folder already exists under its first name, so the edit is an ordinary rename that ends
    // in TreeView1Edited().
    TreeView1->editItem(node);
}

// Makes the list's file, then its node, and selects it without opening it. Callers must call
// OpenSelection() themselves; btn_NewClick() does so without the in-place edit that
// mnu_ListNewClick() adds. Null means that no list was made.
QTreeWidgetItem* Tfrm_Task::newListNode()
{
    QTreeWidgetItem* parent = TaskTree::folderOf(TreeView1->currentItem());
    if (!parent)
        return nullptr;
    const NewTaskListOutcome list = NewTaskList(TaskTree::diskPath(parent));
    if (!list) {
        Dialogs::instance().message(list.failure, Dialogs::Icon::Error, Dialogs::Buttons::Ok);
        return nullptr;
    }
    QTreeWidgetItem* node = TreeView1->addNode(parent, list.name, TaskNodeKind::List);
    TreeView1->selectNode(node);
    return node;
}

void Tfrm_Task::mnu_ListNewClick()
{
    QTreeWidgetItem* node = newListNode();
    if (!node)
        return;
    // The new list is the open one: a task made next goes into it.
    OpenSelection();
    // If the list open before could not be saved, OpenSelection() has moved the selection back to
    // it, and the new node is not put into edit.
    if (TreeView1->currentItem() == node)
        TreeView1->editItem(node);
}

// ---- Renaming in place ----

void Tfrm_Task::mnu_FolderEditClick()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node)
        return;
    // The top node stands for the task root folder, from which the paths of the nodes below it are
    // built.
    if (node == TreeView1->topNode()) {
        Dialogs::inform(TopFolderKeepsItsName());
        return;
    }
    TreeView1->editItem(node);
}

// Unlike the Folder menu's command, this one passes over the top node without a message.
void Tfrm_Task::mnu_ListEditClick()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (node && node != TreeView1->topNode())
        TreeView1->editItem(node);
}

// Called when an in-place edit ends. The disk is renamed first; the open list, the file watcher
// and the tree follow only when there is a new path, so the node keeps its old text after a rename
// that did not happen.
void Tfrm_Task::TreeView1Edited(QTreeWidgetItem* node, const QString& text)
{
    if (node == TreeView1->topNode())
        return;
    // The path is built from the node texts, so it must be read before setText(). Once "Work"
    // reads "Office", the old path could no longer be found from the node.
    const QString oldPath = TaskTree::diskPath(node);
    const TaskNodeRename renamed = RenameTaskNode(oldPath, TaskTree::kindOf(node), text);
    if (!renamed)
        Dialogs::inform(renamed.failure);
    // The message and the new path are tested separately: a result that reports a failure but
    // still carries a new path goes on to update the tree.
    if (!renamed.newPath)
        return;
    // The open list follows its file, also when a folder above it was renamed.
    taskList.followMove(oldPath, *renamed.newPath);
    // The watcher is set after followMove(), because only then does path() give the new place of
    // the open file.
    listFile->watch(taskList.path());
    FollowTaskListMove(oldPath, *renamed.newPath);
    node->setText(0, text);
    // The new text has to be in place first, as it decides the alphabetical position.
    TreeView1->placeSorted(node->parent(), node);
    if (TreeView1->currentItem() == node)
        lbl_List->setText(text);
}

// ---- Deleting ----

void Tfrm_Task::mnu_FolderDeleteClick()
{
    // With a list selected this is the folder around it, so the command covers the other lists in
    // that folder too.
    QTreeWidgetItem* folder = TaskTree::folderOf(TreeView1->currentItem());
    if (!folder)
        return;
    // Kept as a string because closeIfInFolder() needs it after the node is deleted.
    const QString path = TaskTree::diskPath(folder);
    if (!ConfirmShellFileOperation(PlanTaskFolderDelete(path)))
        return;
    // Deleting the item takes it and its children out of the tree. The open list must be closed
    // before OpenSelection() runs, since that starts by saving it, and its file may have gone with
    // the folder.
    delete folder;
    // The tasks shown belonged to a file that is gone with its folder.
    if (taskList.closeIfInFolder(path))
        ListView1->showRows({});
    // The heading names what is selected now, not the folder that went.
    OpenSelection();
}

void Tfrm_Task::mnu_ListDeleteClick()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node)
        return;
    // The List menu can be used while a folder is selected, so the kind is checked before anything
    // is planned for deletion.
    if (!TaskTree::isList(node)) {
        Dialogs::inform(NoListSelected());
        return;
    }
    if (!ConfirmShellFileOperation(PlanTaskListDelete(TaskTree::diskPath(node))))
        return;
    delete node;
    OpenSelection();
}

// ---- Drops ----

void Tfrm_Task::TreeView1DragDrop(QWidget* source, const QPoint& point)
{
    // Two kinds of drop arrive here, told apart by their source: tasks from ListView1, which go on
    // to the drop menu, and a node of this tree, which is moved at once. The point is in viewport
    // coordinates.
    QTreeWidgetItem* target = TreeView1->itemAt(point);
    if (source == ListView1) {
        if (!target)
            return;
        // The target is selected while the drop menu asks; the open list and
        // its heading stay until a command has sent the tasks there.
        TreeView1->setCurrentItem(target);
        // Folders hold no tasks. The target was selected just above, so a refusal has to put the
        // selection back.
        if (!TaskTree::isList(target)) {
            Dialogs::inform(NoDropHere());
            selectOpenList();
            return;
        }
        // Opened once the drag has let go of the pointer.
        const QPoint at = TreeView1->viewport()->mapToGlobal(point);
        // Only the screen position is carried over. With this as its context, the timer does not
        // fire once the window is destroyed.
        QTimer::singleShot(0, this, [this, at] { pop_Drop->popup(at); });
        return;
    }
    // Taken before the checks, so that a refused drop also clears it and a later drop cannot find
    // an old node.
    QTreeWidgetItem* dragged = TreeView1->takeDraggedNode();
    if (source != TreeView1 || !dragged || !target)
        return;
    if (TaskTree::isList(target)) {
        Dialogs::inform(NoDropHere());
        return;
    }
    // A drop to the right of the node's text is ignored without a message.
    if (!TreeView1->onLabel(target, point))
        return;
    // Both paths are read before placeSorted() moves the node, because a path depends on the nodes
    // above it.
    const QString sourcePath = TaskTree::diskPath(dragged);
    const QString targetPath = TaskTree::diskPath(target);
    // No plan means there is nothing to move, and the drop ends silently.
    const std::optional<ShellFilePlan> move = PlanTaskNodeMove(sourcePath, targetPath);
    if (!move || !ConfirmShellFileOperation(*move))
        return;
    // Same order as after a rename: the open list's path, then the watcher that reads it, and the
    // tree last. This also covers an open list that lies inside a moved folder.
    taskList.followMove(sourcePath, MovedTaskNodePath(sourcePath, targetPath));
    listFile->watch(taskList.path());
    FollowTaskListMove(sourcePath, MovedTaskNodePath(sourcePath, targetPath));
    TreeView1->placeSorted(target, dragged);
}

// Sends the selected tasks to the list selected in the tree, removing them from the open list when
// move is true. It runs before the timer set by aboutToHide puts the selection back, so the
// current node is still the drop target.
void Tfrm_Task::dropTasks(bool move)
{
    QTreeWidgetItem* target = TreeView1->currentItem();
    if (!TaskTree::isList(target))
        return;
    const QString targetPath = TaskTree::diskPath(target);
    const QList<RowId> rows = ListView1->selectedRowIds();
    // Compared before sendRows() works on the open list.
    const bool ontoOpenList = targetPath == taskList.path();
    const Outcomes sent = taskList.sendRows(rows, targetPath, move);
    TellFileFailures(sent);
    // Tested before the result, so the rows are refilled even when sending failed.
    if (ontoOpenList) {
        // Read back: the view shows the list anew.
        showOpenList();
        return;
    }
    // After a failure no row leaves the view, and the selection returns to the list the tasks came
    // from.
    if (!sent) {
        selectOpenList();
        return;
    }
    // The rows leave the view before OpenSelection(), which may return early and keep this list on
    // screen. rowsRemoved() also makes sure the panel does not go on holding a task that was moved
    // away. After a copy the rows stay.
    if (move) {
        ListView1->removeRows(rows);
        rowsRemoved();
    }
    // The window follows the tasks to their list, as a click on it would:
    // the list they came from is written first and stays open when it cannot be.
    OpenSelection();
}
