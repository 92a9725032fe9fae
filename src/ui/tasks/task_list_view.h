#pragma once

#include "core/tasks/open_task_list.h"
#include "ui/platform/drag_start.h"
#include "ui/tasks/task_rows_model.h"

#include <QTreeView>

#include <functional>
#include <utility>

// The tasks of the open list: one row per task with a check box for the done
// mark and the columns Task, Date and Priority. Rows are not edited in place;
// each carries the number of its row in the open list. A left-button move of
// more than 10 pixels drags the selected rows.
class TaskListView : public QTreeView {
    Q_OBJECT
public:
    using RowId = OpenTaskList::RowId;

    explicit TaskListView(QWidget* parent = nullptr);

    // The columns are the model's.
    using Column = TaskRowsModel::Column;
    using enum TaskRowsModel::Column;

    // The rows, in their order; the rows shown before go.
    void showRows(const QList<OpenTaskList::Row>& rows);
    // The rows anew, the selection, the current row and the scrolled place
    // kept for the rows that are still there.
    void followRows(const QList<OpenTaskList::Row>& rows);
    // Shows the task in its row; in a new row at the end when it has none.
    void showTask(RowId id, const Task& task);
    void removeRows(const QList<RowId>& ids);
    // Puts the rows in a new order, the selection kept: the first position
    // is the one of the row that now comes first.
    void reorderRows(const QList<qsizetype>& order);

    // The selected row when there is one (the current one among several); 0 for none.
    RowId selectedRowId() const;
    // The selected rows, top to bottom.
    QList<RowId> selectedRowIds() const;
    void selectRow(RowId id);

    // Starts the drag; replaceable so tests can see a drag begin.
    void setDragLauncher(std::function<void(TaskListView*)> launch) { launchDrag = std::move(launch); }

signals:
    // A row became the current one by a click or a key.
    void rowChosen();
    // Enter on the list, or a double click on a row.
    void editRequested();
    // The user ticked or cleared the row's done mark.
    void doneChanged(RowId id, bool done);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QList<int> selectedRows() const;

    TaskRowsModel* rows;
    DragStart dragStart{11};
    std::function<void(TaskListView*)> launchDrag;
};
