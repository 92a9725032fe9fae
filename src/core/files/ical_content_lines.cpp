/*
 * Splits an iCalendar text into content lines and finds values and components among them.
 * IcalContentLines joins folded lines first and names each line only once it is whole, since a
 * fold may fall inside the name. BeginsComponent and ComponentEnd rely on those upper-case names,
 * and LinesText puts a range back together from the raw forms, which line ends of LF alone enter
 * as CR LF.
 */
#include "core/files/ical_content_lines.h"

namespace {

QByteArray nameOf(const QByteArray& unfolded)
{
    qsizetype end = 0;
    while (end < unfolded.size() && unfolded[end] != ';' && unfolded[end] != ':')
        ++end;
    return unfolded.left(end).trimmed().toUpper();
}

} // namespace

QByteArray IcalLineValue(const QByteArray& unfolded)
{
    // A colon in quotes belongs to a parameter: ATTENDEE;CN="a:b":mailto:x gives mailto:x.
    bool quoted = false;
    for (qsizetype i = 0; i < unfolded.size(); ++i) {
        if (unfolded[i] == '"')
            quoted = !quoted;
        else if (unfolded[i] == ':' && !quoted)
            return unfolded.mid(i + 1);
    }
    return {};
}

QList<IcalContentLine> IcalContentLines(const QByteArray& text)
{
    QList<IcalContentLine> lines;
    for (QByteArray physical : text.split('\n')) {
        if (physical.endsWith('\r'))
            physical.chop(1);
        if ((physical.startsWith(' ') || physical.startsWith('\t')) && !lines.isEmpty()) {
            lines.last().raw += physical + "\r\n";
            lines.last().unfolded += physical.mid(1);
        } else if (!physical.isEmpty()) {
            lines << IcalContentLine{physical + "\r\n", physical, {}};
        }
    }
    for (IcalContentLine& line : lines)
        line.name = nameOf(line.unfolded);
    return lines;
}

bool BeginsComponent(const IcalContentLine& line, const char* component)
{
    return line.name == "BEGIN" && IcalLineValue(line.unfolded).trimmed().toUpper() == component;
}

qsizetype ComponentEnd(const QList<IcalContentLine>& lines, qsizetype first)
{
    // Nested components raise the depth, so a VALARM's END inside a VEVENT brings it from 2 to 1
    // and does not end the search.
    int depth = 0;
    for (qsizetype i = first; i < lines.size(); ++i) {
        if (lines[i].name == "BEGIN")
            ++depth;
        else if (lines[i].name == "END" && --depth == 0)
            return i;
    }
    return lines.size() - 1;
}

QByteArray LinesText(const QList<IcalContentLine>& lines, qsizetype first, qsizetype last)
{
    QByteArray text;
    for (qsizetype i = first; i <= last; ++i)
        text += lines[i].raw;
    return text;
}
