#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file with the bytes, atomically: they are written to a hidden
// file beside it, flushed to disk and renamed over it, so that a crash or a
// full disk leaves the old file whole. Keeps the old file's permissions; a
// symbolic link keeps pointing at the file it names. False when the file
// could not be replaced; the caller tells the user.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);
