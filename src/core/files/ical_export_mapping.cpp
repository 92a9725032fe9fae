// The export direction of the mapping: a typed event as VEVENTs.
#include "core/files/ical_export_mapping.h"

#include "core/calendar/repeat_rule_text.h"
#include "core/files/ical_mapping.h"
#include "core/files/ical_values.h"
#include "core/platform/text_lines.h"

#include <QTimeZone>

namespace {

constexpr int MinutesOfADay = 24 * 60;

// The four reminders: their days ahead and their marks, in EventReminders order.
struct FlagReminder {
    bool EventReminders::* flag;
    int days;
    const char* mark;
};
const FlagReminder FlagReminders[] = {
    {&EventReminders::dayBefore, 1, "DAY"},
    {&EventReminders::weekBefore, 7, "WEEK"},
    {&EventReminders::twoWeeksBefore, 14, "TWO-WEEKS"},
    {&EventReminders::monthBefore, 30, "MONTH"},
};

// "DTSTART;TZID=Europe/Berlin:20261215T093000", "...;VALUE=DATE:20261215",
// "...:20261215T083000Z" or floating "...:20261215T093000".
QByteArray momentLine(QByteArrayView name, const QDateTime& moment, bool allDay, QSet<QByteArray>& zones)
{
    QByteArray line = name.toByteArray();
    if (allDay)
        return line + ";VALUE=DATE:" + IcalDateText(moment.date());
    // UTC itself has its "Z"; a zone named UTC keeps its name, so that it
    // reads back as that zone.
    if (moment.timeSpec() == Qt::UTC)
        return line + ':' + IcalUtcText(moment);
    // iCalendar has no offsets of their own: one is the zone of that offset.
    if (moment.timeSpec() == Qt::TimeZone || moment.timeSpec() == Qt::OffsetFromUTC) {
        const QByteArray id = moment.timeSpec() == Qt::TimeZone ? moment.timeZone().id()
                                                                : QTimeZone(moment.offsetFromUtc()).id();
        zones.insert(id);
        // A fixed offset's name ("UTC+05:30") has a colon: quoted, as RFC 5545 wants it.
        const bool quoted = id.contains(':') || id.contains(';') || id.contains(',');
        return line + ";TZID=" + (quoted ? '"' + id + '"' : id) + ':' + IcalLocalTimeText(moment);
    }
    return line + ':' + IcalLocalTimeText(moment);
}

// -PT15M, -PT2H, -P1D: the largest whole unit, as common producers write it.
QByteArray triggerBefore(int minutes)
{
    if (minutes == 0)
        return "PT0S";
    if (minutes % MinutesOfADay == 0)
        return "-P" + QByteArray::number(minutes / MinutesOfADay) + 'D';
    if (minutes % 60 == 0)
        return "-PT" + QByteArray::number(minutes / 60) + 'H';
    return "-PT" + QByteArray::number(minutes) + 'M';
}

// PT1H30M: exact seconds (a "P1D" would be a calendar day, longer or
// shorter across a change of the clocks).
QByteArray exactDuration(qint64 seconds)
{
    QByteArray text = "PT";
    if (seconds >= 3600)
        text += QByteArray::number(seconds / 3600) + 'H';
    if (seconds % 3600 >= 60)
        text += QByteArray::number(seconds % 3600 / 60) + 'M';
    if (seconds % 60 != 0 || seconds == 0)
        text += QByteArray::number(seconds % 60) + 'S';
    return text;
}

// The calendar's own kinds as the rule that gives the same dates.
QByteArray kindRuleText(EventRepeat::Kind kind, const QDate& date)
{
    switch (kind) {
    case EventRepeat::Kind::Weekly:
        return QByteArray("FREQ=WEEKLY;BYDAY=") + IcalWeekdayCode(date.dayOfWeek());
    case EventRepeat::Kind::Monthly:
        return "FREQ=MONTHLY;BYMONTHDAY=" + QByteArray::number(date.day());
    default:
        return "FREQ=YEARLY;BYMONTH=" + QByteArray::number(date.month()) + ";BYMONTHDAY="
             + QByteArray::number(date.day());
    }
}

const char* kindName(EventRepeat::Kind kind)
{
    switch (kind) {
    case EventRepeat::Kind::Weekly: return "WEEKLY";
    case EventRepeat::Kind::Monthly: return "MONTHLY";
    default: return "YEARLY";
    }
}

const char* statusName(EventStatus status)
{
    switch (status) {
    case EventStatus::Tentative: return "TENTATIVE";
    case EventStatus::Confirmed: return "CONFIRMED";
    case EventStatus::Cancelled: return "CANCELLED";
    case EventStatus::Unset: break;
    }
    return nullptr;
}

void addAlarm(IcalLines& lines, const QString& summary, const QByteArray& trigger, const char* mark)
{
    lines.add("BEGIN:VALARM");
    lines.add("ACTION:DISPLAY");
    lines.addText("DESCRIPTION", summary);
    lines.add("TRIGGER:" + trigger);
    if (mark)
        lines.add(QByteArray(ReminderProperty) + ':' + mark);
    lines.add("END:VALARM");
}

// What an event and a changed occurrence both say: its time, text, status
// and reminders, and what it carried.
void addDetails(IcalLines& lines, const EventDetails& details, const QDateTime& start, QSet<QByteArray>& zones)
{
    lines.add(momentLine("DTSTART", start, details.allDay, zones));
    if (details.allDay) {
        if (details.lengthAsDuration)
            lines.add("DURATION:P" + QByteArray::number(details.days) + 'D');
        else
            lines.add(momentLine("DTEND", start.addDays(details.days), true, zones));
    } else if (details.lengthAsDuration) {
        lines.add("DURATION:" + exactDuration(details.seconds));
    } else if (details.seconds > 0) {
        lines.add(momentLine("DTEND", start.addSecs(details.seconds), false, zones));
    }
    const QString description = UnifyLineBreaks(details.description);
    const QString summary = FirstLineOf(description);
    if (!summary.isEmpty())
        lines.addText("SUMMARY", summary);
    if (summary != description)
        lines.addText("DESCRIPTION", description);
    if (!details.location.isEmpty())
        lines.addText("LOCATION", details.location);
    if (const char* status = statusName(details.status))
        lines.add(QByteArray("STATUS:") + status);
    if (details.icon != 0)
        lines.add(QByteArray(IconProperty) + ':' + QByteArray::number(details.icon));
    for (const FlagReminder& reminder : FlagReminders) {
        if (details.reminders.*reminder.flag)
            addAlarm(lines, summary, "-P" + QByteArray::number(reminder.days) + 'D', reminder.mark);
    }
    for (int minutes : details.reminders.leadMinutes)
        addAlarm(lines, summary, triggerBefore(minutes), nullptr);
    lines.addAll(details.carried);
}

} // namespace

