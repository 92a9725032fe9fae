/*
 * Writes dates and times through a letter pattern and reads them back from typed text. Both
 * directions rest on appendFormat(): the parsers render a sample with the settings' own formats
 * and compare its text around the numbers with what was typed, so a changed format changes both.
 * Reading splits the text at its digits, checks the gaps, then gives each number its meaning by
 * position. The Try functions return nothing for a bad text, and the Parse functions wrap them and
 * throw ConvertError. No state is kept here: the formats come from the settings passed in and the
 * current year from Clock.
 */
#include "core/platform/date_format.h"

#include "core/platform/clock.h"
#include "core/platform/convert_error.h"
#include <QCoreApplication>

#include <algorithm>

namespace {

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// The renderer uses this to choose 12-hour hours for a pattern, and TryParseShortTime() to tell
// whether the short time format leaves the half of the day open.
bool hasAmPmMarker(const QString& pattern)
{
    const QString lower = pattern.toLower();
    return lower.contains(QLatin1String("am/pm")) || lower.contains(QLatin1String("a/p"))
        || lower.contains(QLatin1String("ampm"));
}

// The caller passes c in lower case, because each character is lowered before it is compared; a
// capital letter would never match.
int runLength(const QString& s, int at, QChar c)
{
    int n = 0;
    while (at + n < s.size() && s.at(at + n).toLower() == c)
        ++n;
    return n;
}

// Near the end of s, mid() gives a shorter piece that compares unequal, so callers need no length
// check.
bool startsWithNoCase(const QString& s, int at, QLatin1String word)
{
    return s.mid(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// Date and time travel apart: building a local QDateTime costs a time-zone
// look-up, and the calendar renders keys for every cell it paints.
void appendFormat(QString& out, const QString& pattern, const QDate& date, const QTime& time,
                  const FormatSettings& fs, int depth)
{
    // Decided for each pattern by itself: a nested "t" whose format is "h:mm am/pm" writes 12-hour
    // hours even when the outer pattern has no marker.
    const bool twelveHour = hasAmPmMarker(pattern);
    // Set by an hour and kept through separators, literals and AM/PM markers, so the mm of "h:mm"
    // is minutes. The next date or time field clears it.
    bool lastWasHour = false;

    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        const QChar lower = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A literal ends at the same kind of quote that opened it, so "o'clock" in double
            // quotes keeps its apostrophe. Without a closing quote the rest of the pattern is
            // literal, and i then lies past the end and stops the loop.
            int end = pattern.indexOf(c, i + 1);
            if (end < 0)
                end = pattern.size();
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (lower == QLatin1Char('a')) {
            const bool pm = time.hour() >= 12;
            if (startsWithNoCase(pattern, i, QLatin1String("ampm"))) {
                out += pm ? fs.pmText : fs.amText;
                i += 4;
                continue;
            }
            if (startsWithNoCase(pattern, i, QLatin1String("am/pm"))) {
                // The marker is copied from the pattern, which keeps its case: at 14:00 "AM/PM"
                // writes PM and "am/pm" writes pm.
                const QString word = pm ? pattern.mid(i + 3, 2) : pattern.mid(i, 2);
                out += word;
                i += 5;
                continue;
            }
            if (startsWithNoCase(pattern, i, QLatin1String("a/p"))) {
                out += pm ? pattern.at(i + 2) : pattern.at(i);
                i += 3;
                continue;
            }
        }
        // At least 1, since lower comes from the character at i. An 'a' that began no marker
        // arrives here too and is written as plain text by the default branch.
        const int run = runLength(pattern, i, lower);
        // The depth limit stops a settings format that itself contains ddddd or t from expanding
        // without end. At depth 2, ddddd is read as dddd followed by d, and t is written as a
        // plain letter.
        if (depth < 2 && lower == QLatin1Char('d') && run >= 5) {
            appendFormat(out, run == 5 ? fs.shortDateFormat : fs.longDateFormat, date, time, fs, depth + 1);
            i += qMin(run, 6);
            lastWasHour = false;
            continue;
        }
        if (depth < 2 && lower == QLatin1Char('t')) {
            appendFormat(out, run == 1 ? fs.shortTimeFormat : fs.longTimeFormat, date, time, fs, depth + 1);
            i += qMin(run, 2);
            lastWasHour = false;
            continue;
        }
        switch (lower.unicode()) {
        case 'd': {
            const int n = qMin(run, 4);
            // dayOfWeek() runs from Monday 1 to Sunday 7, while the name lists are indexed from
            // Sunday 0. value() gives an empty text for an index outside the list.
            const int weekday = date.dayOfWeek() % 7; // Sunday 0
            if (n == 1) out += QString::number(date.day());
            else if (n == 2) out += twoDigits(date.day());
            else if (n == 3) out += fs.shortDayNames.value(weekday);
            else out += fs.longDayNames.value(weekday);
            i += n;
            lastWasHour = false;
            continue;
        }
        case 'm': {
            const int n = qMin(run, 4);
            // Only m and mm can be minutes; mmm and mmmm stay month names even after an hour.
            if (lastWasHour && n <= 2) {
                out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            } else if (n == 1) {
                out += QString::number(date.month());
            } else if (n == 2) {
                out += twoDigits(date.month());
            } else {
                out += (n == 3 ? fs.shortMonthNames : fs.longMonthNames).value(date.month() - 1);
            }
            i += n;
            lastWasHour = false;
            continue;
        }
        case 'y': {
            const int n = qMin(run, 4);
            // For 2005, y and yy both write 05. A run of three writes the full year like yyyy, and
            // 987 is padded to 0987.
            out += n <= 2 ? twoDigits(date.year() % 100)
                          : QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
            i += n;
            lastWasHour = false;
            continue;
        }
        case 'h': {
            const int n = qMin(run, 2);
            int hour = time.hour();
            if (twelveHour) {
                // Hours 0 and 12 both become 0 here and then 12, while 13 becomes 1.
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += n == 1 ? QString::number(hour) : twoDigits(hour);
            i += n;
            lastWasHour = true;
            continue;
        }
        case 'n':
        case 's': {
            const int n = qMin(run, 2);
            const int value = lower == QLatin1Char('n') ? time.minute() : time.second();
            out += n == 1 ? QString::number(value) : twoDigits(value);
            i += n;
            lastWasHour = false;
            continue;
        }
        case '/':
            out += fs.dateSeparator;
            ++i;
            continue;
        case ':':
            out += fs.timeSeparator;
            ++i;
            continue;
        default:
            out += c;
            ++i;
        }
    }
}

// The order of day, month and year in the short date format: "MDY", "DMY" or "YMD".
QString dateOrder(const QString& shortDateFormat)
{
    // A letter counts where it first appears outside quotes, so "dddd, d. mmmm yyyy" gives DMY.
    // The result has exactly three letters, the fallback included, and TryParseShortDate() relies
    // on that when it indexes it.
    QString order;
    bool quoted = false;
    for (const QChar c : shortDateFormat) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted)
            continue;
        const QChar letter = c.toLower();
        const QChar key = letter == QLatin1Char('d') ? QLatin1Char('D')
                        : letter == QLatin1Char('m') ? QLatin1Char('M')
                        : letter == QLatin1Char('y') ? QLatin1Char('Y') : QChar();
        if (!key.isNull() && !order.contains(key))
            order += key;
    }
    return order.size() == 3 ? order : QStringLiteral("MDY");
}

// A text taken apart at its numbers: numbers[k] stands between gaps[k] and gaps[k + 1].
struct Pieces {
    QList<int> numbers;
    QList<int> widths; // digits of each number
    QStringList gaps;
};

// Digits of any script count, so a date typed with Arabic-Indic digits reads too.
Pieces splitAtDigits(const QString& text)
{
    Pieces pieces;
    QString gap;
    // "12/14/1999" gives the numbers 12, 14 and 1999 and the gaps "", "/", "/" and "". There is
    // one gap more than there are numbers, even for an empty text.
    for (int i = 0; i < text.size();) {
        if (!text.at(i).isDigit()) {
            gap += text.at(i++);
            continue;
        }
        pieces.gaps << gap;
        gap.clear();
        int value = 0;
        int width = 0;
        for (; i < text.size() && text.at(i).isDigit(); ++i, ++width) {
            // Nine digits reach 999999999 at most, which still fits an int, while width goes on
            // counting.
            if (width < 9) // wider numbers are refused by width anyway
                value = value * 10 + text.at(i).digitValue();
        }
        pieces.numbers << value;
        pieces.widths << width;
    }
    pieces.gaps << gap;
    return pieces;
}

// What is left of a gap once spacing and invisible direction marks are gone.
QString bare(const QString& gap)
{
    QString out;
    for (const QChar c : gap) {
        // isSpace() covers no-break spaces as well, so a format that writes one still matches a
        // text typed with a plain space.
        if (!c.isSpace() && c.category() != QChar::Other_Format)
            out += c;
    }
    return out;
}

// Whether the text between and around the numbers is what a format writes at
// the same place. Between two numbers the separator alone also does, and
// before the first or after the last nothing at all.
bool gapsFit(const Pieces& pieces, const QList<Pieces>& samples, QChar separator)
{
    // Gaps are compared by position, so a text with fewer numbers is held against the front of the
    // sample. With dd.mm.yyyy, "14.12." fits: its last gap "." equals the one the sample has
    // before the year.
    const int last = pieces.gaps.size() - 1;
    for (int k = 0; k <= last; ++k) {
        const QString gap = bare(pieces.gaps[k]);
        bool fits = (k == 0 || k == last) ? gap.isEmpty() : gap == bare(QString(separator));
        for (const Pieces& sample : samples) {
            if (!fits && k < sample.gaps.size())
                fits = gap.compare(bare(sample.gaps[k]), Qt::CaseInsensitive) == 0;
        }
        if (!fits)
            return false;
    }
    return true;
}

// Takes an AM/PM marker off the front or the end of a clock time: 0 for none,
// 1 for AM, 2 for PM.
int takeAmPmMarker(QString& rest, const FormatSettings& settings)
{
    // The English markers are tried beside the settings' own texts, so "9 pm" is understood
    // whatever the settings call the afternoon.
    const QStringList am{settings.amText, QStringLiteral("AM"), QStringLiteral("A")};
    const QStringList pm{settings.pmText, QStringLiteral("PM"), QStringLiteral("P")};
    for (const bool atEnd : {true, false}) {
        for (int kind = 1; kind <= 2; ++kind) {
            for (const QString& word : kind == 1 ? am : pm) {
                // Every string ends with the empty one: an empty amText would turn "21:30" into an
                // AM time, which the hour check of TryParseShortTime() then refuses.
                if (word.isEmpty())
                    continue;
                const bool found = atEnd ? rest.endsWith(word, Qt::CaseInsensitive)
                                         : rest.startsWith(word, Qt::CaseInsensitive);
                if (!found)
                    continue;
                const QString left = atEnd ? rest.left(rest.size() - word.size())
                                           : rest.mid(word.size());
                // A marker is a word of its own or follows the digits directly.
                const QChar joint = atEnd ? (left.isEmpty() ? QChar() : left.back())
                                          : (left.isEmpty() ? QChar() : left.front());
                // "9:30pm" leaves '0' as the joint and is taken; "9 xpm" leaves 'x' and is not. A
                // null joint means the marker was the whole text, and rest becomes empty.
                if (!joint.isNull() && joint.isLetter())
                    continue;
                rest = left.trimmed();
                return kind;
            }
        }
    }
    return 0;
}

} // namespace

