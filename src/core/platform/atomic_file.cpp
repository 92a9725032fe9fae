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
#include <sys/file.h>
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
// a power cut may bring the old file back. The file is in place by now, so
// only a disk error fails the save; a folder that cannot be opened or a file
// system that does not sync folders leaves it as good as it gets.
int syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error == EIO ? error : 0;
}

// A save killed between naming its side file and renaming it leaves the side
// file behind. A save in progress holds a lock on its side file; one that is
// not locked and untouched for a minute belongs to no save.
void removeLeftSideFiles(const QString& folder)
{
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-60);
    QDir dir(folder);
    for (const QFileInfo& side : dir.entryInfoList({SidePrefix + QStringLiteral("??????")},
                                                   QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (side.lastModified().toUTC() >= stale)
            continue;
        const int fd = ::open(QFile::encodeName(side.filePath()).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            QFile::remove(side.filePath());
        ::close(fd);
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
        // A device or pipe would be replaced by a file of that name.
        if (!S_ISREG(old.st_mode))
            return {QStringLiteral("%1 is not a file but a device or pipe.").arg(target)};
        // Renaming over a file needs only the folder's permission: the file's
        // own protection is kept here, also for the superuser.
        if (IsWriteProtected(target))
            return {QStringLiteral("The file %1 is write protected.").arg(target)};
        mode = old.st_mode & 07777;
    }
    removeLeftSideFiles(folder);
    QTemporaryFile side(folder + QLatin1Char('/') + SidePrefix + QStringLiteral("XXXXXX"));
    errno = 0;
    if (!side.open()) {
        const int error = errno ? errno : EIO;
        return {FileProblem(target, error, FileAccess::Write)};
    }
    ::flock(side.handle(), LOCK_EX); // ours while it is written and renamed
    errno = 0;
    if (!writeAside(side, mode, bytes)) {
        const int error = errno ? errno : EIO;
        return {FileProblem(target, error, FileAccess::Write)};
    }
    if (std::rename(QFile::encodeName(side.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        const int error = errno ? errno : EIO;
        return {FileProblem(target, error, FileAccess::Write)}; // the side file goes with `side`
    }
    side.setAutoRemove(false);
    if (const int error = syncFolder(folder))
        return {FileProblem(folder, error, FileAccess::Write)};
    return {};
}
