/*
 * Runs one chronella-cli command and turns its outcome into text and an exit status. RunCli
 * answers the help and version options itself, then looks the first argument up in a table and
 * calls the command with the whole argument list. Commands report failure by throwing, and RunCli
 * alone decides which stream the text goes to and which status is returned. A command's output
 * goes into a string first and reaches the real stream only after the command has returned and the
 * settings store reports no read failure. The calendar file commands are defined here; the others
 * in the table come from the included headers.
 */
#include "cli/cli_commands.h"
#include "cli/cli_ical_commands.h"
#include "cli/cli_sync_command.h"

#include "cli/cli_arguments.h"
#include "cli/cli_command_set.h"
#include "core/files/calendar_file_reader.h"
#include "core/files/calendar_file_writer.h"
#include "core/platform/convert_error.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"

#include <QFileInfo>

#include <functional>
#include <map>
#include <QCoreApplication>

namespace {

// Exit status of a command given the wrong way.
constexpr int WrongUsage = 2;

// Assembled anew at each call, so the text follows the translation installed at that moment. The
// iCalendar and sync parts are joined in between the command list and the closing options, so each
// piece has to end with a line break to keep the next one on its own line.
QString usageText()
{
    return QCoreApplication::translate("CliCommands",
    "Usage: chronella-cli COMMAND [ARGUMENTS]\n"
    "Reads and writes Chronella's calendar from a shell, also while Chronella runs.\n"
    "\n"
    "Commands:\n"
    "  events DATE [DAYS]    the events of DATE, or of DAYS days from DATE, one per line:\n"
    "                        time, description, location, date text and kind\n"
    "                        (once, weekly, monthly, yearly, repeating), separated by\n"
    "                        tabs; with DAYS above 1 each line starts with its date.\n"
    "                        All-day events come first, with the time \"All day\"; an\n"
    "                        event with an end, a rule, a zone or lead-time reminders\n"
    "                        shows on every date it covers, its date text is its\n"
    "                        start's date, and three fields follow: the end, the\n"
    "                        repeat in words and the zone (empty when it has none)\n"
    "  holidays YEAR         the holidays of YEAR: date and name, by date\n"
    "  alarms                the alarms: time, date (or Daily), description, sound\n"
    "  next [N]              the next N things due (5 when not given) within a year:\n"
    "                        date, time, kind (alarm, daily alarm, once, weekly,\n"
    "                        monthly, yearly, repeating) and description, in time\n"
    "                        order; today's all-day events count; end, repeat and\n"
    "                        zone follow as in events\n"
    "  search TEXT           the events whose description or location holds TEXT,\n"
    "                        whatever its case and accents (\"cafe\" finds \"Café\"):\n"
    "                        date, time, kind, description and location, in time\n"
    "                        order, at any date; a repeating event's occurrences\n"
    "                        from a year back to two years ahead\n"
    "  add-event DATE (TIME|--all-day) DESCRIPTION [--location TEXT] [--end TIME]\n"
    "            [--daily|--weekly|--monthly|--yearly] [--every N]\n"
    "            [--until DATE|--count N] [--remind day,week,2weeks,month,15m,2h,1d]\n"
    "            [--icon N] [--replace]\n"
    "                        adds an event; one already at that time and kind is\n"
    "                        replaced only with --replace. --end gives the time it\n"
    "                        ends (the next day's when before TIME), with --all-day\n"
    "                        its last date. --weekly alone repeats every week, past\n"
    "                        ones too; --every N (every N weeks with --weekly),\n"
    "                        --until DATE and --count N repeat from DATE on.\n"
    "                        --remind takes the four reminders ahead and times\n"
    "                        before the start in minutes (15m), hours (2h) or days\n"
    "                        (1d), which ring while Chronella runs\n"
    "  add-alarm (DATE|daily) TIME DESCRIPTION [--sound FILE] [--replace]\n"
    "                        adds an alarm (an empty DESCRIPTION gets one made);\n"
    "                        FILE is the name of one of the alarm sounds; a\n"
    "                        one-off alarm for a time passed rings as missed\n"
    "  delete-event DATE (TIME|--all-day) [--kind once|weekly|monthly|yearly|repeating]\n"
    "                        deletes the event of that kind (once when not given);\n"
    "                        an event with an end, all day, a rule, a zone or lead\n"
    "                        times goes whole, with every occurrence\n"
    "  export FILE [--force] saves the calendar to a calendar file (.kal); an\n"
    "                        existing file is replaced only with --force\n"
    "  import FILE           reads a calendar file into the calendar, replacing\n"
    "                        events at the same date and time, keeping the others,\n"
    "                        and says how many values it stored\n")
    + IcalCommandsUsage() + SyncCommandUsage() + QCoreApplication::translate("CliCommands",
    "  --help                this text\n"
    "  --version             the version\n"
    "\n"
    "events, holidays, alarms, next and search take --json: one JSON array of objects\n"
    "with dates as yyyy-mm-dd, times as HH:MM (24 hours), the kind, and for events\n"
    "their location and uid (null when the event has none). The events with an end,\n"
    "a rule, a zone or lead times (and every event search finds) also carry allDay,\n"
    "start and end (ISO 8601 in the event's zone; an all-day event's end is the\n"
    "date after its last), zone, repeat (in words), rrule (the iCalendar rule) and\n"
    "remindMinutes.\n"
    "\n"
    "Examples:\n"
    "  chronella-cli events 2026-12-15 7\n"
    "  chronella-cli next 3 --json\n"
    "  chronella-cli search dentist\n"
    "  chronella-cli add-event 2026-12-24 19:00 \"Carol service\" --location \"St Mary's\" --yearly\n"
    "  chronella-cli add-event 2027-01-06 18:30 \"Evening class\" --end 20:00 --every 2 --weekly --count 10 --remind 15m\n"
    "  chronella-cli add-event 2027-04-14 --all-day \"Conference\" --end 2027-04-16\n"
    "  chronella-cli add-alarm daily 06:45 \"Wake up\" --sound Bell.wav\n"
    "  chronella-cli delete-event 2026-12-24 19:00 --kind yearly\n"
    "  chronella-cli sync --url https://dav.example.org/alice/calendar/ --user alice --password-file ~/.dav\n"
    "\n"
    "DATE is a date as Chronella shows it (for example 12/24/2026) or yyyy-mm-dd;\n"
    "TIME a time as Chronella shows it (for example 2:30 PM) or HH:MM, without seconds.\n"
    "Tabs, line breaks and backslashes inside a field print as \\t, \\n and \\\\.\n"
    "Dates follow LC_ALL, LC_TIME or LANG when set, else the locale Chronella last ran with.\n"
    "Exit status: 0 done, 1 failed (the reason on standard error), 2 wrong usage.\n");
}

// The bounds count what follows the command's name, and both ends are allowed: {"export", "a.kal"}
// has size 2 and so gives 1, which passes for 1 to 2. Callers rely on this check before they index
// into the list, since arguments[1] exists only when at least one argument was given.
void requireArguments(const QStringList& arguments, int least, int most, const QString& usage)
{
    const int given = int(arguments.size()) - 1;
    if (given < least || given > most)
        throw UsageError{usage};
}

// Saves the events branch of the store to the named file. The arguments are read by position,
// without ParseCommandLine: the file comes first and --force may only follow it. Both a refused
// overwrite and a failed write leave by CliError, so the closing confirmation is printed only
// after a write that succeeded.
void exportCalendar(const QStringList& arguments, QTextStream& out)
{
    //: Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay
    const QString usage = QCoreApplication::translate("CliCommands", "export FILE [--force]");
    requireArguments(arguments, 1, 2, usage);
    const bool force = arguments.size() > 2 && arguments[2] == QLatin1String("--force");
    // A second argument other than --force is wrong usage, not something to ignore: "export a.kal
    // --forse" ends with status 2 before the file is looked at.
    if (arguments.size() > 2 && !force)
        throw UsageError{usage};
    const QString fileName = arguments[1];
    // There is no one to ask whether to replace it.
    if (QFileInfo::exists(fileName) && !force)
        throw CliError{QCoreApplication::translate("CliCommands", "%1 already exists; add --force to replace it.").arg(fileName)};
    // The result converts to false on failure and still carries the reason, which the message is
    // made from.
    if (const FileWriteResult written = WriteCalendarFile(StoreKeys::EventsBranch, fileName); !written)
        throw CliError{CalendarWriteFailedText(fileName, written.failure)};
    out << CalendarSavedText(fileName) << '\n';
}

// Reads the named file into the events branch of the store and prints how many values were
// written. A failed import becomes a CliError whose text is made from the same result object, so
// the count is used only after success.
void importCalendar(const QStringList& arguments, QTextStream& out)
{
    //: Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay
    requireArguments(arguments, 1, 1, QCoreApplication::translate("CliCommands", "import FILE"));
    const CalendarImport imported = ReadCalendarFile(StoreKeys::EventsBranch, arguments[1]);
    if (!imported)
        throw CliError{ImportFailedMessage(imported)};
    // One value has its own text because %n gets its plural forms from a loaded translation;
    // without one, the source text would read "1 values".
    const QString count = imported.valuesWritten == 1
        ? QCoreApplication::translate("CliCommands", "1 value")
        : QCoreApplication::translate("CliCommands", "%n values", nullptr, imported.valuesWritten);
    // Both texts are put in by one arg call, so a file name that itself contains "%1" or "%2" is
    // left as it is.
    out << QCoreApplication::translate("CliCommands", "Imported %1 from %2.\n").arg(count, arguments[1]);
}

} // namespace

