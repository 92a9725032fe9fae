/*
 * Turns the parsed words and options of add-event into a RequestedEvent and stores nothing itself.
 * ReadRequestedEvent runs the steps in a fixed order: the date and start come first, because
 * readRepeat checks --until against the date and readEnd measures from the start already set in
 * the event. The row of Frequencies that frequencyOf picks decides both the repeat and the key
 * type. The first problem found is thrown, so a half-read event is never returned.
 */
#include "cli/cli_new_event.h"

#include "cli/cli_command_set.h"
#include "core/calendar/event_store.h"
#include "core/platform/date_format.h"

#include <QRegularExpression>

#include <algorithm>
#include <QCoreApplication>

namespace {

const QString AllDayFlag = QStringLiteral("--all-day");
const QString EndOption = QStringLiteral("--end");
const QString EveryOption = QStringLiteral("--every");
const QString UntilOption = QStringLiteral("--until");
const QString CountOption = QStringLiteral("--count");

struct Frequency {
    QString flag;
    QString type; // the key kind of the calendar's own repeat; Day for --daily, which has none
    // Rule here means that even the bare flag needs a rule; the other kinds can stand without one.
    EventRepeat::Kind kind;
    // Read only when readRepeat makes a rule.
    RepeatRule::Frequency ruleFrequency;
};
const QList<Frequency> Frequencies = {
    {QStringLiteral("--daily"), EventType::Day, EventRepeat::Kind::Rule, RepeatRule::Frequency::Daily},
    {QStringLiteral("--weekly"), EventType::Weekday, EventRepeat::Kind::Weekly, RepeatRule::Frequency::Weekly},
    {QStringLiteral("--monthly"), EventType::MonthDay, EventRepeat::Kind::Monthly, RepeatRule::Frequency::Monthly},
    {QStringLiteral("--yearly"), EventType::YearDay, EventRepeat::Kind::Yearly, RepeatRule::Frequency::Yearly},
};

// A whole number from 1 to `most`, given for `option`.
int readCount(const CommandLine& line, const QString& option, int most)
{
    const std::optional<int> value = TryParseInteger(line.values.value(option));
    if (!value || *value < 1 || *value > most)
        throw CliError{QCoreApplication::translate("CliNewEvent", "%1 takes a number from 1 to %2, not '%3'.")
                           .arg(option)
                           .arg(most)
                           .arg(line.values.value(option))};
    return *value;
}

// Null when no frequency is given, which callers must allow for; otherwise a pointer into the
// constant Frequencies, so it stays valid after the call.
const Frequency* frequencyOf(const CommandLine& line)
{
    const Frequency* given = nullptr;
    for (const Frequency& frequency : Frequencies) {
        if (!line.has(frequency.flag))
            continue;
        // With --daily --weekly, `given` is already on the --daily row when --weekly is met.
        if (given)
            throw UsageError{AddEventUsage()};
        given = &frequency;
    }
    return given;
}

// --every, --until and --count make a rule from the event's date on; the
// frequency alone keeps the calendar's own repeat (every such date, earlier
// ones too), except --daily, which only a rule can hold.
EventRepeat readRepeat(const CommandLine& line, const Frequency* frequency, const QDate& date, bool allDay)
{
    const bool ruleAsked =
        line.values.contains(EveryOption) || line.values.contains(UntilOption) || line.values.contains(CountOption);
    if (!frequency) {
        if (ruleAsked)
            throw CliError{QCoreApplication::translate("CliNewEvent", "--every, --until and --count need --daily, --weekly, --monthly or --yearly.")};
        return {};
    }
    // --weekly alone leaves here with Kind::Weekly and an untouched rule. --daily alone goes on,
    // since its kind is Rule, and gets a daily rule with RepeatRule's own defaults for the rest.
    if (!ruleAsked && frequency->kind != EventRepeat::Kind::Rule)
        return {frequency->kind, {}};
    EventRepeat repeat{EventRepeat::Kind::Rule, {}};
    RepeatRule& rule = repeat.rule;
    rule.frequency = frequency->ruleFrequency;
    if (line.values.contains(EveryOption))
        rule.interval = readCount(line, EveryOption, 999);
    // Checked before either value is read, so giving both is reported even when one of them is
    // also malformed.
    if (line.values.contains(UntilOption) && line.values.contains(CountOption))
        throw CliError{QCoreApplication::translate("CliNewEvent", "Give --until or --count, not both.")};
    if (line.values.contains(CountOption))
        rule.count = readCount(line, CountOption, 9999);
    if (line.values.contains(UntilOption)) {
        const QDate until = ParseCliDate(line.values.value(UntilOption));
        // The event's own date is allowed as the last one.
        if (until < date)
            throw CliError{QCoreApplication::translate("CliNewEvent", "--until is before the date.")};
        // The whole last date counts: an occurrence on it at any time is in.
        rule.until = QDateTime(until, allDay ? QTime(0, 0) : QTime(23, 59, 59));
    }
    return repeat;
}

// --end: the last date of an all-day event, else the time it ends, on the
// next day when that is before the start (an evening to the morning after).
void readEnd(const CommandLine& line, EventDetails& details)
{
    if (!line.values.contains(EndOption))
        return;
    const QString given = line.values.value(EndOption);
    if (details.allDay) {
        const QDate last = ParseCliDate(given);
        if (last < details.startDate())
            throw CliError{QCoreApplication::translate("CliNewEvent", "--end is before the date.")};
        // daysTo leaves out the first date, so one is added: the 3rd to the 5th is 2 days apart
        // but covers 3, and an --end on the start date gives 1.
        details.days = int(details.startDate().daysTo(last)) + 1;
        return;
    }
    const QTime end = ParseCliTime(given);
    // Negative when the end is earlier in the day than the start. From 22:00 to 01:00 it is
    // -75600, and adding a day's 86400 below gives 10800, three hours.
    const qint64 seconds = details.start.time().secsTo(end);
    // Must come before the sum below, which would turn an equal time into an event of 24 hours.
    if (seconds == 0)
        throw CliError{QCoreApplication::translate("CliNewEvent", "--end is the start time; leave it out for an event without an end.")};
    details.seconds = seconds > 0 ? seconds : seconds + 24 * 60 * 60;
}

} // namespace

