/*
 * Reads and replaces whole files, turning a failure into a translated message that names the path.
 */
#include "core/tasks/list_file_io.h"

#include "core/platform/atomic_file.h"

#include <QFile>
#include <QCoreApplication>

QString CannotOpenFileText(const QString& path)
{
    return QCoreApplication::translate("ListFileIo", "Cannot open file %1").arg(path);
}

QString CannotCreateFileText(const QString& path)
{
    return QCoreApplication::translate("ListFileIo", "Cannot create file %1").arg(path);
}

FileBytes ReadWholeFile(const QString& path)
{
    FileBytes read;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        read.bytes = file.readAll();
        // readAll returns what it got before an error, so the bytes count only once the error
        // state is clear; otherwise half a list would pass for a whole one.
        if (file.error() == QFileDevice::NoError)
            return read;
    }
    read.bytes.clear();
    read.failure = CannotOpenFileText(path);
    return read;
}

Outcome ReplaceWholeFile(const QString& path, const QByteArray& bytes)
{
    if (WriteFileAtomically(path, bytes))
        return Outcome::done();
    return Outcome::failed(CannotCreateFileText(path));
}
