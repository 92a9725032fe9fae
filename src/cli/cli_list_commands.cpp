/*
 * Prints events, holidays and alarms from the store, as one line of fields per entry or, with
 * --json, as a single array. Each command first parses its words and checks their ranges, throwing
 * CliError for a bad value before it writes to the stream. It then collects rows and prints them:
 * text goes out row by row, while JSON objects are gathered and written once after the loop.
 * Events come in two forms, rows of the key layout and records the layout does not hold; the
 * records go through OccurrencePrinter, so both forms have to be handled wherever events are
 * listed.
 */
#include "cli/cli_arguments.h"
#include "cli/cli_command_set.h"
#include "cli/cli_occurrence_output.h"
#include "cli/cli_output.h"

#include "core/alarms/alarm_store.h"
#include "core/calendar/event_search.h"
#include "core/calendar/event_store.h"
#include "core/calendar/record_occurrences.h"
#include "core/calendar/upcoming.h"
#include "core/holidays/holiday_store.h"
#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "core/store/store_keys.h"

#include <QJsonObject>
#include <QCoreApplication>

namespace {

const QString JsonFlag = QStringLiteral("--json");

// Text that is not wholly a number, or overflows int, leaves ok false and is refused like a value
// out of range: "0" and "3661" throw, "1" and "3660" pass. ListEvents makes one pass per day, so
// the upper bound also limits its work.
int parseDays(const QString& text)
{
    bool ok = false;
    const int days = text.toInt(&ok);
    if (!ok || days < 1 || days > 3660)
        throw CliError{QCoreApplication::translate("CliListCommands", "'%1' is not a number of days from 1 to 3660.").arg(text)};
    return days;
}

// The row does not carry its uid, so it is looked up by the row's date text and time, the same
// pair that names a stored event when AddEvent replaces one.
QJsonObject eventJson(const QDate& date, const EventRow& row)
{
    QJsonArray reminders;
    // The flags and ReminderWords run in parallel: flag r belongs to word r. A word added or moved
    // without the same change in the row would name the wrong reminder or read past the flags.
    for (int r = 0; r < ReminderWords.size(); ++r) {
        if (row.reminders[r] == StoreKeys::Yes)
            reminders.append(ReminderWords[r]);
    }
    return {{QStringLiteral("date"), JsonDate(date)},
            {QStringLiteral("time"), JsonTime(row.time)},
            {QStringLiteral("kind"), UpcomingKindWord(UpcomingKindOfType(row.type))},
            {QStringLiteral("description"), row.description},
            {QStringLiteral("location"), row.location},
            {QStringLiteral("uid"), JsonTextOrNull(StoredEventUid(row.dateText, row.time))},
            {QStringLiteral("reminders"), reminders},
            {QStringLiteral("icon"), row.icon}};
}

// An alarm's date column holds either a date or the daily key name. Case is ignored, as when
// AddAlarm reads the word.
bool isDaily(const AlarmRow& row)
{
    return row.date.compare(DailyKeyName, Qt::CaseInsensitive) == 0;
}

} // namespace

