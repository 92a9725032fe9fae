#pragma once

#include <QByteArray>

#include <libical/ical.h>

// libical reads a component it has no name for (BEGIN:X-...) without its
// name, and cannot write it back. Before it parses a text, each such
// component directly inside a VEVENT becomes one property of that VEVENT,
// its lines whole, so it stays with the VEVENT it came in (a series' or a
// changed occurrence's) and is carried back out as it came.

inline constexpr const char* KeptComponentProperty = "X-CHRONELLA-KEPT";

// The text with those components in their property; the text itself when it
// has none.
QByteArray WithUnknownComponentsKept(const QByteArray& text);

// The component a property keeps, as content lines, unfolded, each ended by
// CRLF; empty when it is no such property.
QByteArray KeptComponent(icalproperty* property);
