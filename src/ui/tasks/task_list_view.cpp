#include "ui/tasks/task_list_view.h"

#include "ui/platform/grid_lines.h"

#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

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
        mime->setData(QStringLiteral("application/x-chronella-tasks"), QByteArray());
        drag->setMimeData(mime);
        drag->exec(Qt::MoveAction | Qt::CopyAction);
    };
    connect(this, &QTreeWidget::itemClicked, this, &TaskListView::rowChosen);
}

Task TaskListView::taskOf(const QTreeWidgetItem* row)
{
    return {row->text(TaskColumn), row->text(DateColumn), row->text(PriorityColumn),
            row->checkState(TaskColumn) == Qt::Checked};
}

void TaskListView::setTask(QTreeWidgetItem* row, const Task& task)
{
    row->setText(TaskColumn, task.text);
    row->setText(DateColumn, task.date);
    row->setText(PriorityColumn, task.priority);
    row->setCheckState(TaskColumn, task.done ? Qt::Checked : Qt::Unchecked);
}

QList<Task> TaskListView::tasks() const
{
    QList<Task> list;
    for (int i = 0; i < topLevelItemCount(); ++i)
        list << taskOf(topLevelItem(i));
    return list;
}

void TaskListView::setTasks(const QList<Task>& list)
{
    clear();
    for (const Task& task : list)
        addTask(task);
}

namespace {
constexpr int RowIdRole = Qt::UserRole + 1;
}

QTreeWidgetItem* TaskListView::addTask(const Task& task)
{
    auto* row = new QTreeWidgetItem;
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
    row->setData(TaskColumn, RowIdRole, ++lastRowId);
    setTask(row, task);
    addTopLevelItem(row);
    return row;
}

quint64 TaskListView::idOf(const QTreeWidgetItem* row)
{
    return row ? row->data(TaskColumn, RowIdRole).toULongLong() : 0;
}

QTreeWidgetItem* TaskListView::rowWithId(quint64 id) const
{
    for (int i = 0; id != 0 && i < topLevelItemCount(); ++i) {
        if (idOf(topLevelItem(i)) == id)
            return topLevelItem(i);
    }
    return nullptr;
}

void TaskListView::sortRows(TaskSortColumn column, bool reverse)
{
    const QList<qsizetype> order = TaskSortOrder(tasks(), column, reverse);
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
    if (current)
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* row : selected)
        row->setSelected(true);
}

QTreeWidgetItem* TaskListView::selectedRow() const
{
    QTreeWidgetItem* current = currentItem();
    if (current && current->isSelected())
        return current;
    const QList<QTreeWidgetItem*> chosen = selectedRows();
    return chosen.isEmpty() ? nullptr : chosen.first();
}

QList<QTreeWidgetItem*> TaskListView::selectedRows() const
{
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->isSelected())
            rows << topLevelItem(i);
    }
    return rows;
}

void TaskListView::selectRow(QTreeWidgetItem* row)
{
    setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollToItem(row);
}

void TaskListView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit editRequested();
        return;
    }
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() != before)
        emit rowChosen();
}

void TaskListView::mousePressEvent(QMouseEvent* event)
{
    pressPoint = event->position().toPoint();
    QTreeWidget::mousePressEvent(event);
}

void TaskListView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if ((event->buttons() & Qt::LeftButton) && pressPoint.x() > 0 && pressPoint.y() > 0) {
        // The rows selected by the press are the ones dragged, not those the
        // pointer passes on its way.
        if (qAbs(point.x() - pressPoint.x()) > 10 || qAbs(point.y() - pressPoint.y()) > 10) {
            pressPoint = QPoint(0, 0);
            if (!selectedRows().isEmpty())
                launchDrag(this);
        }
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void TaskListView::mouseReleaseEvent(QMouseEvent* event)
{
    pressPoint = QPoint(0, 0);
    QTreeWidget::mouseReleaseEvent(event);
}

void TaskListView::dragEnterEvent(QDragEnterEvent* event)
{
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
