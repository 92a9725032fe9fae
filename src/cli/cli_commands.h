#pragma once

#include <QStringList>
#include <QTextStream>

// The command-line companion's commands on the user's store. Results go to
// `out`, a failure to `err` as one line. Gives the exit status: 0 on success,
// 1 on failure, also when any read of the store has failed since it opened
// (the recorded locale's included): nothing is printed then.
int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

// A field on one line: a line break becomes "\n", a tab "\t", a backslash "\\".
QString EscapeField(const QString& text);
