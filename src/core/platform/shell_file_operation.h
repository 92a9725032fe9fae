#pragma once

#include "core/platform/outcome.h"

#include <QString>
#include <QStringList>

// The file work behind deleting and moving folders and lists from the task
// tree. The numbers are those the callers have always passed.
enum class ShellOperation { Move = 1, Delete = 3 };

// The work worked out before anything is done: refused with the reason
// (nothing is asked then), or the question, in our own words, that the
// window asks before it carries the work out. Paths are handed over as a
// list: ";" is a legal character in a file name.
struct ShellFilePlan {
    ShellOperation operation = ShellOperation::Delete;
    QStringList sources;
    QString target;
    QString refusal;               // shown as a warning...
    bool refusalIsNotice = false;  // ...or as a notice, for a rule rather than a fault
    QString question;              // empty with no refusal: nothing to do
};

// Delete removes every source with everything in it (outright, no waste
// bin; symbolic links are removed, never followed); Move puts every source
// into the folder `target` under its own name, refusing a target folder that
// already holds that name or that lies inside the source. A source that does
// not exist refuses the whole work.
ShellFilePlan PlanShellFileOperation(ShellOperation operation, const QStringList& sources,
                                     const QString& target = QString());

// Carries out a plan the user agreed to: one failure, in words for the
// user, for each source that was not deleted or moved.
Outcomes CarryOutShellFileOperation(const ShellFilePlan& plan);
