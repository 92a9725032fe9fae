// The import direction of the mapping: a VEVENT as stored events.
#include "core/files/ical_mapping.h"

#include "core/files/ical_values.h"

#include "core/platform/date_format.h"
#include "core/store/store_keys.h"

#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <map>

namespace {

constexpr int SecondsPerDay = 86400;
// Occurrences a rule may step through before its first one in the window.
constexpr int MostSteps = 1000000;

// A date, a floating time or a zoned time as a moment on this computer's clock.
QDateTime localMoment(const icaltimetype& moment)
{
    if (moment.is_date)
        return QDateTime(IcalDate(moment), QTime(0, 0));
    if (!moment.zone)
        return QDateTime(IcalDate(moment), QTime(moment.hour, moment.minute, moment.second));
    const time_t instant = icaltime_as_timet_with_zone(moment, moment.zone);
    return QDateTime::fromSecsSinceEpoch(qint64(instant)).toLocalTime();
}

// The zone a TZID names when the parser could not place it: a zone of the
// file, else libical's own by its name, also with another program's prefix.
icaltimezone* zoneNamed(const QString& tzid, icalcomponent* calendar)
{
    if (tzid.isEmpty())
        return nullptr;
    const QByteArray name = tzid.toUtf8();
    if (calendar) {
        if (icaltimezone* zone = icalcomponent_get_timezone(calendar, name.constData()))
            return zone;
    }
    if (icaltimezone* zone = icaltimezone_get_builtin_timezone_from_tzid(name.constData()))
        return zone;
    if (icaltimezone* zone = icaltimezone_get_builtin_timezone(name.constData()))
        return zone;
    // "/vendor/Europe/Berlin": try the place names from the back.
    const QStringList parts = tzid.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype first = 1; first + 1 < parts.size(); ++first) {
        const QByteArray place = parts.mid(first).join(QLatin1Char('/')).toUtf8();
        if (icaltimezone* zone = icaltimezone_get_builtin_timezone(place.constData()))
            return zone;
    }
    return nullptr;
}

// A time of a property with its TZID placed; a TZID that names no known zone
// leaves it floating.
icaltimetype zonedTime(icaltimetype moment, icalproperty* property)
{
    if (moment.is_date || moment.zone || icaltime_is_utc(moment))
        return moment;
    icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    if (!tzid)
        return moment;
    icalcomponent* owner = icalproperty_get_parent(property);
    icalcomponent* calendar = owner ? icalcomponent_get_parent(owner) : nullptr;
    if (icaltimezone* zone = zoneNamed(IcalText(icalparameter_get_tzid(tzid)), calendar))
        moment.zone = zone;
    return moment;
}

// ---- Reading a VEVENT ----

int listSize(const short* values, int capacity)
{
    int size = 0;
    while (size < capacity && values[size] != ICAL_RECURRENCE_ARRAY_MAX)
        ++size;
    return size;
}

