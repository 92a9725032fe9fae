/*
 * Keeps the open list as numbered rows beside two snapshots: `stored`, in the order shown, tells
 * whether there is something to write, and `fileTasks`, in the file's order, tells whether the
 * file changed from outside. Edits touch only the rows until save writes them. When the file has
 * changed meanwhile, save and followFile merge it with the rows, and rowsFor gives the merged
 * tasks their old row numbers back. The panel refers to its row by number, so it survives sorting
 * and notices when the row is gone.
 */
#include "core/tasks/open_task_list.h"

#include "core/tasks/task_folders.h"
#include "core/tasks/task_list_merge.h"

#include <QFileInfo>
#include <QSet>

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <optional>

OpenTaskList::Opening OpenTaskList::open(const QString& path)
{
    Opening opening;
    if (path == filePath)
        return opening;
    // Unsaved changes of the list open before are dropped by read, so a caller that wants them
    // kept saves first. The panel's row number is not reset; numbers are not reused, so it finds
    // no row in the new list.
    filePath = path;
    opening.failure = read().failure;
    opening.opened = true;
    return opening;
}

Outcome OpenTaskList::read()
{
    const TaskListRead file = ReadTaskList(filePath);
    fileUnreadable = !file;
    shown.clear();
    for (const Task& task : file.tasks)
        shown << Row{++lastId, task};
    // The column goes back to Task, while the direction stays as it last was.
    column = TaskSortColumn::Task;
    QList<Row> sorted;
    sorted.reserve(shown.size());
    for (qsizetype index : TaskSortOrder(this->tasks(), column, reverse))
        sorted << shown[index];
    shown = sorted;
    // Taken after sorting, so that the opening order does not count as a change. fileTasks keeps
    // the file's own order, to be compared with later reads of it.
    stored = this->tasks();
    fileTasks = file.tasks;
    return file;
}

void OpenTaskList::closeWithoutWriting()
{
    // lastId is deliberately not among the fields reset: it has to go on counting for row numbers
    // to stay unique.
    filePath.clear();
    fileUnreadable = false;
    shown.clear();
    stored.clear();
    fileTasks.clear();
}

bool OpenTaskList::closeIfInFolder(const QString& folderPath)
{
    // The slash keeps a folder "Home" from matching a list in "Homework". With no list open the
    // path is empty and does not match.
    if (!filePath.startsWith(folderPath + QLatin1Char('/')))
        return false;
    closeWithoutWriting();
    return true;
}

void OpenTaskList::followMove(const QString& oldPath, const QString& newPath)
{
    // Rows and snapshots stay as they are, so changes not yet written go to the new place at the
    // next save.
    filePath = RebasedPath(filePath, oldPath, newPath);
}

QList<Task> OpenTaskList::tasks() const
{
    QList<Task> list;
    list.reserve(shown.size());
    for (const Row& row : shown)
        list << row.task;
    return list;
}

qsizetype OpenTaskList::indexOf(RowId id) const
{
    // Number 0 ends the loop at once, so a panel without a row finds nothing.
    for (qsizetype i = 0; id != 0 && i < shown.size(); ++i) {
        if (shown[i].id == id)
            return i;
    }
    return -1;
}

Task OpenTaskList::task(RowId id) const
{
    const qsizetype index = indexOf(id);
    return index >= 0 ? shown[index].task : Task();
}

OpenTaskList::RowId OpenTaskList::add(const Task& task)
{
    shown << Row{++lastId, task};
    return lastId;
}

void OpenTaskList::setDone(RowId id, bool done)
{
    const qsizetype index = indexOf(id);
    if (index >= 0)
        shown[index].task.done = done;
}

void OpenTaskList::remove(const QList<RowId>& ids)
{
    const QSet<RowId> gone(ids.begin(), ids.end());
    shown.removeIf([&gone](const Row& row) { return gone.contains(row.id); });
}

