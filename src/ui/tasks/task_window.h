#pragma once

#include "core/tasks/task_sort.h"
#include "ui/platform/working_window.h"

#include <QPointer>

class DateEdit;
class PanelLabel;
class PriorityBox;
class QAction;
class QFrame;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidgetItem;
class TaskListView;
class TaskTree;

// The Task Lists window: the tree of task folders and lists above, the tasks
// of the open list below, and the task panel that lies over the tree while a
// task is written.
class Tfrm_Task : public WorkingWindow {
    Q_OBJECT
public:
    explicit Tfrm_Task(QWidget* parent = nullptr);

    // Window state.
    QString openListPath; // the open list's file, ".lst" included; empty when none
    bool openListUnreadable = false; // its file could not be read: never written over
    QList<Task> openListAsStored; // the open list as last read or written, in the order shown
    TaskSortColumn sortColumn = TaskSortColumn::Task;
    bool reverseSort = true;
    bool newTaskMode = false;
    bool panelChanged = false;
    QStringList priorities; // the priority box's entries, in its order
    bool priorityFileUnreadable = false; // never written over then
    quint64 panelRow = 0; // the row the panel was filled from; 0 for none or a new task

    // Controls.
    QToolButton* btn_Back;
    PanelLabel* lbl_List;
    QToolButton* btn_Forward;
    TaskTree* TreeView1;
    QFrame* pnl_Task;
    DateEdit* oph_Date;
    PriorityBox* cmb_Priority;
    QPlainTextEdit* txt_Task;
    QPushButton* btn_Folder;
    QPushButton* btn_Delete1;
    QPushButton* btn_New1;
    QPushButton* btn_Save;
    TaskListView* ListView1;
    QPushButton* btn_Delete;
    QPushButton* btn_Edit;
    QPushButton* btn_New;
    QPushButton* btn_Close;

    // Menus.
    QAction* mnu_FolderNew;
    QAction* mnu_FolderEdit;
    QAction* mnu_FolderDelete;
    QAction* mnu_Exit;
    QAction* mnu_ListNew;
    QAction* mnu_ListEdit;
    QAction* mnu_ListDelete;
    QAction* mnu_ListPrint;
    QAction* mnu_Calendar;
    QAction* mnu_Alarm;
    QAction* mnu_Float;
    QAction* ChronellaHelp1;
    QAction* AboutChronella1;
    QMenu* Pop_Folder;
    QAction* mnu_PopNewFolder;
    QAction* mnu_PopNewList;
    QAction* mnu_PopNewTask;
    QAction* mnu_PopEdit;
    QAction* mnu_PopDelete;
    QMenu* pop_Tasks;
    QAction* mnu_TaskCreateAlarm;
    QAction* mnu_TaskNew;
    QAction* mnu_TaskEdit;
    QAction* mnu_TaskDelete;
    QMenu* pop_Drop;
    QAction* mnu_MoveListItems;
    QAction* mnu_CopyListItems;

    // The tree.
    void OpenSelection();
    // Writes the open list when it changed since it was read or written.
    // False when it could not be written (the user was told).
    bool SaveOpenList();
    void btn_BackClick();
    void btn_ForwardClick();
    void mnu_FolderNewClick();
    void mnu_FolderEditClick();
    void mnu_FolderDeleteClick();
    void mnu_ListNewClick();
    void mnu_ListEditClick();
    void mnu_ListDeleteClick();
    void TreeView1Edited(QTreeWidgetItem* node, const QString& text);

    // The task list.
    void SortAgain();
    void ListView1ColumnClick(int column);
    void btn_DeleteClick();
    void btn_EditClick();
    void mnu_TaskCreateAlarmClick();
    void setFloating(bool on);

    // The task panel.
    void FillPanel();
    void btn_NewClick();
    void btn_SaveClick();
    void btn_FolderClick();
    void btn_Delete1Click();
    void CommitPriority();
    void cmb_PriorityEnter();
    void cmb_PriorityDelete();

    // Drops on the tree: tasks onto a list, folders and lists onto a folder.
    void TreeView1DragDrop(QWidget* source, const QPoint& point);
    void mnu_MoveListItemsClick();
    void mnu_CopyListItemsClick();

signals:
    // The shell opens these windows (or brings them forward).
    void calendarRequested();
    void alarmManagerRequested();

protected:
    void FormShow() override;
    void FormClose() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildPanel();
    void buildMenus();
    void buildConnections();
    void loadOpenList();
    void stepTo(int offset);
    QTreeWidgetItem* newListNode();
    void showPanel();
    void rowsRemoved();
    // Save of the panel; false when its date is no date (the user was told).
    bool savePanel();
    void showPriorities(const QString& text);
    void dropTasks(bool move);
};

extern QPointer<Tfrm_Task> frm_Task;
