#pragma once

#include "core/tasks/open_task_list.h"
#include "ui/platform/working_window.h"

#include <QPointer>

class ListFileWatcher;
class PanelLabel;
class QAction;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidgetItem;
class TaskListView;
class TaskPanel;
class TaskTree;

// The Task Lists window: the tree of task folders and lists above, the tasks
// of the open list below, and the task panel that lies over the tree while a
// task is written.
class Tfrm_Task : public WorkingWindow {
    Q_OBJECT
public:
    explicit Tfrm_Task(QWidget* parent = nullptr);

    // The open list as the window keeps it, for what the screen does not show.
    const OpenTaskList& openList() const { return taskList; }

signals:
    // The shell opens these windows (or brings them forward).
    void calendarRequested();
    void alarmManagerRequested();
    // An alarm for a task: the Alarm Manager opens filled in with these, as
    // the date and time boxes show them; the user completes it there.
    void alarmRequested(const QString& description, const QString& time, const QString& date);

protected:
    void FormShow() override;
    void FormClose() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    using RowId = OpenTaskList::RowId;

    void buildMenus();
    void buildConnections();

    // The tree.
    void OpenSelection();
    // Puts the tree's selection back on the open list's node.
    void selectOpenList();
    void stepTo(int offset);
    QTreeWidgetItem* newListNode();
    void mnu_FolderNewClick();
    void mnu_FolderEditClick();
    void mnu_FolderDeleteClick();
    void mnu_ListNewClick();
    void mnu_ListEditClick();
    void mnu_ListDeleteClick();
    void TreeView1Edited(QTreeWidgetItem* node, const QString& text);
    // Drops on the tree: tasks onto a list, folders and lists onto a folder.
    void TreeView1DragDrop(QWidget* source, const QPoint& point);
    void dropTasks(bool move);

    // The task taskList.
    void showOpenList();
    void ListView1ColumnClick(int column);
    void btn_DeleteClick();
    void btn_EditClick();
    void mnu_TaskCreateAlarmClick();
    void printList();
    void setFloating(bool on);
    void followOutsideChanges();
    // The open list's file was written from outside: the rows follow it.
    void followListFile();
    void rowsRemoved();

    // The task panel.
    void showPanel();
    void FillPanel();
    void btn_NewClick();
    void btn_FolderClick();
    void btn_Delete1Click();
    // Save of the panel; false when it was not stored or written (the user was told).
    bool savePanel();

    OpenTaskList taskList;

    QToolButton* btn_Back;
    PanelLabel* lbl_List;
    QToolButton* btn_Forward;
    TaskTree* TreeView1;
    TaskPanel* pnl_Task;
    TaskListView* ListView1;
    QPushButton* btn_Delete;
    QPushButton* btn_Edit;
    QPushButton* btn_New;
    QPushButton* btn_Close;
    ListFileWatcher* listFile;

    QAction* mnu_Float = nullptr;
    QMenu* Pop_Folder = nullptr;
    QMenu* pop_Tasks = nullptr;
    QMenu* pop_Drop = nullptr;
};

extern QPointer<Tfrm_Task> frm_Task;
