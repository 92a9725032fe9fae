#include "core/files/ical_export.h"

#include "core/calendar/event_catalog.h"
#include "core/calendar/event_store.h"
#include "core/files/calendar_file_writer.h"
#include "core/files/ical_export_mapping.h"
#include "core/files/ical_export_zone.h"
#include "core/platform/clock.h"
#include "core/platform/count_text.h"
#include "core/store/settings_store.h"

#include <QTimeZone>

#include <algorithm>

namespace {

const char* const ProductId = "-//Chronella//Chronella " CHRONELLA_VERSION "//EN";

QString storeReason()
{
    const SettingsStore& store = SettingsStore::instance();
    if (!store.isOpen())
        return store.lastError();
    return store.readFailure().isEmpty() ? store.lastError() : store.readFailure();
}

} // namespace

IcalendarWriter::IcalendarWriter(const QDateTime& now) : stamp(IcalUtcText(now)), year(now.toUTC().date().year()) {}

void IcalendarWriter::add(const CalendarEvent& event)
{
    AddVevents(body, event, stamp, zones);
    ++count;
}

QByteArray IcalendarWriter::text() const
{
    IcalLines head;
    head.add("BEGIN:VCALENDAR");
    head.add("VERSION:2.0");
    head.add(QByteArray("PRODID:") + ProductId);
    head.add("CALSCALE:GREGORIAN");
    QList<QByteArray> ids(zones.cbegin(), zones.cend());
    std::sort(ids.begin(), ids.end());
    QByteArray text = head.take();
    for (const QByteArray& id : std::as_const(ids))
        text += VtimezoneText(QTimeZone(id), year);
    text += body.text();
    text += "END:VCALENDAR\r\n";
    return text;
}

QByteArray IcalendarObjectOf(const CalendarEvent& event, const QDateTime& now)
{
    IcalendarWriter writer(now);
    writer.add(event);
    return writer.text();
}

CalendarEvent CalendarEventOfStored(const StoredEvent& stored)
{
    CalendarEvent event;
    event.uid = stored.uid;
    event.description = stored.description;
    event.location = stored.location;
    event.icon = stored.icon;
    const EventKeyMeaning& meaning = stored.meaning;
    QDate date = meaning.date;
    if (meaning.type == EventType::Weekday) {
        event.repeat.kind = EventRepeat::Kind::Weekly;
        date = QDate(2000, 1, 3).addDays(meaning.weekday - 1); // a Monday
    } else if (meaning.type == EventType::MonthDay) {
        event.repeat.kind = EventRepeat::Kind::Monthly;
        date = QDate(2000, 1, meaning.day);
    } else if (meaning.type == EventType::YearDay) {
        event.repeat.kind = EventRepeat::Kind::Yearly;
        date = QDate(2000, meaning.month, meaning.day);
    }
    event.start = QDateTime(date, stored.clock, Qt::LocalTime);
    event.reminders.dayBefore = stored.reminders[0];
    event.reminders.weekBefore = stored.reminders[1];
    event.reminders.twoWeeksBefore = stored.reminders[2];
    event.reminders.monthBefore = stored.reminders[3];
    return event;
}

std::optional<IcalendarText> CalendarAsIcalendar(QString* failure)
{
    const CallerTellsStoreFailures toldByCaller; // in the save's own warning
    std::optional<EventCatalog> catalog = CollectAllEvents();
    if (catalog && !GiveEventsUids(*catalog))
        catalog.reset();
    if (!catalog) {
        if (failure)
            *failure = CalendarUnreadText(storeReason());
        return std::nullopt;
    }
    IcalendarWriter writer(Clock::now());
    for (const StoredEvent& event : std::as_const(catalog->events))
        writer.add(CalendarEventOfStored(event));
    return IcalendarText{writer.text(), writer.events(), catalog->unplaced};
}

IcalFileWrite WriteIcalendarFile(const QString& fileName)
{
    IcalFileWrite result;
    const std::optional<IcalendarText> text = CalendarAsIcalendar(&result.written.failure);
    if (!text)
        return result;
    result.events = text->events;
    result.leftOut = text->leftOut;
    result.written = WriteFileAtomically(fileName, text->text);
    return result;
}

QString IcalendarSavedText(const QString& fileName, const IcalFileWrite& write)
{
    QString text = QStringLiteral("The iCalendar file %1 was created successfully with %2.")
                       .arg(fileName, CountOf(write.events, QStringLiteral("event"), QStringLiteral("events")));
    if (write.leftOut > 0)
        text += QStringLiteral(" %1 whose date or time could not be read %2 left out.")
                    .arg(CountOf(write.leftOut, QStringLiteral("event"), QStringLiteral("events")),
                         write.leftOut == 1 ? QStringLiteral("was") : QStringLiteral("were"));
    return text;
}