void ListEvents(const QStringList& arguments, QTextStream& out)
{
    const CommandLine line = ParseCommandLine(arguments, QStringLiteral("events DATE [DAYS]"), 1, 2, {JsonFlag});
    const QDate first = ParseCliDate(line.words[0]);
    const int days = line.words.size() > 1 ? parseDays(line.words[1]) : 1;
    const bool json = line.has(JsonFlag);
    // Read once for the whole span; the loop relies on one list per day, so that records[offset]
    // belongs to first plus offset days.
    const QList<QList<ListedOccurrence>> records = RecordOccurrencesByDate(first, days);
    OccurrencePrinter printer;
    QJsonArray items;
    for (int offset = 0; offset < days; ++offset) {
        const QDate date = first.addDays(offset);
        const QString dateText = FormatDateTime(EventType::Day, date);
        // Captures this pass's date and dateText by reference, so it must not outlive the pass.
        // The date column is there only when more than one day is asked for: with DAYS 1 a line
        // starts with the time, with DAYS 2 with the date.
        const auto printRecord = [&](const BookOccurrence& found) {
            if (json) {
                items.append(printer.json(date, found));
                return;
            }
            const EventDetails& details = found.occurrence.details;
            QStringList fields{ListedTimeText(found.occurrence.details), details.description, details.location};
            fields += printer.fields(found);
            if (days > 1)
                fields.prepend(dateText);
            out << TabLine(fields);
        };
        // The layout's events in the day list's order, the others by time among them.
        const QList<ListedOccurrence>& dayRecords = records[offset];
        // A merge of two ordered lists; next only moves forward, so each record of the day is
        // printed once. With rows at 10:00 and 15:00 and records at 09:00, 12:00 and 16:00, the
        // order is 09:00, 10:00, 12:00, 15:00, 16:00.
        qsizetype next = 0;
        for (const EventRow& row : CollectDayEvents(date)) {
            const std::optional<QTime> rowTime = TryParseShortTime(row.time);
            for (; next < dayRecords.size() && dayRecords[next].before(rowTime); ++next)
                printRecord(dayRecords[next].found);
            if (json) {
                items.append(eventJson(date, row));
                continue;
            }
            QStringList fields{row.time, row.description, row.location, row.dateText,
                               UpcomingKindWord(UpcomingKindOfType(row.type))};
            if (days > 1)
                fields.prepend(dateText);
            out << TabLine(fields);
        }
        // The records after the last row, or all of the day's records when it has no rows.
        for (; next < dayRecords.size(); ++next)
            printRecord(dayRecords[next].found);
    }
    // Runs even when nothing was found, so a JSON reader gets an array in that case too.
    if (json)
        PrintJson(out, items);
}

void ListHolidays(const QStringList& arguments, QTextStream& out)
{
    const CommandLine line = ParseCommandLine(arguments, QStringLiteral("holidays YEAR"), 1, 1, {JsonFlag});
    bool ok = false;
    const int year = line.words[0].toInt(&ok);
    if (!ok || year < 1 || year > 9999)
        throw CliError{QCoreApplication::translate("CliListCommands", "'%1' is not a year.").arg(line.words[0])};
    QJsonArray items;
    // The parsed number is turned back into text, so leading zeros are gone: "02024" asks for
    // 2024.
    for (const HolidayRow& row : CollectHolidayRows(QString::number(year))) {
        if (!row.listed)
            continue;
        if (line.has(JsonFlag)) {
            // The text form shows the row's own date text; here the date is worked out from the
            // key name and the year asked for.
            items.append(QJsonObject{{QStringLiteral("date"), JsonDate(HolidayKeyDate(year, row.keyName))},
                                     {QStringLiteral("name"), row.name},
                                     {QStringLiteral("everyYear"), row.everyYear}});
        } else {
            out << TabLine({row.date, row.name});
        }
    }
    if (line.has(JsonFlag))
        PrintJson(out, items);
}

void ListAlarms(const QStringList& arguments, QTextStream& out)
{
    const CommandLine line = ParseCommandLine(arguments, QStringLiteral("alarms"), 0, 0, {JsonFlag});
    QJsonArray items;
    for (const AlarmRow& row : CollectAlarmRows()) {
        if (!line.has(JsonFlag)) {
            out << TabLine({row.time, row.date, row.description, row.sound});
            continue;
        }
        // A daily alarm has no date, so a null one is passed on. A date text that cannot be parsed
        // ends the same way, and only "kind" then tells the two apart.
        const QDate date = isDaily(row) ? QDate() : TryParseShortDate(row.date).value_or(QDate());
        items.append(QJsonObject{
            {QStringLiteral("date"), JsonDate(date)},
            {QStringLiteral("time"), JsonTime(row.time)},
            {QStringLiteral("kind"), UpcomingKindWord(isDaily(row) ? UpcomingKind::DailyAlarm : UpcomingKind::Alarm)},
            {QStringLiteral("description"), row.description},
            {QStringLiteral("sound"), row.sound}});
    }
    if (line.has(JsonFlag))
        PrintJson(out, items);
}

