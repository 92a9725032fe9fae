/*
 * Finds the program's folder and the user's data folder, and sets the latter up on disk.
 * UserDataFolder() only builds a path from the environment. PrepareUserDataFolder() starts from
 * that path, makes the directories and then narrows the permissions.
 */
#include "core/platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

QString ProgramFolder()
{
    QString program = QCoreApplication::applicationFilePath();
    if (program.isEmpty())
        program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const int cut = program.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? QString() : program.left(cut);
}

QString UserDataFolder()
{
    const QString home = qEnvironmentVariable("CHRONELLA_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    // CHRONELLA_HOME names the data folder itself, XDG_DATA_HOME only its parent: "/data" gives
    // "/data" from the first but "/data/chronella" from the second.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/chronella"));
}

QString PrepareUserDataFolder()
{
    const QString folder = UserDataFolder();
    const QString tasks = folder + QStringLiteral("/Task Folders");
    if (!QDir().mkpath(tasks))
        return QCoreApplication::translate("Paths", "Chronella could not create its data folder \"%1\". "
                              "Check that you may write there.").arg(tasks);
    // The user's calendar, alarms and task lists are theirs alone, whatever
    // the umask: only the owner may enter the folder.
    const QByteArray path = QFile::encodeName(folder);
    struct stat info;
    // Clears the group and other bits and keeps the owner's as they are, so 0755 becomes 0700. A
    // folder that belongs to another user is left alone.
    if (::stat(path.constData(), &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 077) != 0)
        ::chmod(path.constData(), info.st_mode & 0700);
    return {};
}
