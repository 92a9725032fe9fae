#pragma once

#include <QString>

// Renames or moves a file or folder, but never onto an existing entry: a plain
// rename on Linux silently replaces a file or an empty folder of the new name,
// and a list must never be lost that way. Both paths lie on one file system.
// Gives an empty text on success, else the system's reason.
QString RenameWithoutReplacing(const QString& from, const QString& to);
