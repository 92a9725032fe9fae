#include "cli/cli_occurrence_output.h"

#include "cli/cli_command_set.h"
#include "cli/cli_output.h"
#include "core/calendar/record_occurrences.h"
#include "core/calendar/repeat_description.h"
#include "core/calendar/repeat_rule_text.h"
#include "core/calendar/upcoming.h"
#include "core/platform/date_format.h"

#include <QTimeZone>

namespace {

const QString ShortDate = QStringLiteral("ddddd");
const QString ShortTime = QStringLiteral("t");

bool hasEnd(const EventDetails& details)
{
    return details.allDay ? details.days > 1 : details.seconds > 0 || details.lengthAsDuration;
}

QString endText(const EventDetails& details)
{
    if (!hasEnd(details))
        return {};
    if (details.allDay)
        return FormatDateTime(ShortDate, details.lastDate());
    const QDateTime start = details.start.toLocalTime();
    const QDateTime end = details.end().toLocalTime();
    return end.date() == start.date() ? FormatDateTime(ShortTime, end)
                                      : FormatDateTime(ShortDate, end) + QLatin1Char(' ') + FormatDateTime(ShortTime, end);
}

QString zoneText(const QDateTime& start)
{
    if (start.timeSpec() == Qt::UTC)
        return QStringLiteral("UTC");
    if (start.timeSpec() == Qt::TimeZone)
        return QString::fromUtf8(start.timeZone().id());
    return {}; // floating
}

QJsonValue isoMoment(const EventDetails& details, const QDateTime& moment)
{
    if (details.allDay)
        return JsonDate(moment.date());
    return moment.toString(Qt::ISODate);
}

} // namespace

QString OccurrenceTimeText(const EventOccurrence& occurrence)
{
    const EventDetails& details = occurrence.details;
    return details.allDay ? QStringLiteral("All day") : FormatDateTime(ShortTime, details.start.toLocalTime());
}

QStringList OccurrenceFields(const EventOccurrence& occurrence, const CalendarEvent& event)
{
    const EventDetails& details = occurrence.details;
    const QDate startDate = details.allDay ? details.startDate() : details.start.toLocalTime().date();
    return {FormatDateTime(ShortDate, startDate), UpcomingKindWord(UpcomingKindOfEvent(event)), endText(details),
            DescribeRepeat(event), zoneText(details.start)};
}

QJsonArray ReminderFlagWords(const EventReminders& reminders)
{
    const bool flags[] = {reminders.dayBefore, reminders.weekBefore, reminders.twoWeeksBefore, reminders.monthBefore};
    QJsonArray words;
    for (int r = 0; r < ReminderWords.size(); ++r) {
        if (flags[r])
            words.append(ReminderWords[r]);
    }
    return words;
}

QJsonObject OccurrenceJson(const QDate& listedOn, const EventOccurrence& occurrence, const CalendarEvent& event)
{
    const EventDetails& details = occurrence.details;
    QJsonArray leadMinutes;
    for (int minutes : details.reminders.leadMinutes)
        leadMinutes.append(minutes);
    const QJsonValue time = details.allDay ? QJsonValue(QJsonValue::Null)
                                           : QJsonValue(details.start.toLocalTime().toString(QStringLiteral("HH:mm")));
    const bool rule = event.repeat.kind == EventRepeat::Kind::Rule;
    return {{QStringLiteral("date"), JsonDate(listedOn)},
            {QStringLiteral("time"), time},
            {QStringLiteral("kind"), UpcomingKindWord(UpcomingKindOfEvent(event))},
            {QStringLiteral("description"), details.description},
            {QStringLiteral("location"), details.location},
            {QStringLiteral("uid"), JsonTextOrNull(event.uid)},
            {QStringLiteral("reminders"), ReminderFlagWords(details.reminders)},
            {QStringLiteral("icon"), details.icon},
            {QStringLiteral("allDay"), details.allDay},
            {QStringLiteral("start"), isoMoment(details, details.start)},
            {QStringLiteral("end"), hasEnd(details) ? isoMoment(details, details.end()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("zone"), JsonTextOrNull(zoneText(details.start))},
            {QStringLiteral("repeat"), JsonTextOrNull(DescribeRepeat(event))},
            {QStringLiteral("rrule"), rule ? QJsonValue(RepeatRuleText(event.repeat.rule, event.start, event.allDay))
                                           : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("remindMinutes"), leadMinutes}};
}

QList<QList<BookOccurrence>> RecordOccurrencesByDate(const QDate& first, int days)
{
    QList<QList<BookOccurrence>> byDate(days);
    const QDate last = first.addDays(days - 1);
    for (const BookOccurrence& found : RecordOccurrencesBetween(first, last).value_or(QList<BookOccurrence>())) {
        const QDate from = std::max(first, found.occurrence.firstLocalDate());
        const QDate to = std::min(last, found.occurrence.lastLocalDate());
        for (QDate date = from; date <= to; date = date.addDays(1))
            byDate[first.daysTo(date)].append(found);
    }
    return byDate;
}

bool ListedBefore(const EventOccurrence& occurrence, const QDate& date, const QString& timeKey)
{
    if (occurrence.details.allDay)
        return true;
    const std::optional<QTime> keyTime = TryParseShortTime(timeKey);
    if (!keyTime)
        return false;
    const QDateTime start = occurrence.details.start.toLocalTime();
    return (start.date() < date ? QTime(0, 0) : start.time()) < *keyTime;
}
