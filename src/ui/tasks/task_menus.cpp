// The Task Lists window's menus and the folder and list commands behind
// them: new, rename in place and delete.
#include "ui/tasks/task_window.h"

#include "core/platform/dialogs.h"
#include "core/tasks/task_folders.h"
#include "ui/calendar/panel_label.h"
#include "ui/help/about_box.h"
#include "ui/help/help_window.h"
#include "ui/platform/guarded.h"
#include "ui/tasks/task_list_view.h"
#include "ui/tasks/task_tree.h"

#include <QMenu>
#include <QMenuBar>

namespace {

QAction* menuItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

const QString CancelMenu = QStringLiteral("Cancel Menu");
const QString TopFolderKeepsItsName = QStringLiteral("This Folder may not be renamed.");
const QString NoListSelected = QStringLiteral("No list selected!");

} // namespace

void Tfrm_Task::buildMenus()
{
    QMenu* folder = menuBar()->addMenu(QStringLiteral("&Folder"));
    mnu_FolderNew = menuItem(folder, "mnu_FolderNew", QStringLiteral("&New"));
    mnu_FolderEdit = menuItem(folder, "mnu_FolderEdit", QStringLiteral("&Edit"));
    folder->addSeparator();
    mnu_FolderDelete = menuItem(folder, "mnu_FolderDelete", QStringLiteral("&Delete"));
    folder->addSeparator();
    mnu_Exit = menuItem(folder, "mnu_Exit", QStringLiteral("E&xit"));

    QMenu* list = menuBar()->addMenu(QStringLiteral("&List"));
    mnu_ListNew = menuItem(list, "mnu_ListNew", QStringLiteral("&New"));
    mnu_ListEdit = menuItem(list, "mnu_ListEdit", QStringLiteral("&Edit"));
    list->addSeparator();
    mnu_ListDelete = menuItem(list, "mnu_ListDelete", QStringLiteral("&Delete"));
    list->addSeparator();
    mnu_ListPrint = menuItem(list, "mnu_ListPrint", QStringLiteral("Print List"));
    // Printing arrives with its own piece of work.
    mnu_ListPrint->setEnabled(false);

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnu_Calendar = menuItem(tools, "mnu_Calendar", QStringLiteral("Events Calendar"));
    mnu_Alarm = menuItem(tools, "mnu_Alarm", QStringLiteral("Alarm Manager"));
    tools->addSeparator()->setVisible(false);
    mnu_Float = menuItem(tools, "mnu_Float", QStringLiteral("Float Task List Window"));
    mnu_Float->setCheckable(true);
    mnu_Float->setVisible(false);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    ChronellaHelp1 = menuItem(help, "ChronellaHelp1", QStringLiteral("Chronella Help"));
    help->addSeparator();
    AboutChronella1 = menuItem(help, "AboutChronella1", QStringLiteral("About Chronella"));

    Pop_Folder = new QMenu(this);
    Pop_Folder->setObjectName(QStringLiteral("Pop_Folder"));
    mnu_PopNewFolder = menuItem(Pop_Folder, "mnu_PopNewFolder", QStringLiteral("New Folder"));
    mnu_PopNewList = menuItem(Pop_Folder, "mnu_PopNewList", QStringLiteral("New Task List"));
    mnu_PopNewTask = menuItem(Pop_Folder, "mnu_PopNewTask", QStringLiteral("New Task..."));
    Pop_Folder->addSeparator();
    mnu_PopEdit = menuItem(Pop_Folder, "mnu_PopEdit", QStringLiteral("Edit"));
    mnu_PopDelete = menuItem(Pop_Folder, "mnu_PopDelete", QStringLiteral("Delete"));
    Pop_Folder->addSeparator();
    menuItem(Pop_Folder, "mnu_PopCancel", CancelMenu);

    pop_Tasks = new QMenu(this);
    pop_Tasks->setObjectName(QStringLiteral("pop_Tasks"));
    mnu_TaskCreateAlarm = menuItem(pop_Tasks, "mnu_TaskCreateAlarm",
                                   QStringLiteral("Create Alarm to remind me of this task..."));
    pop_Tasks->addSeparator();
    mnu_TaskNew = menuItem(pop_Tasks, "mnu_TaskNew", QStringLiteral("New Task..."));
    mnu_TaskEdit = menuItem(pop_Tasks, "mnu_TaskEdit", QStringLiteral("Edit"));
    pop_Tasks->addSeparator();
    mnu_TaskDelete = menuItem(pop_Tasks, "mnu_TaskDelete", QStringLiteral("Delete"));
    pop_Tasks->addSeparator();
    menuItem(pop_Tasks, "mnu_TaskCancel", CancelMenu);

    pop_Drop = new QMenu(this);
    pop_Drop->setObjectName(QStringLiteral("pop_Drop"));
    mnu_MoveListItems = menuItem(pop_Drop, "mnu_MoveListItems", QStringLiteral("Move To"));
    mnu_CopyListItems = menuItem(pop_Drop, "mnu_CopyListItems", QStringLiteral("Copy To"));
    pop_Drop->addSeparator();
    menuItem(pop_Drop, "mnu_DropCancel", CancelMenu);

    connect(mnu_FolderNew, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_FolderNewClick));
    connect(mnu_FolderEdit, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_FolderEditClick));
    connect(mnu_FolderDelete, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_FolderDeleteClick));
    connect(mnu_Exit, &QAction::triggered, this, &QWidget::close);
    connect(mnu_ListNew, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_ListNewClick));
    connect(mnu_ListEdit, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_ListEditClick));
    connect(mnu_ListDelete, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_ListDeleteClick));
    connect(mnu_Calendar, &QAction::triggered, this, &Tfrm_Task::calendarRequested);
    connect(mnu_Alarm, &QAction::triggered, this, &Tfrm_Task::alarmManagerRequested);
    connect(mnu_Float, &QAction::triggered, this, Guarded([this](bool on) { setFloating(on); }));
    connect(ChronellaHelp1, &QAction::triggered, this, Guarded([] { ShowHelpTopic(QStringLiteral("Contents")); }));
    connect(AboutChronella1, &QAction::triggered, this, Guarded([this] {
        frm_About = new Tfrm_About(this);
        frm_About->exec();
    }));
    connect(mnu_PopNewFolder, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_FolderNewClick));
    connect(mnu_PopNewList, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_ListNewClick));
    connect(mnu_PopNewTask, &QAction::triggered, this, Guarded(this, &Tfrm_Task::btn_NewClick));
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
    connect(mnu_MoveListItems, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_MoveListItemsClick));
    connect(mnu_CopyListItems, &QAction::triggered, this, Guarded(this, &Tfrm_Task::mnu_CopyListItemsClick));
}

