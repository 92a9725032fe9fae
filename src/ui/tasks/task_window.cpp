// The Task Lists window: its layout, opening and closing, the open list and

// the commands of the task list and the task panel.
#include "ui/tasks/task_window.h"

#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "core/platform/dialogs.h"
#include "core/print/task_print.h"
#include "core/store/preferences.h"
#include "core/store/store_keys.h"
#include "ui/platform/busy_cursor.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/panel_label.h"
#include "ui/platform/picture_button.h"
#include "ui/platform/system_printer.h"
#include "ui/tasks/file_failure_box.h"
#include "ui/tasks/list_file_watcher.h"
#include "ui/tasks/task_list_view.h"
#include "ui/tasks/task_panel.h"
#include "ui/tasks/task_tree.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// Becomes null by itself when the window is destroyed, so test it before use.
QPointer<Tfrm_Task> frm_Task;

namespace {

QString NoListQuestion()
{
    return Tfrm_Task::tr("You currently do not have a Task List selected.\n\r Would you like to create a new Task List?");
}

} // namespace

Tfrm_Task::Tfrm_Task(QWidget* parent)
    : WorkingWindow(StoreKeys::TaskWindow, QSize(273, 358), parent),
      btn_Back(PictureButton("btn_Back", QStringLiteral("nav_back_month.png"), tr("Previous task list"), QSize(20, 20))),
      lbl_List(new PanelLabel),
      btn_Forward(PictureButton("btn_Forward", QStringLiteral("nav_forward_month.png"), tr("Next task list"), QSize(20, 20))),
      TreeView1(new TaskTree), pnl_Task(new TaskPanel), ListView1(new TaskListView),
      btn_Delete(NamedButton("btn_Delete", tr("Delete"))),
      btn_Edit(NamedButton("btn_Edit", tr("Edit"))), btn_New(NamedButton("btn_New", tr("New"))),
      btn_Close(NamedButton("btn_Close", tr("Close"))), listFile(new ListFileWatcher(this))
{
    setObjectName(QStringLiteral("frm_Task"));
    setWindowTitle(tr("Task Lists"));
    lbl_List->setObjectName(QStringLiteral("lbl_List"));
    lbl_List->setColors(palette().color(QPalette::Base), palette().color(QPalette::Text));
    lbl_List->setFixedHeight(20);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lists take no name from a label: screen readers hear these words.
    TreeView1->setAccessibleName(tr("Task folders"));
    TreeView1->setAccessibleDescription(tr("Folders and their task lists; Enter opens the selected list"));
    ListView1->setAccessibleName(tr("Tasks"));
    ListView1->setAccessibleDescription(tr("The tasks of the open list; Enter edits the selected task"));

    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    top->addWidget(btn_Back);
    top->addWidget(lbl_List, 1);
    top->addWidget(btn_Forward);
    // The panel lies exactly over the tree.
    TreeView1->setFixedHeight(qMax(143, pnl_Task->minimumSizeHint().height()));
    auto* treeArea = new QGridLayout;
    treeArea->addWidget(TreeView1, 0, 0);
    treeArea->addWidget(pnl_Task, 0, 0);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btn_Delete, btn_Edit, btn_New})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btn_Close);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(5);
    layout->addLayout(top);
    layout->addLayout(treeArea);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);
    setCentralWidget(central);
    buildMenus();
    // Wide enough that the Priority column shows beside the designed Task and
    // Date columns, also with the list's scroll bar.
    const int priorityWidth = ListView1->fontMetrics().horizontalAdvance(tr("Priority")) + 24;
    const int listWidth = ListView1->columnWidth(0) + ListView1->columnWidth(1) + priorityWidth +
                          ListView1->verticalScrollBar()->sizeHint().width() + 2 * ListView1->frameWidth();
    const QMargins margins = layout->contentsMargins();
    resize(std::max({width(), minimumSizeHint().width(), listWidth + margins.left() + margins.right()}),
           qMax(height(), minimumSizeHint().height()));

    const QList<QWidget*> tabOrder = QList<QWidget*>{btn_Back, btn_Forward, TreeView1} + pnl_Task->tabChain()
                                     + QList<QWidget*>{ListView1, btn_Delete, btn_Edit, btn_New, btn_Close};
    for (int i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    buildConnections();
}

