#include "core/sync/task_todo.h"

#include "core/files/ical_mapping.h"
#include "core/files/ical_values.h"
#include "core/platform/date_format.h"
#include "core/tasks/task_priority.h"

namespace {

// Adjacent literals join at compile time, so CHRONELLA_VERSION has to be a string literal.
const char* const ProductId = "-//Chronella//Chronella " CHRONELLA_VERSION "//EN";

// Null for text libical cannot make a component of, empty text included; firstTodoOf passes the
// null on and its callers then return nullopt.
IcalComponentPtr parsedObject(const QByteArray& object)
{
    return IcalComponentPtr(icalparser_parse_string(object.constData()));
}

// A bare VTODO is accepted as well as one directly inside a VCALENDAR. The result still belongs to
// root and must not be freed by itself.
icalcomponent* firstTodoOf(icalcomponent* root)
{
    if (!root)
        return nullptr;
    if (icalcomponent_isa(root) == ICAL_VTODO_COMPONENT)
        return root;
    return icalcomponent_get_first_component(root, ICAL_VTODO_COMPONENT);
}

QByteArray objectText(icalcomponent* root)
{
    // The _r variant hands its buffer over to the caller, so it is copied into the QByteArray and
    // then freed here.
    char* text = icalcomponent_as_ical_string_r(root);
    QByteArray bytes(text);
    free(text);
    return bytes;
}

void removeProperties(icalcomponent* todo, icalproperty_kind kind)
{
    // Removing only detaches a property, so it is freed separately. The search starts from the
    // front each round, because the property just found is no longer in the list to go on from.
    while (icalproperty* property = icalcomponent_get_first_property(todo, kind)) {
        icalcomponent_remove_property(todo, property);
        icalproperty_free(property);
    }
}

void removeXProperties(icalcomponent* todo, const char* name)
{
    while (icalproperty* property = FindXProperty(todo, name)) {
        icalcomponent_remove_property(todo, property);
        icalproperty_free(property);
    }
}

void setXProperty(icalcomponent* todo, const char* name, const QString& text)
{
    removeXProperties(todo, name);
    // An empty text leaves the property out altogether instead of writing it without a value.
    if (text.isEmpty())
        return;
    icalproperty* property = icalproperty_new_x(text.toUtf8().constData());
    icalproperty_set_x_name(property, name);
    icalcomponent_add_property(todo, property);
}

icaltimetype utcOf(const QDateTime& moment)
{
    const QDateTime utc = moment.toUTC();
    icaltimetype time = IcalMoment(utc.date(), utc.time(), nullptr);
    // The UTC zone makes libical print a trailing Z; without it the time would float. 14:30 at
    // +02:00 is written as 123000Z.
    time.zone = icaltimezone_get_utc_timezone();
    return time;
}

void setStamp(icalcomponent* todo, icalproperty_kind kind, const QDateTime& now)
{
    removeProperties(todo, kind);
    icalproperty* property = icalproperty_new(kind);
    icalproperty_set_value(property, icalvalue_new_datetime(utcOf(now)));
    icalcomponent_add_property(todo, property);
}

void writeText(icalcomponent* todo, const QString& text)
{
    removeProperties(todo, ICAL_SUMMARY_PROPERTY);
    if (!text.isEmpty())
        icalcomponent_add_property(todo, icalproperty_new_summary(text.toUtf8().constData()));
}

// A DUE with a time keeps its time and zone; the date is what changes.
void writeDate(icalcomponent* todo, const QString& date, const FormatSettings& settings)
{
    icalproperty* old = icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY);
    // The time and the TZID text are copied out now, because the removal below frees the property
    // that holds them.
    std::optional<icaltimetype> timed;
    QByteArray zone;
    if (old && !icalproperty_get_due(old).is_date) {
        timed = icalproperty_get_due(old);
        if (icalparameter* tzid = icalproperty_get_first_parameter(old, ICAL_TZID_PARAMETER))
            zone = icalparameter_get_tzid(tzid);
    }
    // Both carriers go first, so that a date stands either in DUE or in X-CHRONELLA-DATE, not in
    // both: ReadTodo ignores the second as soon as there is a DUE.
    removeProperties(todo, ICAL_DUE_PROPERTY);
    removeXProperties(todo, TodoDateProperty);
    if (date.isEmpty())
        return;
    const std::optional<QDate> day = TryParseShortDate(date, twoDigitYearWindow(), settings);
    if (!day) {
        setXProperty(todo, TodoDateProperty, date);
        return;
    }
    // A DUE at 09:00 on the 10th with a TZID, moved to the 12th, becomes 09:00 on the 12th with
    // the same TZID.
    if (timed) {
        icaltimetype due = *timed;
        due.year = day->year();
        due.month = day->month();
        due.day = day->day();
        if (!zone.isEmpty())
            due.zone = nullptr; // named by its parameter, as it came; UTC stays UTC
        icalproperty* property = icalproperty_new_due(due);
        if (!zone.isEmpty())
            icalproperty_add_parameter(property, icalparameter_new_tzid(zone.constData()));
        icalcomponent_add_property(todo, property);
        return;
    }
    icaltimetype due = icaltime_null_date();
    due.year = day->year();
    due.month = day->month();
    due.day = day->day();
    icalproperty* property = icalproperty_new_due(due);
    // DUE is a date with time by default, so a plain date has to say VALUE=DATE.
    icalproperty_add_parameter(property, icalparameter_new_value(ICAL_VALUE_DATE));
    icalcomponent_add_property(todo, property);
}

