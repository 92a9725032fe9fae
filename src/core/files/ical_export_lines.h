#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>

// The content lines of an iCalendar text as RFC 5545 writes them: each ended
// by CR LF and folded at 75 octets, never inside a UTF-8 character.
class IcalLines {
public:
    // One line, given unfolded and without its line end.
    void add(QByteArrayView line);
    // A property whose value is text: its backslashes, semicolons, commas and
    // line breaks escaped.
    void addText(QByteArrayView name, const QString& text);
    // Lines given unfolded, each ended by CR LF (or LF), as they came.
    void addAll(QByteArrayView lines);

    const QByteArray& text() const { return out; }
    QByteArray take() { return std::move(out); }

private:
    QByteArray out;
};

// The forms of RFC 5545 values.
QByteArray IcalDateText(const QDate& date);                 // 20261215
QByteArray IcalLocalTimeText(const QDateTime& moment);      // 20261215T093000, as the moment's own wall time
QByteArray IcalUtcText(const QDateTime& moment);            // 20261215T083000Z
QByteArray IcalOffsetText(int seconds);                     // +0100, -0330, +053730
const char* IcalWeekdayCode(int dayOfWeek);                 // 1 (Monday) to 7: "MO" to "SU"
