#pragma once

#include "core/files/ical_event_mapping.h"
#include "core/files/ical_mapping.h"

#include <QByteArray>
#include <QList>
#include <QMap>

#include <functional>

// A large iCalendar text is read in pieces, parsed and mapped on worker
// threads while the calendar is written on the caller's. Each piece is a
// whole calendar (each opens with the file's head, so its events find their
// zones), and the events of one piece never need those of another.

// The text in one piece, or in several when it is large and of the common
// layout: one VCALENDAR, its zones before its events. A piece never cuts
// between the VEVENTs of an identity with changed occurrences (RECURRENCE-ID),
// which go together.
// Below twice this one thread reads a file quickly enough; above it the file
// is read in pieces of about this size.
inline constexpr qsizetype IcalPieceSize = qsizetype(256) << 10;
QList<QByteArray> SplitIcalendarText(const QByteArray& text, qsizetype pieceSize = IcalPieceSize);

// What one piece holds, one to one: each VEVENT read as a typed event with
// its overrides (an override whose event the piece does not hold stands
// alone, under an identity of its own), the to-dos and journal entries it
// passed over, and how the zones it names were read (TZID: what it became).
struct ReadPiece {
    QString refusal;
    QList<VeventReading> events;
    int todos = 0;
    int journals = 0;
    QMap<QString, QString> zoneNotes;
};
// A VEVENT without a UID (RFC 5545 requires one; some producers leave it
// out) is known by an identity made from its content but DTSTAMP, the time
// it was written out: the same event read again, from the same file or
// another, is known as the same.
ReadPiece ReadIcalendarPiece(const QByteArray& piece);

// The same, each VEVENT without a UID known by `identity`: given the
// VEVENT and how many such ones came before it in the piece.
using UidlessIdentity = std::function<QString(icalcomponent* vevent, int before)>;
ReadPiece ReadIcalendarPieceNaming(const QByteArray& piece, const UidlessIdentity& identity);
