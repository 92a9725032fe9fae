#pragma once

#include "core/tasks/task_file.h"
#include "core/tasks/task_sort.h"

#include <QList>
#include <QString>

#include <utility>

// The task list open in the Task Lists window: its file, its tasks in the
// order shown and the tasks as last read or written. A list is written back
// only when it changed since, so that one only looked at keeps its file as it
// was written, by hand perhaps. A list whose file could not be read is never
// written: that would empty the file. It also knows the row the task panel
// was filled from, the only row the panel writes into.
class OpenTaskList {
public:
    // Each row carries a number of its own, which stays while rows are
    // sorted, added or removed; 0 is no row. A number is never given twice,
    // also not to a row of a list opened later.
    using RowId = quint64;
    struct Row {
        RowId id = 0;
        Task task;
    };

    // Reads the list file, ".lst" included, and orders its tasks by the Task
    // column. A file that cannot be read shows no tasks and fails. The list
    // already open stays as it stands, not read again: not `opened`.
    struct Opening : Outcome {
        bool opened = false;
    };
    Opening open(const QString& path);
    // No list open; what was shown is let go unwritten.
    void closeWithoutWriting();
    // The folder at the path was deleted with its lists: a list open in it is
    // closed unwritten. True when it was.
    bool closeIfInFolder(const QString& folderPath);
    bool isOpen() const { return !filePath.isEmpty(); }
    QString path() const { return filePath; }
    bool unreadable() const { return fileUnreadable; }
    // The file moved, itself or with a folder above it, from `oldPath` to `newPath`.
    void followMove(const QString& oldPath, const QString& newPath);

    const QList<Row>& rows() const { return shown; }
    QList<Task> tasks() const;
    // The row's task; an empty task when there is no such row.
    Task task(RowId id) const;
    bool contains(RowId id) const { return indexOf(id) >= 0; }

    // A task at the end of the list; gives its row.
    RowId add(const Task& task);
    void setDone(RowId id, bool done);
    void remove(const QList<RowId>& ids);

    TaskSortColumn sortColumn() const { return column; }
    bool reverseSort() const { return reverse; }
    // A click on a column heading: the column sorted already turns its order
    // round; another one sorts by itself, not reversed. Gives the new order
    // as positions: the first is the old position of the row now first.
    QList<qsizetype> sortByHeading(TaskSortColumn clicked);

    // Whether the tasks differ from what was last read or written.
    bool changedSinceRead() const;
    // Writes the list when it changed since it was read or written; changes
    // made to the file meanwhile (by a synchronisation, say) are kept too
    // (MergeListChanges), and the rows then follow the file. Done also
    // when nothing was to be written: no list open, an unreadable one, one
    // removed from outside (it stays removed) or one without a change. Fails
    // when the file could not be replaced; the change stays to be written
    // later.
    Outcome save();
    // The change is let go: the tasks count as written.
    void letGoOfChanges();
    // True once after a save that took in changes made to the file meanwhile:
    // the rows are not those shown any more.
    bool takeOutsideChanges() { return std::exchange(outsideChanges, false); }

    // The file was written from outside (a synchronisation, another program):
    // the rows follow it at once, and changes not yet written stay beside
    // theirs (MergeListChanges), to be written at the next save. A task that
    // comes back with the same text, or with one field changed, keeps its
    // row, so that a tick from elsewhere leaves the selection where it was.
    // `panelFields` are the task panel's fields as they stand. When the
    // panel's row changed: a panel showing that task unedited is to be filled
    // again (`refillPanel`); an edited one whose text, date or priority
    // changed there, or whose row went, becomes a new task, so that its save
    // keeps both versions. Nothing happens for a file that cannot be read or
    // that holds what was last read or written (our own save).
    struct FileFollowed {
        bool changed = false;
        bool refillPanel = false;
    };
    FileFollowed followFile(const Task& panelFields);

    // Sends the rows' tasks to the list file at `targetPath`, appended to its
    // lines; moved tasks land in the reverse of their order here. Onto this
    // list itself, the list as it stands (moved rows taken out) and the tasks
    // after it are written at once and read back, so that nothing is lost to
    // the next save and a failed write leaves the file whole. Onto another
    // list, moved rows leave this one once the target has them; this list is
    // written at its next save. Fails when the target was not written, and
    // when this list could not be read back.
    Outcomes sendRows(const QList<RowId>& ids, const QString& targetPath, bool move);

    // The task panel: filled from a row, holding a new task, or neither.
    void panelFilledFrom(RowId id);
    void panelStartsNewTask();
    bool panelHoldsNewTask() const { return panelNew; }
    RowId panelRow() const { return panelId; }
    // Fails when the list could not be read: a task saved into it would write
    // over the file.
    Outcome mayStoreTasks() const;
    // Writes the panel's fields into the row it was filled from, wherever
    // that row is now, its done mark kept; nothing when that row is gone. A
    // new task with a text is added at the end and its row becomes the
    // panel's. Gives the row written, 0 for none. The fields pass
    // StorableTaskField first.
    RowId storePanel(const QString& text, const QString& date, const QString& priority);

private:
    qsizetype indexOf(RowId id) const;
    Outcome read();
    // Rows for the tasks: the shown rows' numbers and places kept where
    // their task, or the same task changed, is among them.
    QList<Row> rowsFor(QList<Task> tasks);

    QString filePath; // empty when no list is open
    bool fileUnreadable = false;
    QList<Row> shown;
    QList<Task> stored; // as last read or written, in the order shown then
    QList<Task> fileTasks; // as the file held them when last read or written
    TaskSortColumn column = TaskSortColumn::Task;
    bool reverse = true; // the window opens with the Task column reversed
    RowId lastId = 0;
    bool panelNew = false;
    RowId panelId = 0;
    bool outsideChanges = false;
};
