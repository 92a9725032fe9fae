/*
 * Finds the reminders to show, in two separate ways. ScanReminders works by whole dates: it turns
 * today into one target date per kind and gathers what asks for that kind there, first from the
 * date's keys and then from the event records. ScanLeadReminders works by instants, on events the
 * caller has read beforehand with ReadLeadTimeEvents. Neither scan remembers what it returned
 * before, so a lead reminder comes back on later calls until its occurrence has begun, and its id
 * is what tells repeats apart.
 */
#include "core/alarms/reminder_scan.h"

#include "core/calendar/event_occurrences.h"
#include "core/calendar/event_records.h"
#include "core/calendar/event_store.h"
#include "core/calendar/record_occurrences.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

#include <algorithm>
#include <array>
#include <QCoreApplication>

QString Reminder::heading() const
{
    // A fixed kind is kept in English and translated only here. A lead time's kind is translated
    // already, so the lookup normally finds no entry and hands it back unchanged.
    return QCoreApplication::translate("Reminder", "%1 Reminder")
        .arg(QCoreApplication::translate("ReminderKinds", qUtf8Printable(kind)));
}

QString Reminder::dateLine() const
{
    return FormatDateTime(QStringLiteral("dddddd"), date);
}

QString Reminder::caption() const
{
    return QCoreApplication::translate("Reminder", "Reminder - ") + description;
}

// The number is an index into ReminderKinds, and one outside 0 to 3 gives an invalid date. From 31
// January 2025 the targets are 1, 7, 14 and 28 February.
QDate ReminderTarget(int kind, const QDate& today)
{
    switch (kind) {
    case 0:
        return today.addDays(1);
    case 1:
        return today.addDays(7);
    case 2:
        return today.addDays(14);
    case 3:
        return today.addMonths(1); // Qt keeps the day or takes the month's last
    default:
        return {};
    }
}

namespace {

// An all-day occurrence starts at the local midnight of its date.
QDateTime startOf(const EventDetails& details)
{
    return details.allDay ? QDateTime(details.startDate(), QTime(0, 0)) : details.start;
}

// A series without lead times of its own still counts when one of its changed occurrences has
// some.
bool hasLeadTimes(const CalendarEvent& event)
{
    if (!event.reminders.leadMinutes.isEmpty())
        return true;
    return std::any_of(event.changes.cbegin(), event.changes.cend(), [](const ChangedOccurrence& change) {
        return !change.details.reminders.leadMinutes.isEmpty();
    });
}

// Reads only the last entry of each list, so it relies on the lead times being in ascending order.
// The result bounds how far ahead ScanLeadReminders has to expand the event.
int longestLead(const CalendarEvent& event)
{
    int longest = event.reminders.leadMinutes.isEmpty() ? 0 : event.reminders.leadMinutes.last();
    for (const ChangedOccurrence& change : event.changes) {
        if (!change.details.reminders.leadMinutes.isEmpty())
            longest = std::max(longest, change.details.reminders.leadMinutes.last());
    }
    return longest;
}

// The records' occurrences that start on each kind's target date and ask
// for that kind, in the day list's order. Only the events that ask for one
// are expanded.
std::array<QList<BookOccurrence>, 4> recordsAsking(const std::array<QDate, 4>& targets)
{
    std::array<QList<BookOccurrence>, 4> asking;
    const auto [first, last] = std::minmax_element(targets.cbegin(), targets.cend());
    // One walk over the records serves all four kinds, over the span from the nearest target to
    // the furthest.
    ForEachRecordBetween(*first, *last, [&](const BookEventPtr& event) {
        for (int kind = 0; kind < 4; ++kind) {
            // A cheap test before expanding: the series or any changed occurrence may ask for this
            // kind.
            const bool asks = event->event.reminders.flags()[kind]
                || std::any_of(event->event.changes.cbegin(), event->event.changes.cend(),
                               [kind](const ChangedOccurrence& change) { return change.details.reminders.flags()[kind]; });
            if (!asks)
                continue;
            for (EventOccurrence& occurrence : OccurrencesBetween(event->event, targets[kind], targets[kind])) {
                // The start is checked so that an occurrence merely reaching into the target date
                // is left out. The flags are the occurrence's own, since a change can ask for
                // other reminders than its series.
                if (occurrence.firstLocalDate() == targets[kind] && occurrence.details.reminders.flags()[kind])
                    asking[kind].append({std::move(occurrence), event});
            }
        }
    });
    for (QList<BookOccurrence>& found : asking)
        SortAsShown(found);
    return asking;
}

} // namespace

