#pragma once

#include "core/calendar/event_book.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Finding events by their words, as people expect a search field to: a part
// of the description or the location, whatever its case and accents
// ("cafe" finds "Café", "MÜNCHEN" finds "München").

// The text as searches compare it: accents dropped, case folded.
QString FoldForSearch(QStringView text);

// What the user typed, folded once; true for a text that holds it.
class SearchText {
public:
    explicit SearchText(QStringView typed);
    bool isEmpty() const { return folded.isEmpty(); }
    bool foundIn(QStringView text) const;
    bool foundIn(const EventDetails& details) const;
    // The same for text as the store holds it (UTF-8).
    bool foundInUtf8(QByteArrayView utf8) const;
    // False only when a stored record's text (UTF-8) cannot hold it: a
    // quick look that spares reading the rest.
    bool mayBeInRecord(QByteArrayView utf8) const;

private:
    QString folded;
    QByteArray ascii;         // the folded text when it is all ASCII, else empty
    bool escapedInRecords = false; // holds what a record's text escapes
};

// The dates a repeating event's occurrences are looked for on: a year back
// and two ahead of today. An event that does not repeat is found on
// whatever date it has.
struct SearchSpan {
    QDate from;
    QDate to;
};
SearchSpan SearchSpanAround(const QDate& today);

// Every occurrence whose description or location holds the text, in time
// order (on each local date all-day ones first, then by start); none for an
// empty text. None when the store could not be read.
std::optional<QList<BookOccurrence>> FindEvents(const QString& typed, const SearchSpan& span);
