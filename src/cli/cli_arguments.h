#pragma once

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>

// A failure the command reports as its one line on standard error (exit 1).
struct CliError {
    QString message;
};

// A command given the wrong way: its usage line goes to standard error (exit 2).
struct UsageError {
    QString usage; // "events DATE [DAYS]"
};

// A command's arguments after its name: the words in order, and the options
// ("--json", "--sound FILE") wherever they stand. "--" ends the options, so
// a description may start with "--".
struct CommandLine {
    QStringList words;
    QSet<QString> flags;
    QMap<QString, QString> values;

    bool has(const QString& flag) const { return flags.contains(flag); }
};

// Splits the arguments (the command's name first) by the options the command
// knows: `flags` stand alone, `valued` take the next argument. An unknown
// option, a missing value, or a word count outside least..most is a UsageError.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& usage, int least, int most,
                             const QStringList& flags = {}, const QStringList& valued = {});

// A date as the user's short date format writes it, or yyyy-mm-dd.
QDate ParseCliDate(const QString& text);
// A time as the user's short time format writes it, or HH:MM in 24 hours.
QTime ParseCliTime(const QString& text);
