#pragma once

#include "core/platform/atomic_file.h"

#include <QString>

#include <optional>

// A calendar file (".kal") is a registry-script text of one branch of the
// store: "REGEDIT4", an empty line, then each key as a line
// "[HKEY_CURRENT_USER" + path + "]" followed by its values as lines
// "name"="text", depth first in the store's order; every line ends with CR LF.
// Nothing is escaped, except that a line break in a text is written as the
// Unicode line separator (U+2028), which the reader turns back into a line
// break; one in a name or key is written as a blank. The text is UTF-8
// without a byte-order mark.

// The text of the branch (a full store path with its leading backslash,
// "\Software\...\Events"); a missing branch gives just its key line. None,
// and the reason in `failure`, when the store could not be read whole.
std::optional<QString> CalendarFileText(const QString& branchPath, QString* failure = nullptr);

// Writes the branch to the file, replacing an existing file only once the
// new one is complete, and never a file its owner made read-only.
FileWriteResult WriteCalendarFile(const QString& branchPath, const QString& fileName);

// What the user is told after a save; a failure says why after the warning.
QString CalendarSavedText(const QString& fileName);
QString CalendarWriteFailedText(const QString& fileName, const QString& why = QString());
// Why a calendar could not be saved when the store failed to give it.
QString CalendarUnreadText(const QString& storeReason);
