/*
 * Turns the error number of a failed file operation into a translated sentence for the user, and
 * tests whether a file is protected from writing. FileProblem words the common cases itself and
 * sends the rest through SystemErrorText and AsSentence, so those appear in the system's wording.
 */
#include "core/platform/file_problem.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

QString FileProblem(const QString& path, int error, FileAccess access)
{
    const QString folder = QFileInfo(path).absolutePath();
    switch (error) {
    // When writing, a missing entry is blamed on the folder: for /x/y.kal the sentence names /x.
    case ENOENT:
        return access == FileAccess::Read ? QCoreApplication::translate("FileProblem", "The file %1 does not exist.").arg(path)
                                          : QCoreApplication::translate("FileProblem", "The folder %1 does not exist.").arg(folder);
    case EACCES:
    case EPERM:
        return access == FileAccess::Read ? QCoreApplication::translate("FileProblem", "You may not read %1.").arg(path)
                                          : QCoreApplication::translate("FileProblem", "You may not write to %1.").arg(path);
    case EISDIR:
        return QCoreApplication::translate("FileProblem", "%1 is a folder, not a file.").arg(path);
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("FileProblem", "The disk is full.");
    case EROFS:
        return QCoreApplication::translate("FileProblem", "The disk is write protected.");
    case EFBIG:
        return QCoreApplication::translate("FileProblem", "The file is too large for the disk.");
    default:
        return AsSentence(SystemErrorText(error));
    }
}

QString SystemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool IsWriteProtected(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    // A path that stat cannot examine, such as a missing file, counts as unprotected. The mode
    // bits need their own test because access() lets root write even to a 0444 file.
    return ::stat(name.constData(), &info) == 0 && ((info.st_mode & 0222) == 0 || ::access(name.constData(), W_OK) != 0);
}

QString AsSentence(const QString& reason)
{
    // sentence[0] below needs at least one character.
    if (reason.isEmpty())
        return reason;
    QString sentence = reason;
    sentence[0] = sentence[0].toUpper();
    if (!sentence.endsWith(QLatin1Char('.')))
        sentence += QLatin1Char('.');
    return sentence;
}
