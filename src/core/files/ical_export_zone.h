#pragma once

#include <QByteArray>
#include <QTimeZone>

// The VTIMEZONE of a zone as common calendar programs write it, and what
// other readers take: its standard IANA identifier as the TZID and only its
// current rules, one STANDARD and one DAYLIGHT part that repeat yearly (or a
// lone STANDARD for a zone without daylight saving), from 1970 on. The rules
// are those in force in `year` and the two years after it, taken from the
// system's zone data.
QByteArray VtimezoneText(const QTimeZone& zone, int year);
