#include "core/platform/text_lines.h"

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines << text.mid(start);
    return lines;
}

QString BlankLineBreaks(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString blanked = text;
    blanked.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    blanked.replace(QLatin1Char('\r'), QLatin1Char(' '));
    blanked.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return blanked;
}
