#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whole-file reading and replacing for task lists and the priority list.
// Failures are told to the user in the program's error box with the
// file-open and file-creation messages below.

QString CannotOpenFileText(const QString& path);   // "Cannot open file " + path
QString CannotCreateFileText(const QString& path); // "Cannot create file " + path

// The file's bytes; nothing when it cannot be read, after telling the user.
std::optional<QByteArray> ReadWholeFile(const QString& path);

// Replaces the file with the bytes, atomically: they are written to a hidden
// file beside it, flushed to disk and renamed over it, so that a crash or a
// full disk leaves the old file whole. Keeps the old file's permissions; a
// symbolic link keeps pointing at the file it names. False after telling the
// user, when the file could not be replaced.
bool ReplaceWholeFile(const QString& path, const QByteArray& bytes);
