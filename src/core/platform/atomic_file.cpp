#include "core/platform/atomic_file.h"

#include "core/platform/file_problem.h"
#include "core/platform/unique_fd.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

namespace {

constexpr int RandomLetters = 6;

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// The mode a new file gets from the user's umask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

QString randomLetters()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < RandomLetters; ++i)
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return text;
}

bool isSideFileEnding(QStringView ending)
{
    return ending.size() == RandomLetters && std::all_of(ending.begin(), ending.end(), [](QChar c) {
               return c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                      || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
           });
}

// Writes, sets the mode and flushes to disk; 0 or the error number.
int writeWhole(int fd, mode_t mode, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        data += written;
        left -= written;
    }
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        return errno ? errno : EIO;
    return 0;
}

// Makes a rename in the folder durable: until the folder itself is on disk,
// a power cut may bring the old file back. The file is in place by now, so
// only a disk error fails the save; a folder that cannot be opened or a file
// system that does not sync folders leaves it as good as it gets.
int syncFolder(const QString& folder)
{
    const UniqueFd fd(::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isValid())
        return 0;
    return ::fsync(fd.get()) == 0 || errno != EIO ? 0 : EIO;
}

// A save killed between naming its side file and renaming it leaves the side
// file behind. Only a name made for this very target counts, and only a
// regular file of this user with no other link; of those, one that a save in
// progress holds locked, or that was touched within the minute, is in use.
void removeLeftSideFiles(const QString& target)
{
    const QFileInfo info(target);
    const QString prefix = SaveSideFilePrefix(target);
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QDir folder(info.absolutePath());
    for (const QString& name : folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!name.startsWith(prefix) || !isSideFileEnding(QStringView(name).sliced(prefix.size())))
            continue;
        const QByteArray path = encoded(folder.filePath(name));
        const UniqueFd fd(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat side;
        if (!fd.isValid() || ::fstat(fd.get(), &side) != 0 || !S_ISREG(side.st_mode) || side.st_nlink != 1
            || side.st_uid != ::geteuid()
            || QDateTime::fromSecsSinceEpoch(side.st_mtim.tv_sec, QTimeZone::utc()) >= stale)
            continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
    }
}

// Gives `use` fresh side names beside the target until one is not taken:
// `use` answers EEXIST for a name in use, else its own outcome.
template <typename Use>
int withSideName(const QString& target, Use&& use)
{
    const QString prefix = QFileInfo(target).absolutePath() + QLatin1Char('/') + SaveSideFilePrefix(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int outcome = use(encoded(prefix + randomLetters()));
        if (outcome != EEXIST)
            return outcome;
    }
    return EEXIST;
}

// Gives the written file the name `to`; 0 or the error number.
int linkUnnamed(int fd, const QByteArray& to)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Puts an unnamed, written file at the target. A new name is linked at
// once; an existing file is replaced by linking beside it and renaming, as
// a link never replaces. 0 or the error number of the rename; -1 when the
// file could not be linked (no /proc, a file system that refuses): the save
// then goes through a named side file, which says what is wrong if anything.
int placeUnnamed(int fd, const QString& target)
{
    const QByteArray to = encoded(target);
    const int linked = linkUnnamed(fd, to);
    if (linked != EEXIST)
        return linked == 0 ? 0 : -1;
    return withSideName(target, [&](const QByteArray& side) {
        const int error = linkUnnamed(fd, side);
        if (error == EEXIST)
            return EEXIST;
        if (error != 0)
            return -1;
        if (std::rename(side.constData(), to.constData()) == 0)
            return 0;
        const int renameError = errno;
        ::unlink(side.constData());
        return renameError;
    });
}

// Where the file system cannot make unnamed files: a named side file,
// locked while it is written and renamed.
int saveThroughNamedFile(const QString& target, mode_t mode, const QByteArray& bytes)
{
    return withSideName(target, [&](const QByteArray& side) {
        const UniqueFd fd(::open(side.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!fd.isValid())
            return errno;
        ::flock(fd.get(), LOCK_EX); // ours while it is written and renamed
        int error = writeWhole(fd.get(), mode, bytes);
        if (error == 0 && std::rename(side.constData(), encoded(target).constData()) != 0)
            error = errno;
        if (error != 0)
            ::unlink(side.constData());
        return error;
    });
}

} // namespace

FileWriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    const QFileInfo link(path);
    const QString target = link.isSymLink() && link.exists() ? link.canonicalFilePath() : path;
    const QString folder = QFileInfo(target).absolutePath();
    mode_t mode = newFileMode();
    struct stat old;
    if (::stat(encoded(target).constData(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            return {FileProblem(target, EISDIR, FileAccess::Write)};
        // A device or pipe would be replaced by a file of that name.
        if (!S_ISREG(old.st_mode))
            return {QCoreApplication::translate("AtomicFile", "%1 is not a file but a device or pipe.").arg(target)};
        // Renaming over a file needs only the folder's permission: the file's
        // own protection is kept here, also for the superuser.
        if (IsWriteProtected(target))
            return {QCoreApplication::translate("AtomicFile", "The file %1 is write protected.").arg(target)};
        mode = old.st_mode & 07777;
    }
    removeLeftSideFiles(target);

    // A file without a name until it is whole: a save killed on the way
    // leaves nothing behind.
    int error = -1;
    const UniqueFd unnamed(::open(encoded(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (unnamed.isValid()) {
        ::flock(unnamed.get(), LOCK_EX); // also once it has a name, until it is in place
        error = writeWhole(unnamed.get(), mode, bytes);
        if (error == 0)
            error = placeUnnamed(unnamed.get(), target);
    }
    if (error == -1)
        error = saveThroughNamedFile(target, mode, bytes);
    if (error != 0)
        return {FileProblem(target, error, FileAccess::Write)};
    if (const int syncError = syncFolder(folder))
        return {FileProblem(folder, syncError, FileAccess::Write)};
    return {};
}

QString SaveSideFilePrefix(const QString& target)
{
    // The target's name is in it as a digest: a name of its own would not
    // fit beside the longest names.
    const QByteArray digest =
        QCryptographicHash::hash(encoded(QFileInfo(target).fileName()), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral(".chronella-save-") + QString::fromLatin1(digest) + QLatin1Char('-');
}
