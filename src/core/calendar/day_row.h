#pragma once

#include "core/calendar/event_book.h"
#include "core/calendar/event_store.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QCoreApplication>

// One line of the Events Calendar's day list: an occurrence on the listed
// date, typed, so that sorting compares times rather than reading texts.
// Texts are made from it only where it is shown (the list, the print).
struct DayRow {
    BookEventPtr event;         // the event as stored, with its place
    EventOccurrence occurrence; // what shows on the listed date
    QDate day;                  // the listed date
    bool allDay = false;
    // Where it starts on the listed date, local time; midnight for one that
    // began on an earlier date; invalid for an all-day one and for a time
    // key that names no time (written by hand, say).
    QTime time;
    QString kind; // the type tag of its repeat (EventType); empty for a rule

    const EventPlace& place() const { return event->place; }
    const EventDetails& details() const { return occurrence.details; }
    bool isRecord() const { return event->isRecord; }
    // The same occurrence of the same stored event.
    bool operator==(const DayRow& other) const;
};

// The row of an occurrence on a listed date.
DayRow MakeDayRow(const BookOccurrence& occurrence, const QDate& day);

// The row of an event of the key layout as the store holds it, on the
// listed date (a time key that names no time keeps its place, and no time).
DayRow KeyedDayRow(const EventRow& stored, const QDate& day);

// Every occurrence on a date as rows, in the store's order (the key layout's
// events by the order of the four keys, then the others by start), with the
// date's events of the key layout as the store holds them.
struct DayEvents {
    QList<EventRow> stored;
    QList<DayRow> rows;
};
DayEvents ReadDayEvents(const QDate& date);

// What the list and the print show of a row.
QString DayRowTimeText(const DayRow& row); // "9:30 AM", "All day"
QString DayRowDateText(const DayRow& row); // the key it was found under, or the date in that kind's format
inline QString AllDayText()
{
    return QCoreApplication::translate("DayRow", "All day");
}