QList<qsizetype> OpenTaskList::sortByHeading(TaskSortColumn clicked)
{
    if (clicked == column) {
        reverse = !reverse;
    } else {
        column = clicked;
        reverse = false;
    }
    // The new order becomes the order of the rows themselves, so the next save writes it to the
    // file.
    const QList<qsizetype> order = TaskSortOrder(tasks(), column, reverse);
    QList<Row> sorted;
    sorted.reserve(shown.size());
    for (qsizetype index : order)
        sorted << shown[index];
    shown = sorted;
    return order;
}

namespace {

// The rows share their texts with the tasks as stored until one is changed:
// the same text is the same field, without reading its characters.
bool sameField(const QString& a, const QString& b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

bool sameTask(const Task& a, const Task& b)
{
    return a.done == b.done && sameField(a.text, b.text) && sameField(a.date, b.date)
           && sameField(a.priority, b.priority);
}

} // namespace

bool OpenTaskList::changedSinceRead() const
{
    if (shown.size() != stored.size())
        return true;
    // Compared place by place: the same tasks in another order count as a change.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (!sameTask(shown[i].task, stored[i]))
            return true;
    }
    return false;
}

Outcome OpenTaskList::save()
{
    if (!isOpen() || fileUnreadable || !changedSinceRead() || !QFileInfo::exists(filePath))
        return Outcome::done();
    QList<Task> current = tasks();
    // Written meanwhile by someone else: their change is kept beside ours.
    if (const TaskListRead onDisk = ReadTaskList(filePath); onDisk && onDisk.tasks != fileTasks) {
        // `stored` is the common ground of the merge, against which both our rows and the file's
        // tasks show their changes.
        shown = rowsFor(MergeListChanges(stored, current, onDisk.tasks));
        current = tasks();
        outsideChanges = true;
    }
    const Outcome written = WriteTaskList(filePath, current);
    // The snapshots move on only when the file was written; after a failure the next save still
    // compares with the older state.
    if (written)
        stored = fileTasks = current;
    return written;
}

namespace {

bool sameFields(const Task& a, const Task& b)
{
    return a.text == b.text && a.date == b.date && a.priority == b.priority;
}

bool oneFieldDiffers(const Task& a, const Task& b)
{
    // The four comparisons add up as 0 or 1 each, so equal tasks give 0 and do not match, and two
    // changed fields give 2 and do not either.
    return (a.text != b.text) + (a.date != b.date) + (a.priority != b.priority) + (a.done != b.done) == 1;
}

} // namespace

QList<OpenTaskList::Row> OpenTaskList::rowsFor(QList<Task> tasks)
{
    // Each row keeps its place with its own task if it is still there, else
    // with the same task changed: first by text, then by any one field.
    QList<std::optional<Task>> now(shown.size());
    // One pass over the rows still without a task. A task given to a row is taken out of the list,
    // so two identical tasks go to two different rows.
    const auto take = [&](const std::function<bool(const Task& was, const Task& is)>& same) {
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (now[i])
                continue;
            const auto found = std::find_if(tasks.begin(), tasks.end(),
                                            [&](const Task& task) { return same(shown[i].task, task); });
            if (found != tasks.end()) {
                now[i] = *found;
                tasks.erase(found);
            }
        }
    };
    // The exact pass covers all rows before a looser one starts, so a changed task cannot take the
    // place of an unchanged one. With rows 1 Milk and 2 Bread and the tasks Bread (now done), Milk
    // and Eggs, Milk goes to row 1 here, Bread to row 2 by its text, and Eggs is left for a new
    // row at the end.
    take([](const Task& was, const Task& is) { return was == is; });
    take([](const Task& was, const Task& is) { return was.text == is.text; });
    take(oneFieldDiffers);
    QList<Row> rows;
    // Rows that found no task drop out here; the others keep the order shown, not that of the
    // tasks given.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (now[i])
            rows << Row{shown[i].id, *now[i]};
    }
    for (const Task& task : std::as_const(tasks))
        rows << Row{++lastId, task};
    return rows;
}

