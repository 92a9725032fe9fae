#pragma once

#include <QStringList>
#include <QTextStream>

// The words of the four reminders, in ReminderKinds order: what add-event's
// --remind takes and what --json lists.
inline const QStringList ReminderWords = {QStringLiteral("day"), QStringLiteral("week"), QStringLiteral("2weeks"),
                                          QStringLiteral("month")};

// The commands, each given its arguments with its own name first. They print
// to `out` and throw CliError or UsageError (cli_arguments.h).

// Lists, as tab-separated lines or, with --json, one JSON array.
void ListEvents(const QStringList& arguments, QTextStream& out);
void ListHolidays(const QStringList& arguments, QTextStream& out);
void ListAlarms(const QStringList& arguments, QTextStream& out);
void ListUpcoming(const QStringList& arguments, QTextStream& out);
// The events whose description or location holds a text.
void SearchEvents(const QStringList& arguments, QTextStream& out);

// Changes, written through the same rules as the calendar's editor and the
// Alarm Manager.
void AddEvent(const QStringList& arguments, QTextStream& out);
void AddAlarm(const QStringList& arguments, QTextStream& out);
void DeleteEventCommand(const QStringList& arguments, QTextStream& out);
