#pragma once

#include <QString>

// One sentence for the user on why a file could not be read or written,
// from the system's error number: "The folder /x does not exist.", "The disk
// is full.", "You may not write to /x/y.kal.".
enum class FileAccess { Read, Write };
QString FileProblem(const QString& path, int error, FileAccess access);

// Why a file cannot be opened for reading as a whole file: missing, a folder,
// a device or pipe. Empty when it is a regular file (or a link to one).
QString NotAReadableFile(const QString& path);

// A sentence from a reason in lower case: capital first letter, full stop.
QString AsSentence(const QString& reason);
