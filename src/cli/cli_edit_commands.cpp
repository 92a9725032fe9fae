#include "cli/cli_arguments.h"
#include "cli/cli_command_set.h"
#include "cli/cli_new_event.h"

#include "core/alarms/alarm_sound.h"
#include "core/alarms/alarm_store.h"
#include "core/calendar/event_book.h"
#include "core/calendar/event_store.h"
#include "core/calendar/record_occurrences.h"
#include "core/calendar/repeat_description.h"
#include "core/calendar/upcoming.h"
#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "core/platform/paths.h"
#include "core/store/settings_store.h"

#include <QFileInfo>
#include <QCoreApplication>

namespace {

// Shared by the list of known options and the later test, which must use the same spelling.
const QString ReplaceFlag = QStringLiteral("--replace");
const QString TimeKey = QStringLiteral("t");

// Goes from type to kind to word through the functions of the upcoming list, so no second table of
// words is kept here.
QString kindWord(const QString& type)
{
    return UpcomingKindWord(UpcomingKindOfType(type));
}

// A kind of --kind: the key kinds' words, or "repeating" for a rule.
QString readKindWord(const QString& word)
{
    for (const QString& type : EventType::All) {
        if (kindWord(type) == word)
            return word;
    }
    if (word == UpcomingKindWord(UpcomingKind::Repeating))
        return word;
    throw CliError{
        QCoreApplication::translate("CliEditCommands", "'%1' is not a kind of event; give once, weekly, monthly, yearly or repeating.").arg(word)};
}

QString typeFromKindWord(const QString& word)
{
    for (const QString& type : EventType::All) {
        if (kindWord(type) == word)
            return type;
    }
    return {};
}

// An event the key layout does not hold, of that kind, with an occurrence
// that starts at that minute in the system's zone, or (all day) on that date.
std::optional<BookOccurrence> typedEventStartingAt(const QDateTime& moment, const QString& kind, bool allDay)
{
    for (const BookOccurrence& found :
         RecordOccurrencesBetween(moment.date(), moment.date()).value_or(QList<BookOccurrence>())) {
        const EventDetails& details = found.occurrence.details;
        if (details.allDay != allDay || UpcomingKindWord(UpcomingKindOfEvent(found.event->event)) != kind)
            continue;
        if (allDay) {
            if (details.startDate() == moment.date())
                return found;
            continue;
        }
        const QDateTime start = details.start.toLocalTime();
        if (start.date() == moment.date() && start.time().hour() == moment.time().hour()
            && start.time().minute() == moment.time().minute())
            return found;
    }
    return std::nullopt;
}

// The icons are the pictures the calendar numbers from 0 in load order.
int readIcon(const QString& text)
{
    int pictures = 0;
    for (int n = 0; n < 100; ++n) {
        if (QFileInfo::exists(ProgramFolder() + QStringLiteral("/Event Images/Image%1.bmp").arg(n)))
            ++pictures;
    }
    const std::optional<int> icon = TryParseInteger(text);
    if (!icon || *icon < 0 || *icon >= qMax(pictures, 1))
        throw CliError{QCoreApplication::translate("CliEditCommands", "'%1' is not an icon number; give one from 0 to %2.").arg(text).arg(qMax(pictures - 1, 0))};
    return *icon;
}

// A bare file name of a wave file that an alarm can play.
QString readSound(const QString& name)
{
    if (name.contains(QLatin1Char('/')) || FindSoundFile(name).isEmpty())
        throw CliError{QCoreApplication::translate("CliEditCommands", "'%1' is not an alarm sound; give one of: %2.")
                           .arg(name, AlarmSoundNames().join(QStringLiteral(", ")))};
    return name;
}

// Gives the store's last error, so it is asked for directly after the write that failed, before
// any other use of the store.
QString storeError()
{
    return SettingsStore::instance().lastError();
}

// Said after the date of a recurring event.
QString kindSuffix(const QString& type)
{
    return type == EventType::Day ? QString() : QStringLiteral(" (%1)").arg(kindWord(type));
}

// What a saved event is told by: its time or all day, date, and repeat.
QString savedEventText(const CalendarEvent& event, const QString& type, bool inLayout)
{
    const QString date = FormatDateTime(EventType::Day, event.startDate());
    const QString suffix = inLayout                ? kindSuffix(type)
                         : event.repeat.repeats() ? QStringLiteral(" (") + DescribeRepeat(event) + QLatin1Char(')')
                                                  : QString();
    if (!event.allDay)
        return QCoreApplication::translate("CliEditCommands", "Saved the event at %1 on %2%3.").arg(FormatDateTime(TimeKey, event.start), date, suffix);
    if (event.days > 1)
        return QCoreApplication::translate("CliEditCommands", "Saved the all-day event on %1 to %2%3.")
            .arg(date, FormatDateTime(EventType::Day, event.lastDate()), suffix);
    return QCoreApplication::translate("CliEditCommands", "Saved the all-day event on %1%2.").arg(date, suffix);
}

} // namespace

