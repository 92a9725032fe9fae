#pragma once

#include "core/tasks/open_task_list.h"

#include <QAbstractTableModel>

// The rows of the task list as the view shows them: the task text with its
// done mark, the date and the priority. The rows share their texts with the
// open list, so a row costs little more than its place in the list; a list
// of widget items would hold a copy of every cell and its roles.
class TaskRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using RowId = OpenTaskList::RowId;
    enum Column { TaskColumn, DateColumn, PriorityColumn, ColumnCount };

    explicit TaskRowsModel(QObject* parent = nullptr);

    void setRows(const QList<OpenTaskList::Row>& rows);
    // Shows the task in its row; in a new row at the end when it has none.
    void setTask(RowId id, const Task& task);
    void removeIds(const QList<RowId>& ids);
    // The rows in a new order: the first position is the one of the row that
    // now comes first. Selections and the current row move with their rows.
    void reorder(const QList<qsizetype>& order);

    RowId idAt(int row) const { return row >= 0 && row < rows.size() ? rows[row].id : 0; }
    // The position of the row, -1 when there is none.
    int rowOf(RowId id) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Only the done mark changes here, when the user ticks or clears it.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void doneChanged(RowId id, bool done);

private:
    QList<OpenTaskList::Row> rows;
};
