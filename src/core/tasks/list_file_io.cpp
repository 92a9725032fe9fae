#include "core/tasks/list_file_io.h"

#include "core/platform/dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void showFileError(const QString& text)
{
    Dialogs::instance().message(text, Dialogs::Icon::Error, Dialogs::Buttons::Ok);
}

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

QString CannotOpenFileText(const QString& path)
{
    return QStringLiteral("Cannot open file ") + path;
}

QString CannotCreateFileText(const QString& path)
{
    return QStringLiteral("Cannot create file ") + path;
}

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showFileError(CannotOpenFileText(path));
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        showFileError(CannotOpenFileText(path));
        return std::nullopt;
    }
    return bytes;
}

bool ReplaceWholeFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo link(path);
    const QString target = link.isSymLink() && link.exists() ? link.canonicalFilePath() : path;
    // A short hidden name: the folder scan never lists it, and it still fits
    // beside a list whose own name is as long as names may be.
    QTemporaryFile side(QFileInfo(target).absolutePath() + QStringLiteral("/.chronella-XXXXXX"));
    if (!side.open() || !writeAside(side, target, bytes)
        || std::rename(QFile::encodeName(side.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        showFileError(CannotCreateFileText(path));
        return false; // the side file goes with `side`
    }
    side.setAutoRemove(false);
    return true;
}
