/*
 * Splits texts into lines and normalises or strips their line breaks. Splitting and blanking know
 * only CR and LF, whereas unifying and trimming share isLineBreak(), which also accepts the
 * Unicode separators.
 */
#include "core/platform/text_lines.h"

#include <algorithm>

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    ForEachLine(text, [&lines](QStringView line) {
        lines << line.toString();
        return true;
    });
    return lines;
}

QString BlankLineBreaks(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString blanked = text;
    // The pair must go first: replaced singly, the CR and LF of "a\r\nb" would leave two blanks
    // instead of one.
    blanked.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    blanked.replace(QLatin1Char('\r'), QLatin1Char(' '));
    blanked.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return blanked;
}

namespace {

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::LineSeparator
           || c == QChar::ParagraphSeparator;
}

} // namespace

QString UnifyLineBreaks(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), isLineBreak))
        return text;
    QString unified;
    unified.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text[i])) {
            unified += text[i];
            continue;
        }
        unified += QLatin1Char('\n');
        // Skips the LF of a pair, whose LF has already been written: "a\r\n\rb" becomes "a\n\nb",
        // two breaks and not three.
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
    }
    return unified;
}

QString TrimLineBreaks(const QString& text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && isLineBreak(text[start]))
        ++start;
    // Stopping at start keeps the length from going negative; a text of nothing but breaks gives
    // an empty one.
    while (end > start && isLineBreak(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}
