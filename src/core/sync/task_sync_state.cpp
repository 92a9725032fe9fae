/*
 * Records which task lists are linked to server collections and what was last synchronised for
 * each task. Every list has a key of its own under "Task Lists", holding the collection and its
 * name, with a "Tasks" key below it that keeps one text per task under the task's uid. A list is
 * known by its path below the task folder, without the extension, and that name is escaped to
 * serve as a key name. Linking a list to another collection discards its task states, whereas
 * moving or renaming its file carries them along.
 */
#include "core/sync/task_sync_state.h"

#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/store/store_write_batch.h"
#include "core/tasks/task_folders.h"

#include <QDir>

namespace {

const QString TaskListsKey = StoreKeys::Sync + QStringLiteral("\\Task Lists");
const QString LinkedCollectionValue = QStringLiteral("Collection");
const QString CollectionNameValue = QStringLiteral("Collection Name");
const QString SyncedTasksKey = QStringLiteral("Tasks");

// A list's name as a key name: a backslash would split the key.
QString listKeyName(const QString& list)
{
    QString name = list;
    // The percent sign must be replaced first: "a\b" becomes "a%5Cb", and in the other order the
    // new "%" would be escaped again, giving "a%255Cb".
    return name.replace(QLatin1Char('%'), QStringLiteral("%25")).replace(QLatin1Char('\\'), QStringLiteral("%5C"));
}

QString listOfKeyName(const QString& name)
{
    QString list = name;
    // Undone in the opposite order. A list really named "%5C" is kept as "%255C", which holds no
    // "%5C" to replace and so returns to "%5C"; undoing "%25" first would turn it into a
    // backslash.
    return list.replace(QStringLiteral("%5C"), QStringLiteral("\\"), Qt::CaseInsensitive)
        .replace(QStringLiteral("%25"), QStringLiteral("%"));
}

QString listKey(const QString& list)
{
    return TaskListsKey + QLatin1Char('\\') + listKeyName(list);
}

// As StoreKey and the write batch take them: from the root, without its backslash.
QString fromStoreRoot(const QString& subpath)
{
    return StoreKeys::SettingsRoot.mid(1) + subpath;
}

// href, ETag and the task's line, a line each, then the object.
QString syncedTaskText(const SyncedTask& task)
{
    // The object comes last because it may hold line breaks itself; the three fields before it
    // must not.
    return QStringList{task.href, task.etag, FormatTaskLine(task.task), QString::fromUtf8(task.object)}.join(
        QLatin1Char('\n'));
}

std::optional<SyncedTask> syncedTaskOf(const QString& uid, const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // An empty object still leaves a fourth, empty line, so fewer than four means the text is not
    // a whole record.
    if (lines.size() < 4)
        return std::nullopt;
    // Everything after the third line is joined again, which restores the object's own line
    // breaks.
    return SyncedTask{uid, lines[0], lines[1], ParseTaskLine(lines[2]), lines.mid(3).join(QLatin1Char('\n')).toUtf8()};
}

void addListNames(const QString& folder, const QString& prefix, QStringList& names)
{
    TaskNode node;
    ScanTaskFolder(folder, node);
    // Each folder passes its name down as a prefix, so a list "Plan" in the folder "Work" is
    // reported as "Work/Plan", the same form TaskListName gives.
    for (const TaskNode& child : std::as_const(node.children)) {
        const QString name = prefix + child.text;
        if (child.kind == TaskNodeKind::List)
            names << name;
        else
            addListNames(folder + QLatin1Char('/') + child.text, name + QLatin1Char('/'), names);
    }
}

} // namespace

QString TaskListName(const QString& listPath)
{
    const QString root = QDir::cleanPath(TaskRootFolder()) + QLatin1Char('/');
    const QString path = QDir::cleanPath(listPath);
    // The root ends in a slash, so a neighbouring folder whose name merely begins alike does not
    // count. The size test refuses a file name that is nothing but the extension.
    if (!path.startsWith(root) || !path.endsWith(TaskListExtension) || path.size() <= root.size() + TaskListExtension.size())
        return {};
    return path.mid(root.size()).chopped(TaskListExtension.size());
}

QString TaskListFile(const QString& list)
{
    return TaskRootFolder() + QLatin1Char('/') + list + TaskListExtension;
}

QStringList TaskListNames()
{
    QStringList names;
    addListNames(TaskRootFolder(), {}, names);
    return names;
}