void Tfrm_Task::buildConnections()
{
    connect(btn_Back, &QToolButton::clicked, this, Guarded([this] { stepTo(-1); }));
    connect(btn_Forward, &QToolButton::clicked, this, Guarded([this] { stepTo(1); }));
    connect(TreeView1, &TaskTree::nodeOpened, this, Guarded(this, &Tfrm_Task::OpenSelection));
    connect(TreeView1, &TaskTree::renameRequested, this, Guarded(this, &Tfrm_Task::TreeView1Edited));
    connect(TreeView1, &TaskTree::dropped, this, Guarded(this, &Tfrm_Task::TreeView1DragDrop));
    connect(TreeView1, &QWidget::customContextMenuRequested, this, Guarded([this](const QPoint& at) {
        // A right click acts on the node under the pointer.
        if (QTreeWidgetItem* node = TreeView1->itemAt(at))
            TreeView1->setCurrentItem(node);
        Pop_Folder->popup(TreeView1->viewport()->mapToGlobal(at));
    }));
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, Guarded(this, &Tfrm_Task::ListView1ColumnClick));
    connect(ListView1, &TaskListView::rowChosen, this, Guarded(this, &Tfrm_Task::FillPanel));
    connect(ListView1, &TaskListView::editRequested, this, Guarded(this, &Tfrm_Task::btn_EditClick));
    connect(ListView1, &TaskListView::doneChanged, this,
            Guarded([this](RowId row, bool done) { taskList.setDone(row, done); }));
    connect(ListView1, &QWidget::customContextMenuRequested, this,
            Guarded([this](const QPoint& at) { pop_Tasks->popup(ListView1->viewport()->mapToGlobal(at)); }));
    connect(btn_Delete, &QPushButton::clicked, this, Guarded(this, &Tfrm_Task::btn_DeleteClick));
    connect(btn_Edit, &QPushButton::clicked, this, Guarded(this, &Tfrm_Task::btn_EditClick));
    connect(btn_New, &QPushButton::clicked, this, Guarded(this, &Tfrm_Task::btn_NewClick));
    connect(btn_Close, &QPushButton::clicked, this, &QWidget::close);
    connect(pnl_Task, &TaskPanel::backRequested, this, Guarded(this, &Tfrm_Task::btn_FolderClick));
    connect(pnl_Task, &TaskPanel::deleteRequested, this, Guarded(this, &Tfrm_Task::btn_Delete1Click));
    connect(pnl_Task, &TaskPanel::newRequested, this, Guarded(this, &Tfrm_Task::btn_NewClick));
    connect(pnl_Task, &TaskPanel::saveRequested, this, Guarded([this] { savePanel(); }));
    connect(listFile, &ListFileWatcher::written, this, Guarded(this, &Tfrm_Task::followListFile));
}

// ---- Opening and closing ----

void Tfrm_Task::FormShow()
{
    for (int c = 0; c < 3; ++c) {
        // A column with no stored width keeps the one it has.
        if (const std::optional<int> width = Prefs::columnWidth(Prefs::ColumnList::Tasks, c))
            ListView1->setColumnWidth(c, *width);
    }
    // Comes before OpenSelection, which may fill the panel from the first task: in the other order
    // the restored priority would replace that task's own.
    pnl_Task->restorePriorities();

    TreeView1->rebuild();
    // A position in fullOrder, as FormClose stored it. The tree may have changed since: a stored 7
    // in a tree of 5 nodes, or a negative number, falls back to the top node.
    const int position = Prefs::lastTaskList();
    const QList<QTreeWidgetItem*> nodes = TreeView1->fullOrder();
    QTreeWidgetItem* node = position >= 0 && position < nodes.size() ? nodes[position] : TreeView1->topNode();
    TreeView1->selectNode(node);
    node->setExpanded(true);
    // Called directly, since selecting a node in code does not emit nodeOpened.
    OpenSelection();
    TreeView1->setFocus();
    if (Prefs::floatsOnTop(Prefs::Floating::TaskLists))
        setFloating(true);
}

