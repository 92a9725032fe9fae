#pragma once

#include "cli/cli_arguments.h"
#include "core/calendar/calendar_event.h"

#include <QList>
#include <QString>
#include <QStringList>

// add-event's words and options as the event they describe. Bad values
// throw CliError with what is wrong, a wrong combination UsageError.

// Its usage line, in the user's language.
QString AddEventUsage();

// The options add-event knows: alone, and with a value.
extern const QStringList AddEventFlags;
extern const QStringList AddEventValued;

struct RequestedEvent {
    CalendarEvent event;   // floating; no identity yet
    QString type;          // the key kind (EventType) its date and minute are taken in
};
RequestedEvent ReadRequestedEvent(const CommandLine& line);

// The reminders of --remind: the four words and lead times ("15m", "2h",
// "1d": minutes, hours, days before the start).
EventReminders ReadReminders(const QString& list);
