#include "core/platform/file_rename.h"

#include "core/platform/file_problem.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// For file systems without RENAME_NOREPLACE. A file is linked under the new
// name (which fails when the name is taken) and unlinked under the old one. A
// folder cannot be linked: its new name is claimed by creating an empty folder
// there first, which the rename then replaces.
int renameByClaimingName(const QByteArray& from, const QByteArray& to)
{
    struct stat source;
    if (::lstat(from.constData(), &source) != 0)
        return errno;
    if (!S_ISDIR(source.st_mode)) {
        if (::link(from.constData(), to.constData()) != 0)
            return errno;
        if (::unlink(from.constData()) != 0) {
            const int error = errno;
            ::unlink(to.constData());
            return error;
        }
        return 0;
    }
    if (::mkdir(to.constData(), 0700) != 0)
        return errno;
    if (::rename(from.constData(), to.constData()) != 0) {
        const int error = errno;
        ::rmdir(to.constData());
        return error;
    }
    return 0;
}

} // namespace

QString RenameWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return {};
    int error = errno;
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP)
        error = renameByClaimingName(source, target);
    return error == 0 ? QString() : SystemErrorText(error);
}
