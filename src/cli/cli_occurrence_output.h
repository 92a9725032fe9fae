#pragma once

#include "core/calendar/event_book.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QTime>

#include <optional>

// How `events` and `next` print an occurrence of an event that the key
// layout does not hold (one with an end, all day, a rule, a zone, lead
// times, or at a minute another event of its kind holds). The layout's own
// events print as they always have.

// The four reminder flags as the words of ReminderWords.
QJsonArray ReminderFlagWords(const EventReminders& reminders);

// The occurrences of one listing, each event's words worked out once (a
// repeating event shows on many dates). The events must outlive it.
class OccurrencePrinter {
public:
    // The fields after the time, description and location of the layout's
    // lines: the start's date, the kind, the end (empty when it has none:
    // the end's time, with its date when that is another; an all-day
    // event's last date when it covers more than one), the repeat in words
    // and the zone (empty: floating).
    QStringList fields(const BookOccurrence& found);

    // The JSON object of the layout's events plus "allDay", "start" and
    // "end" (ISO 8601 in the event's own zone, with its offset; an all-day
    // one's dates, the end the date after its last; null when it has none),
    // "zone", "repeat" (in English words, whatever the language), "rrule"
    // (the rule's RRULE value) and "remindMinutes".
    QJsonObject json(const QDate& listedOn, const BookOccurrence& found);

private:
    struct EventWords {
        QString kind;
        QString repeat;        // in the user's language
        QString englishRepeat; // for --json, the same in every language
        QJsonValue rrule;
    };
    const EventWords& wordsOf(const BookEvent& event);

    QHash<const BookEvent*, EventWords> words;
};

// An occurrence as a date's list places it among the layout's events.
struct ListedOccurrence {
    BookOccurrence found;
    // When it comes in the date's list: none for an all-day one (first),
    // else its start in the system's zone, midnight for one that began on
    // an earlier date.
    std::optional<QTime> listedAt;

    // True when it comes before a layout event at that time (none: a time
    // key that is no time, which keeps its place).
    bool before(const std::optional<QTime>& keyTime) const;
};

// The records' occurrences of a stretch of dates by the dates they show on
// (an event over several dates on each of them): the layout's events are
// read by their keys.
QList<QList<ListedOccurrence>> RecordOccurrencesByDate(const QDate& first, int days);