QDate RepeatKindFirstDate(EventRepeat::Kind kind, const QDate& date)
{
    // January 2024 starts on a Monday and has every day of a month; 2024 is
    // a leap year.
    switch (kind) {
    case EventRepeat::Kind::Weekly: return QDate(2024, 1, date.dayOfWeek());
    case EventRepeat::Kind::Monthly: return QDate(2024, 1, date.day());
    case EventRepeat::Kind::Yearly: return QDate(2024, date.month(), date.day());
    default: return date;
    }
}

void AddVevents(IcalLines& lines, const CalendarEvent& event, const QByteArray& stamp, QSet<QByteArray>& zones)
{
    const bool ownKind = event.repeat.kind == EventRepeat::Kind::Weekly || event.repeat.kind == EventRepeat::Kind::Monthly
                      || event.repeat.kind == EventRepeat::Kind::Yearly;
    QDateTime start = event.start;
    if (ownKind)
        start.setDate(RepeatKindFirstDate(event.repeat.kind, event.start.date()));

    lines.add("BEGIN:VEVENT");
    lines.addText("UID", event.uid);
    lines.add("DTSTAMP:" + stamp);
    if (ownKind) {
        lines.add("RRULE:" + kindRuleText(event.repeat.kind, start.date()));
        lines.add(QByteArray(RepeatKindProperty) + ':' + kindName(event.repeat.kind));
    } else if (event.repeat.kind == EventRepeat::Kind::Rule) {
        lines.add("RRULE:" + RepeatRuleText(event.repeat.rule, event.start, event.allDay).toUtf8());
    }
    for (const QDateTime& exception : event.exceptions)
        lines.add(momentLine("EXDATE", exception, event.allDay, zones));
    addDetails(lines, event, start, zones);
    lines.add("END:VEVENT");

    for (const ChangedOccurrence& change : event.changes) {
        lines.add("BEGIN:VEVENT");
        lines.addText("UID", event.uid);
        lines.add("DTSTAMP:" + stamp);
        lines.add(momentLine("RECURRENCE-ID", change.original, event.allDay, zones));
        addDetails(lines, change.details, change.details.start, zones);
        lines.add("END:VEVENT");
    }
}
