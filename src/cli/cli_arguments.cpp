/*
 * Turns the text of a command line into the words, options, dates and times the commands work
 * with. Input that does not fit ends in an exception, not in a default value: UsageError for a
 * wrongly built command line, CliError for a date or time that cannot be read.
 */
#include "cli/cli_arguments.h"

#include "core/platform/date_format.h"

#include <QRegularExpression>
#include <QCoreApplication>

CommandLine ParseCommandLine(const QStringList& arguments, const QString& usage, int least, int most,
                             const QStringList& flags, const QStringList& valued)
{
    CommandLine line;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The first "--" is consumed and what follows it is a word: "-- --x" gives the word "--x",
        // and a second "--" is a word too. A single dash does not start an option.
        if (optionsEnded || !argument.startsWith(QLatin1String("--")) || argument == QLatin1String("--")) {
            if (argument == QLatin1String("--") && !optionsEnded)
                optionsEnded = true;
            else
                line.words << argument;
        } else if (flags.contains(argument)) {
            line.flags.insert(argument);
        } else if (valued.contains(argument) && i + 1 < arguments.size()) {
            // The next argument is taken whatever it looks like, and ++i keeps it from being read
            // again. A repeated option keeps its last value.
            line.values.insert(argument, arguments[++i]);
        } else {
            throw UsageError{usage};
        }
    }
    if (line.words.size() < least || line.words.size() > most)
        throw UsageError{usage};
    return line;
}

QDate ParseCliDate(const QString& text)
{
    // The shape decides the branch: 2026-02-30 matches, proves invalid and goes straight to the
    // error, without being tried as a short date.
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (iso.match(text).hasMatch()) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            return date;
    } else if (const std::optional<QDate> date = TryParseShortDate(text)) {
        return *date;
    }
    throw CliError{QCoreApplication::translate("CliArguments", "'%1' is not a date; give it as %2 or yyyy-mm-dd.")
                       .arg(text, FormatDateTime(QStringLiteral("ddddd"), QDate(2026, 12, 24)))};
}

QTime ParseCliTime(const QString& text)
{
    // Built before any check because both errors below show it.
    const QString example = FormatDateTime(QStringLiteral("t"), QDateTime(QDate(2026, 12, 24), QTime(14, 30)));
    // Events and alarms keep hours and minutes: seconds would be dropped unseen.
    if (ShortTimeGivesSeconds(text))
        throw CliError{QCoreApplication::translate("CliArguments", "'%1' is not a time in hours and minutes; give it as %2 or HH:MM.").arg(text, example)};
    static const QRegularExpression iso(QStringLiteral("^\\d{2}:\\d{2}$"));
    if (iso.match(text).hasMatch()) {
        const QTime time = QTime::fromString(text, QStringLiteral("HH:mm"));
        if (time.isValid())
            return time;
    } else if (const std::optional<QTime> time = TryParseShortTime(text)) {
        return *time;
    }
    throw CliError{QCoreApplication::translate("CliArguments", "'%1' is not a time; give it as %2 or HH:MM.").arg(text, example)};
}
