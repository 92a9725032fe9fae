#pragma once

#include "core/platform/atomic_file.h"

#include <QString>
#include <QStringList>

// Starting Chronella when the user logs in, through an XDG autostart entry:
// $XDG_CONFIG_HOME/autostart/chronella.desktop (normally ~/.config/autostart/).
namespace Autostart {

// Where the desktop looks for this program's entry.
QString entryPath();

// The path an entry starts this program by. An installed program runs from
// <prefix>/lib/chronella/chronella, and the system resolves the link
// <prefix>/bin/chronella to it: the entry names the link, which stays valid
// when a new version replaces the file. Otherwise the program's own path.
QString launchPath(const QString& programFile);

// One argument of an entry's Exec value, quoted and escaped for the file
// when it needs to be; and the arguments read back from such a value.
QString execArgument(const QString& argument);
QStringList splitExec(const QString& value);

// The entry of one program file, kept at one entry file.
class Entry {
public:
    // The running program at the user's entry path.
    Entry();
    Entry(const QString& entryFile, const QString& programFile);

    // True when the file is there, the desktop would start it, and its Exec
    // starts this program: a file removed or switched off by hand, or one
    // that starts another program or another copy, reads as false.
    bool startsThisProgram() const;

    // Writes the entry, replacing whatever file was there.
    FileWriteResult enable() const;
    // Removes the file when it starts this program; another program's stays.
    FileWriteResult disable() const;
    // enable() or disable(); a failure comes as one message for the user.
    QString set(bool start) const;

    QString file() const { return entryFile; }
    QByteArray contents() const; // what enable() writes

private:
    QString entryFile;
    QString programFile;
};

} // namespace Autostart