void AddEvent(const QStringList& arguments, QTextStream& out)
{
    const CommandLine line = ParseCommandLine(arguments, AddEventUsage(), 2, 3, AddEventFlags, AddEventValued);
    RequestedEvent requested = ReadRequestedEvent(line);
    CalendarEvent& event = requested.event;
    if (line.values.contains(QStringLiteral("--icon")))
        event.icon = readIcon(line.values.value(QStringLiteral("--icon")));
    if (event.description.isEmpty())
        throw CliError{MissingEventDescriptionText()};

    // The calendar's own kinds at a minute of their own keep the key layout,
    // and its question: another event at that minute and kind is replaced
    // only when asked. Every other event is saved beside what is there.
    const bool inLayout = !event.allDay && event.seconds == 0 && event.reminders.leadMinutes.isEmpty()
        && event.repeat.kind != EventRepeat::Kind::Rule;
    const QString time = FormatDateTime(TimeKey, event.start);
    const QString date = FormatDateTime(EventType::Day, event.start);
    std::optional<EventPlace> replacing;
    if (!event.allDay && EventExists(event.start, requested.type)) {
        if (inLayout && !line.has(ReplaceFlag))
            throw CliError{QCoreApplication::translate("CliEditCommands", "An event already exists at %1 on %2.").arg(time, date)};
        if (line.has(ReplaceFlag))
            replacing = EventPlace{FormatDateTime(requested.type, event.start), time};
    }
    // Replacing is editing: other calendars see the same event changed.
    event.uid = replacing ? StoredEventUid(replacing->key, replacing->time) : QString();
    if (event.uid.isEmpty())
        event.uid = NewEventUid();
    if (const EventSaveOutcome saved = SaveBookEvent(event, replacing); !saved) {
        const QString what = event.allDay ? QCoreApplication::translate("CliEditCommands", "The all-day event on %1").arg(date)
                                          : QCoreApplication::translate("CliEditCommands", "The event at %1 on %2").arg(time, date);
        throw CliError{QCoreApplication::translate("CliEditCommands", "%1 could not be saved: %2.").arg(what, saved.failure)};
    }
    out << savedEventText(event, requested.type, inLayout) << '\n';
}

void DeleteEventCommand(const QStringList& arguments, QTextStream& out)
{
    //: Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay
    const QString usage = QCoreApplication::translate("CliCommands", "delete-event DATE (TIME|--all-day) [--kind once|weekly|monthly|yearly|repeating]");
    const QString allDayFlag = QStringLiteral("--all-day");
    const CommandLine line = ParseCommandLine(arguments, usage, 1, 2, {allDayFlag}, {QStringLiteral("--kind")});
    // An all-day event has no time: its date alone finds it.
    const bool allDay = line.has(allDayFlag);
    if (line.words.size() != (allDay ? 1 : 2))
        throw UsageError{usage};
    const QDateTime moment(ParseCliDate(line.words[0]), allDay ? QTime(0, 0) : ParseCliTime(line.words[1]));
    const QString kind = readKindWord(line.values.value(QStringLiteral("--kind"), QStringLiteral("once")));
    const QString type = typeFromKindWord(kind);
    const QString time = FormatDateTime(TimeKey, moment);
    const QString date = FormatDateTime(EventType::Day, moment);
    if (!allDay && !type.isEmpty() && EventExists(moment, type)) {
        if (!DeleteEvent(moment, type))
            throw CliError{QCoreApplication::translate("CliEditCommands", "The event at %1 on %2 could not be deleted: %3.").arg(time, date, storeError())};
        out << QCoreApplication::translate("CliEditCommands", "Deleted the event at %1 on %2%3.\n").arg(time, date, kindSuffix(type));
        return;
    }
    // Else the event the key layout does not hold that starts then: all of it.
    const std::optional<BookOccurrence> typed = typedEventStartingAt(moment, kind, allDay);
    if (!typed)
        throw CliError{allDay ? QCoreApplication::translate("CliEditCommands", "No all-day event on %1.").arg(date)
                              : QCoreApplication::translate("CliEditCommands", "No event at %1 on %2.").arg(time, date)};
    if (!RemoveBookEvent(typed->event->place))
        throw CliError{allDay ? QCoreApplication::translate("CliEditCommands", "The all-day event on %1 could not be deleted: %2.").arg(date, storeError())
                              : QCoreApplication::translate("CliEditCommands", "The event at %1 on %2 could not be deleted: %3.").arg(time, date, storeError())};
    const CalendarEvent& event = typed->event->event;
    const QString repeat = event.repeat.repeats() ? QStringLiteral(" (") + DescribeRepeat(event) + QLatin1Char(')')
                                                  : QString();
    out << (allDay ? QCoreApplication::translate("CliEditCommands", "Deleted the all-day event on %1%2.\n").arg(date, repeat)
                   : QCoreApplication::translate("CliEditCommands", "Deleted the event at %1 on %2%3.\n").arg(time, date, repeat));
}

void AddAlarm(const QStringList& arguments, QTextStream& out)
{
    const CommandLine line =
        //: Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay
        ParseCommandLine(arguments, QCoreApplication::translate("CliCommands", "add-alarm (DATE|daily) TIME DESCRIPTION [--sound FILE] [--replace]"),
                         3, 3, {ReplaceFlag}, {QStringLiteral("--sound")});
    NewAlarm alarm;
    alarm.daily = line.words[0].compare(DailyKeyName, Qt::CaseInsensitive) == 0;
    alarm.date = alarm.daily ? Clock::today() : ParseCliDate(line.words[0]);
    alarm.time = ParseCliTime(line.words[1]);
    alarm.description = line.words[2];
    alarm.sound = line.values.contains(QStringLiteral("--sound")) ? readSound(line.values.value(QStringLiteral("--sound")))
                                                                 : DefaultAlarmSound;

    const QDateTime moment(alarm.date, alarm.time);
    const QString time = FormatDateTime(AlarmTimeKeyFormat, moment);
    const CreateOutcome outcome = StoreNewAlarm(alarm, line.has(ReplaceFlag));
    if (outcome.result == CreateResult::Duplicate)
        throw CliError{DuplicateAlarmText()};
    if (outcome.result == CreateResult::Failed)
        throw CliError{QCoreApplication::translate("CliEditCommands", "The alarm at %1 could not be saved: %2.").arg(time, storeError())};
    out << SavedAlarmText(alarm, Clock::now()) << QLatin1Char('\n');
}
