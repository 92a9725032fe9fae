/*
 * Shows the open task list as rows and turns clicks, keys and mouse moves into signals and drags.
 * Each row carries its RowId as item data, and the public methods find rows by scanning for that
 * id, so a row can move without losing its identity. Filling the list runs with signals blocked,
 * which leaves doneChanged to the user's ticks. A drag passes from mousePressEvent, which notes
 * the start, to mouseMoveEvent, which calls launchDrag once the pointer has gone far enough.
 */
#include "ui/tasks/task_list_view.h"

#include "ui/platform/grid_lines.h"

#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>
#include <QSignalBlocker>

namespace {

// The role under which a row's id is kept, in TaskColumn; an id of 0 stands for no row.
constexpr int RowIdRole = Qt::UserRole + 1;

} // namespace

TaskListView::TaskListView(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderLabels({QStringLiteral("Task"), QStringLiteral("Date"), QStringLiteral("Priority")});
    setColumnWidth(TaskColumn, 200);
    setColumnWidth(DateColumn, 75);
    // The last column fills what is left; at its heading's width, not Qt's
    // default of 100, it fits at the window's designed size without a
    // horizontal scroll bar.
    setColumnWidth(PriorityColumn, fontMetrics().horizontalAdvance(QStringLiteral("Priority")) + 24);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A press on a selected row keeps the others selected, so they drag together.
    setDragEnabled(true);
    setAcceptDrops(true);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(true);
    ShowGridLines(this);
    launchDrag = [](TaskListView* list) {
        auto* drag = new QDrag(list);
        auto* mime = new QMimeData;
        // The data is empty and its type merely marks the drag: Tfrm_Task::dropTasks reads the
        // tasks from the rows selected here.
        mime->setData(QStringLiteral("application/x-chronella-tasks"), QByteArray());
        drag->setMimeData(mime);
        drag->exec(Qt::MoveAction | Qt::CopyAction);
    };
    connect(this, &QTreeWidget::itemClicked, this, &TaskListView::rowChosen);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &TaskListView::editRequested);
    // Only the user's changes come here: the list's own filling blocks them.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row, int column) {
        // The check box sits in TaskColumn, so changes in the other columns say nothing about the
        // done mark.
        if (column == TaskColumn)
            emit doneChanged(idOf(row), row->checkState(TaskColumn) == Qt::Checked);
    });
}

// On a row already in the list these calls would raise itemChanged and so doneChanged; showTask
// blocks the signals first.
void TaskListView::setTask(QTreeWidgetItem* row, const Task& task)
{
    row->setText(TaskColumn, task.text);
    row->setText(DateColumn, task.date);
    row->setText(PriorityColumn, task.priority);
    row->setCheckState(TaskColumn, task.done ? Qt::Checked : Qt::Unchecked);
}

QTreeWidgetItem* TaskListView::addRow(RowId id, const Task& task)
{
    auto* row = new QTreeWidgetItem;
    // Without the editable flag the texts cannot be changed in place, while the check box stays
    // usable.
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
    row->setData(TaskColumn, RowIdRole, id);
    setTask(row, task);
    addTopLevelItem(row);
    return row;
}

void TaskListView::showRows(const QList<OpenTaskList::Row>& rows)
{
    // Blocks the signals of the list, not those of its model, so the view still follows the
    // changes.
    const QSignalBlocker blocker(this);
    clear();
    for (const OpenTaskList::Row& row : rows)
        addRow(row.id, row.task);
}

void TaskListView::showTask(RowId id, const Task& task)
{
    const QSignalBlocker blocker(this);
    if (QTreeWidgetItem* row = rowWithId(id))
        setTask(row, task);
    else
        addRow(id, task);
}

void TaskListView::removeRows(const QList<RowId>& ids)
{
    const QSet<RowId> gone(ids.begin(), ids.end());
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (gone.contains(idOf(topLevelItem(i))))
            rows << topLevelItem(i);
    }
    // Deleted after the loop, because a deleted item leaves the tree at once and would shift the
    // indexes still to be visited.
    qDeleteAll(rows);
}

