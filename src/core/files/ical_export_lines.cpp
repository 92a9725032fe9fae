/*
 * Builds folded content lines and the date, time and offset values that go into them. Escaped text
 * and carried lines both end in add(), the one place that folds, so lengths are counted on the
 * final UTF-8 octets.
 */
#include "core/files/ical_export_lines.h"

#include "core/platform/text_lines.h"

#include <cstdlib>

namespace {

constexpr qsizetype LineOctets = 75;

bool continuesCharacter(char octet)
{
    return (static_cast<unsigned char>(octet) & 0xC0) == 0x80;
}

QByteArray twoDigits(int number)
{
    return QByteArray::number(number).rightJustified(2, '0');
}

} // namespace

void IcalLines::add(QByteArrayView line)
{
    // A continuation line's leading blank counts towards its 75 octets.
    qsizetype room = LineOctets;
    // 200 ASCII octets become pieces of 75, 74 and 51.
    while (line.size() > room) {
        qsizetype cut = room;
        // Steps back while the next piece would begin inside a character: if a two-octet one
        // starts at index 74, the cut moves from 75 to 74. Stopping at 1 keeps the loop advancing
        // even on malformed UTF-8.
        while (cut > 1 && continuesCharacter(line[cut]))
            --cut;
        out.append(line.first(cut));
        out.append("\r\n ");
        line = line.sliced(cut);
        room = LineOctets - 1;
    }
    out.append(line);
    out.append("\r\n");
}

void IcalLines::addText(QByteArrayView name, const QString& text)
{
    QString value;
    value.reserve(text.size() + 8);
    // Only '\n' is escaped as a break, so the breaks are unified first.
    for (const QChar c : UnifyLineBreaks(text)) {
        switch (c.unicode()) {
        case '\\': value.append(QLatin1String("\\\\")); break;
        case ';': value.append(QLatin1String("\\;")); break;
        case ',': value.append(QLatin1String("\\,")); break;
        case '\n': value.append(QLatin1String("\\n")); break;
        default: value.append(c);
        }
    }
    add(name.toByteArray() + ':' + value.toUtf8());
}

void IcalLines::addAll(QByteArrayView lines)
{
    while (!lines.isEmpty()) {
        qsizetype end = lines.indexOf('\n');
        // A last line without a line end is still taken; blank lines are dropped.
        if (end < 0)
            end = lines.size();
        QByteArrayView line = lines.first(end);
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            add(line);
        lines = end < lines.size() ? lines.sliced(end + 1) : QByteArrayView();
    }
}

QByteArray IcalDateText(const QDate& date)
{
    return QByteArray::number(date.year()).rightJustified(4, '0') + twoDigits(date.month()) + twoDigits(date.day());
}

QByteArray IcalLocalTimeText(const QDateTime& moment)
{
    const QTime time = moment.time();
    return IcalDateText(moment.date()) + 'T' + twoDigits(time.hour()) + twoDigits(time.minute())
         + twoDigits(time.second());
}

QByteArray IcalUtcText(const QDateTime& moment)
{
    return IcalLocalTimeText(moment.toUTC()) + 'Z';
}

QByteArray IcalOffsetText(int seconds)
{
    const char sign = seconds < 0 ? '-' : '+';
    // The sign is split off first so that the divisions work on a positive number: -12600 gives 3
    // hours and 210 % 60 = 30 minutes, "-0330".
    const int magnitude = std::abs(seconds);
    QByteArray text = sign + twoDigits(magnitude / 3600) + twoDigits(magnitude / 60 % 60);
    if (magnitude % 60 != 0)
        text += twoDigits(magnitude % 60);
    return text;
}

const char* IcalWeekdayCode(int dayOfWeek)
{
    // The day must be 1 to 7, as a valid QDate gives it; it is not checked here.
    static const char* const Codes[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
    return Codes[dayOfWeek - 1];
}