QString FormatDateTime(const QString& pattern, const QDateTime& moment, const FormatSettings& settings)
{
    QString out;
    appendFormat(out, pattern, moment.date(), moment.time(), settings, 0);
    return out;
}

QString FormatDateTime(const QString& pattern, const QDate& date, const FormatSettings& settings)
{
    QString out;
    // A date alone is rendered as midnight: hh:nn writes 00:00, and h beside an AM/PM marker
    // writes 12.
    appendFormat(out, pattern, date, QTime(0, 0), settings, 0);
    return out;
}

std::optional<QDate> TryParseShortDate(const QString& text, int yearWindow, const FormatSettings& settings)
{
    const Pieces pieces = splitAtDigits(text);
    if (pieces.numbers.size() < 2 || pieces.numbers.size() > 3)
        return std::nullopt;
    for (const int width : pieces.widths) {
        if (width > 4)
            return std::nullopt;
    }
    // Text between the numbers is the separator or what the format itself
    // writes there ("1999. 12. 14.", "14.12.1999 г.").
    QString sample;
    // The sample comes from the same renderer as the output, so the literal text of the format
    // ends up in its gaps. Its numbers are not compared with the typed ones.
    appendFormat(sample, settings.shortDateFormat, QDate(2001, 2, 3), QTime(), settings, 0);
    if (!gapsFit(pieces, {splitAtDigits(sample)}, settings.dateSeparator))
        return std::nullopt;
    const QList<int>& numbers = pieces.numbers;
    const QList<int>& digits = pieces.widths;
    const QString order = dateOrder(settings.shortDateFormat);
    const int currentYear = Clock::today().year();
    int day = 0, month = 0, year = currentYear;
    if (numbers.size() == 3) {
        // The k-th number belongs to the k-th letter of the order. A year of three or four digits
        // stands as typed: "12/14/0099" is the year 99, while "12/14/99" goes through the window.
        for (int k = 0; k < 3; ++k) {
            const QChar field = order.at(k);
            if (field == QLatin1Char('D'))
                day = numbers[k];
            else if (field == QLatin1Char('M'))
                month = numbers[k];
            else
                year = digits[k] <= 2 ? expandTwoDigitYear(numbers[k], yearWindow, currentYear)
                                      : numbers[k];
        }
    } else {
        // Two numbers: month and day in the format's order, this year.
        const QString monthDay = QString(order).remove(QLatin1Char('Y'));
        // "12/14" is 14 December under MDY. Under DMY it asks for month 14, which the validity
        // check below refuses.
        day = monthDay.startsWith(QLatin1Char('D')) ? numbers[0] : numbers[1];
        month = monthDay.startsWith(QLatin1Char('D')) ? numbers[1] : numbers[0];
    }
    const QDate date(year, month, day);
    // Days the month lacks are refused here, so "2/29" without a year is a date only when the
    // current year is a leap year.
    if (!date.isValid() || year < 1)
        return std::nullopt;
    return date;
}

