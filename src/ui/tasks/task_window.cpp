// The Task Lists window: its layout, opening and closing, the tree's
// navigation, the open list and the task list's commands.
#include "ui/tasks/task_window.h"

#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "core/platform/dialogs.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/tasks/priority_list.h"
#include "core/tasks/task_file.h"
#include "ui/alarms/alarms_window.h"
#include "ui/platform/panel_label.h"
#include "ui/platform/date_edit.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/picture_button.h"
#include "ui/tasks/priority_box.h"
#include "ui/tasks/task_list_view.h"
#include "ui/tasks/task_tree.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace StoreKeys;

QPointer<Tfrm_Task> frm_Task;

Tfrm_Task::Tfrm_Task(QWidget* parent)
    : WorkingWindow(TaskWindow, QSize(273, 358), parent),
      btn_Back(PictureButton("btn_Back", QStringLiteral("nav_back_month.png"), QStringLiteral("Previous"), QSize(20, 20))),
      lbl_List(new PanelLabel),
      btn_Forward(PictureButton("btn_Forward", QStringLiteral("nav_forward_month.png"), QStringLiteral("Next"), QSize(20, 20))),
      TreeView1(new TaskTree), pnl_Task(Named<QFrame>("pnl_Task")), oph_Date(new DateEdit(1980)),
      cmb_Priority(new PriorityBox), txt_Task(Named<QPlainTextEdit>("txt_Task")),
      btn_Folder(NamedButton("btn_Folder", QStringLiteral("<-Back"))),
      btn_Delete1(NamedButton("btn_Delete1", QStringLiteral("Delete"))),
      btn_New1(NamedButton("btn_New1", QStringLiteral("New"))), btn_Save(NamedButton("btn_Save", QStringLiteral("Save"))),
      ListView1(new TaskListView), btn_Delete(NamedButton("btn_Delete", QStringLiteral("Delete"))),
      btn_Edit(NamedButton("btn_Edit", QStringLiteral("Edit"))), btn_New(NamedButton("btn_New", QStringLiteral("New"))),
      btn_Close(NamedButton("btn_Close", QStringLiteral("Close")))
{
    setObjectName(QStringLiteral("frm_Task"));
    setWindowTitle(QStringLiteral("Task Lists"));
    lbl_List->setObjectName(QStringLiteral("lbl_List"));
    lbl_List->setColors(palette().color(QPalette::Base), palette().color(QPalette::Text));
    lbl_List->setFixedHeight(20);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    buildPanel();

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
    const int priorityWidth = ListView1->fontMetrics().horizontalAdvance(QStringLiteral("Priority")) + 24;
    const int listWidth = ListView1->columnWidth(0) + ListView1->columnWidth(1) + priorityWidth +
                          ListView1->verticalScrollBar()->sizeHint().width() + 2 * ListView1->frameWidth();
    const QMargins margins = layout->contentsMargins();
    resize(std::max({width(), minimumSizeHint().width(), listWidth + margins.left() + margins.right()}),
           qMax(height(), minimumSizeHint().height()));

    const QList<QWidget*> tabOrder{btn_Back, btn_Forward, TreeView1, oph_Date, cmb_Priority, txt_Task,
                                   btn_Folder, btn_Delete1, btn_New1, btn_Save, ListView1,
                                   btn_Delete, btn_Edit, btn_New, btn_Close};
    for (int i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    buildConnections();
}

void Tfrm_Task::buildConnections()
{
    connect(btn_Back, &QToolButton::clicked, this, Guarded(this, &Tfrm_Task::btn_BackClick));
    connect(btn_Forward, &QToolButton::clicked, this, Guarded(this, &Tfrm_Task::btn_ForwardClick));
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
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, Guarded(this, &Tfrm_Task::btn_EditClick));
    connect(ListView1, &TaskListView::editRequested, this, Guarded(this, &Tfrm_Task::btn_EditClick));
    connect(ListView1, &QWidget::customContextMenuRequested, this,
            Guarded([this](const QPoint& at) { pop_Tasks->popup(ListView1->viewport()->mapToGlobal(at)); }));
    connect(btn_Delete, &QPushButton::clicked, this, Guarded(this, &Tfrm_Task::btn_DeleteClick));
    connect(btn_Edit, &QPushButton::clicked, this, Guarded(this, &Tfrm_Task::btn_EditClick));
    connect(btn_New, &QPushButton::clicked, this, Guarded(this, &Tfrm_Task::btn_NewClick));
    connect(btn_Close, &QPushButton::clicked, this, &QWidget::close);
    connect(btn_Folder, &QPushButton::clicked, this, Guarded(this, &Tfrm_Task::btn_FolderClick));
    connect(btn_Delete1, &QPushButton::clicked, this, Guarded(this, &Tfrm_Task::btn_Delete1Click));
    connect(btn_New1, &QPushButton::clicked, this, Guarded(this, &Tfrm_Task::btn_NewClick));
    connect(btn_Save, &QPushButton::clicked, this, Guarded(this, &Tfrm_Task::btn_SaveClick));
    connect(cmb_Priority, &PriorityBox::enterPressed, this, Guarded(this, &Tfrm_Task::cmb_PriorityEnter));
    connect(cmb_Priority, &PriorityBox::deletePressed, this, Guarded(this, &Tfrm_Task::cmb_PriorityDelete));
}

