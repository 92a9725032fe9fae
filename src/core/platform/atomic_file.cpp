#include "core/platform/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mode a new file gets from the user's umask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAside(QTemporaryFile& side, const QString& target, const QByteArray& bytes)
{
    struct stat old;
    const mode_t mode = ::stat(QFile::encodeName(target).constData(), &old) == 0 ? (old.st_mode & 07777)
                                                                                  : newFileMode();
    return side.write(bytes) == bytes.size() && side.flush() && ::fchmod(side.handle(), mode) == 0
           && ::fsync(side.handle()) == 0;
}

} // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    const QFileInfo link(path);
    const QString target = link.isSymLink() && link.exists() ? link.canonicalFilePath() : path;
    // A short hidden name: folder scans never list it, and it still fits
    // beside a file whose own name is as long as names may be.
    QTemporaryFile side(QFileInfo(target).absolutePath() + QStringLiteral("/.chronella-XXXXXX"));
    if (!side.open() || !writeAside(side, target, bytes)
        || std::rename(QFile::encodeName(side.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return false; // the side file goes with `side`
    side.setAutoRemove(false);
    return true;
}