// ---- New folder and list ----

void Tfrm_Task::mnu_FolderNewClick()
{
    QTreeWidgetItem* parent = TaskTree::folderOf(TreeView1->currentItem());
    if (!parent)
        return;
    const QString name = NewTaskFolder(TaskTree::diskPath(parent));
    if (name.isEmpty())
        return;
    QTreeWidgetItem* node = TreeView1->addNode(parent, name, TaskNodeKind::Folder);
    TreeView1->selectNode(node);
    TreeView1->editItem(node);
}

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
    if (QTreeWidgetItem* node = newListNode())
        TreeView1->editItem(node);
}

// ---- Renaming in place ----

void Tfrm_Task::mnu_FolderEditClick()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node)
        return;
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

void Tfrm_Task::TreeView1Edited(QTreeWidgetItem* node, const QString& text)
{
    if (node == TreeView1->topNode())
        return;
    const QString oldPath = TaskTree::diskPath(node);
    const std::optional<QString> newPath = RenameTaskNode(oldPath, TaskTree::kindOf(node), text);
    if (!newPath)
        return;
    // The open list follows its file, also when a folder above it was renamed.
    openListPath = RebasedPath(openListPath, oldPath, *newPath);
    node->setText(0, text);
    TreeView1->placeSorted(node->parent(), node);
    if (TreeView1->currentItem() == node)
        lbl_List->setText(text);
}

// ---- Deleting ----

void Tfrm_Task::mnu_FolderDeleteClick()
{
    QTreeWidgetItem* folder = TaskTree::folderOf(TreeView1->currentItem());
    if (!folder)
        return;
    const QString path = TaskTree::diskPath(folder);
    if (!DeleteTaskFolder(path))
        return;
    delete folder;
    // The tasks shown belonged to a file that is gone with its folder.
    if (openListPath.startsWith(path + QLatin1Char('/'))) {
        ListView1->clear();
        openListPath.clear();
    }
}

void Tfrm_Task::mnu_ListDeleteClick()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node)
        return;
    if (!TaskTree::isList(node)) {
        Dialogs::inform(NoListSelected);
        return;
    }
    if (!DeleteTaskList(TaskTree::diskPath(node)))
        return;
    delete node;
    OpenSelection();
}
