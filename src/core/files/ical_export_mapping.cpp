// The export direction of the mapping: a stored event as a VEVENT.
#include "core/files/ical_mapping.h"

#include "core/files/ical_values.h"
#include "core/platform/text_lines.h"

#include <QTimeZone>

namespace {

const char* const WeekdayCodes[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
// The days before the event of each reminder flag, in ReminderKinds order.
const int ReminderDays[] = {1, 7, 14, 30};

void addXProperty(icalcomponent* component, const char* name, const QByteArray& value)
{
    icalproperty* property = icalproperty_new_x(value.constData());
    icalproperty_set_x_name(property, name);
    icalcomponent_add_property(component, property);
}

icalcomponent* alarmBefore(int days, bool month, const QByteArray& text)
{
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(alarm, icalproperty_new_description(text.constData()));
    icaltriggertype trigger{};
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_null_duration();
    trigger.duration.is_neg = 1;
    trigger.duration.days = unsigned(days); // "-P7D", not "-P1W": the flag's own words
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    if (month)
        addXProperty(alarm, ReminderProperty, "MONTH");
    return alarm;
}

// The first date on or after 1 January 1970 that an event of a kind falls on.
QDate firstDateOf(const EventKeyMeaning& meaning)
{
    if (meaning.type == EventType::Weekday) {
        QDate date(1970, 1, 1);
        while (date.dayOfWeek() != meaning.weekday)
            date = date.addDays(1);
        return date;
    }
    if (meaning.type == EventType::MonthDay)
        return QDate(1970, 1, meaning.day); // January has every day number
    if (meaning.type == EventType::YearDay) {
        for (int year = 1970;; ++year) { // 29 February: the first leap year
            if (QDate::isValid(year, meaning.month, meaning.day))
                return QDate(year, meaning.month, meaning.day);
        }
    }
    return meaning.date;
}

QByteArray ruleOf(const EventKeyMeaning& meaning)
{
    if (meaning.type == EventType::Weekday)
        return QByteArray("FREQ=WEEKLY;BYDAY=") + WeekdayCodes[meaning.weekday - 1];
    if (meaning.type == EventType::MonthDay)
        return "FREQ=MONTHLY;BYMONTHDAY=" + QByteArray::number(meaning.day);
    if (meaning.type == EventType::YearDay)
        return "FREQ=YEARLY;BYMONTH=" + QByteArray::number(meaning.month)
             + ";BYMONTHDAY=" + QByteArray::number(meaning.day);
    return {};
}


} // namespace

icaltimezone* ExportZone()
{
    const QByteArray id = QTimeZone::systemTimeZoneId();
    return id.isEmpty() ? nullptr : icaltimezone_get_builtin_timezone(id.constData());
}

icalcomponent* VeventOfEvent(const StoredEvent& event, icaltimezone* zone, const icaltimetype& stamp)
{
    icalcomponent* vevent = icalcomponent_new_vevent();
    // A bare CR would not survive the file: every line break goes as one.
    const QString description = UnifyLineBreaks(event.description);
    const QString summary = FirstLineOf(description);
    icalcomponent_add_property(vevent, icalproperty_new_uid(event.uid.toUtf8().constData()));
    icalcomponent_add_property(vevent, icalproperty_new_dtstamp(stamp));
    icalcomponent_set_dtstart(vevent, IcalMoment(firstDateOf(event.meaning), event.clock, zone));
    if (event.meaning.type != EventType::Day)
        icalcomponent_add_property(
            vevent, icalproperty_new_rrule(icalrecurrencetype_from_string(ruleOf(event.meaning).constData())));
    icalcomponent_add_property(vevent, icalproperty_new_summary(summary.toUtf8().constData()));
    if (summary != description)
        icalcomponent_add_property(vevent, icalproperty_new_description(description.toUtf8().constData()));
    if (!event.location.isEmpty())
        icalcomponent_add_property(vevent,
                                   icalproperty_new_location(UnifyLineBreaks(event.location).toUtf8().constData()));
    if (event.icon != 0)
        addXProperty(vevent, IconProperty, QByteArray::number(event.icon));
    for (int r = 0; r < 4; ++r) {
        if (event.reminders[r])
            icalcomponent_add_component(vevent, alarmBefore(ReminderDays[r], r == 3, summary.toUtf8()));
    }
    return vevent;
}

