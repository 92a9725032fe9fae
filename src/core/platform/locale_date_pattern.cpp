/*
 * Derives a shorter date pattern from the locale's long one. The pattern is split into tokens, the
 * span from the first to the last wanted field is kept, and unwanted fields inside it are dropped.
 * A closing mark directly after the span is added, and usOrder steps in when the day or month is
 * lacking.
 */
#include "core/platform/locale_date_pattern.h"

#include <QList>

namespace {

// Text covers separators and quoted words; Other is a field that no DateParts value asks for.
enum class Piece { Text, Day, Weekday, Month, Year, Other };

struct Token {
    Piece piece;
    QString pattern;
};

// The pattern taken apart at its fields; neighbouring texts make one token.
QList<Token> tokens(const QString& pattern)
{
    QList<Token> out;
    const auto addText = [&out](const QString& text) {
        // Merging matters to LocaleDatePattern, which looks one token past a text and expects a
        // field there.
        if (!out.isEmpty() && out.back().piece == Piece::Text)
            out.back().pattern += text;
        else
            out.append({Piece::Text, text});
    };
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Quoted text keeps its quote marks and is skipped whole, so its letters are not taken
            // for fields. An unclosed quote runs to the end of the pattern.
            int end = pattern.indexOf(c, i + 1);
            end = end < 0 ? pattern.size() : end + 1;
            addText(pattern.mid(i, end - i));
            i = end;
            continue;
        }
        const QChar letter = c.toLower();
        int run = 1;
        while (i + run < pattern.size() && pattern.at(i + run).toLower() == letter)
            ++run;
        // "d" and "dd" are the day number, "ddd" and "dddd" the weekday name.
        const Piece piece = letter == QLatin1Char('d') ? (run <= 2 ? Piece::Day : run <= 4 ? Piece::Weekday : Piece::Other)
                          : letter == QLatin1Char('m') ? Piece::Month
                          : letter == QLatin1Char('y') ? Piece::Year
                          : QStringLiteral("hnsta").contains(letter) ? Piece::Other : Piece::Text;
        if (piece == Piece::Text)
            addText(pattern.mid(i, run));
        else
            out.append({piece, pattern.mid(i, run)});
        i += run;
    }
    return out;
}

// The start of a text up to its first space or comma: the "." of
// "d. MMMM yyyy" or the "日" of "M月d日dddd", not the ", " before a year.
QString closingMark(const QString& text)
{
    QString mark;
    QChar quote;
    for (const QChar c : text) {
        if (c.isSpace() || c == QLatin1Char(',') || c == QChar(0x060C) || c == QChar(0xFF0C))
            break;
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            quote = quote.isNull() ? c : quote == c ? QChar() : quote;
        mark += c;
    }
    // The cut may fall inside a quotation, which is then closed again: "th of" in double quotes
    // becomes "th", still quoted. A different quote mark inside it does not end it.
    return quote.isNull() ? mark : mark + quote;
}

bool wanted(Piece piece, DateParts parts)
{
    return piece == Piece::Day || piece == Piece::Month || (piece == Piece::Weekday && parts == DateParts::WeekdayDayMonth)
        || (piece == Piece::Year && parts == DateParts::DayMonthYear);
}

QString usOrder(DateParts parts)
{
    switch (parts) {
    case DateParts::DayMonth: return QStringLiteral("mmmm d");
    case DateParts::WeekdayDayMonth: return QStringLiteral("dddd, mmmm d");
    case DateParts::DayMonthYear: return QStringLiteral("mmmm d, yyyy");
    }
    return {};
}

} // namespace

QString LocaleDatePattern(DateParts parts, const FormatSettings& settings)
{
    const QList<Token> all = tokens(settings.longDateFormat);
    int first = -1, last = -1;
    bool day = false, month = false;
    for (int i = 0; i < all.size(); ++i) {
        if (!wanted(all[i].piece, parts))
            continue;
        first = first < 0 ? i : first;
        last = i;
        day = day || all[i].piece == Piece::Day;
        month = month || all[i].piece == Piece::Month;
    }
    // Past this check first and last are valid indexes, as at least two fields were found.
    if (!day || !month)
        return usOrder(parts);
    QString pattern;
    // The token at last is a field, so a text at i always has a neighbour at i + 1. For a day,
    // month and year, "yyyy, dddd, d. mmmm" becomes "yyyy, d. mmmm": the weekday goes with the
    // comma before it.
    for (int i = first; i <= last; ++i) {
        // A field left out goes with the text before it.
        if (all[i].piece == Piece::Text && !wanted(all[i + 1].piece, parts))
            continue;
        if (all[i].piece != Piece::Text && !wanted(all[i].piece, parts))
            continue;
        pattern += all[i].pattern;
    }
    // "yyyy年m月d日dddd" cut to day and month ends at "d"; this adds the "日".
    if (last + 1 < all.size() && all[last + 1].piece == Piece::Text)
        pattern += closingMark(all[last + 1].pattern);
    return pattern;
}
