/*
 * Deletes or moves files and folders in two steps, so that the user can be asked in between.
 * PlanShellFileOperation() checks the sources without changing anything and returns either a
 * refusal or a question. Once the user agrees, CarryOutShellFileOperation() takes the same plan
 * and works through its sources one by one. The disk may change between the two steps, so the
 * second reports its own failures.
 */
#include "core/platform/shell_file_operation.h"

#include "core/platform/file_rename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>
#include <QCoreApplication>

namespace fs = std::filesystem;

namespace {

// Encodes the name as QFile does, so that std::filesystem and Qt's file classes mean the same
// entry even when the name is not plain ASCII.
fs::path toPath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

// Present in any form, a dangling symbolic link included.
bool entryExists(const QString& path)
{
    std::error_code error;
    // symlink_status() looks at a link itself, not at what it points to. A lookup that fails
    // counts as absent, because the error is not passed on.
    return fs::exists(fs::symlink_status(toPath(path), error));
}

QString displayName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // A path that ends in a slash has no file name part; the whole path is shown then, so that a
    // message never names an empty item.
    return name.isEmpty() ? path : name;
}

bool isFolder(const QString& path)
{
    const QFileInfo info(path);
    // A link to a folder does not count as a folder. Deleting one removes just the link, so its
    // question must not speak of "everything in it"; as the target of a move it is refused.
    return info.isDir() && !info.isSymLink();
}

QString deleteQuestion(const QStringList& sources)
{
    if (sources.size() > 1)
        return QCoreApplication::translate("ShellFileOperation", "Are you sure you want to delete these %n items?", nullptr, int(sources.size()));
    // Needs at least one source; PlanShellFileOperation() returns before this for an empty list.
    const QString& source = sources.first();
    if (isFolder(source))
        return QCoreApplication::translate("ShellFileOperation", "Are you sure you want to delete the folder \"%1\" and everything in it?")
            .arg(displayName(source));
    return QCoreApplication::translate("ShellFileOperation", "Are you sure you want to delete \"%1\"?").arg(displayName(source));
}

QString moveQuestion(const QStringList& sources, const QString& target)
{
    if (sources.size() > 1)
        return QCoreApplication::translate("ShellFileOperation", "Are you sure you want to move these %n items into \"%1\"?",
                                           nullptr, int(sources.size()))
            .arg(displayName(target));
    // Both names go into one arg() call: chained calls would replace a "%2" that happens to be
    // part of the first name.
    return QCoreApplication::translate("ShellFileOperation", "Are you sure you want to move \"%1\" into \"%2\"?")
        .arg(displayName(sources.first()), displayName(target));
}

// Whether `inner` is `outer` or lies somewhere below it.
bool liesWithin(const QString& inner, const QString& outer)
{
    const QString a = QDir::cleanPath(QFileInfo(inner).absoluteFilePath());
    const QString b = QDir::cleanPath(QFileInfo(outer).absoluteFilePath());
    // The added slash keeps siblings apart: "/a/bc" starts with "/a/b" but does not lie within it,
    // while "/a/b/c" does.
    return a == b || a.startsWith(b + QLatin1Char('/'));
}

QString destinationOf(const QString& source, const QString& target)
{
    return QDir(target).filePath(QFileInfo(source).fileName());
}

// Why the work cannot be done, found before the user is asked; empty when it can.
QString refusal(ShellOperation operation, const QString& source, const QString& target)
{
    const QString name = displayName(source);
    if (operation == ShellOperation::Delete)
        return entryExists(source)
            ? QString()
            : QCoreApplication::translate("ShellFileOperation", "Cannot delete \"%1\": it does not exist.").arg(name);
    if (!entryExists(source))
        return QCoreApplication::translate("ShellFileOperation", "Cannot move \"%1\": it does not exist.").arg(name);
    if (!isFolder(target))
        return QCoreApplication::translate("ShellFileOperation", "Cannot move \"%1\": the folder \"%2\" does not exist.").arg(name, displayName(target));
    if (liesWithin(target, source))
        return QCoreApplication::translate("ShellFileOperation", "Cannot move \"%1\": the destination folder is inside it.").arg(name);
    // This also refuses a move to where the item already is: for "/t/x" into "/t" the destination
    // is "/t/x" itself, which exists.
    if (entryExists(destinationOf(source, target)))
        return QCoreApplication::translate("ShellFileOperation", "Cannot move \"%1\": \"%2\" already holds an item of that name.")
            .arg(name, displayName(target));
    return {};
}

Outcome deleteOne(const QString& source)
{
    std::error_code error;
    // remove_all() reports no error for a path that is already gone, so a source that vanished
    // after the question counts as deleted.
    fs::remove_all(toPath(source), error);
    if (!error && !entryExists(source))
        return Outcome::done();
    const QString reason = error ? QString::fromLocal8Bit(error.message().c_str())
                                 : QCoreApplication::translate("ShellFileOperation", "some of it is still there");
    return Outcome::failed(QCoreApplication::translate("ShellFileOperation", "Cannot delete \"%1\": %2.").arg(displayName(source), reason));
}

Outcome moveOne(const QString& source, const QString& target)
{
    const QString reason = RenameWithoutReplacing(source, destinationOf(source, target));
    if (reason.isEmpty())
        return Outcome::done();
    return Outcome::failed(QCoreApplication::translate("ShellFileOperation", "Cannot move \"%1\": %2.").arg(displayName(source), reason));
}

} // namespace

ShellFilePlan PlanShellFileOperation(ShellOperation operation, const QStringList& sources, const QString& target)
{
    ShellFilePlan plan{operation, sources, target, {}, false, {}};
    // Refusal and question both stay empty here, which tells the caller that there is nothing to
    // do.
    if (sources.isEmpty())
        return plan;
    for (const QString& source : sources) {
        // The first source that cannot be handled refuses the whole plan and leaves the question
        // empty, so that no part of the work is offered.
        plan.refusal = refusal(operation, source, target);
        if (!plan.refusal.isEmpty())
            return plan;
    }
    plan.question = operation == ShellOperation::Delete ? deleteQuestion(sources) : moveQuestion(sources, target);
    return plan;
}

Outcomes CarryOutShellFileOperation(const ShellFilePlan& plan)
{
    Outcomes outcome;
    // A failure does not end the loop: when the second of three sources fails, the third is still
    // tried. The plan's refusal is not looked at here, so the caller must not pass a refused plan.
    for (const QString& source : plan.sources)
        outcome.add(plan.operation == ShellOperation::Delete ? deleteOne(source) : moveOne(source, plan.target));
    return outcome;
}
