#pragma once

#include <QString>

// Reads a calendar file (see calendar_file_writer.h) into the store. A line
// holding "HKEY_CURRENT_USER" anywhere names the current key: the line less
// its first 19 characters and its last one. Any other line holding "=" is a
// value of the current key, split at its first "=": the name between the
// first character and the one before the "=", the text from the second
// character after it to the one before the last. Values of a current key that
// is not the branch or below it are skipped, as are all other lines. Reading
// merges: values replace values of the same key and name, an empty text
// deletes one, nothing else changes. A file that is not valid UTF-8 is read
// as Windows-1252.

// Imports a text; the branch is a full store path ("\Software\...\Events").
// True when every value was stored; after a failed one the rest are still read.
bool ImportCalendarText(const QString& branchPath, const QString& text);

// The same for a file; false also when it cannot be read.
bool ReadCalendarFile(const QString& branchPath, const QString& fileName);

// What the user is told when an import fails.
inline const QString ImportFailedText = QStringLiteral("An error occurred trying to import the specified file.");