// AllDayFlag has to be defined above this list, because the globals of one file are initialised in
// the order they stand. The frequency flags are spelled again here and must match those in
// Frequencies.
const QStringList AddEventFlags = {AllDayFlag,
                                   QStringLiteral("--daily"),
                                   QStringLiteral("--weekly"),
                                   QStringLiteral("--monthly"),
                                   QStringLiteral("--yearly"),
                                   QStringLiteral("--replace")};
const QStringList AddEventValued = {QStringLiteral("--location"), QStringLiteral("--remind"), QStringLiteral("--icon"),
                                    EndOption, EveryOption, UntilOption, CountOption};

EventReminders ReadReminders(const QString& list)
{
    // Six digits at most keep the product with the largest unit inside an int: 999999 * 1440 is
    // 1439998560.
    static const QRegularExpression lead(QStringLiteral("^(\\d{1,6})([mhd])$"));
    EventReminders reminders;
    // In the order of ReminderWords, whose index picks the pointer; a word added there needs its
    // flag added here too, or the index runs past the array.
    bool* const flags[] = {&reminders.dayBefore, &reminders.weekBefore, &reminders.twoWeeksBefore,
                           &reminders.monthBefore};
    // Empty parts are skipped, so a missing --remind gives no reminders and a trailing comma does
    // no harm.
    for (const QString& given : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString word = given.trimmed();
        if (const qsizetype index = ReminderWords.indexOf(word); index >= 0) {
            *flags[index] = true;
            continue;
        }
        const QRegularExpressionMatch match = lead.match(word);
        const int unit = !match.hasMatch()          ? 0
            : match.captured(2) == QLatin1String("m") ? 1
            : match.captured(2) == QLatin1String("h") ? 60
                                                      : 24 * 60;
        // -1 marks a word of the wrong shape, so the one range check below rejects it together
        // with leads that are too long. "2h" gives 120; "400d" gives 576000, over the limit of
        // 527040.
        const int minutes = match.hasMatch() ? match.captured(1).toInt() * unit : -1;
        if (minutes < 0 || minutes > 366 * 24 * 60)
            throw CliError{QCoreApplication::translate("CliNewEvent", "'%1' is not a reminder; give day, week, 2weeks or month, or a time "
                                          "before the start such as 15m, 2h or 1d (at most 366 days), "
                                          "separated by commas.")
                               .arg(word)};
        // Compared in minutes, so "60m,1h" leaves a single 60. The word "day" sets a flag instead
        // and does not count as the same as "1d".
        if (!reminders.leadMinutes.contains(minutes))
            reminders.leadMinutes.append(minutes);
    }
    std::sort(reminders.leadMinutes.begin(), reminders.leadMinutes.end());
    return reminders;
}

RequestedEvent ReadRequestedEvent(const CommandLine& line)
{
    RequestedEvent requested;
    CalendarEvent& event = requested.event;
    event.allDay = line.has(AllDayFlag);
    // An all-day event has a date and a description, a timed one a time between them. The check
    // also guards the indexing of `words` below.
    if (line.words.size() != (event.allDay ? 2 : 3))
        throw UsageError{AddEventUsage()};
    const QDate date = ParseCliDate(line.words[0]);
    // All-day events are held at midnight of their date.
    event.start = QDateTime(date, event.allDay ? QTime(0, 0) : ParseCliTime(line.words[1]));
    event.description = line.words.last();
    event.location = line.values.value(QStringLiteral("--location"));
    const Frequency* frequency = frequencyOf(line);
    event.repeat = readRepeat(line, frequency, date, event.allDay);
    // Needs event.allDay and event.start, both set above, to tell a last date from an end time.
    readEnd(line, event);
    event.reminders = ReadReminders(line.values.value(QStringLiteral("--remind")));
    // The type follows the frequency flag even when a rule was made: --weekly --every 2 still
    // gives Weekday.
    requested.type = frequency ? frequency->type : EventType::Day;
    return requested;
}

QString AddEventUsage()
{
    //: Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay
    return QCoreApplication::translate("CliCommands",
        "add-event DATE (TIME|--all-day) DESCRIPTION [--location TEXT] [--end TIME] "
        "[--daily|--weekly|--monthly|--yearly] [--every N] [--until DATE|--count N] "
        "[--remind day,week,2weeks,month,15m,2h,1d] [--icon N] [--replace]");
}
