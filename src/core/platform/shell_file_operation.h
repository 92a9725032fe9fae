#pragma once

#include <QString>
#include <QStringList>

// The file work behind deleting and moving folders and lists from the task
// tree. The numbers are those the callers have always passed.
enum class ShellOperation { Move = 1, Delete = 3 };

// Asks the user to confirm through Dialogs, in our own words, then does the
// work: Delete removes every source with everything in it (outright, no
// waste bin; symbolic links are removed, never followed); Move puts every
// source into the folder `target` under its own name, refusing a target
// folder that already holds that name or that lies inside the source. Whatever
// goes wrong is told to the user; work that cannot be done is refused before
// anything is asked. True only when the user agreed and every
// source was deleted or moved; a declined or failed operation gives false.
// Paths are handed over as a list: ";" is a legal character in a file name.
bool ShellFileOperation(ShellOperation operation, const QStringList& sources,
                        const QString& target = QString());