QList<TaskListLink> ReadTaskListLinks()
{
    QList<TaskListLink> links;
    StoreKey key;
    if (!key.openKey(fromStoreRoot(TaskListsKey), false))
        return links;
    for (const QString& name : key.subkeyNames()) {
        // The name read from the store is already escaped; passing it through listKey() would
        // escape its percent signs a second time.
        const QString listKey = TaskListsKey + QLatin1Char('\\') + name;
        const QString collection = ReadSetting(listKey, LinkedCollectionValue);
        // A key without a collection is not a link.
        if (!collection.isEmpty())
            links << TaskListLink{listOfKeyName(name), collection, ReadSetting(listKey, CollectionNameValue)};
    }
    return links;
}

bool LinkTaskList(const QString& list, const QString& collection, const QString& name)
{
    const QString key = listKey(list);
    // An empty collection name leaves the stored one alone, and unlinking a list that has no link
    // succeeds without a write.
    if (ReadSetting(key, LinkedCollectionValue) == collection) // linked already: its state stays
        return name.isEmpty() || collection.isEmpty() || WriteSetting(key, CollectionNameValue, name);
    StoreTransaction transaction;
    // States kept for another collection must not survive: their hrefs would be missing from the
    // new one, and PlanTaskSync would take the tasks for deleted there and remove them from the
    // list. An empty collection stops after this deletion, which unlinks the list.
    StoreKey().deleteKey(fromStoreRoot(key));
    if (!collection.isEmpty()
        && (!WriteSetting(key, LinkedCollectionValue, collection)
            || (!name.isEmpty() && !WriteSetting(key, CollectionNameValue, name))))
        return false;
    return transaction.commit();
}

bool FollowTaskListMove(const QString& oldPath, const QString& newPath)
{
    // The links are read in full first, since the loop deletes and creates the very keys they come
    // from.
    const QList<TaskListLink> links = ReadTaskListLinks();
    StoreTransaction transaction;
    bool moved = false;
    for (const TaskListLink& link : links) {
        const QString file = TaskListFile(link.list);
        // Every link is tried, because moving a folder moves all lists in it: with "Work" renamed
        // to "Office", "Work/Plan" becomes "Office/Plan".
        const QString list = TaskListName(RebasedPath(file, oldPath, newPath));
        // An empty name means the file left the task folder, so the link stays under its old name;
        // an equal name means the move did not concern this list.
        if (list.isEmpty() || list == link.list)
            continue;
        // Read before the key is deleted, or the states would be gone before they could be written
        // under the new name.
        const QList<SyncedTask> tasks = ReadSyncedTasks(link.list);
        StoreKey().deleteKey(fromStoreRoot(listKey(link.list)));
        if (!WriteSetting(listKey(list), LinkedCollectionValue, link.collection)
            || (!link.name.isEmpty() && !WriteSetting(listKey(list), CollectionNameValue, link.name))
            || !WriteSyncedTasks(list, tasks))
            return false;
        moved = true;
    }
    // When no linked list moved there is nothing to commit, and that is a success.
    return !moved || transaction.commit();
}

QList<SyncedTask> ReadSyncedTasks(const QString& list)
{
    QList<SyncedTask> tasks;
    StoreKey key;
    if (!key.openKey(fromStoreRoot(listKey(list) + QLatin1Char('\\') + SyncedTasksKey), false))
        return tasks;
    // Entries that are not whole records are passed over, so those tasks count as never
    // synchronised.
    for (const QString& uid : key.valueNames())
        if (const std::optional<SyncedTask> task = syncedTaskOf(uid, key.readValue(uid)))
            tasks << *task;
    return tasks;
}

bool WriteSyncedTasks(const QString& list, const QList<SyncedTask>& tasks, const QStringList& forgotten)
{
    if (tasks.isEmpty() && forgotten.isEmpty())
        return true;
    const QString path = fromStoreRoot(listKey(list) + QLatin1Char('\\') + SyncedTasksKey);
    StoreWriteBatch batch;
    bool ok = true;
    for (const QString& uid : forgotten)
        ok = ok && batch.write(path, uid, QString());
    // Each uid names its own value, so tasks not passed in keep their stored state; only the uids
    // in forgotten are cleared, by an empty text.
    for (const SyncedTask& task : tasks)
        ok = ok && batch.write(path, task.uid, syncedTaskText(task));
    return batch.commit() && ok;
}