// ---- Opening and closing ----

void Tfrm_Task::FormShow()
{
    newTaskMode = false;
    sortColumn = TaskSortColumn::Task;
    reverseSort = true;
    for (int c = 0; c < 3; ++c) {
        const QString width = ReadSetting(Preferences, TaskColumnPrefix + QString::number(c));
        if (!width.isEmpty())
            ListView1->setColumnWidth(c, ParseDecimal(width));
    }
    priorities = SortedPriorities(ReadPriorityList(&priorityFileUnreadable));
    showPriorities(QString());
    const QString lastPriority = ReadSetting(Preferences, LastPriority);
    if (!lastPriority.isEmpty() && ParseDecimal(lastPriority) < priorities.size())
        cmb_Priority->setCurrentIndex(ParseDecimal(lastPriority));

    openListPath.clear();
    TreeView1->rebuild();
    const QString last = ReadSetting(Preferences, LastTaskList);
    const int position = last.isEmpty() ? 1 : ParseDecimal(last);
    const QList<QTreeWidgetItem*> nodes = TreeView1->fullOrder();
    QTreeWidgetItem* node = position >= 0 && position < nodes.size() ? nodes[position] : TreeView1->topNode();
    TreeView1->selectNode(node);
    node->setExpanded(true);
    OpenSelection();
    TreeView1->setFocus();
    if (ReadSetting(Preferences, TaskListOnTop) == Yes)
        setFloating(true);
}

void Tfrm_Task::FormClose()
{
    CommitPriority();
    WriteSetting(Preferences, LastTaskList, QString::number(TreeView1->positionOf(TreeView1->currentItem())));
    WriteSetting(Preferences, LastPriority, QString::number(cmb_Priority->currentIndex()));
    for (int c = 0; c < 3; ++c)
        WriteSetting(Preferences, TaskColumnPrefix + QString::number(c), QString::number(ListView1->columnWidth(c)));
    SaveOpenList();
}

void Tfrm_Task::closeEvent(QCloseEvent* event)
{
    // A change that cannot be written (the user was told why) keeps the
    // window open, unless the user lets it go.
    if (!SaveOpenList()
        && !Dialogs::askYesNo(QStringLiteral("Close the Task Lists and lose the changes to %1?").arg(openListPath))) {
        event->ignore();
        return;
    }
    openListAsStored = ListView1->tasks(); // written, or let go
    WorkingWindow::closeEvent(event);
}

void Tfrm_Task::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves the panel when it shows, else closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (pnl_Task->isVisible())
            btn_FolderClick();
        else
            close();
        return;
    }
    WorkingWindow::keyPressEvent(event);
}

// ---- The tree and the open list ----

void Tfrm_Task::OpenSelection()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node)
        return;
    if (!SaveOpenList()) {
        // The user's changes stay on screen, on the list they belong to.
        for (QTreeWidgetItem* open : TreeView1->fullOrder()) {
            if (TaskTree::isList(open) && TaskTree::diskPath(open) == openListPath)
                TreeView1->selectNode(open);
        }
        return;
    }
    lbl_List->setText(node->text(0));
    if (TaskTree::isList(node)) {
        const QString path = TaskTree::diskPath(node);
        if (path == openListPath)
            return;
        openListPath = path;
        loadOpenList();
    } else {
        ListView1->clear();
        openListPath.clear();
    }
}

