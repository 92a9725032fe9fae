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

// Replaces the file with the bytes atomically (WriteFileAtomically). False
// after telling the user, when the file could not be replaced.
bool ReplaceWholeFile(const QString& path, const QByteArray& bytes);
