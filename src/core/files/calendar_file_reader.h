#pragma once

#include <QString>
#include <QCoreApplication>

// Reads a calendar file (see calendar_file_writer.h) into the store. Its
// first line is the header "REGEDIT4"; a file that starts otherwise, or holds
// no key or value line after it, is no calendar file and is refused before a
// value is stored. A line holding "HKEY_CURRENT_USER" anywhere names the
// current key, unless it starts with a double quote, as every value line
// does: the line less its first 19 characters and its last one. Any other
// line holding "=" is a value of the current key, split at its first "=":
// the name between the first character and the one before the "=", the text
// from the second character after it to the one before the last, a Unicode
// line separator in it read as a line break. Values of a current key that is
// not the branch or below it are skipped, as are all other lines. Reading
// merges: values replace values of the same key and name, an empty text
// deletes one, nothing else changes. A file that is not valid UTF-8 is read
// as Windows-1252.

// What an import did.
struct CalendarImport {
    qsizetype valuesWritten = 0;
    QString failure; // one or two sentences on why not every value was stored
    explicit operator bool() const { return failure.isEmpty(); }
};

// Imports a text; the branch is a full store path ("\Software\...\Events").
// After a value the store refuses, the rest are still stored; when the store
// refuses everything alike (locked by another program, read-only, a full
// disk) the import ends there.
CalendarImport ImportCalendarText(const QString& branchPath, const QString& text);

// The same for a file, read piece by piece (tests choose small pieces). A
// missing file, a folder, a device or a pipe is refused before anything is
// read.
CalendarImport ReadCalendarFile(const QString& branchPath, const QString& fileName, qint64 pieceSize = 1 << 16);

// The reason given for a file without the header or without a key or value.
QString NotCalendarFileText(const QString& fileName);

// What the user is told when an import fails: this, then the reason.
inline QString ImportFailedText()
{
    return QCoreApplication::translate("CalendarFileReader", "An error occurred trying to import the specified file.");
}
inline QString ImportFailedMessage(const CalendarImport& import)
{
    return ImportFailedText() + QLatin1Char(' ') + import.failure;
}