TaskListView::RowId TaskListView::idOf(const QTreeWidgetItem* row)
{
    return row ? row->data(TaskColumn, RowIdRole).toULongLong() : 0;
}

QTreeWidgetItem* TaskListView::rowWithId(RowId id) const
{
    // An id of 0 finds nothing, matching what idOf gives for a null row.
    for (int i = 0; id != 0 && i < topLevelItemCount(); ++i) {
        if (idOf(topLevelItem(i)) == id)
            return topLevelItem(i);
    }
    return nullptr;
}

// order must name each present row exactly once: a row left out would stay outside the list,
// undeleted. With rows A, B, C the order 2, 0, 1 gives C, A, B.
void TaskListView::reorderRows(const QList<qsizetype>& order)
{
    // Noted first, since taking the rows out loses both the selection and the current row.
    const QList<QTreeWidgetItem*> selected = selectedItems();
    QTreeWidgetItem* current = currentItem();
    // All rows out and back in one step each: row by row, the view would lay
    // itself out again for every row (minutes for a list of 100,000).
    const QList<QTreeWidgetItem*> rows = invisibleRootItem()->takeChildren();
    QList<QTreeWidgetItem*> sorted;
    sorted.reserve(rows.size());
    for (qsizetype index : order)
        sorted << rows[index];
    addTopLevelItems(sorted);
    // NoUpdate moves the current row without selecting it; the selection is put back separately
    // below.
    if (current)
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* row : selected)
        row->setSelected(true);
}

QTreeWidgetItem* TaskListView::selectedRow() const
{
    // The current row can be unselected, for instance after a Ctrl+click on it; the topmost
    // selected row then stands in.
    QTreeWidgetItem* current = currentItem();
    if (current && current->isSelected())
        return current;
    const QList<QTreeWidgetItem*> chosen = selectedRows();
    return chosen.isEmpty() ? nullptr : chosen.first();
}

TaskListView::RowId TaskListView::selectedRowId() const
{
    return idOf(selectedRow());
}

// Walks the rows from the top, because selectedItems() promises no screen order.
QList<QTreeWidgetItem*> TaskListView::selectedRows() const
{
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->isSelected())
            rows << topLevelItem(i);
    }
    return rows;
}

QList<TaskListView::RowId> TaskListView::selectedRowIds() const
{
    QList<RowId> ids;
    for (const QTreeWidgetItem* row : selectedRows())
        ids << idOf(row);
    return ids;
}

void TaskListView::selectRow(RowId id)
{
    QTreeWidgetItem* row = rowWithId(id);
    if (!row)
        return;
    setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollToItem(row);
}

void TaskListView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit editRequested();
        return;
    }
    // Comparing the current row before and after covers whatever key moves it, and keeps rowChosen
    // quiet for keys that do not.
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() != before)
        emit rowChosen();
}

void TaskListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragStart.press(event->position().toPoint());
    QTreeWidget::mousePressEvent(event);
}

void TaskListView::mouseMoveEvent(QMouseEvent* event)
{
    // While the button is down the view neither drags nor selects by itself:
    // the rows selected by the press are the ones dragged, not those the
    // pointer passes on its way.
    if (event->buttons() & Qt::LeftButton) {
        // A press that left nothing selected starts no drag, however far the pointer moves.
        if (dragStart.movedFarEnough(event->position().toPoint()) && !selectedRows().isEmpty())
            launchDrag(this);
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void TaskListView::mouseReleaseEvent(QMouseEvent* event)
{
    dragStart.release();
    QTreeWidget::mouseReleaseEvent(event);
}

void TaskListView::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepted while the pointer is over the list; the drop itself is then ignored by dropEvent.
    event->acceptProposedAction();
}

void TaskListView::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void TaskListView::dropEvent(QDropEvent* event)
{
    // A drop on the list itself changes nothing.
    event->ignore();
}
