/*
 * Collects a text's lines into a list and flattens its line breaks to blanks.
 */
#include "core/platform/text_lines.h"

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
    // The pair goes first; otherwise a CR LF would become two blanks instead of one.
    blanked.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    blanked.replace(QLatin1Char('\r'), QLatin1Char(' '));
    blanked.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return blanked;
}