std::optional<QTime> TryParseShortTime(const QString& text, bool defaultToPm, const FormatSettings& settings)
{
    QString rest = text.trimmed();
    // The marker comes off before the split, otherwise its letters would land in the last or first
    // gap and be compared with the formats there.
    const int marker = takeAmPmMarker(rest, settings);
    const Pieces pieces = splitAtDigits(rest);
    if (pieces.numbers.isEmpty() || pieces.numbers.size() > 3)
        return std::nullopt;
    for (const int width : pieces.widths) {
        if (width > 2)
            return std::nullopt;
    }
    // Either time format may have written the text: "21:30", "21時30分05秒".
    QList<Pieces> samples;
    for (const QString& format : {settings.shortTimeFormat, settings.longTimeFormat}) {
        QString sample;
        appendFormat(sample, format, QDate(2001, 2, 3), QTime(10, 20, 30), settings, 0);
        // The sample loses its marker as the text did, so the gaps of both line up: "10:20:30 AM"
        // is compared as "10:20:30".
        takeAmPmMarker(sample, settings);
        samples << splitAtDigits(sample);
    }
    if (!gapsFit(pieces, samples, settings.timeSeparator))
        return std::nullopt;
    // Parts that were not typed stay zero, so "9" is 9:00:00. The earlier limit of three numbers
    // keeps k within the array.
    int values[3] = {0, 0, 0};
    for (int k = 0; k < pieces.numbers.size(); ++k)
        values[k] = pieces.numbers[k];
    int hour = values[0];
    if (marker != 0) {
        // With a marker, 12 is the first hour of its half: 12 AM gives 0, 12 PM gives 12 and 9 PM
        // gives 21. Hours 0 and 13 are refused.
        if (hour < 1 || hour > 12)
            return std::nullopt;
        hour %= 12;
        if (marker == 2)
            hour += 12;
    } else if (defaultToPm && hour >= 1 && hour <= 11 && hasAmPmMarker(settings.shortTimeFormat)) {
        // Only a 12-hour clock leaves the half of the day open; "09:30" on a
        // 24-hour clock is morning.
        hour += 12;
    }
    // QTime is invalid for values such as 24:00 or 9:60, so minutes and seconds need no range
    // check of their own.
    const QTime time(hour, values[1], values[2]);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

bool ShortTimeGivesSeconds(const QString& text, const FormatSettings& settings)
{
    // Passing false for defaultToPm does not affect the answer: it only moves a valid hour to the
    // afternoon and leaves the count of numbers alone.
    if (!TryParseShortTime(text, false, settings))
        return false;
    QString rest = text.trimmed();
    takeAmPmMarker(rest, settings);
    return splitAtDigits(rest).numbers.size() == 3;
}

std::optional<int> TryParseInteger(const QString& text)
{
    bool ok = false;
    // toInt() clears ok for an empty text, for stray letters and for a value beyond int such as
    // 3000000000.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

QDate ParseShortDate(const QString& text, int yearWindow, const FormatSettings& settings)
{
    if (const std::optional<QDate> date = TryParseShortDate(text, yearWindow, settings))
        return *date;
    // The text is put in after the translation, which is looked up by the fixed source text with
    // its %1.
    throw ConvertError(QCoreApplication::translate("DateFormat", "'%1' is not a valid date").arg(text));
}

QTime ParseShortTime(const QString& text, bool defaultToPm, const FormatSettings& settings)
{
    if (const std::optional<QTime> time = TryParseShortTime(text, defaultToPm, settings))
        return *time;
    throw ConvertError(QCoreApplication::translate("DateFormat", "'%1' is not a valid time").arg(text));
}

int ParseDecimal(const QString& text)
{
    // The test asks whether there is a value, not whether it is nonzero, so "0" returns 0 and does
    // not throw.
    if (const std::optional<int> value = TryParseInteger(text))
        return *value;
    throw ConvertError(QCoreApplication::translate("DateFormat", "'%1' is not a valid integer value").arg(text));
}
