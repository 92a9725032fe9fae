/*
 * Exports the stored calendar as iCalendar text through libical. CalendarAsIcalendar collects the
 * events, passes them through GiveEventsUids and hands them to IcalendarWriter, whose constructor
 * prepares the part of the calendar before the events; textOf then joins that head, the text of
 * each event and the closing End. WriteIcalendarFile puts the result in a file and carries along
 * the counts that IcalendarSavedText reports. When no text can be made, the reason is passed back
 * and the file is not touched.
 */
#include "core/files/ical_export.h"

#include "core/calendar/event_catalog.h"
#include "core/files/calendar_file_writer.h"
#include "core/files/ical_mapping.h"
#include "core/platform/clock.h"
#include "core/platform/count_text.h"
#include "core/store/settings_store.h"

#include <cstdlib>
#include <thread>

namespace {

const char* const ProductId = "-//Chronella//Chronella " CHRONELLA_VERSION "//EN";

icaltimetype utcStamp()
{
    const QDateTime now = Clock::now().toUTC();
    icaltimetype stamp = icaltime_null_time();
    stamp.year = now.date().year();
    stamp.month = now.date().month();
    stamp.day = now.date().day();
    stamp.hour = now.time().hour();
    stamp.minute = now.time().minute();
    stamp.second = now.time().second();
    stamp.is_date = 0;
    // Only attaches the zone; the fields already hold UTC from toUTC.
    return icaltime_set_timezone(&stamp, icaltimezone_get_utc_timezone());
}

QByteArray icalText(icalcomponent* component)
{
    // The _r variant returns a buffer the caller owns, so it is copied and then freed here.
    char* written = icalcomponent_as_ical_string_r(component);
    QByteArray text(written);
    free(written);
    return text;
}

// The VEVENTs of the events from `from` up to `to`, as text.
QByteArray veventsText(const QList<StoredEvent>& events, qsizetype from, qsizetype to, icaltimezone* zone,
                       const icaltimetype& stamp)
{
    QByteArray text;
    for (qsizetype i = from; i < to; ++i) {
        const IcalComponentPtr vevent(VeventOfEvent(events[i], zone, stamp));
        text += icalText(vevent.get());
    }
    return text;
}

constexpr qsizetype ManyEvents = 1000;

QString storeReason()
{
    const SettingsStore& store = SettingsStore::instance();
    if (!store.isOpen())
        return store.lastError();
    return store.readFailure().isEmpty() ? store.lastError() : store.readFailure();
}

} // namespace

IcalendarWriter::IcalendarWriter() : zone(ExportZone())
{
    IcalComponentPtr calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(ProductId));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    // UTC needs no definition: its times are written with a "Z".
    if (zone && zone != icaltimezone_get_utc_timezone()) {
        // The zone keeps its own definition and the calendar frees what is added to it, so a clone
        // goes in. A zone without a definition is dropped, and textOf then passes none on to the
        // events.
        if (icalcomponent* definition = icaltimezone_get_component(zone))
            icalcomponent_add_component(calendar.get(), icalcomponent_new_clone(definition));
        else
            zone = nullptr;
    }
    // The events are written one by one after the head rather than added to
    // the calendar first: libical grows one text for a whole calendar a
    // little at a time, which copies it over and over for thousands of events.
    head = icalText(calendar.get());
    // With End cut off, events can follow the head directly; textOf puts it back after the last
    // one.
    if (head.endsWith(End))
        head.chop(End.size());
    else
        head.clear();
}

QByteArray IcalendarWriter::textOf(const QList<StoredEvent>& events) const
{
    // One stamp, taken before the work is split, is shared by all the events.
    const icaltimetype stamp = utcStamp();
    QByteArray text = head;
    if (events.size() < ManyEvents) {
        text += veventsText(events, 0, events.size(), zone, stamp);
    } else {
        // Half the events are written on a second thread: libical keeps no
        // state between components but the zone, loaded by now.
        QByteArray secondHalf;
        // With 1001 events this thread takes indexes 500 to 1000 and the calling one 0 to 499;
        // each fills its own string, so no lock is needed.
        std::thread writingSecondHalf(
            [&] { secondHalf = veventsText(events, events.size() / 2, events.size(), zone, stamp); });
        text += veventsText(events, 0, events.size() / 2, zone, stamp);
        // The join must come before secondHalf is read, and before the locals the lambda refers to
        // go out of scope.
        writingSecondHalf.join();
        text += secondHalf;
    }
    text.append(End);
    return text;
}

std::optional<IcalendarText> CalendarAsIcalendar(QString* failure)
{
    const CallerTellsStoreFailures toldByCaller; // in the save's own warning
    std::optional<EventCatalog> catalog = CollectAllEvents();
    // Resetting the catalog sends both failures, of collecting and of GiveEventsUids, through the
    // one exit below.
    if (catalog && !GiveEventsUids(*catalog))
        catalog.reset();
    if (!catalog) {
        if (failure)
            *failure = CalendarUnreadText(storeReason());
        return std::nullopt;
    }

    const IcalendarWriter writer;
    if (!writer) {
        if (failure)
            *failure = QStringLiteral("the calendar could not be written as iCalendar text");
        return std::nullopt;
    }
    const QByteArray text = writer.textOf(catalog->events);
    IcalendarText result{text, int(catalog->events.size()), catalog->unplaced};
    return result;
}

IcalFileWrite WriteIcalendarFile(const QString& fileName)
{
    IcalFileWrite result;
    const std::optional<IcalendarText> text = CalendarAsIcalendar(&result.written.failure);
    if (!text)
        return result;
    result.events = text->events;
    result.leftOut = text->leftOut;
    // Replaces the whole written part, so its failure now tells of the file; the counts stay set
    // even when the write fails.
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
