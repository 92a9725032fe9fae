/*
 * Mirrors a directory tree as task nodes and creates, renames, deletes or moves the folders and
 * list files behind them. ScanTaskFolder builds the nodes from disk, and TaskNodeDiskPath leads
 * from node texts back to a path. Creating and renaming act on the disk at once, while deleting
 * and moving only return a plan for the caller to carry out. After a move, MovedTaskNodePath gives
 * the new place, and RebasedPath carries paths held elsewhere over to it.
 */
#include "core/tasks/task_folders.h"

#include "core/platform/file_rename.h"
#include "core/platform/paths.h"
#include "core/platform/shell_file_operation.h"
#include "core/tasks/list_file_io.h"
#include "core/tasks/task_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QChar Slash = QLatin1Char('/');

// Present in any form, a dangling symbolic link included.
bool entryExists(const QString& path)
{
    // lstat looks at the link itself; stat would follow it and report a dangling one as missing,
    // so its name would seem free.
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool userMayWrite(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// "New Folder", then "New Folder(1)", "New Folder(2)"... until the name is free.
QString firstFreeName(const QString& folder, const QString& base, const QString& extension)
{
    QString name = base;
    // The extension counts in the test but not in the result: with "New List.lst" taken, "New
    // List(1).lst" is tried next and "New List(1)" returned.
    for (int number = 1; entryExists(folder + Slash + name + extension); ++number)
        name = base + QLatin1Char('(') + QString::number(number) + QLatin1Char(')');
    return name;
}

QString parentOf(const QString& path)
{
    // Expects no slash at the end: "/t/Home/" would give "/t/Home" and not "/t".
    return path.left(path.lastIndexOf(Slash));
}

bool isTaskRoot(const QString& path)
{
    // Cleaning both sides lets a doubled or trailing slash, or a "..", still match the root.
    return QDir::cleanPath(path) == QDir::cleanPath(TaskRootFolder());
}

} // namespace

QString TaskRootFolder()
{
    return UserDataFolder() + Slash + TopNodeText;
}

QString TaskNodeDiskPath(const QStringList& nodeTexts, TaskNodeKind kind)
{
    return UserDataFolder() + Slash + nodeTexts.join(Slash)
           + (kind == TaskNodeKind::List ? TaskListExtension : QString());
}

bool TaskNodeTextLess(const QString& a, const QString& b)
{
    const int order = QString::compare(a, b, Qt::CaseInsensitive);
    // The tie-break gives "Home" and "home", which can exist side by side on a case-sensitive
    // disk, a fixed order.
    return order != 0 ? order < 0 : a < b;
}

void ScanTaskFolder(const QString& folderPath, TaskNode& parent)
{
    const QDir folder(folderPath);
    const QFileInfoList entries = folder.entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        // Must come before isDir, which follows links: a link to a folder above would make the
        // recursion run in circles.
        if (entry.isSymLink() || name.startsWith(QLatin1Char('.')))
            continue;
        if (entry.isDir()) {
            // Skips the whole branch, lists inside it included.
            if (!userMayWrite(entry.filePath()))
                continue;
            TaskNode child{name, TaskNodeKind::Folder, {}};
            ScanTaskFolder(entry.filePath(), child);
            parent.children << std::move(child);
        } else if (entry.isFile() && name.endsWith(TaskListExtension, Qt::CaseSensitive)) {
            // "Shopping.lst" becomes "Shopping". A directory with such a name was taken by the
            // branch above and keeps its full text.
            parent.children << TaskNode{name.chopped(TaskListExtension.size()), TaskNodeKind::List, {}};
        }
    }
    // Sorts after the loop and over all of the parent's children, including those it had before
    // the call.
    std::stable_sort(parent.children.begin(), parent.children.end(),
                     [](const TaskNode& a, const TaskNode& b) { return TaskNodeTextLess(a.text, b.text); });
}

QString NewTaskFolder(const QString& parentFolderPath)
{
    const QString name = firstFreeName(parentFolderPath, QStringLiteral("New Folder"), QString());
    // mkdir also fails when the name was taken since the check, so an existing folder is never
    // reported as new.
    return QDir().mkdir(parentFolderPath + Slash + name) ? name : QString();
}

NewTaskListOutcome NewTaskList(const QString& parentFolderPath)
{
    NewTaskListOutcome outcome;
    const QString name = firstFreeName(parentFolderPath, QStringLiteral("New List"), TaskListExtension);
    const QString path = parentFolderPath + Slash + name + TaskListExtension;
    QFile file(path);
    // NewOnly: a file that appeared meanwhile is never overwritten.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // QFile buffers what is written, so a full disk may show only at the flush.
        if (file.write(NewTaskListBytes) == NewTaskListBytes.size() && file.flush()) {
            outcome.name = name;
            return outcome;
        }
        // NewOnly proved that this call made the file, so removing the incomplete one cannot hit
        // somebody else's.
        file.remove();
    }
    outcome.failure = CannotCreateFileText(path);
    return outcome;
}

bool IsAcceptableTaskNodeName(const QString& name)
{
    // A zero character would end the path early once it is passed on as a C string.
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) && !name.contains(Slash)
           && !name.contains(QChar(0));
}

TaskNodeRename RenameTaskNode(const QString& diskPath, TaskNodeKind kind, const QString& newName)
{
    TaskNodeRename outcome;
    if (isTaskRoot(diskPath))
        return outcome;
    const bool list = kind == TaskNodeKind::List;
    const QString newPath = parentOf(diskPath) + Slash + newName + (list ? TaskListExtension : QString());
    // The name is checked before the disk is touched, and an unchanged name succeeds without a
    // rename. An empty text from RenameWithoutReplacing counts as success.
    if (IsAcceptableTaskNodeName(newName)
        && (newPath == diskPath || RenameWithoutReplacing(diskPath, newPath).isEmpty())) {
        outcome.newPath = newPath;
        return outcome;
    }
    outcome.failure = list ? CannotRenameListText() : CannotRenameFolderText();
    return outcome;
}

ShellFilePlan PlanTaskFolderDelete(const QString& folderPath)
{
    if (isTaskRoot(folderPath))
        return {ShellOperation::Delete, {folderPath}, {}, CannotDeleteTopFolderText(), true, {}};
    return PlanShellFileOperation(ShellOperation::Delete, {folderPath});
}

ShellFilePlan PlanTaskListDelete(const QString& listPath)
{
    return PlanShellFileOperation(ShellOperation::Delete, {listPath});
}

std::optional<ShellFilePlan> PlanTaskNodeMove(const QString& sourcePath, const QString& targetFolderPath)
{
    if (QDir::cleanPath(sourcePath) == QDir::cleanPath(targetFolderPath))
        return std::nullopt;
    return PlanShellFileOperation(ShellOperation::Move, {sourcePath}, targetFolderPath);
}

QString MovedTaskNodePath(const QString& sourcePath, const QString& targetFolderPath)
{
    // sourcePath must not end in a slash, or fileName() is empty and the result names no node.
    return QDir::cleanPath(targetFolderPath) + Slash + QFileInfo(sourcePath).fileName();
}

QString RebasedPath(const QString& path, const QString& oldPath, const QString& newPath)
{
    if (path == oldPath)
        return newPath;
    // The added slash keeps "/t/Homework" from matching "/t/Home". With newPath "/t/House",
    // "/t/Home/a.lst" keeps "/a.lst" and becomes "/t/House/a.lst".
    if (path.startsWith(oldPath + Slash))
        return newPath + path.mid(oldPath.size());
    return path;
}
