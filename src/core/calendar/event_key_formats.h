#pragma once

#include "core/platform/format_settings.h"
#include "core/platform/outcome.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

// The calendar's keys below "Events" are dates, day names and times written
// in the locale's formats. The store records which formats those were
// ("Event Key Formats" beside "Events"), so that after a change of LC_TIME
// the keys are moved to the new formats instead of no longer being found.

// What of the date and time settings shows in a day, weekday, month-day,
// year-day or time key, or is needed to read one back.
struct EventKeyFormats {
    QString shortDate;
    QChar dateSeparator;
    QStringList dayNames;       // abbreviated, Sunday first
    QStringList longDayNames;   // a short date may name the day...
    QStringList monthNames;     // ...or the month
    QStringList longMonthNames;
    QString shortTime;
    QString longTime;           // time keys are read back as either time format
    QChar timeSeparator;
    QString amText;
    QString pmText;

    static EventKeyFormats of(const FormatSettings& settings);
    // The settings with these formats in place of their own.
    FormatSettings over(FormatSettings settings) const;
    bool operator==(const EventKeyFormats&) const = default;
};

// The formats the store's keys are written in: the recorded ones; for a
// store from before they were recorded, those of the locale Chronella last
// ran with (the desktop program wrote its keys in them); none when neither
// is known, which means the current formats.
std::optional<EventKeyFormats> StoredEventKeyFormats();

struct EventKeyMove : Outcome {
    int moved = 0;   // events now under other names
    int renamed = 0; // of them, events whose new name another event held: typed records now
};

// Moves every key and time key of the calendar that the stored formats
// wrote (with their locations, icons, identities, reminders, day colours and
// icons) to the current formats, and records these, all in one store
// transaction. Two old names that become one lose no event: the second
// becomes a typed record at the same minute (event_book.h). "Events\Records"
// names no dates and stays as it is, as do keys the stored formats did not
// write. When the store cannot take the move, the current settings keep the
// stored key formats for this run, so that no event hides, and the failure
// says why.
EventKeyMove MoveEventKeysToCurrentFormats();