void Tfrm_Task::FormClose()
{
    pnl_Task->keepPriorities();
    Prefs::setLastTaskList(TreeView1->positionOf(TreeView1->currentItem()));
    for (int c = 0; c < 3; ++c)
        Prefs::setColumnWidth(Prefs::ColumnList::Tasks, c, ListView1->columnWidth(c));
    TellFileFailure(taskList.save());
}

void Tfrm_Task::closeEvent(QCloseEvent* event)
{
    // A change that cannot be written (the user was told why) keeps the
    // window open, unless the user lets it go.
    const Outcome saved = taskList.save();
    TellFileFailure(saved);
    if (!saved) {
        if (!Dialogs::askYesNo(tr("Close the Task Lists and lose the changes to %1?").arg(taskList.path()))) {
            event->ignore();
            return;
        }
        taskList.letGoOfChanges();
    }
    WorkingWindow::closeEvent(event);
}

void Tfrm_Task::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves the panel when it shows, else closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Leaving the panel this way saves its changes first, and a failed save keeps it open, so
        // Escape does not throw the edits away.
        if (pnl_Task->isVisible())
            btn_FolderClick();
        else
            close();
        return;
    }
    WorkingWindow::keyPressEvent(event);
}

// ---- The open list ----

void Tfrm_Task::OpenSelection()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node)
        return;
    const Outcome saved = taskList.save();
    TellFileFailure(saved);
    if (!saved) {
        // The user's changes stay on screen, on the list they belong to.
        selectOpenList();
        return;
    }
    lbl_List->setText(node->text(0));
    if (TaskTree::isList(node)) {
        const OpenTaskList::Opening opening = taskList.open(TaskTree::diskPath(node));
        TellFileFailure(opening);
        if (opening.opened)
            showOpenList();
    } else {
        taskList.closeWithoutWriting();
        ListView1->showRows({});
    }
    listFile->watch(taskList.path());
}

void Tfrm_Task::selectOpenList()
{
    if (!taskList.isOpen())
        return;
    for (QTreeWidgetItem* node : TreeView1->fullOrder()) {
        if (TaskTree::isList(node) && TaskTree::diskPath(node) == taskList.path()) {
            if (TreeView1->currentItem() != node)
                TreeView1->selectNode(node);
            return;
        }
    }
}

void Tfrm_Task::showOpenList()
{
    ListView1->showRows(taskList.rows());
    // The first task is selected and put in the panel at once, which needs at least one row.
    if (!taskList.rows().isEmpty()) {
        ListView1->selectRow(taskList.rows().first().id);
        FillPanel();
    }
}

// ---- The task list ----

void Tfrm_Task::ListView1ColumnClick(int column)
{
    // The heading's number is used directly as a TaskSortColumn, so the enumerators must keep the
    // order of the columns. The sorting is done in taskList, and the view then puts its rows in
    // the resulting order.
    ListView1->reorderRows(taskList.sortByHeading(static_cast<TaskSortColumn>(column)));
}

void Tfrm_Task::btn_DeleteClick()
{
    const RowId row = ListView1->selectedRowId();
    if (!row)
        return;
    taskList.remove({row});
    ListView1->removeRows({row});
    TellFileFailure(taskList.save());
    followOutsideChanges();
    rowsRemoved();
}

// A save that took in what a synchronisation wrote to the file meanwhile
// shows those tasks too.
void Tfrm_Task::followOutsideChanges()
{
    if (taskList.takeOutsideChanges())
        ListView1->followRows(taskList.rows());
}

// A synchronisation, chronella-cli or an editor wrote the list: it shows at
// once, what the user is doing kept (their unsaved changes are merged, to be
// written at the next save).
void Tfrm_Task::followListFile()
{
    const OpenTaskList::FileFollowed followed = taskList.followFile(pnl_Task->shownFields());
    if (!followed.changed)
        return;
    ListView1->followRows(taskList.rows());
    if (followed.refillPanel)
        rowsRemoved();
}

void Tfrm_Task::rowsRemoved()
{
    // The panel must not hold a removed task. With no row left selected it
    // starts a new task, so what is typed there next is not lost.
    if (ListView1->selectedRowId()) {
        FillPanel();
    } else {
        pnl_Task->showNewTask();
        taskList.panelStartsNewTask();
    }
    // Must come last: showTask, reached through FillPanel, marks the panel changed when the new
    // text differs from the removed task's.
    pnl_Task->setChanged(false);
}

