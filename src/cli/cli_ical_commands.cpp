#include "cli/cli_ical_commands.h"

#include "cli/cli_arguments.h"

#include "core/files/calendar_file_writer.h"
#include "core/files/ical_export.h"
#include "core/files/ical_import.h"
#include "core/platform/clock.h"

#include <QFileInfo>
#include <QCoreApplication>

void ExportIcsCommand(const QStringList& arguments, QTextStream& out)
{
    //: Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay
    const QString usage = QCoreApplication::translate("CliIcalCommands", "export-ics FILE [--force]");
    if (arguments.size() < 2 || arguments.size() > 3)
        throw UsageError{usage};
    const bool force = arguments.size() > 2 && arguments[2] == QLatin1String("--force");
    if (arguments.size() > 2 && !force)
        throw UsageError{usage};
    const QString fileName = arguments[1];
    // There is no one to ask whether to replace it.
    if (QFileInfo::exists(fileName) && !force)
        throw CliError{QCoreApplication::translate("CliIcalCommands", "%1 already exists; add --force to replace it.").arg(fileName)};
    const IcalFileWrite write = WriteIcalendarFile(fileName);
    if (!write.written)
        throw CliError{CalendarWriteFailedText(fileName, write.written.failure)};
    out << IcalendarSavedText(fileName, write) << '\n';
}

void ImportIcsCommand(const QStringList& arguments, QTextStream& out)
{
    if (arguments.size() != 2)
        //: Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay
        throw UsageError{QCoreApplication::translate("CliIcalCommands", "import-ics FILE")};
    const IcalImportReport report = ReadIcalendarFile(arguments[1]);
    if (!report)
        throw CliError{IcalImportReportText(arguments[1], report)};
    out << IcalImportReportText(arguments[1], report) << '\n';
}

QString IcalCommandsUsage()
{
    return QCoreApplication::translate("CliIcalCommands", "  export-ics FILE [--force]\n"
        "                        saves the events to an iCalendar file (.ics) for other\n"
        "                        calendar programs; an existing file is replaced only\n"
        "                        with --force (day colours and icons stay in .kal files)\n"
        "  import-ics FILE       reads the events of an iCalendar file into the calendar\n"
        "                        and says what it imported, updated and removed, and\n"
        "                        which events it could not take and why\n");
}
