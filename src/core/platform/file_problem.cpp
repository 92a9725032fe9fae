#include "core/platform/file_problem.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

QString FileProblem(const QString& path, int error, FileAccess access)
{
    const QString folder = QFileInfo(path).absolutePath();
    switch (error) {
    case ENOENT:
        return access == FileAccess::Read ? QStringLiteral("The file %1 does not exist.").arg(path)
                                          : QStringLiteral("The folder %1 does not exist.").arg(folder);
    case EACCES:
    case EPERM:
        return access == FileAccess::Read ? QStringLiteral("You may not read %1.").arg(path)
                                          : QStringLiteral("You may not write to %1.").arg(path);
    case EISDIR:
        return QStringLiteral("%1 is a folder.").arg(path);
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("The disk is full.");
    case EROFS:
        return QStringLiteral("The disk is write protected.");
    default:
        return AsSentence(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString NotAReadableFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("The file %1 does not exist.").arg(path);
    if (info.isDir())
        return QStringLiteral("%1 is a folder, not a file.").arg(path);
    if (!info.isFile())
        return QStringLiteral("%1 is not a file but a device or pipe.").arg(path);
    return {};
}

QString AsSentence(const QString& reason)
{
    if (reason.isEmpty())
        return reason;
    QString sentence = reason;
    sentence[0] = sentence[0].toUpper();
    if (!sentence.endsWith(QLatin1Char('.')))
        sentence += QLatin1Char('.');
    return sentence;
}