// Switches the panel on and off. It does not fill the fields, since choosing a row has already
// done that.
void Tfrm_Task::btn_EditClick()
{
    if (!ListView1->selectedRowId())
        return;
    // Hiding saves nothing.
    if (pnl_Task->isVisible())
        pnl_Task->hide();
    else
        showPanel();
}

// Passes on the task's text and its own date, which may be empty, together with the current time
// of day.
void Tfrm_Task::mnu_TaskCreateAlarmClick()
{
    const RowId row = ListView1->selectedRowId();
    if (!row)
        return;
    const Task task = taskList.task(row);
    emit alarmRequested(task.text, FormatDateTime(QStringLiteral("t"), Clock::now()), task.date);
}

void Tfrm_Task::printList()
{
    // The tasks in the order shown, at once on the default printer.
    const auto canvas = OpenPrinter(QStringLiteral("Chronella Tasks - ") + lbl_List->text());
    // Without a printer canvas there is nothing to draw on, and the command ends quietly.
    if (!canvas)
        return;
    const BusyCursor busy;
    PrintTaskList(*canvas, lbl_List->text(), taskList.tasks(), Clock::today());
}

// Keeps the menu's check mark, the window and the stored preference in step; change the state
// through here rather than one by one.
void Tfrm_Task::setFloating(bool on)
{
    mnu_Float->setChecked(on);
    setStaysOnTop(on);
    Prefs::setFloatsOnTop(Prefs::Floating::TaskLists, on);
}

// ---- The task panel ----

void Tfrm_Task::showPanel()
{
    pnl_Task->show();
    pnl_Task->raise();
}

// Filling the fields and telling taskList which row they came from belong together: storePanel is
// given no row, so it relies on what was noted here. With no row selected the panel keeps its
// contents.
void Tfrm_Task::FillPanel()
{
    const RowId row = ListView1->selectedRowId();
    if (!row)
        return;
    pnl_Task->showTask(taskList.task(row));
    taskList.panelFilledFrom(row);
}

void Tfrm_Task::btn_NewClick()
{
    if (pnl_Task->hasChanges() && !savePanel())
        return;
    if (!taskList.isOpen()) {
        if (!Dialogs::askYesNo(NoListQuestion()))
            return;
        // The panel covers the tree at once, so the new list is not renamed in place.
        if (!newListNode())
            return;
        OpenSelection();
        if (taskList.isOpen())
            btn_NewClick();
        return;
    }
    showPanel();
    taskList.panelStartsNewTask();
    pnl_Task->showNewTask();
    pnl_Task->setChanged(true);
    pnl_Task->focusText();
}

bool Tfrm_Task::savePanel()
{
    // An unreadable list keeps the task in the panel: saving it would write over the taskList.
    if (const Outcome may = taskList.mayStoreTasks(); !may) {
        Dialogs::warn(may.failure);
        return false;
    }
    const std::optional<Task> fields = pnl_Task->fieldsToStore();
    if (!fields)
        return false;
    const bool adding = taskList.panelHoldsNewTask();
    if (const RowId row = taskList.storePanel(fields->text, fields->date, fields->priority)) {
        ListView1->showTask(row, taskList.task(row));
        if (adding)
            ListView1->selectRow(row);
    }
    pnl_Task->setChanged(false);
    const Outcome saved = taskList.save();
    TellFileFailure(saved);
    followOutsideChanges();
    return bool(saved);
}

// An unchanged panel is simply hidden. A changed one is saved first, and stays open when that
// fails.
void Tfrm_Task::btn_FolderClick()
{
    if (pnl_Task->hasChanges() && !savePanel())
        return;
    pnl_Task->hide();
}

// A new task has no row yet, while the view may still have another task selected. Going straight
// to btn_DeleteClick would then delete that other task.
void Tfrm_Task::btn_Delete1Click()
{
    // A new task is kept, not thrown away.
    if (taskList.panelHoldsNewTask())
        btn_FolderClick();
    else
        btn_DeleteClick();
}
