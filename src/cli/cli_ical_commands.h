#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// The commands that move events to and from iCalendar files (.ics). They
// throw CliError or UsageError (cli_arguments.h).

// export-ics FILE [--force]: as "export" does for calendar files, an
// existing file is replaced only with --force.
void ExportIcsCommand(const QStringList& arguments, QTextStream& out);
// import-ics FILE: prints the import's report.
void ImportIcsCommand(const QStringList& arguments, QTextStream& out);

// Their lines of the usage text.
QString IcalCommandsUsage();
