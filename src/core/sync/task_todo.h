#pragma once

#include "core/platform/format_settings.h"
#include "core/tasks/task_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// A task as a to-do of a task collection (a VTODO, RFC 5545):
//   text      SUMMARY
//   date      DUE as a date (a date text the short date format cannot read
//             travels as it stands in X-CHRONELLA-DATE instead)
//   done      STATUS:COMPLETED with COMPLETED, the moment it was ticked
//   priority  PRIORITY by PriorityNumber, the exact text in X-CHRONELLA-PRIORITY
// A to-do from elsewhere reads the same way; a DUE with a time gives its date.

inline constexpr const char* TodoPriorityProperty = "X-CHRONELLA-PRIORITY";
inline constexpr const char* TodoDateProperty = "X-CHRONELLA-DATE";

struct Todo {
    QString uid;
    Task task;
};

// The first VTODO of a calendar object; none when it holds no VTODO (an
// event of a collection that keeps both) or cannot be read.
std::optional<Todo> ReadTodo(const QByteArray& object, const FormatSettings& settings = FormatSettings::current());

// A calendar object of its own for a task that is new to the server.
QByteArray NewTodoObject(const QString& uid, const Task& task, const QDateTime& now,
                         const FormatSettings& settings = FormatSettings::current());

// The server's object with only the fields that differ between `from` (the
// task as the object holds it) and `to` written into its VTODO, stamped
// now: every other property, parameter and component stays as it came. A
// VTODO without a UID (RFC 5545 wants one) is given `uid`, the identity it
// is known by here. None when the object holds no VTODO.
std::optional<QByteArray> PatchedTodoObject(const QByteArray& object, const QString& uid, const Task& from,
                                            const Task& to, const QDateTime& now,
                                            const FormatSettings& settings = FormatSettings::current());
