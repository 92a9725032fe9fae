/*
 * Turns the stored events into the text of one VCALENDAR and saves it. The writer collects event
 * lines and the zones they name as events are added; text() then assembles the whole, because the
 * zones stand ahead of the events but are known only after the last one. A full export takes the
 * keyed events first, then the event records, and gives no text if either step fails, so the file
 * is not touched.
 */
#include "core/files/ical_export.h"

#include "core/calendar/event_book.h"
#include "core/calendar/event_catalog.h"
#include "core/calendar/event_records.h"
#include "core/calendar/event_store.h"
#include "core/files/calendar_file_writer.h"
#include "core/files/ical_export_mapping.h"
#include "core/files/ical_export_zone.h"
#include "core/platform/clock.h"
#include "core/platform/count_text.h"
#include "core/store/settings_store.h"

#include <QTimeZone>

#include <algorithm>
#include <QCoreApplication>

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

// Both values come from the same moment in UTC: 00:30 on 1 January 2027 at +01:00 still gives the
// year 2026.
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
    // A QSet has no fixed order; sorting keeps the zones in the same order from one export to the
    // next.
    QList<QByteArray> ids(zones.cbegin(), zones.cend());
    std::sort(ids.begin(), ids.end());
    QByteArray text = head.take();
    for (const QByteArray& id : std::as_const(ids))
        text += VtimezoneText(QTimeZone(id), year);
    // The body is already folded and each of its lines ended, so it is appended as it is.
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

std::optional<IcalendarText> CalendarAsIcalendar(QString* failure)
{
    const CallerTellsStoreFailures toldByCaller; // in the save's own warning
    const StoreReadScope oneView;
    // The keyed events without an identity are given one first: another
    // program knows an event by it.
    std::optional<EventCatalog> keyed = CollectAllEvents();
    // Refused identities count as a failed read: clearing `keyed` leads to the one failure exit
    // below.
    if (keyed && !GiveEventsUids(*keyed))
        keyed.reset();
    IcalendarWriter writer(Clock::now());
    int damaged = 0;
    if (keyed) {
        for (const StoredEvent& stored : std::as_const(keyed->events))
            writer.add(TypedEvent(stored));
    }
    // The records are not read when `keyed` is empty. On failure the writer may already hold
    // events; they are dropped with it.
    if (!keyed || !ForEachEventRecord([&](const BookEvent& record) { writer.add(record.event); }, &damaged)) {
        if (failure)
            *failure = CalendarUnreadText(storeReason());
        return std::nullopt;
    }
    return IcalendarText{writer.text(), writer.events(), keyed->unplaced + damaged};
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
    // One arg() call fills both places, so a "%2" within the file name stays as it is.
    QString text = QCoreApplication::translate("IcalExport", "The iCalendar file %1 was created successfully with %2.")
                       .arg(fileName, CountOf(write.events, QCoreApplication::translate("IcalExport", "1 event"), QCoreApplication::translate("IcalExport", "%n events", nullptr, write.events)));
    if (write.leftOut > 0)
        text += write.leftOut == 1
            ? QCoreApplication::translate("IcalExport", " 1 event whose date or time could not be read was left out.")
            : QCoreApplication::translate("IcalExport", " %n events whose date or time could not be read were left out.",
                                          nullptr, write.leftOut);
    return text;
}
