/*
 * Shows the open list's rows through a TaskRowsModel and turns clicks, keys and drags into signals
 * or a drag. Rows are known outside by their RowId, and the model translates between ids and
 * positions, which change whenever rows are sorted, removed or filled anew. Mouse handling
 * replaces Qt's own dragging: the press notes the starting point, the move launches the drag and
 * the release ends it.
 */
#include "ui/tasks/task_list_view.h"

#include "ui/platform/grid_lines.h"

#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

TaskListView::TaskListView(QWidget* parent) : QTreeView(parent), rows(new TaskRowsModel(this))
{
    setModel(rows);
    setColumnWidth(TaskColumn, 200);
    setColumnWidth(DateColumn, 75);
    // The last column fills what is left; at its heading's width, not Qt's
    // default of 100, it fits at the window's designed size without a
    // horizontal scroll bar.
    setColumnWidth(PriorityColumn, fontMetrics().horizontalAdvance(tr("Priority")) + 24);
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
    // The data carries no bytes, only its type. The drag takes over the mime data, and exec()
    // returns when the drag has ended.
    launchDrag = [](TaskListView* list) {
        auto* drag = new QDrag(list);
        auto* mime = new QMimeData;
        mime->setData(QStringLiteral("application/x-chronella-tasks"), QByteArray());
        drag->setMimeData(mime);
        drag->exec(Qt::MoveAction | Qt::CopyAction);
    };
    connect(this, &QTreeView::clicked, this, &TaskListView::rowChosen);
    connect(this, &QTreeView::doubleClicked, this, &TaskListView::editRequested);
    // Only the user's ticks come here: the list's own filling sets no marks.
    connect(rows, &TaskRowsModel::doneChanged, this, &TaskListView::doneChanged);
}

void TaskListView::showRows(const QList<OpenTaskList::Row>& shown)
{
    rows->setRows(shown);
}

void TaskListView::followRows(const QList<OpenTaskList::Row>& shown)
{
    // Ids are kept rather than positions, since setRows() may move rows. With 8 and 9 selected and
    // the new rows 9, 7, only position 0 is selected afterwards.
    const QList<RowId> selected = selectedRowIds();
    // 0 stands for no row.
    const RowId current = currentIndex().isValid() ? rows->idAt(currentIndex().row()) : 0;
    const int scrolled = verticalScrollBar()->value();
    rows->setRows(shown);
    QItemSelection selection;
    for (RowId id : selected) {
        if (const int row = rows->rowOf(id); row >= 0)
            selection.select(rows->index(row, 0), rows->index(row, rows->columnCount() - 1));
    }
    // NoUpdate moves the current row without touching the selection, which is then replaced in one
    // step below.
    if (const int row = rows->rowOf(current); row >= 0)
        selectionModel()->setCurrentIndex(rows->index(row, TaskColumn), QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // Comes last, because making a row current can scroll the view.
    verticalScrollBar()->setValue(scrolled);
}

void TaskListView::showTask(RowId id, const Task& task)
{
    rows->setTask(id, task);
}

void TaskListView::removeRows(const QList<RowId>& ids)
{
    rows->removeIds(ids);
}

void TaskListView::reorderRows(const QList<qsizetype>& order)
{
    rows->reorder(order);
}

QList<int> TaskListView::selectedRows() const
{
    QList<int> chosen;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        chosen << index.row();
    // Qt gives the rows in no promised order; selectedRowId() and selectedRowIds() count on top to
    // bottom.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

TaskListView::RowId TaskListView::selectedRowId() const
{
    const QModelIndex current = currentIndex();
    // The current row need not be selected, as after a Ctrl+click that deselects it. With rows 2
    // and 5 selected and row 4 current, the answer is row 2.
    if (current.isValid() && selectionModel()->isRowSelected(current.row()))
        return rows->idAt(current.row());
    const QList<int> chosen = selectedRows();
    return chosen.isEmpty() ? 0 : rows->idAt(chosen.first());
}

QList<TaskListView::RowId> TaskListView::selectedRowIds() const
{
    QList<RowId> ids;
    for (int row : selectedRows())
        ids << rows->idAt(row);
    return ids;
}

void TaskListView::selectRow(RowId id)
{
    const int row = rows->rowOf(id);
    if (row < 0)
        return;
    const QModelIndex index = rows->index(row, TaskColumn);
    // The Rows flag selects the whole row instead of one cell. No click is involved, so
    // rowChosen() is not sent.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void TaskListView::keyPressEvent(QKeyEvent* event)
{
    // Taken before the base class sees the key, and sent even when no row is selected.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit editRequested();
        return;
    }
    const QModelIndex before = currentIndex();
    QTreeView::keyPressEvent(event);
    // Only a change of row counts, not a move between columns. With no current row before, its row
    // is -1, so reaching row 0 is reported.
    if (currentIndex().row() != before.row())
        emit rowChosen();
}

void TaskListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragStart.press(event->position().toPoint());
    // The base class selects the pressed row here, before a move can start a drag with it.
    QTreeView::mousePressEvent(event);
}

void TaskListView::mouseMoveEvent(QMouseEvent* event)
{
    // While the button is down the view neither drags nor selects by itself:
    // the rows selected by the press are the ones dragged, not those the
    // pointer passes on its way.
    if (event->buttons() & Qt::LeftButton) {
        // A press on the empty area can leave nothing selected, and then no drag begins.
        if (dragStart.movedFarEnough(event->position().toPoint()) && !selectedRows().isEmpty())
            launchDrag(this);
        return;
    }
    QTreeView::mouseMoveEvent(event);
}

void TaskListView::mouseReleaseEvent(QMouseEvent* event)
{
    dragStart.release();
    QTreeView::mouseReleaseEvent(event);
}

void TaskListView::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag from any source is accepted while it hovers; dropEvent() is what refuses it.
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
