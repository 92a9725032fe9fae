// The Task Lists window's menus and the folder and list commands behind
// them: new, rename in place and delete.
#include "ui/tasks/task_window.h"

#include "core/platform/clock.h"
#include "core/platform/dialogs.h"
#include "core/print/task_print.h"
#include "core/tasks/task_folders.h"
#include "ui/platform/panel_label.h"
#include "ui/help/about_box.h"
#include "ui/help/help_window.h"
#include "ui/platform/busy_cursor.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/printer_canvas.h"
#include "ui/tasks/task_list_view.h"
#include "ui/tasks/task_tree.h"

#include <QMenu>
#include <QMenuBar>

namespace {

const QString TopFolderKeepsItsName = QStringLiteral("This Folder may not be renamed.");
// The answer to Delete in the List menu when a folder is the current node.
const QString NoListSelected = QStringLiteral("No list selected!");

} // namespace

// Creates the menu bar and three popup menus first and connects their items at the end. Popup
// items share handlers with the menu bar or the buttons, so a change in a handler reaches both.
// The handlers read the current node or rows when they are triggered, not when the menus are
// built.
void Tfrm_Task::buildMenus()
{
    QMenu* folder = menuBar()->addMenu(QStringLiteral("&Folder"));
    mnu_FolderNew = NamedMenuItem(folder, "mnu_FolderNew", QStringLiteral("&New"));
    mnu_FolderEdit = NamedMenuItem(folder, "mnu_FolderEdit", QStringLiteral("&Edit"));
    folder->addSeparator();
    mnu_FolderDelete = NamedMenuItem(folder, "mnu_FolderDelete", QStringLiteral("&Delete"));
    folder->addSeparator();
    mnu_Exit = NamedMenuItem(folder, "mnu_Exit", QStringLiteral("E&xit"));

    QMenu* list = menuBar()->addMenu(QStringLiteral("&List"));
    mnu_ListNew = NamedMenuItem(list, "mnu_ListNew", QStringLiteral("&New"));
    mnu_ListEdit = NamedMenuItem(list, "mnu_ListEdit", QStringLiteral("&Edit"));
    list->addSeparator();
    mnu_ListDelete = NamedMenuItem(list, "mnu_ListDelete", QStringLiteral("&Delete"));
    list->addSeparator();
    mnu_ListPrint = NamedMenuItem(list, "mnu_ListPrint", QStringLiteral("Print List"));

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnu_Calendar = NamedMenuItem(tools, "mnu_Calendar", QStringLiteral("Events Calendar"));
    mnu_Alarm = NamedMenuItem(tools, "mnu_Alarm", QStringLiteral("Alarm Manager"));
    // Hidden together with the item that follows it, so that no stray line ends the menu.
    tools->addSeparator()->setVisible(false);
    mnu_Float = NamedMenuItem(tools, "mnu_Float", QStringLiteral("Float Task List Window"));
    mnu_Float->setCheckable(true);
    mnu_Float->setVisible(false);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    ChronellaHelp1 = NamedMenuItem(help, "ChronellaHelp1", QStringLiteral("Chronella Help"));
    help->addSeparator();
    AboutChronella1 = NamedMenuItem(help, "AboutChronella1", QStringLiteral("About Chronella"));

    // The popup menus belong to the window, not to the menu bar, and are deleted with it.
    Pop_Folder = new QMenu(this);
    Pop_Folder->setObjectName(QStringLiteral("Pop_Folder"));
    mnu_PopNewFolder = NamedMenuItem(Pop_Folder, "mnu_PopNewFolder", QStringLiteral("New Folder"));
    mnu_PopNewList = NamedMenuItem(Pop_Folder, "mnu_PopNewList", QStringLiteral("New Task List"));
    mnu_PopNewTask = NamedMenuItem(Pop_Folder, "mnu_PopNewTask", QStringLiteral("New Task..."));
    Pop_Folder->addSeparator();
    mnu_PopEdit = NamedMenuItem(Pop_Folder, "mnu_PopEdit", QStringLiteral("Edit"));
    mnu_PopDelete = NamedMenuItem(Pop_Folder, "mnu_PopDelete", QStringLiteral("Delete"));
    Pop_Folder->addSeparator();
    // Has no handler and no member: choosing it just closes the menu, as in the other two popup
    // menus.
    NamedMenuItem(Pop_Folder, "mnu_PopCancel", CancelMenu);

    pop_Tasks = new QMenu(this);
    pop_Tasks->setObjectName(QStringLiteral("pop_Tasks"));
    mnu_TaskCreateAlarm = NamedMenuItem(pop_Tasks, "mnu_TaskCreateAlarm",
                                   QStringLiteral("Create Alarm to remind me of this task..."));
    pop_Tasks->addSeparator();
    mnu_TaskNew = NamedMenuItem(pop_Tasks, "mnu_TaskNew", QStringLiteral("New Task..."));
    mnu_TaskEdit = NamedMenuItem(pop_Tasks, "mnu_TaskEdit", QStringLiteral("Edit"));
    pop_Tasks->addSeparator();
    mnu_TaskDelete = NamedMenuItem(pop_Tasks, "mnu_TaskDelete", QStringLiteral("Delete"));
    pop_Tasks->addSeparator();
    NamedMenuItem(pop_Tasks, "mnu_TaskCancel", CancelMenu);

    // Opened by TreeView1DragDrop, which first makes the target the current node. Both commands
    // end in dropTasks, which takes its target from there, so the current node must not change
    // while the menu is open.
    pop_Drop = new QMenu(this);
    pop_Drop->setObjectName(QStringLiteral("pop_Drop"));
    mnu_MoveListItems = NamedMenuItem(pop_Drop, "mnu_MoveListItems", QStringLiteral("Move To"));
    mnu_CopyListItems = NamedMenuItem(pop_Drop, "mnu_CopyListItems", QStringLiteral("Copy To"));
    pop_Drop->addSeparator();
    NamedMenuItem(pop_Drop, "mnu_DropCancel", CancelMenu);

    connect(mnu_FolderNew, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_FolderNewClick));
    connect(mnu_FolderEdit, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_FolderEditClick));
    connect(mnu_FolderDelete, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_FolderDeleteClick));
    connect(mnu_Exit, &QAction::triggered, this, &QWidget::close);
    connect(mnu_ListNew, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_ListNewClick));
    connect(mnu_ListEdit, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_ListEditClick));
    connect(mnu_ListDelete, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_ListDeleteClick));
    connect(mnu_ListPrint, &QAction::triggered, this, Guarded([this] {
        // The tasks in the order shown, at once on the default printer.
        PrinterCanvas canvas(QStringLiteral("Chronella Tasks - ") + lbl_List->text());
        const BusyCursor busy;
        PrintTaskList(canvas, lbl_List->text(), ListView1->tasks(), Clock::today());
    }));
    connect(mnu_Calendar, &QAction::triggered, this, &Tfrm_Task::calendarRequested);
    connect(mnu_Alarm, &QAction::triggered, this, &Tfrm_Task::alarmManagerRequested);
    // The item is checkable, so triggered hands over the state after the click: true when it has
    // just been ticked.
    connect(mnu_Float, &QAction::triggered, this, Guarded([this](bool on) { setFloating(on); }));
    connect(ChronellaHelp1, &QAction::triggered, this, Guarded([] { ShowHelpTopic(QStringLiteral("Contents")); }));
    connect(AboutChronella1, &QAction::triggered, this, Guarded([this] {
        frm_About = new Tfrm_About(this);
        frm_About->exec();
    }));
    connect(mnu_PopNewFolder, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_FolderNewClick));
    connect(mnu_PopNewList, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_ListNewClick));
    connect(mnu_PopNewTask, &QAction::triggered, this, Guarded(this, &Tfrm_Task::btn_NewClick));
    // One item serves both kinds of node, so the current node decides at the click. With no node
    // at all the folder branch is taken, and its handler returns without doing anything.
    connect(mnu_PopEdit, &QAction::triggered, this, Guarded([this] {
        if (TaskTree::isList(TreeView1->currentItem()))
            mnu_ListEditClick();
        else
            mnu_FolderEditClick();
    }));
    // The same choice as for Edit: a list goes to the list command, anything else to the folder
    // command.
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
    connect(mnu_MoveListItems, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_MoveListItemsClick));
    connect(mnu_CopyListItems, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_CopyListItemsClick));
}