OpenTaskList::FileFollowed OpenTaskList::followFile(const Task& panelFields)
{
    FileFollowed followed;
    if (!isOpen())
        return followed;
    const TaskListRead onDisk = ReadTaskList(filePath);
    if (!onDisk || (!fileUnreadable && onDisk.tasks == fileTasks))
        return followed;
    // The panel's row and task are noted before the rows are replaced, to be compared with
    // afterwards.
    const bool panelOnRow = !panelNew && contains(panelId);
    const Task panelWas = task(panelId);
    if (fileUnreadable) {
        read(); // nothing of ours was in it
    } else {
        // Has to be asked before the merge, which changes the very rows it compares.
        const bool ours = changedSinceRead();
        shown = rowsFor(MergeListChanges(stored, tasks(), onDisk.tasks));
        // Our changes stay to be written; without any, the list as it now
        // stands is the file's, only looked at.
        stored = ours ? onDisk.tasks : tasks();
        fileTasks = onDisk.tasks;
    }
    followed.changed = true;
    // An empty task when the row is gone, which then differs from what it was.
    const Task panelIs = task(panelId);
    if (panelOnRow && panelIs != panelWas) {
        // An edited panel stays on its row when only the done mark changed there: storePanel does
        // not write that mark, so nothing is overwritten.
        if (sameFields(panelFields, panelWas))
            followed.refillPanel = true;
        else if (!contains(panelId) || !sameFields(panelIs, panelWas))
            panelStartsNewTask();
    }
    return followed;
}

void OpenTaskList::letGoOfChanges()
{
    // fileTasks stays, so a change made to the file from outside is still noticed.
    stored = tasks();
}

Outcomes OpenTaskList::sendRows(const QList<RowId>& ids, const QString& targetPath, bool move)
{
    const QSet<RowId> chosen(ids.begin(), ids.end());
    QList<RowId> sent;
    QList<Task> sentTasks;
    // Walking the rows instead of the ids puts the tasks in the order shown and passes over ids
    // that no longer have a row.
    for (const Row& row : shown) {
        if (chosen.contains(row.id)) {
            sent << row.id;
            sentTasks << row.task;
        }
    }
    if (move)
        std::reverse(sentTasks.begin(), sentTasks.end());
    Outcomes outcome;
    if (targetPath == filePath) {
        // Taken out before the write, so that a moved task is not written both in its old place
        // and at the end.
        if (move)
            remove(sent);
        outcome.add(WriteTaskList(targetPath, tasks() + sentTasks));
        // Reading back gives every row a new number, so ids held from before, the panel's
        // included, no longer find one.
        outcome.add(read());
        return outcome;
    }
    outcome.add(AppendTaskLines(targetPath, sentTasks));
    // The rows go only after the target has taken the tasks, so a failed append leaves them here.
    if (outcome && move)
        remove(sent);
    return outcome;
}

void OpenTaskList::panelFilledFrom(RowId id)
{
    panelNew = false;
    panelId = id;
}

void OpenTaskList::panelStartsNewTask()
{
    // Both fields change together here and in panelFilledFrom, so a panel holding a new task has
    // row 0.
    panelNew = true;
    panelId = 0;
}

Outcome OpenTaskList::mayStoreTasks() const
{
    if (!fileUnreadable)
        return Outcome::done();
    return Outcome::failed(QCoreApplication::translate("OpenTaskList", "The task list %1 could not be read, so it cannot be saved.").arg(filePath));
}

OpenTaskList::RowId OpenTaskList::storePanel(const QString& text, const QString& date, const QString& priority)
{
    const QString storedText = StorableTaskField(text);
    const QString storedDate = StorableTaskField(date);
    const QString storedPriority = StorableTaskField(priority);
    if (panelNew) {
        // Tested after StorableTaskField, so a text it leaves empty adds no task. A row that
        // already exists does take an empty text.
        if (storedText.isEmpty())
            return 0;
        // The panel now belongs to the added row, so storing it again changes that row instead of
        // adding a second one.
        panelFilledFrom(add({storedText, storedDate, storedPriority, false}));
        return panelId;
    }
    const qsizetype index = indexOf(panelId);
    if (index < 0)
        return 0;
    Task& task = shown[index].task;
    task.text = storedText;
    task.date = storedDate;
    task.priority = storedPriority;
    return panelId;
}