void Tfrm_Task::loadOpenList()
{
    // A list that cannot be read (told to the user) shows empty and is never
    // written over, which would empty the file.
    const std::optional<QList<Task>> tasks = ReadTaskList(openListPath);
    openListUnreadable = !tasks;
    ListView1->setTasks(tasks.value_or(QList<Task>()));
    sortColumn = TaskSortColumn::Task;
    SortAgain();
    openListAsStored = ListView1->tasks();
    if (ListView1->topLevelItemCount() > 0) {
        ListView1->selectRow(ListView1->topLevelItem(0));
        FillPanel();
    }
}

bool Tfrm_Task::SaveOpenList()
{
    // A list removed from outside stays removed.
    if (openListPath.isEmpty() || openListUnreadable || !QFileInfo::exists(openListPath))
        return true;
    // A list only looked at stays as it was written, by hand perhaps.
    const QList<Task> tasks = ListView1->tasks();
    if (tasks == openListAsStored)
        return true;
    if (!WriteTaskList(openListPath, tasks))
        return false;
    openListAsStored = tasks;
    return true;
}

void Tfrm_Task::stepTo(int offset)
{
    const QList<QTreeWidgetItem*> nodes = TreeView1->fullOrder();
    const qsizetype count = nodes.size();
    const qsizetype here = nodes.indexOf(TreeView1->currentItem());
    // Before the top node comes the last node; after the last, the top one.
    TreeView1->selectNode(nodes[((here + offset) % count + count) % count]);
    OpenSelection();
}

void Tfrm_Task::btn_BackClick()
{
    stepTo(-1);
}

void Tfrm_Task::btn_ForwardClick()
{
    stepTo(1);
}

// ---- The task list ----

void Tfrm_Task::SortAgain()
{
    ListView1->sortRows(sortColumn, reverseSort);
}

void Tfrm_Task::ListView1ColumnClick(int column)
{
    const auto clicked = static_cast<TaskSortColumn>(column);
    if (clicked == sortColumn) {
        reverseSort = !reverseSort;
    } else {
        sortColumn = clicked;
        reverseSort = false;
    }
    SortAgain();
}

void Tfrm_Task::btn_DeleteClick()
{
    QTreeWidgetItem* row = ListView1->selectedRow();
    if (!row)
        return;
    delete row;
    SaveOpenList();
    rowsRemoved();
}

void Tfrm_Task::rowsRemoved()
{
    // The panel must not hold a removed task. With no row left selected it
    // starts a new task, so what is typed there next is not lost.
    if (ListView1->selectedRow()) {
        FillPanel();
    } else {
        const QSignalBlocker date(oph_Date), priority(cmb_Priority), text(txt_Task);
        txt_Task->clear();
        cmb_Priority->setEditText(QString());
        oph_Date->setText(FormatDateTime(QStringLiteral("ddddd"), Clock::today()));
        newTaskMode = true;
        panelRow = 0;
    }
    panelChanged = false;
}

void Tfrm_Task::btn_EditClick()
{
    if (!ListView1->selectedRow())
        return;
    // Hiding saves nothing.
    if (pnl_Task->isVisible())
        pnl_Task->hide();
    else
        showPanel();
}

void Tfrm_Task::mnu_TaskCreateAlarmClick()
{
    const QTreeWidgetItem* row = ListView1->selectedRow();
    if (!row)
        return;
    const Task task = TaskListView::taskOf(row);
    emit alarmManagerRequested();
    // The Alarm Manager takes the task; the user completes the alarm there.
    if (frm_Alarms)
        frm_Alarms->prefill(task.text, FormatDateTime(QStringLiteral("t"), Clock::now()), task.date);
}

void Tfrm_Task::setFloating(bool on)
{
    mnu_Float->setChecked(on);
    setStaysOnTop(on);
    WriteSetting(Preferences, TaskListOnTop, on ? Yes : No);
}
