#pragma once

#include <QString>

// The folder of the running program, without a trailing separator. Read-only
// resources (pictures, help) live there.
QString ProgramFolder();

// The user's data folder: $CHRONELLA_HOME, else $XDG_DATA_HOME/chronella
// (normally ~/.local/share/chronella). Holds the settings store and task lists.
QString UserDataFolder();

// Creates the data folder and its empty "Task Folders" on first start, and
// keeps the data folder private to its owner (mode 0700).
// Gives an empty text on success, else a message saying what failed.
QString PrepareUserDataFolder();