// ---- New folder and list ----

void Tfrm_Task::mnu_FolderNewClick()
{
    // The new folder goes into the folder that belongs to the current node; without one there is
    // nowhere to create it.
    QTreeWidgetItem* parent = TaskTree::folderOf(TreeView1->currentItem());
    if (!parent)
        return;
    // Disk first, tree second: an empty name means that no folder was made, and the tree is left
    // as it was.
    const QString name = NewTaskFolder(TaskTree::diskPath(parent));
    if (name.isEmpty())
        return;
    QTreeWidgetItem* node = TreeView1->addNode(parent, name, TaskNodeKind::Folder);
    TreeView1->selectNode(node);
    // The name given so far is provisional; the user can type another at once, and TreeView1Edited
    // carries it to the disk.
    TreeView1->editItem(node);
}

// Creates the list on disk, adds its node and selects it, but neither opens it nor starts
// renaming; that is left to the caller. Gives null when there is no folder to put it in or no list
// was made, so the result must be checked.
QTreeWidgetItem* Tfrm_Task::newListNode()
{
    QTreeWidgetItem* parent = TaskTree::folderOf(TreeView1->currentItem());
    if (!parent)
        return nullptr;
    const QString name = NewTaskList(TaskTree::diskPath(parent));
    if (name.isEmpty())
        return nullptr;
    QTreeWidgetItem* node = TreeView1->addNode(parent, name, TaskNodeKind::List);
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
    // OpenSelection runs in between, so the editor starts only if the new node is still the
    // current one.
    if (TreeView1->currentItem() == node)
        TreeView1->editItem(node);
}