void ListUpcoming(const QStringList& arguments, QTextStream& out)
{
    const CommandLine line = ParseCommandLine(arguments, QStringLiteral("next [N]"), 0, 1, {JsonFlag});
    int count = 5;
    if (!line.words.isEmpty()) {
        bool ok = false;
        count = line.words[0].toInt(&ok);
        if (!ok || count < 1 || count > 10000)
            throw CliError{QCoreApplication::translate("CliListCommands", "'%1' is not a number of items from 1 to 10000.").arg(line.words[0])};
    }
    QJsonArray items;
    OccurrencePrinter printer;
    const QList<UpcomingItem> upcoming = CollectUpcoming(Clock::now(), count);
    for (const UpcomingItem& item : upcoming) {
        const QString kind = UpcomingKindWord(item.kind);
        if (item.record) {
            // An event the layout does not hold carries its end, repeat and zone.
            if (line.has(JsonFlag)) {
                // Dated by the item's moment, whereas SearchEvents dates a hit by the occurrence's
                // first local date.
                items.append(printer.json(item.moment.date(), *item.record));
            } else {
                QStringList fields{FormatDateTime(EventType::Day, item.moment),
                                   ListedTimeText(item.record->occurrence.details), kind, item.description};
                // SearchEvents takes fields[1] from the same list, so a change to the printer's
                // field order affects both.
                fields += printer.fields(*item.record).mid(2); // its end, repeat and zone
                out << TabLine(fields);
            }
            continue;
        }
        if (!line.has(JsonFlag)) {
            out << TabLine({FormatDateTime(EventType::Day, item.moment), FormatDateTime(QStringLiteral("t"), item.moment),
                            kind, item.description});
            continue;
        }
        QJsonObject json{{QStringLiteral("date"), JsonDate(item.moment.date())},
                         {QStringLiteral("time"), item.moment.time().toString(QStringLiteral("HH:mm"))},
                         {QStringLiteral("kind"), kind},
                         {QStringLiteral("description"), item.description}};
        // The keys depend on the kind: alarms have "sound", everything else "location" and "uid".
        if (item.kind == UpcomingKind::Alarm || item.kind == UpcomingKind::DailyAlarm) {
            json.insert(QStringLiteral("sound"), item.sound);
        } else {
            json.insert(QStringLiteral("location"), item.location);
            json.insert(QStringLiteral("uid"), JsonTextOrNull(item.uid));
        }
        items.append(json);
    }
    if (line.has(JsonFlag))
        PrintJson(out, items);
}

void SearchEvents(const QStringList& arguments, QTextStream& out)
{
    // The words need no quotes: "search team meeting" looks for both together.
    const CommandLine line = ParseCommandLine(arguments, QStringLiteral("search TEXT [--json]"), 1, 1000, {JsonFlag});
    const QString typed = line.words.join(u' ');
    // A quoted blank still counts as a word, so the text itself is tested as well.
    if (SearchText(typed).isEmpty())
        throw UsageError{QStringLiteral("search TEXT [--json]")};
    const std::optional<QList<BookOccurrence>> hits = FindEvents(typed, SearchSpanAround(Clock::today()));
    // No value means the read failed; a search without hits gives an empty list and is not an
    // error.
    if (!hits)
        throw CliError{QCoreApplication::translate("CliListCommands", "The calendar could not be read whole.")};
    QJsonArray items;
    OccurrencePrinter printer;
    for (const BookOccurrence& hit : *hits) {
        const QDate date = hit.occurrence.firstLocalDate();
        if (line.has(JsonFlag)) {
            items.append(printer.json(date, hit));
            continue;
        }
        const EventDetails& details = hit.occurrence.details;
        const QStringList fields = printer.fields(hit);
        out << TabLine({FormatDateTime(EventType::Day, date), ListedTimeText(details), fields[1], details.description,
                        details.location});
    }
    if (line.has(JsonFlag))
        PrintJson(out, items);
}
