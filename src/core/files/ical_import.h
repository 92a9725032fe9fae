#pragma once

#include "core/files/ical_pieces.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

// Reads the VEVENTs of an iCalendar file (RFC 5545) into the calendar, one
// to one, in one store transaction: each VEVENT with the VEVENTs that change
// some of its occurrences is one typed event (calendar_event.h), its rule
// kept as a rule; nothing is unrolled, and no event is dropped or moved for
// another at its minute. An event whose identity the calendar holds is
// replaced whole, with all its changed occurrences; a cancelled one
// (STATUS:CANCELLED) is not taken, and removes the event of its identity.
// Bytes that are not UTF-8 are read as Windows-1252. To-dos and journal
// entries are no events: they are counted and passed over.
//
// Threads: the text is parsed and mapped on worker threads (std::async),
// piece by piece (ical_pieces.h); a worker touches only its own piece, its
// own libical components and the zone data, never the store, which is
// written on the calling thread (the one that opened it). An exception in a
// worker reaches the caller of ImportIcalendarText as its refusal, and
// nothing is written.

// An event the calendar could not take, for the report.
struct NotTakenEvent {
    QString summary;
    QDate date; // its start's, as written
    QString reason;
};

struct IcalImportReport {
    QString refusal; // why nothing was written: the file or the store refused
    int imported = 0;
    int updated = 0;   // events of identities the calendar held, replaced whole
    int removed = 0;   // events the file cancels that the calendar held
    int cancelled = 0; // cancelled events the calendar did not hold: not taken
    QList<NotTakenEvent> notTaken;
    int todos = 0;
    int journals = 0;
    bool readAsWindows1252 = false;
    // How TZIDs that name no zone by their IANA name were read: TZID -> what it became.
    QMap<QString, QString> zoneNotes;

    explicit operator bool() const { return refusal.isEmpty(); }
};

// Told on the calling thread, now and then while an import runs (also
// while it waits for a worker): the bytes done of all.
using IcalImportProgress = std::function<void(qint64 done, qint64 total)>;

// How a worker reads one piece; a test hands one that fails.
using IcalPieceReader = std::function<ReadPiece(const QByteArray& piece)>;

IcalImportReport ImportIcalendarText(const QByteArray& text, const IcalImportProgress& progress = {},
                                     const IcalPieceReader& readPiece = ReadIcalendarPiece);

// The same for a file. A missing file, a folder or a device is refused.
IcalImportReport ReadIcalendarFile(const QString& fileName, const IcalImportProgress& progress = {});

// What the user is told: the counts, every event not taken by its summary
// and date with why, what was passed over, how the text and the zones were
// read; or why the file was refused.
QString IcalImportReportText(const QString& fileName, const IcalImportReport& report);
