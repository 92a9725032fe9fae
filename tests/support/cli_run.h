#pragma once

#include "cli/cli_commands.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// One command of the command line, run in the test's process: what it
// returned and printed.
struct CliRun {
    int status;
    QString out;
    QString err;
};

inline CliRun RunCliCommand(const QStringList& arguments)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = RunCli(arguments, outStream, errStream);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}
