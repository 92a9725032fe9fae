#include "core/platform/atomic_file.h"

#include "core/platform/file_problem.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A short hidden name: folder scans never list it, and it still fits beside
// a file whose own name is as long as names may be.
const QString SidePrefix = QStringLiteral(".chronella-");

// The mode a new file gets from the user's umask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAside(QTemporaryFile& side, mode_t mode, const QByteArray& bytes)
{
    return side.write(bytes) == bytes.size() && side.flush() && ::fchmod(side.handle(), mode) == 0
           && ::fsync(side.handle()) == 0;
}

// Makes a rename in the folder durable: until the folder itself is on disk,
// a power cut may bring the old file back.
bool syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// A save killed between naming its side file and renaming it leaves the side
// file behind. One untouched for a minute belongs to no save in progress.
void removeLeftSideFiles(const QString& folder)
{
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-60);
    QDir dir(folder);
    for (const QFileInfo& side : dir.entryInfoList({SidePrefix + QStringLiteral("??????")},
                                                   QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (side.lastModified().toUTC() < stale)
            QFile::remove(side.filePath());
    }
}

} // namespace

FileWriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    const QFileInfo link(path);
    const QString target = link.isSymLink() && link.exists() ? link.canonicalFilePath() : path;
    const QString folder = QFileInfo(target).absolutePath();
    mode_t mode = newFileMode();
    struct stat old;
    if (::stat(QFile::encodeName(target).constData(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            return {FileProblem(target, EISDIR, FileAccess::Write)};
        // Renaming over a file needs only the folder's permission: the file's
        // own protection is kept here, also for the superuser.
        if ((old.st_mode & 0222) == 0 || ::access(QFile::encodeName(target).constData(), W_OK) != 0)
            return {QStringLiteral("The file %1 is write protected.").arg(target)};
        mode = old.st_mode & 07777;
    }
    removeLeftSideFiles(folder);
    QTemporaryFile side(folder + QLatin1Char('/') + SidePrefix + QStringLiteral("XXXXXX"));
    errno = 0;
    if (!side.open())
        return {FileProblem(target, QFileInfo(folder).isDir() ? errno : ENOENT, FileAccess::Write)};
    errno = 0;
    if (!writeAside(side, mode, bytes))
        return {FileProblem(target, errno ? errno : EIO, FileAccess::Write)};
    errno = 0;
    if (std::rename(QFile::encodeName(side.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return {FileProblem(target, errno, FileAccess::Write)}; // the side file goes with `side`
    side.setAutoRemove(false);
    if (!syncFolder(folder))
        return {FileProblem(folder, errno, FileAccess::Write)};
    return {};
}
