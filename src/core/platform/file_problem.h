#pragma once

#include <QString>

// One sentence for the user on why a file could not be read or written,
// from the system's error number: "The folder /x does not exist.", "The disk
// is full.", "You may not write to /x/y.kal.".
enum class FileAccess { Read, Write };
QString FileProblem(const QString& path, int error, FileAccess access);

// The system's own words for an error number.
QString SystemErrorText(int error);

// True for a file its owner protected: one the user may not write, or one
// without any write permission, which binds the superuser too.
bool IsWriteProtected(const QString& path);

// A sentence from a reason in lower case: capital first letter, full stop.
QString AsSentence(const QString& reason);