// Keeps a field on one line and within its column, since tabs separate fields and line breaks
// separate records. The result is one pass over the text, in which characters other than the
// backslash, tab, CR and LF are copied unchanged.
QString EscapeField(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The backslash has to be escaped as well, or the output would be ambiguous: a typed
        // backslash followed by n prints as \\n, while a real line break prints as \n, so a reader
        // can tell them apart.
        if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\t'))
            escaped += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A lone CR, a lone LF and a CR LF pair each print as one \n. For "a", CR, LF, "b" the
            // CR adds it and the LF is skipped, giving a\nb.
            escaped += QStringLiteral("\\n");
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i; // CR LF is one line break
        } else
            escaped += c;
    }
    return escaped;
}

// The list starts with the command's name, not the program's. Returns 0 when done, 1 when the
// command failed and 2 for wrong usage. Exceptions other than the three types caught below pass on
// to the caller.
int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    using Command = std::function<void(const QStringList&, QTextStream&)>;
    // Built once, at the first call. Names must match exactly, including case. A new command needs
    // an entry here and, to be found by users, a paragraph in the usage text.
    static const std::map<QString, Command> commands{
        {QStringLiteral("next"), ListUpcoming},
        {QStringLiteral("search"), SearchEvents},
        {QStringLiteral("add-event"), AddEvent},
        {QStringLiteral("add-alarm"), AddAlarm},
        {QStringLiteral("delete-event"), DeleteEventCommand},
        {QStringLiteral("events"), ListEvents},     {QStringLiteral("holidays"), ListHolidays},
        {QStringLiteral("alarms"), ListAlarms},     {QStringLiteral("export"), exportCalendar},
        {QStringLiteral("import"), importCalendar},
        // iCalendar files: cli_ical_commands.cpp
        {QStringLiteral("export-ics"), ExportIcsCommand}, {QStringLiteral("import-ics"), ImportIcsCommand},
        {QStringLiteral("sync"), SyncCommand},
    };
    // No command at all counts as wrong usage, so the same text that --help prints to standard
    // output goes to the error stream here, with status 2.
    if (arguments.isEmpty()) {
        err << usageText();
        return WrongUsage;
    }
    const QString& name = arguments.first();
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        out << usageText();
        return 0;
    }
    if (name == QLatin1String("--version")) {
        out << QStringLiteral("chronella-cli " CHRONELLA_VERSION "\n");
        return 0;
    }
    const auto command = commands.find(name);
    if (command == commands.end()) {
        err << QCoreApplication::translate("CliCommands", "Unknown command '%1'; see chronella-cli --help.\n").arg(name);
        return WrongUsage;
    }
    // What a command prints is held back until it is whole: a store that
    // failed to give a value must not pass for one without it.
    const SettingsStore& store = SettingsStore::instance();
    QString printed;
    QTextStream printing(&printed);
    try {
        // Only the text is held back: what a command has already written to the store or to a file
        // stays, even when its output is dropped below.
        command->second(arguments, printing);
        printing.flush();
        // Checked after the command has run, because a failure may show only once values are read.
        // The text is then dropped whole, so a script never sees a partial list with status 0.
        if (!store.readFailure().isEmpty()) {
            err << QCoreApplication::translate("CliCommands", "Chronella's settings store could not be read: %1.\n").arg(store.readFailure());
            return 1;
        }
        out << printed;
        return 0;
    } catch (const UsageError& error) {
        // The usage carried by the error begins at the command's name, so the program's name is
        // put before it: "export FILE [--force]" prints as "Usage: chronella-cli export FILE
        // [--force]".
        err << QCoreApplication::translate("CliCommands", "Usage: chronella-cli %1").arg(error.usage) << '\n';
        return WrongUsage;
    } catch (const CliError& error) {
        err << error.message << '\n';
    } catch (const ConvertError& error) {
        err << error.message() << '\n';
    }
    // Reached only from the CliError and ConvertError handlers, which share this status. The
    // output string was never passed on, so a failed command leaves only its message on the error
    // stream.
    return 1;
}