QList<Reminder> ScanReminders(const QDateTime& now)
{
    // Lives until the return, so it spans the walk over the records as well as the key reads
    // below.
    const StoreReadScope oneView;
    std::array<QDate, 4> targets;
    for (int kind = 0; kind < 4; ++kind)
        targets[kind] = ReminderTarget(kind, now.date());
    const std::array<QList<BookOccurrence>, 4> records = recordsAsking(targets);
    QList<Reminder> found;
    StoreKey reminders;
    for (int kind = 0; kind < ReminderKinds.size(); ++kind) {
        const QDate& target = targets[kind];
        for (const QString& key : KeysOfDate(target).inOrder()) {
            const QString path = EventKeyPath(key);
            if (!reminders.openKey(StoreKeys::SettingsRoot + path + QStringLiteral("\\Reminders\\")
                                       + ReminderKinds[kind],
                                   false))
                continue;
            for (const QString& time : reminders.valueNames()) {
                if (reminders.readValue(time) != StoreKeys::Yes)
                    continue;
                // The value's name is the event's time, and the same name under "Events" holds the
                // description.
                found.append({ReminderKinds[kind], target, time,
                              ReadSetting(path + QStringLiteral("\\Events"), time)});
            }
        }
        for (const BookOccurrence& record : records[kind]) {
            const EventDetails& details = record.occurrence.details;
            found.append({ReminderKinds[kind], target, ListedTimeText(details), details.description});
        }
    }
    return found;
}

// Picks the largest unit that divides the minutes evenly, so the tests must run from weeks down:
// 10080 is also a whole number of days and hours, but reads "1 Week Before". 2880 gives "2 Days
// Before", while 90 fits no larger unit and stays "90 Minutes Before".
QString LeadReminderKind(int minutes)
{
    constexpr int Hour = 60, Day = 24 * Hour, Week = 7 * Day;
    const auto counted = [](int n, const char* one, const char* many) {
        return n == 1 ? QCoreApplication::translate("ReminderScan", one)
                      : QCoreApplication::translate("ReminderScan", many, nullptr, n);
    };
    // Has to come first, as zero divides evenly by a week and would read as a count of weeks.
    if (minutes <= 0)
        return QCoreApplication::translate("ReminderScan", "At the Start");
    if (minutes % Week == 0)
        return counted(minutes / Week, QT_TRANSLATE_NOOP("ReminderScan", "1 Week Before"),
                       QT_TRANSLATE_N_NOOP("ReminderScan", "%n Weeks Before"));
    if (minutes % Day == 0)
        return counted(minutes / Day, QT_TRANSLATE_NOOP("ReminderScan", "1 Day Before"),
                       QT_TRANSLATE_N_NOOP("ReminderScan", "%n Days Before"));
    if (minutes % Hour == 0)
        return counted(minutes / Hour, QT_TRANSLATE_NOOP("ReminderScan", "1 Hour Before"),
                       QT_TRANSLATE_N_NOOP("ReminderScan", "%n Hours Before"));
    return counted(minutes, QT_TRANSLATE_NOOP("ReminderScan", "1 Minute Before"), QT_TRANSLATE_N_NOOP("ReminderScan", "%n Minutes Before"));
}

QList<CalendarEvent> ReadLeadTimeEvents()
{
    QList<CalendarEvent> events;
    // Only records hold lead times.
    const bool whole = ForEachEventRecord([&events](const BookEvent& stored) {
        if (hasLeadTimes(stored.event))
            events.append(stored.event);
    });
    // A walk that did not complete gives no events at all, not the part read so far.
    return whole ? events : QList<CalendarEvent>();
}

QList<LeadReminder> ScanLeadReminders(const QList<CalendarEvent>& events, const QDateTime& now)
{
    QList<LeadReminder> due;
    // Occurrences that start from a minute ago (still in their minute) to the longest lead time ahead.
    const QDateTime begun = now.addSecs(-60);
    for (const CalendarEvent& event : events) {
        // Each event is expanded only as far as its own longest lead time: with 2880 minutes, a
        // scan on the 1st looks up to the 3rd. The range is in whole dates, so the exact times are
        // checked below.
        const QDate to = now.addSecs(qint64(longestLead(event)) * 60).date();
        for (const EventOccurrence& occurrence : OccurrencesBetween(event, begun.date(), to)) {
            const EventDetails& details = occurrence.details;
            const QDateTime start = startOf(details);
            // At 10:00:30 a start at 10:00 still passes, and one at 09:59:30 or earlier does not.
            if (start <= begun)
                continue;
            for (int minutes : details.reminders.leadMinutes) {
                const QDateTime dueAt = start.addSecs(-qint64(minutes) * 60);
                // There is no lower limit, so a reminder whose moment passed while nothing scanned
                // is still found before the start. For a start at 10:00 and 15 minutes, that is
                // from 09:45 on.
                if (dueAt > now)
                    continue;
                const Reminder reminder{LeadReminderKind(minutes), start.toLocalTime().date(), ListedTimeText(details),
                                        details.description};
                // Holds the lead time too, so that two reminders of one occurrence get different
                // ids.
                const QString id = event.uid + QLatin1Char('\n') + occurrence.original.toString(Qt::ISODateWithMs)
                    + QLatin1Char('\n') + QString::number(minutes);
                due.append({reminder, dueAt, start, id});
            }
        }
    }
    // Stable, so reminders due at the same instant keep the order in which they were found.
    std::stable_sort(due.begin(), due.end(),
                     [](const LeadReminder& a, const LeadReminder& b) { return a.dueAt < b.dueAt; });
    return due;
}
