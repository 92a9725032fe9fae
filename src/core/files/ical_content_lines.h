#pragma once

#include <QByteArray>
#include <QList>

// An iCalendar text as its content lines, each kept as it came (folded,
// ended by CR LF) beside its unfolded form, so that a text can be rewritten
// line by line and whatever is not rewritten stays byte for byte.

struct IcalContentLine {
    QByteArray raw;      // as it came, folded, ended by CR LF
    QByteArray unfolded; // without its line end
    QByteArray name;     // the property's name, upper case ("DTSTART", "BEGIN")
};

// Lines ended by CR LF or LF alone; empty ones left out.
QList<IcalContentLine> IcalContentLines(const QByteArray& text);
// A line's value: what follows the first colon outside a quoted parameter.
QByteArray IcalLineValue(const QByteArray& unfolded);
// "BEGIN:<component>", the component's name in any case.
bool BeginsComponent(const IcalContentLine& line, const char* component);
// The line that ends the component beginning at `first` (the last line when
// it is never ended).
qsizetype ComponentEnd(const QList<IcalContentLine>& lines, qsizetype first);
// The lines from `first` to `last` as they came.
QByteArray LinesText(const QList<IcalContentLine>& lines, qsizetype first, qsizetype last);