// ---- Renaming in place ----

void Tfrm_Task::mnu_FolderEditClick()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node)
        return;
    // The top folder is refused with a message here, while mnu_ListEditClick passes over it in
    // silence and TreeView1Edited checks for it once more.
    if (node == TreeView1->topNode()) {
        Dialogs::inform(TopFolderKeepsItsName);
        return;
    }
    TreeView1->editItem(node);
}

void Tfrm_Task::mnu_ListEditClick()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (node && node != TreeView1->topNode())
        TreeView1->editItem(node);
}

// Takes the text typed in the tree through to the disk. The file or folder is renamed first; if
// that gives no new path, the method returns before it touches the node, the open path or the
// heading.
void Tfrm_Task::TreeView1Edited(QTreeWidgetItem* node, const QString& text)
{
    if (node == TreeView1->topNode())
        return;
    // Read while the node still has its old text, because both the renaming and the rebasing below
    // start from the old path.
    const QString oldPath = TaskTree::diskPath(node);
    const std::optional<QString> newPath = RenameTaskNode(oldPath, TaskTree::kindOf(node), text);
    if (!newPath)
        return;
    // The open list follows its file, also when a folder above it was renamed.
    openListPath = RebasedPath(openListPath, oldPath, *newPath);
    node->setText(0, text);
    // A new name can change the node's place among its neighbours. The parent exists here, as the
    // top node was turned away above.
    TreeView1->placeSorted(node->parent(), node);
    // The heading names the current node, so renaming another one leaves it alone.
    if (TreeView1->currentItem() == node)
        lbl_List->setText(text);
}

// ---- Deleting ----

void Tfrm_Task::mnu_FolderDeleteClick()
{
    QTreeWidgetItem* folder = TaskTree::folderOf(TreeView1->currentItem());
    if (!folder)
        return;
    // Taken before the node is deleted, because the check of the open list below still needs it.
    const QString path = TaskTree::diskPath(folder);
    // When the folder was not deleted, tree, open list and heading stay as they are.
    if (!DeleteTaskFolder(path))
        return;
    // Takes the nodes below it along, and the tree drops the item by itself.
    delete folder;
    // The tasks shown belonged to a file that is gone with its folder.
    if (openListPath.startsWith(path + QLatin1Char('/'))) {
        // The slash added to the path keeps folders with similar names apart: after deleting
        // /t/Work an open /t/Work/a is cleared, while an open /t/Workshop/a stays. Clearing the
        // path along with the rows leaves no open list pointing into the deleted folder.
        ListView1->clear();
        openListPath.clear();
    }
    // The heading names what is selected now, not the folder that went.
    OpenSelection();
}

void Tfrm_Task::mnu_ListDeleteClick()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node)
        return;
    // Unlike the folder command, this one does not look for a node nearby: a current node that is
    // not a list ends in a message.
    if (!TaskTree::isList(node)) {
        Dialogs::inform(NoListSelected);
        return;
    }
    // The node goes only after the deletion on disk is reported as done; otherwise it stays, still
    // current.
    if (!DeleteTaskList(TaskTree::diskPath(node)))
        return;
    delete node;
    // Called after the node is gone, so that it works with whatever the tree has made current
    // instead. From here on node must not be used.
    OpenSelection();
}
