/*
 * Serves a flat table to a Qt view from one list of rows, whose order is the order on screen.
 * Callers name a row by its id, and rowOf() searches for its position, since positions shift with
 * removals and sorting. Changes to the row list are bracketed by Qt's begin and end calls or
 * layout signals, so that views and selections keep step. A tick goes the other way: setData()
 * stores it and tells the owner through doneChanged().
 */
#include "ui/tasks/task_rows_model.h"

#include <QSet>

TaskRowsModel::TaskRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

void TaskRowsModel::setRows(const QList<OpenTaskList::Row>& shown)
{
    beginResetModel();
    rows = shown;
    endResetModel();
}

int TaskRowsModel::rowOf(RowId id) const
{
    // Id 0 stands for no row, as idAt() returns it for a position out of range, so it is not
    // looked up.
    for (int i = 0; id != 0 && i < rows.size(); ++i) {
        if (rows[i].id == id)
            return i;
    }
    return -1;
}

void TaskRowsModel::setTask(RowId id, const Task& task)
{
    const int row = rowOf(id);
    if (row >= 0) {
        rows[row].task = task;
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        return;
    }
    // An unknown id goes to the end, whatever the sort order: with 3 rows, the new one is
    // announced as row 3 before it is added.
    beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size()));
    rows << OpenTaskList::Row{id, task};
    endInsertRows();
}

void TaskRowsModel::removeIds(const QList<RowId>& ids)
{
    const QSet<RowId> gone(ids.begin(), ids.end());
    // From the bottom up, a run of neighbours at a time.
    for (int last = int(rows.size()) - 1; last >= 0; --last) {
        if (!gone.contains(rows[last].id))
            continue;
        // With ids 1 to 5 and 2, 3 and 5 to go, row 4 is removed first, then rows 1 to 2 in one
        // step. The rows still to be checked keep their positions.
        int first = last;
        while (first > 0 && gone.contains(rows[first - 1].id))
            --first;
        beginRemoveRows(QModelIndex(), first, last);
        rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}

void TaskRowsModel::reorder(const QList<qsizetype>& order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The inverse of order, for moving the persistent indexes: order {2, 0, 1} turns A, B, C into
    // C, A, B and newRowOf into {1, 2, 0}. Each position must occur exactly once in order, or rows
    // are lost or doubled.
    QList<int> newRowOf(rows.size());
    QList<OpenTaskList::Row> sorted;
    sorted.reserve(rows.size());
    for (qsizetype index : order) {
        newRowOf[index] = int(sorted.size());
        sorted << rows[index];
    }
    rows = sorted;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after << index(newRowOf[old.row()], old.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int TaskRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

int TaskRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TaskRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return {};
    const OpenTaskList::Row& row = rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case TaskColumn:
            return row.task.text;
        case DateColumn:
            return row.task.date;
        case PriorityColumn:
            return row.task.priority;
        default:
            return {};
        }
    case Qt::CheckStateRole:
        if (index.column() == TaskColumn)
            return row.task.done ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

QVariant TaskRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case TaskColumn:
        return tr("Task");
    case DateColumn:
        return tr("Date");
    case PriorityColumn:
        return tr("Priority");
    default:
        return {};
    }
}

Qt::ItemFlags TaskRowsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (index.column() == TaskColumn)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool TaskRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // An invalid index has column -1 and so fails the column test.
    if (role != Qt::CheckStateRole || index.column() != TaskColumn || index.row() >= rows.size())
        return false;
    OpenTaskList::Row& row = rows[index.row()];
    const bool done = value.toInt() == Qt::Checked;
    // An unchanged mark is accepted without a signal, so doneChanged() reports real changes only.
    if (row.task.done == done)
        return true;
    row.task.done = done;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit doneChanged(row.id, done);
    return true;
}
