#pragma once

#include "core/platform/outcome.h"

#include <QByteArray>
#include <QString>

// Whole-file reading and replacing for task lists and the priority list.
// Failures come back in the file-open and file-creation messages below, for
// the program's error box.

QString CannotOpenFileText(const QString& path);   // "Cannot open file " + path
QString CannotCreateFileText(const QString& path); // "Cannot create file " + path

// The file's bytes, or CannotOpenFileText when it cannot be read.
struct FileBytes : Outcome {
    QByteArray bytes;
};
FileBytes ReadWholeFile(const QString& path);

// Replaces the file with the bytes atomically (WriteFileAtomically), or
// fails with CannotCreateFileText; the old file then stays whole.
Outcome ReplaceWholeFile(const QString& path, const QByteArray& bytes);
