#pragma once

#include "core/platform/outcome.h"
#include "core/platform/shell_file_operation.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <QCoreApplication>

// Task lists live in the folder tree "Task Folders" of the user's data folder:
// folders are directories, every list is a file ending in ".lst". The tree
// of the Task Lists window mirrors it; its top node is the task root folder.

inline const QString TopNodeText = QStringLiteral("Task Folders");
inline const QString TaskListExtension = QStringLiteral(".lst");

inline QString CannotRenameListText()
{
    return QCoreApplication::translate("TaskFolders", "Unable to rename the selected list.");
}
inline QString CannotRenameFolderText()
{
    return QCoreApplication::translate("TaskFolders", "Unable to rename the selected folder.");
}
inline QString CannotDeleteTopFolderText()
{
    return QCoreApplication::translate("TaskFolders", "You may not delete this folder.");
}

// The user's data folder + "/Task Folders". Made at first start, not here.
QString TaskRootFolder();

enum class TaskNodeKind { Folder, List };

// A node of the tree: a folder with its children, or a list.
struct TaskNode {
    QString text; // the folder's name, or the list's file name without ".lst"
    TaskNodeKind kind = TaskNodeKind::Folder;
    QList<TaskNode> children;
};

// The file of a node from the texts of the nodes from the top one down
// ({"Task Folders", "Home", "Shopping"}): the folder's path, or the list's
// path with ".lst".
QString TaskNodeDiskPath(const QStringList& nodeTexts, TaskNodeKind kind);

// The order of siblings in the tree: alphabetical without regard to case,
// folders and lists mixed; texts equal but for case in their code point order.
bool TaskNodeTextLess(const QString& a, const QString& b);

// Adds the folders and lists found in the folder to the parent's children,
// depth first, each group of siblings sorted by TaskNodeTextLess. Folders are
// plain directories the user may write to; lists are plain files whose name
// ends in ".lst" exactly. Symbolic links (they can loop), names starting
// with "." and everything else are left out. A folder that cannot be read
// adds nothing.
void ScanTaskFolder(const QString& folderPath, TaskNode& parent);

// Creates "New Folder" in the parent folder, or "New Folder(n)" with the
// first n from 1 whose name is free. Gives the new folder's name, or the
// empty text when it could not be created.
QString NewTaskFolder(const QString& parentFolderPath);

// Creates "New List.lst", or "New List(n).lst" numbered as for a folder,
// holding one empty line: the new list's name (without ".lst"), or the
// failure "Cannot create file " + path, for the program's error box.
struct NewTaskListOutcome : Outcome {
    QString name;
};
NewTaskListOutcome NewTaskList(const QString& parentFolderPath);

// Whether a folder or list may take this name: not empty, no "/" (it would
// move the file elsewhere), and not starting with "." (it would vanish from
// the tree at the next scan).
bool IsAcceptableTaskNodeName(const QString& name);

// Gives the folder or list at diskPath (".lst" included for a list) the new
// name. Never replaces an existing folder or list. Gives the node's new disk
// path; on failure "Unable to rename the selected list." or "... folder.",
// which the window tells as a notice. The task root folder is refused
// without a word: no path and no failure.
struct TaskNodeRename : Outcome {
    std::optional<QString> newPath;
};
TaskNodeRename RenameTaskNode(const QString& diskPath, TaskNodeKind kind, const QString& newName);

// Deleting the folder with everything in it, for the window to confirm and
// carry out (shell_file_operation.h). The task root folder is refused with
// "You may not delete this folder.", a notice.
ShellFilePlan PlanTaskFolderDelete(const QString& folderPath);

// Deleting the list file, the same way.
ShellFilePlan PlanTaskListDelete(const QString& listPath);

// Moving a folder or list into another folder, never replacing anything
// there, the same way; none when the target is the source itself.
std::optional<ShellFilePlan> PlanTaskNodeMove(const QString& sourcePath, const QString& targetFolderPath);
// Where the moved folder or list is then.
QString MovedTaskNodePath(const QString& sourcePath, const QString& targetFolderPath);

// The path that `path` has after the file or folder at oldPath became newPath:
// the open list keeps its place when it, or a folder holding it, is renamed or
// moved. Any other path comes back unchanged.
QString RebasedPath(const QString& path, const QString& oldPath, const QString& newPath);
