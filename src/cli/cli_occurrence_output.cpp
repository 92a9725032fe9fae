/*
 * Puts occurrences of stored events into words for the listings, as text fields or JSON, and sorts
 * them by the dates they show on. RecordOccurrencesByDate fills one list per date, and
 * ListedOccurrence::before then places an entry among the events read by their keys. Both output
 * forms take the event's kind and repeat from the cache in wordsOf, but times, end and reminders
 * from the occurrence's own details.
 */
#include "cli/cli_occurrence_output.h"

#include "cli/cli_command_set.h"
#include "cli/cli_output.h"
#include "core/calendar/record_occurrences.h"
#include "core/calendar/repeat_description.h"
#include "core/calendar/repeat_rule_text.h"
#include "core/calendar/upcoming.h"
#include "core/platform/date_format.h"
#include "core/platform/translations.h"

#include <QTimeZone>

namespace {

const QString ShortDate = QStringLiteral("ddddd");
const QString ShortTime = QStringLiteral("t");

bool hasEnd(const EventDetails& details)
{
    // A one-day all-day event counts as having no end. A timed event of zero length has one only
    // when lengthAsDuration is set.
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
    // The dates are compared after conversion to the system's zone, so an event within one date in
    // its own zone can still show an end date here.
    return end.date() == start.date() ? FormatDateTime(ShortTime, end)
                                      : FormatDateTime(ShortDate, end) + QLatin1Char(' ') + FormatDateTime(ShortTime, end);
}

QString zoneText(const QDateTime& start)
{
    if (start.timeSpec() == Qt::UTC)
        return QStringLiteral("UTC");
    if (start.timeSpec() == Qt::TimeZone)
        return QString::fromUtf8(start.timeZone().id());
    if (start.timeSpec() == Qt::OffsetFromUTC)
        return QString::fromUtf8(QTimeZone(start.offsetFromUtc()).id()); // "UTC+05:30"
    // Local time is the one spec left, and it stands for an event tied to no zone.
    return {}; // floating
}

QJsonValue isoMoment(const EventDetails& details, const QDateTime& moment)
{
    if (details.allDay)
        return JsonDate(moment.date());
    // Qt writes an offset or Z for a moment with a zone, and neither for a floating one.
    return moment.toString(Qt::ISODate);
}

} // namespace

QJsonArray ReminderFlagWords(const EventReminders& reminders)
{
    const std::array<bool, 4> flags = reminders.flags();
    QJsonArray words;
    // ReminderWords and flags() must keep the same order and length, as `r` indexes both.
    for (int r = 0; r < ReminderWords.size(); ++r) {
        if (flags[r])
            words.append(ReminderWords[r]);
    }
    return words;
}

// The reference points into the hash, and a later insert may move its entries, so use it before
// asking for another event's words.
const OccurrencePrinter::EventWords& OccurrencePrinter::wordsOf(const BookEvent& stored)
{
    const auto found = words.constFind(&stored);
    if (found != words.cend())
        return *found;
    const CalendarEvent& event = stored.event;
    const bool rule = event.repeat.kind == EventRepeat::Kind::Rule;
    // The lambda ends the life of `english` before the other DescribeRepeat call below, which has
    // to give the user's language.
    const QString englishRepeat = [&] {
        const EnglishTexts english;
        return DescribeRepeat(event);
    }();
    return *words.insert(&stored, {UpcomingKindWord(UpcomingKindOfEvent(event)), DescribeRepeat(event), englishRepeat,
                                   rule ? QJsonValue(RepeatRuleText(event.repeat.rule, event.start, event.allDay))
                                        : QJsonValue(QJsonValue::Null)});
}

QStringList OccurrencePrinter::fields(const BookOccurrence& found)
{
    const EventDetails& details = found.occurrence.details;
    const EventWords& said = wordsOf(*found.event);
    return {FormatDateTime(ShortDate, found.occurrence.firstLocalDate()), said.kind, endText(details), said.repeat,
            zoneText(details.start)};
}

QJsonObject OccurrencePrinter::json(const QDate& listedOn, const BookOccurrence& found)
{
    const EventDetails& details = found.occurrence.details;
    const CalendarEvent& event = found.event->event;
    const EventWords& said = wordsOf(*found.event);
    QJsonArray leadMinutes;
    for (int minutes : details.reminders.leadMinutes)
        leadMinutes.append(minutes);
    const QJsonValue time = details.allDay ? QJsonValue(QJsonValue::Null)
                                           : QJsonValue(details.start.toLocalTime().toString(QStringLiteral("HH:mm")));
    // "date" is the date being listed, while "start" is the occurrence's own: an event from the
    // 1st to the 3rd gives three objects with the same "start".
    return {{QStringLiteral("date"), JsonDate(listedOn)},
            {QStringLiteral("time"), time},
            {QStringLiteral("kind"), said.kind},
            {QStringLiteral("description"), details.description},
            {QStringLiteral("location"), details.location},
            {QStringLiteral("uid"), JsonTextOrNull(event.uid)},
            {QStringLiteral("reminders"), ReminderFlagWords(details.reminders)},
            {QStringLiteral("icon"), details.icon},
            {QStringLiteral("allDay"), details.allDay},
            {QStringLiteral("start"), isoMoment(details, details.start)},
            {QStringLiteral("end"), hasEnd(details) ? isoMoment(details, details.end()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("zone"), JsonTextOrNull(zoneText(details.start))},
            {QStringLiteral("repeat"), JsonTextOrNull(said.englishRepeat)},
            {QStringLiteral("rrule"), said.rrule},
            {QStringLiteral("remindMinutes"), leadMinutes}};
}

bool ListedOccurrence::before(const std::optional<QTime>& keyTime) const
{
    // All-day entries come first, even before a key without a time.
    if (!listedAt)
        return true;
    // At equal times the answer is false, so the layout's event goes first; it is also false when
    // the key has no time.
    return keyTime && *listedAt < *keyTime;
}

QList<QList<ListedOccurrence>> RecordOccurrencesByDate(const QDate& first, int days)
{
    QList<QList<ListedOccurrence>> byDate(days);
    // `days` counts `first` itself: 7 days from the 1st end on the 7th.
    const QDate last = first.addDays(days - 1);
    // When no value comes back, each date simply keeps an empty list.
    for (const BookOccurrence& found : RecordOccurrencesBetween(first, last).value_or(QList<BookOccurrence>())) {
        const EventOccurrence& occurrence = found.occurrence;
        const QDate starts = occurrence.firstLocalDate();
        const QTime startTime = occurrence.details.allDay ? QTime() : occurrence.details.start.toLocalTime().time();
        // Clipping to the stretch keeps the index into byDate in range. For a stretch from the
        // 1st, an event from the 30th before to the 3rd fills places 0, 1 and 2.
        const QDate from = std::max(first, starts);
        const QDate to = std::min(last, occurrence.lastLocalDate());
        for (QDate date = from; date <= to; date = date.addDays(1)) {
            // Compared with the true start, not the clipped one, so an event begun before the
            // stretch is at midnight on its first listed date too.
            const std::optional<QTime> listedAt = occurrence.details.allDay ? std::nullopt
                : date == starts                                            ? std::optional(startTime)
                                                                            : std::optional(QTime(0, 0));
            byDate[first.daysTo(date)].append({found, listedAt});
        }
    }
    return byDate;
}
