#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// Reads the VEVENTs of an iCalendar file (RFC 5545) into the calendar, in
// one store transaction. An event whose rule is one of the calendar's kinds
// (once; weekly on one day; monthly on one day of the month; yearly on one
// date; no interval, count, end or exceptions) is kept as that kind, at the
// local time of its start; any other repeating event is unrolled into
// single events from a year before today to two years after it. An event
// whose identity the calendar holds replaces that event; one at a minute
// another event takes is skipped. To-dos and journal entries are no events
// and are passed over.

struct IcalImportReport {
    QString refusal; // why nothing was written: the file or the store refused
    int imported = 0;
    int updated = 0;
    int expanded = 0;          // repeating events unrolled
    int expandedEvents = 0;    // the single events written for them
    QStringList expandedSummaries;
    QDate expandedFrom;
    QDate expandedTo;
    int sameMinuteTaken = 0;   // events (single ones of an unrolled event too)
    int noStart = 0;
    int unreadable = 0;
    int tooManyOccurrences = 0;

    explicit operator bool() const { return refusal.isEmpty(); }
    int written() const { return imported + updated + expandedEvents; }
};

// Imports the text of an iCalendar file; `today` places the window of the
// unrolled events.
IcalImportReport ImportIcalendarText(const QByteArray& text, const QDate& today);

// The same for a file. A missing file, a folder or a device is refused.
IcalImportReport ReadIcalendarFile(const QString& fileName, const QDate& today);

// What the user is told: the counts, the unrolled events named (ten at
// most), what was skipped and why; or why the file was refused.
QString IcalImportReportText(const QString& fileName, const IcalImportReport& report);