// The kind of a rule that the calendar keeps as one event, with its day
// taken from the rule or from the start; none for any other rule.
std::optional<EventKeyMeaning> kindOfRule(const icalrecurrencetype& rule, const icaltimetype& start)
{
    if (rule.interval > 1 || rule.count != 0 || !icaltime_is_null_time(rule.until) || rule.rscale)
        return std::nullopt;
    const int byDay = listSize(rule.by_day, ICAL_BY_DAY_SIZE);
    const int byMonthDay = listSize(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    const int byMonth = listSize(rule.by_month, ICAL_BY_MONTH_SIZE);
    if (listSize(rule.by_second, ICAL_BY_SECOND_SIZE) || listSize(rule.by_minute, ICAL_BY_MINUTE_SIZE)
        || listSize(rule.by_hour, ICAL_BY_HOUR_SIZE) || listSize(rule.by_year_day, ICAL_BY_YEARDAY_SIZE)
        || listSize(rule.by_week_no, ICAL_BY_WEEKNO_SIZE) || listSize(rule.by_set_pos, ICAL_BY_SETPOS_SIZE))
        return std::nullopt;
    const QDate first = IcalDate(start);
    EventKeyMeaning meaning;
    switch (rule.freq) {
    case ICAL_WEEKLY_RECURRENCE:
        if (byMonthDay || byMonth || byDay > 1)
            return std::nullopt;
        if (byDay == 1) {
            if (icalrecurrencetype_day_position(rule.by_day[0]) != 0)
                return std::nullopt;
            // libical counts from Sunday = 1; Qt from Monday = 1.
            const int sundayFirst = int(icalrecurrencetype_day_day_of_week(rule.by_day[0]));
            meaning.weekday = sundayFirst == 1 ? 7 : sundayFirst - 1;
        } else {
            meaning.weekday = first.dayOfWeek();
        }
        meaning.type = EventType::Weekday;
        return meaning;
    case ICAL_MONTHLY_RECURRENCE:
        if (byDay || byMonth || byMonthDay > 1 || (byMonthDay == 1 && rule.by_month_day[0] < 1))
            return std::nullopt;
        meaning.type = EventType::MonthDay;
        meaning.day = byMonthDay ? rule.by_month_day[0] : first.day();
        return meaning;
    case ICAL_YEARLY_RECURRENCE:
        // BYMONTHDAY without BYMONTH is that day of every month.
        if (byDay || byMonth > 1 || byMonthDay > 1 || (byMonthDay && !byMonth)
            || (byMonthDay == 1 && rule.by_month_day[0] < 1)
            || (byMonth && icalrecurrencetype_month_is_leap(rule.by_month[0])))
            return std::nullopt;
        meaning.type = EventType::YearDay;
        meaning.month = byMonth ? icalrecurrencetype_month_month(rule.by_month[0]) : first.month();
        meaning.day = byMonthDay ? rule.by_month_day[0] : first.day();
        if (!QDate::isValid(2024, meaning.month, meaning.day))
            return std::nullopt;
        return meaning;
    default:
        return std::nullopt;
    }
}

// The next date on or after `from` that an event of a kind falls on.
QDate nextDateOf(const EventKeyMeaning& meaning, const QDate& from)
{
    if (meaning.type == EventType::Weekday)
        return from.addDays((meaning.weekday - from.dayOfWeek() + 7) % 7);
    QDate month(from.year(), from.month(), 1);
    for (int step = 0; step < 12 * 8; ++step) {
        const int year = month.year();
        const int monthNumber = meaning.type == EventType::YearDay ? meaning.month : month.month();
        if (QDate::isValid(year, monthNumber, meaning.day)) {
            const QDate date(year, monthNumber, meaning.day);
            if (date >= from)
                return date;
        }
        month = meaning.type == EventType::YearDay ? QDate(year + 1, 1, 1) : month.addMonths(1);
    }
    return from;
}

// A zoned event repeats at its own zone's clock: the local time of the next
// occurrence from today decides the local day and time it is kept at.
QDateTime localMomentOfKind(const EventKeyMeaning& meaning, const icaltimetype& start, const QDate& today)
{
    if (start.is_date || !start.zone) {
        const QTime clock = start.is_date ? QTime(0, 0) : QTime(start.hour, start.minute, start.second);
        return QDateTime(nextDateOf(meaning, today), clock);
    }
    const QDate next = nextDateOf(meaning, today);
    icaltimetype moment = IcalMoment(next, QTime(start.hour, start.minute, start.second), nullptr);
    moment.zone = start.zone;
    return localMoment(moment);
}

EventKeyMeaning meaningOfLocal(const QString& type, const QDate& date)
{
    EventKeyMeaning meaning;
    meaning.type = type;
    meaning.date = date;
    meaning.weekday = date.dayOfWeek();
    meaning.month = date.month();
    meaning.day = date.day();
    return meaning;
}

// The parser drops a property it cannot read and leaves a note in its place.
bool hasUnreadableTiming(icalcomponent* vevent)
{
    static const char* const timing[] = {"DTSTART", "RRULE", "RDATE", "EXDATE", "RECURRENCE-ID"};
    for (icalproperty* p = icalcomponent_get_first_property(vevent, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(vevent, ICAL_XLICERROR_PROPERTY)) {
        const QString note = IcalText(icalproperty_get_xlicerror(p));
        for (const char* name : timing) {
            if (note.contains(QStringLiteral(" %1 property").arg(QLatin1String(name))))
                return true;
        }
    }
    return false;
}

struct EventTexts {
    QString description;
    QString location;
    bool reminders[4] = {false, false, false, false};
    int icon = 0;
};

EventTexts textsOf(icalcomponent* vevent)
{
    EventTexts texts;
    const QString summary = IcalText(icalcomponent_get_summary(vevent)).trimmed();
    const QString details = IcalText(icalcomponent_get_description(vevent));
    // Ours repeat the first line of the text as the summary; another
    // program's are a title and notes, kept together.
    if (details.isEmpty())
        texts.description = summary;
    else if (summary.isEmpty() || FirstLineOf(details) == summary)
        texts.description = details;
    else
        texts.description = summary + QLatin1Char('\n') + details;
    if (texts.description.trimmed().isEmpty())
        texts.description = QStringLiteral("(No title)"); // an event without text is no event to the calendar
    texts.location = IcalText(icalcomponent_get_location(vevent));

    for (icalcomponent* alarm = icalcomponent_get_first_component(vevent, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(vevent, ICAL_VALARM_COMPONENT)) {
        if (icalproperty* mark = FindXProperty(alarm, ReminderProperty);
            mark && qstricmp(icalproperty_get_x(mark), "MONTH") == 0) {
            texts.reminders[3] = true;
            continue;
        }
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!trigger)
            continue;
        const icaltriggertype when = icalproperty_get_trigger(trigger);
        if (!icaltime_is_null_time(when.time))
            continue; // at a fixed time, not so long before
        const int seconds = icaldurationtype_as_int(when.duration);
        if (seconds >= 0 || seconds % SecondsPerDay != 0)
            continue;
        const int days = -seconds / SecondsPerDay;
        if (days == 1)
            texts.reminders[0] = true;
        else if (days == 7)
            texts.reminders[1] = true;
        else if (days == 14)
            texts.reminders[2] = true;
        else if (days >= 28 && days <= 31)
            texts.reminders[3] = true;
    }
    if (icalproperty* icon = FindXProperty(vevent, IconProperty))
        texts.icon = qMax(0, TryParseInteger(IcalText(icalproperty_get_x(icon)).trimmed()).value_or(0));
    return texts;
}

StoredEvent storedEvent(const EventTexts& texts, const QString& type, const QDateTime& local, const QString& uid)
{
    StoredEvent event;
    const EventPlace place = PlaceOf(type, local);
    event.key = place.key;
    event.time = place.time;
    event.meaning = meaningOfLocal(type, local.date());
    event.clock = local.time();
    event.description = texts.description;
    event.location = texts.location;
    std::copy(std::begin(texts.reminders), std::end(texts.reminders), std::begin(event.reminders));
    event.icon = texts.icon;
    event.uid = uid;
    return event;
}

// ---- Unrolling a repeating event ----

// An occurrence's identity among the others: its instant, or a floating
// time or a date as written.
qint64 instantOf(const icaltimetype& moment)
{
    icaltimetype plain = moment;
    if (plain.is_date) {
        plain.is_date = 0;
        plain.hour = plain.minute = plain.second = 0;
    }
    return qint64(icaltime_as_timet_with_zone(plain, plain.zone ? plain.zone : icaltimezone_get_utc_timezone()));
}

QString occurrenceId(const icaltimetype& moment)
{
    icaltimetype written = moment;
    if (!written.is_date && written.zone)
        written = icaltime_convert_to_zone(written, icaltimezone_get_utc_timezone());
    return QString::fromLatin1(icaltime_as_ical_string(written));
}

struct Occurrence {
    icaltimetype start;       // in the event's own zone
    icalcomponent* source;    // the master, or the VEVENT overriding this occurrence
    QString id;               // the occurrence's original start
};

class Unroller {
public:
    Unroller(const icaltimetype& start, const ExpansionWindow& w) : first(start), window(w)
    {
        // A day either side: zones shift the local date.
        from = IcalMoment(window.from.addDays(-1), QTime(0, 0), nullptr);
        to = IcalMoment(window.to.addDays(2), QTime(0, 0), nullptr);
        from.zone = to.zone = start.zone;
        from.is_date = to.is_date = start.is_date;
    }

    enum class RuleRun { Done, TooMany, Unusable };
    // Unusable: libical cannot iterate the rule (one that names no real date).
    RuleRun addRule(const icalrecurrencetype& rule)
    {
        icalrecur_iterator* iterator = icalrecur_iterator_new(rule, first);
        if (!iterator)
            return RuleRun::Unusable;
        // Far-back starts are skipped over, where the rule allows it.
        if (rule.count == 0 && icaltime_compare(first, from) < 0)
            icalrecur_iterator_set_start(iterator, from);
        bool fits = true;
        // A rule that never reaches the window (or never ends) still stops.
        int steps = 0;
        for (icaltimetype next = icalrecur_iterator_next(iterator); !icaltime_is_null_time(next);
             next = icalrecur_iterator_next(iterator)) {
            if (icaltime_compare(next, to) > 0)
                break;
            if (++steps > MostSteps) {
                fits = false;
                break;
            }
            if (icaltime_compare(next, from) < 0)
                continue;
            add(next);
            if (starts.size() > MostOccurrences) {
                fits = false;
                break;
            }
        }
        icalrecur_iterator_free(iterator);
        return fits ? RuleRun::Done : RuleRun::TooMany;
    }

    void add(const icaltimetype& start)
    {
        if (icaltime_is_null_time(start))
            return;
        starts.insert_or_assign(instantOf(start), start);
    }

    void exclude(const icaltimetype& moment)
    {
        if (moment.is_date && !first.is_date)
            excludedDates.insert(IcalDate(moment));
        else
            starts.erase(instantOf(moment));
    }

    QList<Occurrence> occurrences(icalcomponent* master) const
    {
        QList<Occurrence> list;
        for (const auto& [instant, start] : starts) {
            Q_UNUSED(instant);
            if (!excludedDates.contains(IcalDate(start)))
                list.append({start, master, occurrenceId(start)});
        }
        return list;
    }

    bool inWindow(const QDateTime& local) const
    {
        return local.date() >= window.from && local.date() <= window.to;
    }

    int count() const { return int(starts.size()); }

private:
    icaltimetype first;
    ExpansionWindow window;
    icaltimetype from;
    icaltimetype to;
    std::map<qint64, icaltimetype> starts;
    QSet<QDate> excludedDates;
};

icaltimetype startOf(icalcomponent* vevent)
{
    icalproperty* property = icalcomponent_get_first_property(vevent, ICAL_DTSTART_PROPERTY);
    return property ? zonedTime(icalcomponent_get_dtstart(vevent), property) : icaltime_null_time();
}

} // namespace

VeventMapping MapVevent(icalcomponent* master, const QList<icalcomponent*>& overrides, const ExpansionWindow& window,
                        const QDate& today)
{
    VeventMapping mapping;
    const EventTexts texts = textsOf(master);
    mapping.summary = FirstLineOf(texts.description);
    if (hasUnreadableTiming(master)) {
        mapping.outcome = VeventMapping::Outcome::Unreadable;
        return mapping;
    }
    if (!icalcomponent_get_first_property(master, ICAL_DTSTART_PROPERTY)) {
        mapping.outcome = VeventMapping::Outcome::NoStart;
        return mapping;
    }
    const icaltimetype start = startOf(master);
    if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start) || !IcalDate(start).isValid()) {
        mapping.outcome = VeventMapping::Outcome::Unreadable;
        return mapping;
    }
    QString uid = IcalText(icalcomponent_get_uid(master)).trimmed();
    if (uid.isEmpty())
        uid = NewEventUid();
    mapping.uid = uid;

    QList<icalproperty*> rules, addedDates, excludedDates;
    for (icalproperty* p = icalcomponent_get_first_property(master, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(master, ICAL_ANY_PROPERTY)) {
        switch (icalproperty_isa(p)) {
        case ICAL_RRULE_PROPERTY: rules << p; break;
        case ICAL_RDATE_PROPERTY: addedDates << p; break;
        case ICAL_EXDATE_PROPERTY: excludedDates << p; break;
        default: break;
        }
    }

    // Once, or a rule the calendar keeps as one event of its kind.
    if (rules.isEmpty() && addedDates.isEmpty()) {
        mapping.events << storedEvent(texts, EventType::Day, localMoment(start), uid);
        return mapping;
    }
    if (rules.size() == 1 && addedDates.isEmpty() && excludedDates.isEmpty() && overrides.isEmpty()) {
        if (const std::optional<EventKeyMeaning> kind = kindOfRule(icalproperty_get_rrule(rules.first()), start)) {
            mapping.events << storedEvent(texts, kind->type, localMomentOfKind(*kind, start, today), uid);
            return mapping;
        }
    }

    // Anything else becomes single events over the window.
    mapping.outcome = VeventMapping::Outcome::Expanded;
    Unroller unroller(start, window);
    unroller.add(start);
    for (icalproperty* rule : rules) {
        const Unroller::RuleRun run = unroller.addRule(icalproperty_get_rrule(rule));
        if (run != Unroller::RuleRun::Done) {
            mapping.outcome = run == Unroller::RuleRun::TooMany ? VeventMapping::Outcome::TooManyOccurrences
                                                                : VeventMapping::Outcome::Unreadable;
            return mapping;
        }
    }
    for (icalproperty* added : addedDates) {
        const icaldatetimeperiodtype value = icalproperty_get_rdate(added);
        unroller.add(zonedTime(icaltime_is_null_time(value.time) ? value.period.start : value.time, added));
    }
    for (icalproperty* excluded : excludedDates)
        unroller.exclude(zonedTime(icalproperty_get_exdate(excluded), excluded));
    // An override takes the place of the occurrence it names.
    QList<Occurrence> replacements;
    for (icalcomponent* changed : overrides) {
        icalproperty* id = icalcomponent_get_first_property(changed, ICAL_RECURRENCEID_PROPERTY);
        const icaltimetype original = zonedTime(icalproperty_get_recurrenceid(id), id);
        unroller.exclude(original);
        if (icalcomponent_get_status(changed) == ICAL_STATUS_CANCELLED)
            continue;
        const icaltimetype moved = icalcomponent_get_first_property(changed, ICAL_DTSTART_PROPERTY)
                                     ? startOf(changed)
                                     : original;
        replacements.append({moved, changed, occurrenceId(original)});
    }
    if (unroller.count() > MostOccurrences) {
        mapping.outcome = VeventMapping::Outcome::TooManyOccurrences;
        return mapping;
    }
    QList<Occurrence> occurrences = unroller.occurrences(master) + replacements;
    for (const Occurrence& occurrence : occurrences) {
        const QDateTime local = localMoment(occurrence.start);
        if (!unroller.inWindow(local))
            continue;
        const EventTexts own = occurrence.source == master ? texts : textsOf(occurrence.source);
        mapping.events << storedEvent(own, EventType::Day, local, uid + QLatin1Char('/') + occurrence.id);
    }
    std::stable_sort(mapping.events.begin(), mapping.events.end(), [](const StoredEvent& a, const StoredEvent& b) {
        return QDateTime(a.meaning.date, a.clock) < QDateTime(b.meaning.date, b.clock);
    });
    return mapping;
}
