#include "cli/cli_commands.h"
#include "cli/cli_ical_commands.h"

#include "core/alarms/alarm_store.h"
#include "core/calendar/event_store.h"
#include "core/files/calendar_file_reader.h"
#include "core/files/calendar_file_writer.h"
#include "core/holidays/holiday_store.h"
#include "core/platform/convert_error.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"

#include <QFileInfo>

#include <QRegularExpression>

#include <functional>
#include <map>

namespace {

const QString Usage = QStringLiteral(
    "Usage: chronella-cli COMMAND [ARGUMENTS]\n"
    "Reads and writes Chronella's calendar from a shell, also while Chronella runs.\n"
    "\n"
    "Commands:\n"
    "  events DATE [DAYS]    the events of DATE, or of DAYS days from DATE, one per line:\n"
    "                        time, description, location, date text and kind\n"
    "                        (once, weekly, monthly, yearly), separated by tabs;\n"
    "                        with DAYS above 1 each line starts with its date\n"
    "  holidays YEAR         the holidays of YEAR: date and name, by date\n"
    "  alarms                the alarms: time, date (or Daily), description, sound\n"
    "  export FILE [--force] saves the calendar to a calendar file (.kal); an\n"
    "                        existing file is replaced only with --force\n"
    "  import FILE           reads a calendar file into the calendar, replacing\n"
    "                        events at the same date and time, keeping the others,\n"
    "                        and says how many values it stored\n")
    + IcalCommandsUsage() + QStringLiteral(
    "  --help                this text\n"
    "  --version             the version\n"
    "\n"
    "DATE is a date as Chronella shows it (for example 12/24/2026) or yyyy-mm-dd.\n"
    "Tabs, line breaks and backslashes inside a field print as \\t, \\n and \\\\.\n"
    "Dates follow LC_ALL, LC_TIME or LANG when set, else the locale Chronella last ran with.\n");

// A failure the command reports as its one line on standard error.
struct CliError {
    QString message;
};

QString kindOf(const QString& type)
{
    if (type == EventType::Weekday)
        return QStringLiteral("weekly");
    if (type == EventType::MonthDay)
        return QStringLiteral("monthly");
    if (type == EventType::YearDay)
        return QStringLiteral("yearly");
    return QStringLiteral("once");
}

QDate parseDate(const QString& text)
{
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (iso.match(text).hasMatch()) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            return date;
    } else if (const std::optional<QDate> date = TryParseShortDate(text)) {
        return *date;
    }
    throw CliError{QStringLiteral("'%1' is not a date; give it as %2 or yyyy-mm-dd.")
                       .arg(text, FormatDateTime(QStringLiteral("ddddd"), QDate(2026, 12, 24)))};
}

int parseDays(const QString& text)
{
    bool ok = false;
    const int days = text.toInt(&ok);
    if (!ok || days < 1 || days > 3660)
        throw CliError{QStringLiteral("'%1' is not a number of days from 1 to 3660.").arg(text)};
    return days;
}

void requireArguments(const QStringList& arguments, int least, int most, const QString& usage)
{
    const int given = int(arguments.size()) - 1;
    if (given < least || given > most)
        throw CliError{QStringLiteral("Usage: chronella-cli ") + usage};
}

