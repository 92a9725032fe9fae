/*
 * Reads and replaces whole files, showing the user an error box on failure, so a caller that gets
 * nothing or false has no message of its own to show.
 */
#include "core/tasks/list_file_io.h"

#include "core/platform/atomic_file.h"
#include "core/platform/dialogs.h"

#include <QFile>

namespace {

void showFileError(const QString& text)
{
    Dialogs::instance().message(text, Dialogs::Icon::Error, Dialogs::Buttons::Ok);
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
    // readAll returns what it got even when reading breaks off, so only error() shows that the
    // bytes are incomplete. An empty file is no error.
    if (file.error() != QFileDevice::NoError) {
        showFileError(CannotOpenFileText(path));
        return std::nullopt;
    }
    return bytes;
}

bool ReplaceWholeFile(const QString& path, const QByteArray& bytes)
{
    if (WriteFileAtomically(path, bytes))
        return true;
    showFileError(CannotCreateFileText(path));
    return false;
}
