#pragma once

// How a stored event and an iCalendar VEVENT map onto each other. Used by
// the iCalendar export and import only: it speaks libical, which the rest of
// the program never sees.

#include "core/calendar/event_catalog.h"

#include <QDate>
#include <QList>
#include <QString>

#include <libical/ical.h>

#include <memory>

struct IcalComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using IcalComponentPtr = std::unique_ptr<icalcomponent, IcalComponentFree>;

// Our marks on what iCalendar has no words for.
inline constexpr const char* IconProperty = "X-CHRONELLA-ICON";
inline constexpr const char* ReminderProperty = "X-CHRONELLA-REMINDER";

// The zone events are written in: the system's, from libical's zone data;
// none when libical does not know it (the times are then floating).
icaltimezone* ExportZone();

// One VEVENT of a stored event, in the zone (or floating without one).
icalcomponent* VeventOfEvent(const StoredEvent& event, icaltimezone* zone, const icaltimetype& stamp);

// What became of one VEVENT (with the VEVENTs that override some of its
// occurrences).
struct VeventMapping {
    enum class Outcome { Mapped, Expanded, NoStart, Unreadable, TooManyOccurrences };
    Outcome outcome = Outcome::Mapped;
    QString summary; // the first line of the event's text, for the report
    QString uid;     // the VEVENT's identity (a fresh one when it has none)
    // Mapped: one event of its kind; expanded: one-time events, one for each
    // occurrence in the window. Key, time and identity set.
    QList<StoredEvent> events;
};

// The span a repeating event that has no kind of its own is unrolled over.
struct ExpansionWindow {
    QDate from;
    QDate to;
    static ExpansionWindow around(const QDate& today) { return {today.addYears(-1), today.addYears(2)}; }
};

// The most single events one repeating event may unroll to.
inline constexpr int MostOccurrences = 5000;

VeventMapping MapVevent(icalcomponent* master, const QList<icalcomponent*>& overrides, const ExpansionWindow& window,
                        const QDate& today);
