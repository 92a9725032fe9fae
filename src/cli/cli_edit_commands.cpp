#include "cli/cli_arguments.h"
#include "cli/cli_command_set.h"

#include "core/alarms/alarm_sound.h"
#include "core/alarms/alarm_store.h"
#include "core/calendar/event_store.h"
#include "core/calendar/upcoming.h"
#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "core/platform/paths.h"
#include "core/store/settings_store.h"

#include <QFileInfo>

namespace {

const QString ReplaceFlag = QStringLiteral("--replace");
const QString TimeKey = QStringLiteral("t");

// The frequency options, each with its type tag.
const QList<std::pair<QString, QString>> FrequencyFlags = {{QStringLiteral("--weekly"), EventType::Weekday},
                                                           {QStringLiteral("--monthly"), EventType::MonthDay},
                                                           {QStringLiteral("--yearly"), EventType::YearDay}};

// The event's type from at most one frequency option; none is this day only.
QString typeFromFlags(const CommandLine& line, const QString& usage)
{
    QString type = EventType::Day;
    int given = 0;
    for (const auto& [flag, tag] : FrequencyFlags) {
        if (line.has(flag)) {
            type = tag;
            ++given;
        }
    }
    if (given > 1)
        throw UsageError{usage};
    return type;
}

QString kindWord(const QString& type)
{
    return UpcomingKindWord(UpcomingKindOfType(type));
}

QString typeFromKindWord(const QString& word)
{
    for (const QString& type : EventType::All) {
        if (kindWord(type) == word)
            return type;
    }
    throw CliError{QStringLiteral("'%1' is not a kind of event; give once, weekly, monthly or yearly.").arg(word)};
}

void readReminders(const QString& list, bool (&reminders)[4])
{
    for (const QString& word : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype index = ReminderWords.indexOf(word.trimmed());
        if (index < 0)
            throw CliError{QStringLiteral("'%1' is not a reminder; give day, week, 2weeks or month, "
                                          "separated by commas.").arg(word)};
        reminders[index] = true;
    }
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
        throw CliError{QStringLiteral("'%1' is not an icon number; give one from 0 to %2.").arg(text).arg(qMax(pictures - 1, 0))};
    return *icon;
}

// A bare file name of a wave file that an alarm can play.
QString readSound(const QString& name)
{
    if (name.contains(QLatin1Char('/')) || FindSoundFile(name).isEmpty())
        throw CliError{QStringLiteral("'%1' is not an alarm sound; give one of: %2.")
                           .arg(name, AlarmSoundNames().join(QStringLiteral(", ")))};
    return name;
}

QString storeError()
{
    return SettingsStore::instance().lastError();
}

// Said after the date of a recurring event.
QString kindSuffix(const QString& type)
{
    return type == EventType::Day ? QString() : QStringLiteral(" (%1)").arg(kindWord(type));
}

} // namespace

void AddEvent(const QStringList& arguments, QTextStream& out)
{
    const QString usage = QStringLiteral("add-event DATE TIME DESCRIPTION [--location TEXT] "
                                         "[--weekly|--monthly|--yearly] [--remind day,week,2weeks,month] "
                                         "[--icon N] [--replace]");
    const CommandLine line = ParseCommandLine(arguments, usage, 3, 3,
                                              {QStringLiteral("--weekly"), QStringLiteral("--monthly"),
                                               QStringLiteral("--yearly"), ReplaceFlag},
                                              {QStringLiteral("--location"), QStringLiteral("--remind"),
                                               QStringLiteral("--icon")});
    NewEvent event;
    event.type = typeFromFlags(line, usage);
    event.moment = QDateTime(ParseCliDate(line.words[0]), ParseCliTime(line.words[1]));
    event.description = line.words[2];
    event.location = line.values.value(QStringLiteral("--location"));
    readReminders(line.values.value(QStringLiteral("--remind")), event.reminders);
    if (line.values.contains(QStringLiteral("--icon")))
        event.icon = readIcon(line.values.value(QStringLiteral("--icon")));
    if (event.description.isEmpty())
        throw CliError{MissingEventDescriptionText};

    const QString time = FormatDateTime(TimeKey, event.moment);
    const QString date = FormatDateTime(EventType::Day, event.moment);
    if (EventExists(event.moment, event.type) && !line.has(ReplaceFlag))
        throw CliError{QStringLiteral("An event already exists at ") + time + QStringLiteral(" on ") + date
                       + QLatin1Char('.')};
    if (!StoreNewEvent(event))
        throw CliError{QStringLiteral("The event at %1 on %2 could not be saved: %3.").arg(time, date, storeError())};
    out << QStringLiteral("Saved the event at %1 on %2%3.\n").arg(time, date, kindSuffix(event.type));
}

void DeleteEventCommand(const QStringList& arguments, QTextStream& out)
{
    const CommandLine line = ParseCommandLine(arguments,
                                              QStringLiteral("delete-event DATE TIME [--kind once|weekly|monthly|yearly]"),
                                              2, 2, {}, {QStringLiteral("--kind")});
    const QDateTime moment(ParseCliDate(line.words[0]), ParseCliTime(line.words[1]));
    const QString type = typeFromKindWord(line.values.value(QStringLiteral("--kind"), QStringLiteral("once")));
    const QString time = FormatDateTime(TimeKey, moment);
    const QString date = FormatDateTime(EventType::Day, moment);
    if (!EventExists(moment, type))
        throw CliError{QStringLiteral("No event at ") + time + QStringLiteral(" on ") + date + QLatin1Char('.')};
    if (!DeleteEvent(moment, type))
        throw CliError{QStringLiteral("The event at %1 on %2 could not be deleted: %3.").arg(time, date, storeError())};
    out << QStringLiteral("Deleted the event at %1 on %2%3.\n").arg(time, date, kindSuffix(type));
}

void AddAlarm(const QStringList& arguments, QTextStream& out)
{
    const CommandLine line =
        ParseCommandLine(arguments, QStringLiteral("add-alarm (DATE|daily) TIME DESCRIPTION [--sound FILE] [--replace]"),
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
        throw CliError{DuplicateAlarmText};
    if (outcome.result == CreateResult::Failed)
        throw CliError{QStringLiteral("The alarm at %1 could not be saved: %2.").arg(time, storeError())};
    out << SavedAlarmText(alarm, Clock::now()) << QLatin1Char('\n');
}
