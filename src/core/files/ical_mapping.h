#pragma once

// What the iCalendar export and import share of libical. Used by them only:
// it speaks libical, which the rest of the program never sees.

#include <libical/ical.h>

#include <memory>

struct IcalComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using IcalComponentPtr = std::unique_ptr<icalcomponent, IcalComponentFree>;

// Our marks on what iCalendar has no words for.
inline constexpr const char* IconProperty = "X-CHRONELLA-ICON";
inline constexpr const char* ReminderProperty = "X-CHRONELLA-REMINDER";