QString line(const QStringList& fields)
{
    QStringList escaped;
    for (const QString& field : fields)
        escaped << EscapeField(field);
    return escaped.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

void listEvents(const QStringList& arguments, QTextStream& out)
{
    requireArguments(arguments, 1, 2, QStringLiteral("events DATE [DAYS]"));
    const QDate first = parseDate(arguments[1]);
    const int days = arguments.size() > 2 ? parseDays(arguments[2]) : 1;
    for (int offset = 0; offset < days; ++offset) {
        const QDate date = first.addDays(offset);
        const QString dateText = FormatDateTime(QStringLiteral("ddddd"), date);
        for (const EventRow& row : CollectDayEvents(date)) {
            QStringList fields{row.time, row.description, row.location, row.dateText, kindOf(row.type)};
            if (days > 1)
                fields.prepend(dateText);
            out << line(fields);
        }
    }
}

void listHolidays(const QStringList& arguments, QTextStream& out)
{
    requireArguments(arguments, 1, 1, QStringLiteral("holidays YEAR"));
    bool ok = false;
    const int year = arguments[1].toInt(&ok);
    if (!ok || year < 1 || year > 9999)
        throw CliError{QStringLiteral("'%1' is not a year.").arg(arguments[1])};
    for (const HolidayRow& row : CollectHolidayRows(QString::number(year))) {
        if (row.listed)
            out << line({row.date, row.name});
    }
}

void exportCalendar(const QStringList& arguments, QTextStream& out)
{
    requireArguments(arguments, 1, 2, QStringLiteral("export FILE [--force]"));
    const bool force = arguments.size() > 2 && arguments[2] == QLatin1String("--force");
    if (arguments.size() > 2 && !force)
        throw CliError{QStringLiteral("Usage: chronella-cli export FILE [--force]")};
    const QString fileName = arguments[1];
    // There is no one to ask whether to replace it.
    if (QFileInfo::exists(fileName) && !force)
        throw CliError{fileName + QStringLiteral(" already exists; add --force to replace it.")};
    if (const FileWriteResult written = WriteCalendarFile(StoreKeys::EventsBranch, fileName); !written)
        throw CliError{CalendarWriteFailedText(fileName, written.failure)};
    out << CalendarSavedText(fileName) << '\n';
}

void importCalendar(const QStringList& arguments, QTextStream& out)
{
    requireArguments(arguments, 1, 1, QStringLiteral("import FILE"));
    const CalendarImport imported = ReadCalendarFile(StoreKeys::EventsBranch, arguments[1]);
    if (!imported)
        throw CliError{ImportFailedMessage(imported)};
    // A file with nothing to import (not a calendar file at all) shows as 0.
    const QString count = imported.valuesWritten == 1 ? QStringLiteral("1 value")
                                                      : QStringLiteral("%1 values").arg(imported.valuesWritten);
    out << QStringLiteral("Imported %1 from %2.\n").arg(count, arguments[1]);
}

void listAlarms(const QStringList& arguments, QTextStream& out)
{
    requireArguments(arguments, 0, 0, QStringLiteral("alarms"));
    for (const AlarmRow& row : CollectAlarmRows())
        out << line({row.time, row.date, row.description, row.sound});
}

} // namespace

QString EscapeField(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\t'))
            escaped += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            escaped += QStringLiteral("\\n");
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i; // CR LF is one line break
        } else
            escaped += c;
    }
    return escaped;
}

int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    using Command = std::function<void(const QStringList&, QTextStream&)>;
    static const std::map<QString, Command> commands{
        {QStringLiteral("events"), listEvents},     {QStringLiteral("holidays"), listHolidays},
        {QStringLiteral("alarms"), listAlarms},     {QStringLiteral("export"), exportCalendar},
        {QStringLiteral("import"), importCalendar},
        // iCalendar files: cli_ical_commands.cpp
        {QStringLiteral("export-ics"), ExportIcsCommand}, {QStringLiteral("import-ics"), ImportIcsCommand},
    };
    if (arguments.isEmpty()) {
        err << Usage;
        return 1;
    }
    const QString& name = arguments.first();
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        out << Usage;
        return 0;
    }
    if (name == QLatin1String("--version")) {
        out << QStringLiteral("chronella-cli " CHRONELLA_VERSION "\n");
        return 0;
    }
    const auto command = commands.find(name);
    if (command == commands.end()) {
        err << QStringLiteral("Unknown command '%1'; see chronella-cli --help.\n").arg(name);
        return 1;
    }
    // What a command prints is held back until it is whole: a store that
    // failed to give a value must not pass for one without it.
    const SettingsStore& store = SettingsStore::instance();
    QString printed;
    QTextStream printing(&printed);
    try {
        command->second(arguments, printing);
        printing.flush();
        if (!store.readFailure().isEmpty()) {
            err << QStringLiteral("Chronella's settings store could not be read: %1.\n").arg(store.readFailure());
            return 1;
        }
        out << printed;
        return 0;
    } catch (const CliError& error) {
        err << error.message << '\n';
    } catch (const ConvertError& error) {
        err << error.message() << '\n';
    } catch (const IcalCliFailure& failure) {
        err << failure.message << '\n';
    }
    return 1;
}
