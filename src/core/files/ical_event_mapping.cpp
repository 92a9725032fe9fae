// The import direction, one to one: a VEVENT and its overrides as one
// typed event.
#include "core/files/ical_event_mapping.h"

#include "core/calendar/event_store.h"
#include "core/files/ical_export_mapping.h"
#include "core/files/ical_kept_components.h"
#include "core/files/ical_mapping.h"
#include "core/files/ical_values.h"
#include "core/platform/date_format.h"

#include <algorithm>
#include <limits>
#include <QCoreApplication>

namespace {

constexpr int DaySeconds = 86400;

// A libical rule array ends at ICAL_RECURRENCE_ARRAY_MAX only when it is not full, so the capacity
// has to bound the loop as well.
QList<int> listOf(const short* values, int capacity)
{
    QList<int> list;
    for (int i = 0; i < capacity && values[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        list << values[i];
    return list;
}

// libical counts from Sunday = 1; Qt from Monday = 1.
Qt::DayOfWeek qtWeekday(icalrecurrencetype_weekday day)
{
    // Monday, 2 in libical, becomes 1 and Saturday, 7, becomes 6. Sunday would become 0, which is
    // no Qt day, and so is mapped on its own.
    return day == ICAL_SUNDAY_WEEKDAY ? Qt::Sunday : Qt::DayOfWeek(int(day) - 1);
}

// A moment written as a date, floating or at another zone than the
// event's, as the event's occurrences are named: an all-day event's by
// their date at 00:00, a timed one's at its own zone (a date alone at the
// start's time, a floating time as that wall time there).
QDateTime inFrameOf(const QDateTime& moment, bool isDate, const EventDetails& event)
{
    // The time is dropped even when the file gives one, so that an EXDATE with a time still equals
    // the occurrence of that date.
    if (event.allDay)
        return QDateTime(moment.date(), QTime(0, 0));
    const QDateTime start = event.start;
    // A time spec of Qt::TimeZone does not say which zone, so the zone itself has to be passed on;
    // for the other specs the spec is enough.
    const auto inStartsZone = [&](const QTime& clock) {
        return start.timeSpec() == Qt::TimeZone ? QDateTime(moment.date(), clock, start.timeZone())
                                                : QDateTime(moment.date(), clock, start.timeSpec());
    };
    // For an event starting at 09:30, an EXDATE of 10 May without a time becomes 10 May 09:30.
    // This has to come before the floating case, which would keep the clock of the date alone
    // instead.
    if (isDate)
        return inStartsZone(start.time());
    // Local time stands for a floating time here. Its clock is kept and not converted: 18:00
    // floating for an event in New York is 18:00 there, whatever zone this computer is in.
    if (moment.timeSpec() == Qt::LocalTime)
        return inStartsZone(moment.time());
    // From here on the moment has a zone of its own, and the same instant is expressed in the
    // event's: 14:00 UTC in May becomes 16:00 for an event in Berlin.
    if (start.timeSpec() == Qt::TimeZone)
        return moment.toTimeZone(start.timeZone());
    if (start.timeSpec() == Qt::UTC)
        return moment.toUTC();
    return moment.toLocalTime();
}

// Exceptions and RECURRENCE-IDs both pass through here, so that they can be compared with each
// other as equal moments. The event's start and allDay must have been read before.
QDateTime momentOfProperty(icalproperty* property, const icaltimetype& time, IcalZones& zones,
                           const EventDetails& event)
{
    return inFrameOf(zones.momentOf(time, property), time.is_date, event);
}

// The parser drops a property it cannot read and leaves a note in its place.
QString unreadableTiming(icalcomponent* vevent)
{
    static const char* const timing[] = {"DTSTART", "DTEND", "DURATION", "RRULE", "RDATE", "EXDATE", "RECURRENCE-ID"};
    for (icalproperty* p = icalcomponent_get_first_property(vevent, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(vevent, ICAL_XLICERROR_PROPERTY)) {
        // The name is looked for between a blank and the word "property", so that one that is
        // merely the tail of a longer name, as in X-RDATE, does not match.
        const QString note = IcalText(icalproperty_get_xlicerror(p));
        for (const char* name : timing) {
            if (note.contains(QStringLiteral(" %1 property").arg(QLatin1String(name))))
                return QCoreApplication::translate("IcalEventMapping", "its %1 cannot be read").arg(QLatin1String(name));
        }
    }
    return {};
}

// Ours repeat the first line of the text as the summary; another
// program's are a title and notes, kept together.
QString descriptionOf(icalcomponent* vevent)
{
    // With the summary "Dentist", the details "Dentist, bring card" on two lines are taken alone
    // when their first line is "Dentist"; details of just "Bring card" become "Dentist" with
    // "Bring card" on the line below.
    const QString summary = IcalText(icalcomponent_get_summary(vevent)).trimmed();
    const QString details = IcalText(icalcomponent_get_description(vevent));
    QString description;
    if (details.trimmed().isEmpty())
        description = summary;
    else if (summary.isEmpty() || FirstLineOf(details) == summary)
        description = details;
    else
        description = summary + QLatin1Char('\n') + details;
    if (description.trimmed().isEmpty())
        description = QStringLiteral("(No title)"); // an event without text is no event to the calendar
    return description;
}

// Takes an alarm as the event's reminders when it is one they can be: it
// shows or sounds once, at a time before the start (an end-related one
// counted from the start). False when it is not: it is then carried. Our
// own files mark the four reminders, and their other alarms are lead times;
// another program's a day, a week, two weeks or about a month ahead are the
// four.
bool takeAlarm(icalcomponent* alarm, const EventDetails& event, EventReminders& reminders, bool ours)
{
    // The mark decides before action and trigger are looked at, so a marked alarm is taken
    // whatever its trigger says. A mark with another name sets no flag, and the alarm is then
    // judged like an unmarked one.
    if (icalproperty* mark = FindXProperty(alarm, ReminderProperty)) {
        const QByteArray name = QByteArray(icalproperty_get_x(mark)).trimmed().toUpper();
        bool EventReminders::*const flag = name == "DAY"         ? &EventReminders::dayBefore
                                         : name == "WEEK"        ? &EventReminders::weekBefore
                                         : name == "TWO-WEEKS"   ? &EventReminders::twoWeeksBefore
                                         : name == "MONTH"       ? &EventReminders::monthBefore
                                                                 : nullptr;
        if (flag) {
            reminders.*flag = true;
            return true;
        }
    }
    // Only alarms that display or sound can become reminders; one with another action, such as
    // e-mail, or with none is left to be carried.
    icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
    if (!action || (icalproperty_get_action(action) != ICAL_ACTION_DISPLAY && icalproperty_get_action(action) != ICAL_ACTION_AUDIO))
        return false;
    // A repeating alarm goes off more than once, which a single lead time could not express.
    if (icalproperty* repeat = icalcomponent_get_first_property(alarm, ICAL_REPEAT_PROPERTY);
        repeat && icalproperty_get_repeat(repeat) > 0)
        return false;
    icalproperty* triggerProperty = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    if (!triggerProperty)
        return false;
    const icaltriggertype trigger = icalproperty_get_trigger(triggerProperty);
    if (!icaltime_is_null_time(trigger.time))
        return false; // at a fixed moment, not a lead time
    // Negative means before the start. A trigger two hours before the end of a one-hour event
    // gives -7200 + 3600 = -3600, an hour before the start. This is why the event's length must be
    // known before its alarms are read.
    qint64 offset = icaldurationtype_as_int(trigger.duration);
    if (icalparameter* related = icalproperty_get_first_parameter(triggerProperty, ICAL_RELATED_PARAMETER);
        related && icalparameter_get_related(related) == ICAL_RELATED_END)
        offset += event.allDay ? qint64(event.days) * DaySeconds : event.seconds;
    // Lead times are kept in whole minutes, so an alarm after the start or at odd seconds cannot
    // be one. An alarm exactly at the start passes, with a lead of 0.
    if (offset > 0 || offset % 60 != 0)
        return false;
    const qint64 lead = -offset;
    // 1209600 seconds are 14 days and set twoWeeksBefore. Three days match no flag and go on to
    // become a lead time of 4320 minutes. A month has no fixed length, hence the range from 28 to
    // 31.
    if (!ours && lead % DaySeconds == 0) {
        const qint64 days = lead / DaySeconds;
        bool EventReminders::*const flag = days == 1                ? &EventReminders::dayBefore
                                         : days == 7                ? &EventReminders::weekBefore
                                         : days == 14               ? &EventReminders::twoWeeksBefore
                                         : days >= 28 && days <= 31 ? &EventReminders::monthBefore
                                                                    : nullptr;
        if (flag) {
            reminders.*flag = true;
            return true;
        }
    }
    // Checked before the cast below, which would otherwise cut a huge lead down to a wrong number
    // of minutes.
    if (lead / 60 > std::numeric_limits<int>::max())
        return false;
    const int minutes = int(lead / 60);
    // Keeps the list ascending and without duplicates, which the search itself depends on: 30 goes
    // into 10, 60 as 10, 30, 60, and a second 30 changes nothing.
    auto at = std::lower_bound(reminders.leadMinutes.begin(), reminders.leadMinutes.end(), minutes);
    if (at == reminders.leadMinutes.end() || *at != minutes)
        reminders.leadMinutes.insert(at, minutes);
    return true;
}

// Tells readDetails which properties not to carry. Those listed are either read into fields of the
// event or, like DTSTAMP and the parser's error notes, left out. A property added here without
// being read elsewhere would be lost on import.
bool isOwnField(icalproperty* property)
{
    switch (icalproperty_isa(property)) {
    case ICAL_UID_PROPERTY:
    case ICAL_SUMMARY_PROPERTY:
    case ICAL_DESCRIPTION_PROPERTY:
    case ICAL_LOCATION_PROPERTY:
    case ICAL_DTSTART_PROPERTY:
    case ICAL_DTEND_PROPERTY:
    case ICAL_DURATION_PROPERTY:
    case ICAL_RRULE_PROPERTY:
    case ICAL_EXDATE_PROPERTY:
    case ICAL_RECURRENCEID_PROPERTY:
    case ICAL_STATUS_PROPERTY:
    case ICAL_DTSTAMP_PROPERTY:
    case ICAL_XLICERROR_PROPERTY:
        return true;
    case ICAL_X_PROPERTY:
        return qstricmp(icalproperty_get_x_name(property), IconProperty) == 0
            || qstricmp(icalproperty_get_x_name(property), RepeatKindProperty) == 0;
    default: return false;
    }
}

// The length of an event from its DTEND or DURATION: an all-day event's in
// whole days (one at least), a timed one's in seconds.
void readLength(icalcomponent* vevent, IcalZones& zones, EventDetails& details)
{
    // A DURATION wins over a DTEND, and lengthAsDuration remembers which form the file used. An
    // all-day length is rounded up to whole days: 36 hours are 129600 seconds, and (129600 +
    // 86399) / 86400 gives 2.
    if (icalproperty* duration = icalcomponent_get_first_property(vevent, ICAL_DURATION_PROPERTY)) {
        const qint64 seconds = qMax(0, icaldurationtype_as_int(icalproperty_get_duration(duration)));
        details.lengthAsDuration = true;
        if (details.allDay)
            details.days = int(qMax<qint64>(1, (seconds + DaySeconds - 1) / DaySeconds));
        else
            details.seconds = seconds;
        return;
    }
    icalproperty* endProperty = icalcomponent_get_first_property(vevent, ICAL_DTEND_PROPERTY);
    // Without DTEND or DURATION an all-day event lasts its one day and a timed one is a moment
    // without length.
    if (!endProperty) {
        details.days = 1;
        details.seconds = 0;
        return;
    }
    const icaltimetype endTime = icalproperty_get_dtend(endProperty);
    const QDateTime end = zones.momentOf(endTime, endProperty);
    // DTEND is the day after the last one, so the difference is the length itself: from 10 May to
    // 12 May makes 2 days. An end on or before the start still gives 1.
    if (details.allDay) {
        details.days = int(qBound<qint64>(1, details.start.date().daysTo(end.date()), qint64(std::numeric_limits<int>::max())));
        return;
    }
    // Both clocks are read as UTC, which has no clock changes, so 22:00 to 06:00 is 28800 seconds
    // even on a night when the local clocks are changed.
    if (details.start.timeSpec() == Qt::LocalTime && end.timeSpec() == Qt::LocalTime) {
        // Floating: as the wall clocks say, whatever the zone it is seen in.
        const QDateTime from(details.start.date(), details.start.time(), Qt::UTC);
        details.seconds = qMax<qint64>(0, from.secsTo(QDateTime(end.date(), end.time(), Qt::UTC)));
        return;
    }
    // secsTo compares instants, so start and end may be in different zones. An end before the
    // start counts as no length.
    details.seconds = qMax<qint64>(0, details.start.secsTo(end));
}

// What one VEVENT shows; `original` (an override's) stands in for a missing
// start, with `base`'s length. The reason when its start cannot be read.
QString readDetails(icalcomponent* vevent, IcalZones& zones, bool ours, EventDetails& details,
                    const QDateTime* original = nullptr, const EventDetails* base = nullptr)
{
    // Asked first because the parser has removed the unreadable property: a broken DTSTART would
    // otherwise look like a missing one, and an override would quietly take its original's start.
    // On this return nothing in `details` has been filled.
    if (const QString unreadable = unreadableTiming(vevent); !unreadable.isEmpty())
        return unreadable;
    details.description = descriptionOf(vevent);
    details.location = IcalText(icalcomponent_get_location(vevent));
    // An icon that is no number, or a negative one, becomes 0.
    if (icalproperty* icon = FindXProperty(vevent, IconProperty))
        details.icon = qMax(0, TryParseInteger(IcalText(icalproperty_get_x(icon)).trimmed()).value_or(0));

    icalproperty* startProperty = icalcomponent_get_first_property(vevent, ICAL_DTSTART_PROPERTY);
    if (startProperty) {
        const icaltimetype start = icalproperty_get_dtstart(startProperty);
        if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start) || !IcalDate(start).isValid())
            return QCoreApplication::translate("IcalEventMapping", "its start (DTSTART) cannot be read");
        // allDay and start have to be set before readLength, which measures from them.
        details.allDay = start.is_date;
        details.start = zones.momentOf(start, startProperty);
        // (A floating time in this computer's spring gap is no valid moment here, but a valid wall time.)
        if (!details.start.date().isValid() || !details.start.time().isValid())
            return QCoreApplication::translate("IcalEventMapping", "its start (DTSTART) cannot be read");
        readLength(vevent, zones, details);
    } else if (original && base) {
        // An override without a DTSTART stays at the moment it overrides. Its length is the base
        // event's, even if it has a DTEND or DURATION of its own.
        details.allDay = base->allDay;
        details.start = *original;
        details.days = base->days;
        details.seconds = base->seconds;
        details.lengthAsDuration = base->lengthAsDuration;
    } else {
        return QCoreApplication::translate("IcalEventMapping", "it has no start (DTSTART)");
    }

    switch (icalcomponent_get_status(vevent)) {
    case ICAL_STATUS_TENTATIVE: details.status = EventStatus::Tentative; break;
    case ICAL_STATUS_CONFIRMED: details.status = EventStatus::Confirmed; break;
    case ICAL_STATUS_CANCELLED: details.status = EventStatus::Cancelled; break;
    default: details.status = EventStatus::Unset; break;
    }

    // Gathers what the typed fields do not hold, so that it stays with the event. KeptComponent is
    // asked first; when it yields a component, that goes in instead of the property that held it.
    QByteArray carried;
    for (icalproperty* p = icalcomponent_get_first_property(vevent, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(vevent, ICAL_ANY_PROPERTY)) {
        if (const QByteArray kept = KeptComponent(p); !kept.isEmpty())
            carried += kept;
        else if (!isOwnField(p))
            carried += UnfoldedLines(icalproperty_as_ical_string(p));
    }
    for (icalcomponent* c = icalcomponent_get_first_component(vevent, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(vevent, ICAL_ANY_COMPONENT)) {
        // An alarm ends up either as a reminder or in the carried text, not in both. By now start
        // and length are known, which takeAlarm needs for a trigger counted from the end.
        if (icalcomponent_isa(c) == ICAL_VALARM_COMPONENT && takeAlarm(c, details, details.reminders, ours))
            continue;
        carried += UnfoldedLines(icalcomponent_as_ical_string(c));
    }
    details.carried = carried;
    return {};
}

// The rule of an RRULE as the calendar keeps it; the reason when it cannot.
QString readRule(const icalrecurrencetype& recurrence, const EventDetails& event, RepeatRule& rule)
{
    // An empty result means the rule was read. With a reason returned, `rule` may be partly
    // filled, so the caller must not use it.
    switch (recurrence.freq) {
    case ICAL_DAILY_RECURRENCE: rule.frequency = RepeatRule::Frequency::Daily; break;
    case ICAL_WEEKLY_RECURRENCE: rule.frequency = RepeatRule::Frequency::Weekly; break;
    case ICAL_MONTHLY_RECURRENCE: rule.frequency = RepeatRule::Frequency::Monthly; break;
    case ICAL_YEARLY_RECURRENCE: rule.frequency = RepeatRule::Frequency::Yearly; break;
    case ICAL_NO_RECURRENCE: return QCoreApplication::translate("IcalEventMapping", "its repeat rule (RRULE) cannot be read");
    default: return QCoreApplication::translate("IcalEventMapping", "it repeats more often than daily");
    }
    if (recurrence.rscale)
        return QCoreApplication::translate("IcalEventMapping", "its repeat rule follows another calendar (RSCALE)");
    // Any such part is refused, even a BYHOUR=9 that merely repeats the start time of an event at
    // 09:00.
    if (!listOf(recurrence.by_second, ICAL_BY_SECOND_SIZE).isEmpty()
        || !listOf(recurrence.by_minute, ICAL_BY_MINUTE_SIZE).isEmpty()
        || !listOf(recurrence.by_hour, ICAL_BY_HOUR_SIZE).isEmpty())
        return QCoreApplication::translate("IcalEventMapping", "its repeat rule sets hours or minutes");
    // An interval below 1 would not advance, so it counts as 1.
    rule.interval = qMax<int>(1, recurrence.interval);
    // libical packs position and weekday into one number: 2TU is 2 * 8 + 3 = 19 and unpacks to
    // position 2 and Tuesday. A plain TU has position 0, and a negative position counts from the
    // end.
    for (int day : listOf(recurrence.by_day, ICAL_BY_DAY_SIZE)) {
        const short encoded = short(day);
        rule.weekdays << RuleWeekday{icalrecurrencetype_day_position(encoded),
                                     qtWeekday(icalrecurrencetype_day_day_of_week(encoded))};
    }
    rule.monthDays = listOf(recurrence.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    for (int month : listOf(recurrence.by_month, ICAL_BY_MONTH_SIZE)) {
        if (icalrecurrencetype_month_is_leap(short(month)))
            return QCoreApplication::translate("IcalEventMapping", "its repeat rule names a leap month");
        rule.months << icalrecurrencetype_month_month(short(month));
    }
    rule.yearDays = listOf(recurrence.by_year_day, ICAL_BY_YEARDAY_SIZE);
    rule.weekNumbers = listOf(recurrence.by_week_no, ICAL_BY_WEEKNO_SIZE);
    rule.setPositions = listOf(recurrence.by_set_pos, ICAL_BY_SETPOS_SIZE);
    // A rule without WKST has its weeks start on Monday, the iCalendar default.
    rule.weekStart = recurrence.week_start == ICAL_NO_WEEKDAY ? Qt::Monday : qtWeekday(recurrence.week_start);
    // 0 stands for a rule without COUNT.
    rule.count = qMax(0, recurrence.count);
    if (!icaltime_is_null_time(recurrence.until)) {
        const icaltimetype until = recurrence.until;
        const QDate date = IcalDate(until);
        if (!date.isValid())
            return QCoreApplication::translate("IcalEventMapping", "the end of its repeat rule (UNTIL) cannot be read");
        const QDateTime start = event.start;
        // The wall time is placed in the zone of the event's start, with the zone itself handed
        // over where the spec alone would not name it.
        const auto atStartsZone = [&](const QTime& clock) {
            return start.timeSpec() == Qt::TimeZone ? QDateTime(date, clock, start.timeZone())
                                                    : QDateTime(date, clock, start.timeSpec());
        };
        // The order matters: an all-day event compares dates only, so even an UNTIL with a time is
        // cut to its date. For a timed event, a date alone reaches to 23:59:59, so that an
        // occurrence at 18:00 on that day still belongs to the rule.
        if (event.allDay)
            rule.until = QDateTime(date, QTime(0, 0));
        else if (until.is_date)
            rule.until = atStartsZone(QTime(23, 59, 59)); // the whole of its last day
        else if (icaltime_is_utc(until))
            rule.until = QDateTime(date, QTime(until.hour, until.minute, qMin(until.second, 59)), Qt::UTC);
        else
            rule.until = atStartsZone(QTime(until.hour, until.minute, qMin(until.second, 59)));
    }
    return {};
}

} // namespace

// Runs the same test as the import on reminders that are thrown away, so that its answer agrees
// with what ReadVevent would do. The event must have its allDay and length set.
bool AlarmIsReminder(icalcomponent* alarm, const EventDetails& event, bool ours)
{
    EventReminders scratch;
    return takeAlarm(alarm, event, scratch, ours);
}

// Undoes folding by removing each line end together with the one blank or tab after it; further
// blanks belong to the value. Null gives an empty text, and any other text ends with CR LF, so
// that results can be joined directly.
QByteArray UnfoldedLines(const char* folded)
{
    QByteArray text(folded ? folded : "");
    text.replace("\r\n ", "").replace("\r\n\t", "");
    if (!text.isEmpty() && !text.endsWith("\r\n"))
        text += "\r\n";
    return text;
}

// Reads the master first, since the overrides and exceptions are expressed in its frame and fall
// back on its length. Summary, uid and, where there is a DTSTART, the date are filled in before
// anything is refused, so that the caller can still say which event it was.
VeventReading ReadVevent(icalcomponent* master, const QList<icalcomponent*>& overrides, IcalZones& zones, bool ours,
                         const QString& uidIfNone)
{
    VeventReading reading;
    CalendarEvent& event = reading.event;
    const QString unreadable = readDetails(master, zones, ours, event);
    // The description is empty only when readDetails gave up before setting it, as descriptionOf
    // itself puts in a placeholder for an event without text.
    reading.summary = FirstLineOf(event.description.isEmpty() ? descriptionOf(master) : event.description);
    if (icalproperty* start = icalcomponent_get_first_property(master, ICAL_DTSTART_PROPERTY))
        reading.date = IcalDate(icalproperty_get_dtstart(start));
    event.uid = IcalText(icalcomponent_get_uid(master)).trimmed();
    if (event.uid.isEmpty())
        event.uid = uidIfNone;
    const auto notTaken = [&](const QString& reason) {
        reading.outcome = VeventReading::Outcome::NotTaken;
        reading.reason = reason;
        return reading;
    };
    if (!unreadable.isEmpty())
        return notTaken(unreadable);
    // A cancelled master ends the reading here, so its repeat rule, exceptions and overrides are
    // not looked at.
    if (event.status == EventStatus::Cancelled) {
        reading.outcome = VeventReading::Outcome::Cancelled;
        return reading;
    }

    // Rules are collected before one is read, because an RDATE or a second RRULE rules out the
    // whole event, in whatever order the properties come.
    QList<icalproperty*> rules;
    for (icalproperty* p = icalcomponent_get_first_property(master, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(master, ICAL_ANY_PROPERTY)) {
        switch (icalproperty_isa(p)) {
        case ICAL_RRULE_PROPERTY: rules << p; break;
        case ICAL_RDATE_PROPERTY: return notTaken(QCoreApplication::translate("IcalEventMapping", "it repeats on dates of its own (RDATE)"));
        default: break;
        }
    }
    if (rules.size() > 1)
        return notTaken(QCoreApplication::translate("IcalEventMapping", "it repeats by more than one rule"));
    if (rules.isEmpty())
        return reading; // once: its exceptions and overrides name no occurrence
    // Ours mark the calendar's own kinds, which have no first date.
    if (icalproperty* kind = FindXProperty(master, RepeatKindProperty)) {
        // For the three marked kinds the RRULE is not read at all and the kind says everything. An
        // unknown mark counts as Rule, so the RRULE is then read as usual.
        const QByteArray name = QByteArray(icalproperty_get_x(kind)).trimmed().toUpper();
        event.repeat.kind = name == "WEEKLY"    ? EventRepeat::Kind::Weekly
                          : name == "MONTHLY"   ? EventRepeat::Kind::Monthly
                          : name == "YEARLY"    ? EventRepeat::Kind::Yearly
                                                : EventRepeat::Kind::Rule;
    } else {
        event.repeat.kind = EventRepeat::Kind::Rule;
    }
    if (event.repeat.kind == EventRepeat::Kind::Rule) {
        if (const QString reason = readRule(icalproperty_get_rrule(rules.first()), event, event.repeat.rule);
            !reason.isEmpty())
            return notTaken(reason);
    }

    for (icalproperty* p = icalcomponent_get_first_property(master, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(master, ICAL_EXDATE_PROPERTY)) {
        const QDateTime excluded = momentOfProperty(p, icalproperty_get_exdate(p), zones, event);
        // Only the date is tested, because a floating time in a spring gap is not a valid
        // QDateTime here and must still count as an exception.
        if (excluded.date().isValid() && !event.exceptions.contains(excluded))
            event.exceptions << excluded;
    }

    for (icalcomponent* changed : overrides) {
        // Each override must have a RECURRENCE-ID, since `id` is used without a test. It names the
        // occurrence by its original moment, put into the master's frame like the exceptions.
        icalproperty* id = icalcomponent_get_first_property(changed, ICAL_RECURRENCEID_PROPERTY);
        const QDateTime original = momentOfProperty(id, icalproperty_get_recurrenceid(id), zones, event);
        if (!original.date().isValid())
            continue;
        // A later override of the same occurrence replaces an earlier one.
        event.changes.removeIf([&](const ChangedOccurrence& c) { return c.original == original; });
        ChangedOccurrence change{original, {}};
        // The original and the master's details are handed over so that an override lacking a
        // DTSTART can still be placed.
        if (!readDetails(changed, zones, ours, change.details, &original, &event).isEmpty())
            continue; // the occurrence stays as the rule gives it
        // Cancelling a single occurrence is the same as excluding it, so it becomes an exception
        // and not a change, once even if an EXDATE names it too.
        if (change.details.status == EventStatus::Cancelled) {
            if (!event.exceptions.contains(original))
                event.exceptions << original;
            continue;
        }
        event.changes << change;
    }
    // Both lists were filled in file order and are handed on in order of time, the changes by the
    // moment they replace and not by their new start.
    std::sort(event.exceptions.begin(), event.exceptions.end());
    std::sort(event.changes.begin(), event.changes.end(),
              [](const ChangedOccurrence& a, const ChangedOccurrence& b) { return a.original < b.original; });
    return reading;
}