void writePriority(icalcomponent* todo, const QString& priority)
{
    removeProperties(todo, ICAL_PRIORITY_PROPERTY);
    // A text without a positive number gets no PRIORITY, but still travels word for word in the X
    // property.
    if (const int number = PriorityNumber(priority); number > 0)
        icalcomponent_add_property(todo, icalproperty_new_priority(number));
    setXProperty(todo, TodoPriorityProperty, priority);
}

void writeDone(icalcomponent* todo, bool done, const QDateTime& now)
{
    removeProperties(todo, ICAL_STATUS_PROPERTY);
    removeProperties(todo, ICAL_COMPLETED_PROPERTY);
    // Asked before the removal, so that only a to-do that had a PERCENT-COMPLETE gets one of 100.
    // Unticking drops it with COMPLETED, as an old 100 would contradict NEEDS-ACTION.
    const bool hadPercent = icalcomponent_get_first_property(todo, ICAL_PERCENTCOMPLETE_PROPERTY) != nullptr;
    removeProperties(todo, ICAL_PERCENTCOMPLETE_PROPERTY);
    icalcomponent_add_property(todo, icalproperty_new_status(done ? ICAL_STATUS_COMPLETED : ICAL_STATUS_NEEDSACTION));
    if (done) {
        setStamp(todo, ICAL_COMPLETED_PROPERTY, now);
        if (hadPercent)
            icalcomponent_add_property(todo, icalproperty_new_percentcomplete(100));
    }
}

} // namespace

std::optional<Todo> ReadTodo(const QByteArray& object, const FormatSettings& settings)
{
    const IcalComponentPtr root = parsedObject(object);
    icalcomponent* todo = firstTodoOf(root.get());
    if (!todo)
        return std::nullopt;
    Todo read;
    read.uid = IcalText(icalcomponent_get_uid(todo));
    read.task.text = StorableTaskField(IcalText(icalcomponent_get_summary(todo)));
    if (icalproperty* due = icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY)) {
        const icaltimetype moment = icalproperty_get_due(due);
        // A DUE that holds a null time leaves the date empty; X-CHRONELLA-DATE is not consulted
        // then.
        if (!icaltime_is_null_time(moment))
            read.task.date = FormatDateTime(QStringLiteral("ddddd"), IcalDate(moment), settings);
    } else if (icalproperty* kept = FindXProperty(todo, TodoDateProperty)) {
        read.task.date = StorableTaskField(IcalText(icalproperty_get_x(kept)));
    }
    icalproperty* word = FindXProperty(todo, TodoPriorityProperty);
    icalproperty* priority = icalcomponent_get_first_property(todo, ICAL_PRIORITY_PROPERTY);
    read.task.priority = StorableTaskField(
        PriorityText(priority ? icalproperty_get_priority(priority) : 0, word ? IcalText(icalproperty_get_x(word)) : QString()));
    icalproperty* status = icalcomponent_get_first_property(todo, ICAL_STATUS_PROPERTY);
    // STATUS decides when there is one: COMPLETED beside STATUS:NEEDS-ACTION still reads as not
    // done. Without a STATUS, a COMPLETED property is enough.
    read.task.done = status ? icalproperty_get_status(status) == ICAL_STATUS_COMPLETED
                            : icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY) != nullptr;
    return read;
}

QByteArray NewTodoObject(const QString& uid, const Task& task, const QDateTime& now, const FormatSettings& settings)
{
    IcalComponentPtr root(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(root.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(root.get(), icalproperty_new_prodid(ProductId));
    icalcomponent* todo = icalcomponent_new(ICAL_VTODO_COMPONENT);
    // From here root owns the VTODO, so freeing root frees both.
    icalcomponent_add_component(root.get(), todo);
    icalcomponent_add_property(todo, icalproperty_new_uid(uid.toUtf8().constData()));
    setStamp(todo, ICAL_DTSTAMP_PROPERTY, now);
    setStamp(todo, ICAL_CREATED_PROPERTY, now);
    writeText(todo, task.text);
    writeDate(todo, task.date, settings);
    writePriority(todo, task.priority);
    writeDone(todo, task.done, now);
    return objectText(root.get());
}

std::optional<QByteArray> PatchedTodoObject(const QByteArray& object, const QString& uid, const Task& from,
                                            const Task& to, const QDateTime& now, const FormatSettings& settings)
{
    const IcalComponentPtr root = parsedObject(object);
    icalcomponent* todo = firstTodoOf(root.get());
    if (!todo)
        return std::nullopt;
    // A UID of nothing but spaces counts as missing too.
    if (IcalText(icalcomponent_get_uid(todo)).trimmed().isEmpty())
        icalcomponent_set_uid(todo, uid.toUtf8().constData());
    // The two tasks are compared with each other, not with the object, so `from` must be what the
    // object really holds, or a difference goes unwritten.
    if (from.text != to.text)
        writeText(todo, to.text);
    if (from.date != to.date)
        writeDate(todo, to.date, settings);
    if (from.priority != to.priority)
        writePriority(todo, to.priority);
    // A status such as IN-PROCESS reads as not done, and it survives here until the done mark
    // itself changes.
    if (from.done != to.done)
        writeDone(todo, to.done, now);
    // Stamped even when no field differed; an existing CREATED is left alone.
    setStamp(todo, ICAL_DTSTAMP_PROPERTY, now);
    setStamp(todo, ICAL_LASTMODIFIED_PROPERTY, now);
    return objectText(root.get());
}
