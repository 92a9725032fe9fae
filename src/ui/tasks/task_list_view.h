#pragma once

#include "core/tasks/task_file.h"
#include "core/tasks/task_sort.h"

#include <QTreeWidget>

#include <functional>

// The tasks of the open list: one row per task with a check box for the done
// mark and the columns Task, Date and Priority. Rows are not edited in place.
// A left-button move of more than 10 pixels drags the selected rows.
class TaskListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TaskListView(QWidget* parent = nullptr);

    enum Column { TaskColumn, DateColumn, PriorityColumn };

    QList<Task> tasks() const;
    void setTasks(const QList<Task>& tasks);
    static Task taskOf(const QTreeWidgetItem* row);
    static void setTask(QTreeWidgetItem* row, const Task& task);
    QTreeWidgetItem* addTask(const Task& task);

    // The rows in the order of the column, the selection kept.
    void sortRows(TaskSortColumn column, bool reverse);

    // The selected row when there is one (the current one among several).
    QTreeWidgetItem* selectedRow() const;
    // The selected rows, top to bottom.
    QList<QTreeWidgetItem*> selectedRows() const;
    void selectRow(QTreeWidgetItem* row);
    // Each row carries a number of its own, which stays while rows are
    // sorted, added or removed; 0 is no row.
    static quint64 idOf(const QTreeWidgetItem* row);
    QTreeWidgetItem* rowWithId(quint64 id) const;

    // Starts the drag; replaceable so tests can see a drag begin.
    std::function<void(TaskListView*)> launchDrag;

signals:
    // A row became the current one by a click or a key.
    void rowChosen();
    // Enter on the list.
    void editRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QPoint pressPoint;
    quint64 lastRowId = 0;
};
