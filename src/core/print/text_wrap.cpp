#include "core/print/text_wrap.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int NarrowingStep = 10;

// The longest start of `word` that fits, at least one character.
qsizetype fittingPrefix(const QString& word, int boxWidth, const TextMeasure& width)
{
    qsizetype length = 1;
    while (length < word.size() && width(word.left(length + 1)) <= boxWidth)
        ++length;
    return length;
}

void wrapParagraph(const QString& paragraph, int boxWidth, const TextMeasure& width, QStringList& lines)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString line;
    for (QString word : paragraph.split(blanks, Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (width(joined) <= boxWidth) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        // A word wider than the box is cut where the box is full.
        while (width(word) > boxWidth && word.size() > 1) {
            const qsizetype cut = fittingPrefix(word, boxWidth, width);
            lines << word.left(cut);
            word = word.mid(cut);
        }
        line = word;
    }
    lines << line;
}

bool allFit(const QStringList& lines, int limit, const TextMeasure& printerWidth)
{
    return std::all_of(lines.begin(), lines.end(), [&](const QString& line) { return printerWidth(line) <= limit; });
}

} // namespace

QStringList WrapInBox(const QString& text, int boxWidth, const TextMeasure& width)
{
    QStringList lines;
    static const QRegularExpression lineBreaks(QStringLiteral("\\r\\n|\\r|\\n"));
    for (const QString& paragraph : text.split(lineBreaks))
        wrapParagraph(paragraph, boxWidth, width, lines);
    return lines;
}

QStringList WrapForColumn(const QString& text, int boxWidth, int limit, const TextMeasure& screenWidth,
                          const TextMeasure& printerWidth)
{
    for (int box = boxWidth; box >= NarrowingStep; box -= NarrowingStep) {
        const QStringList lines = WrapInBox(text, box, screenWidth);
        if (allFit(lines, limit, printerWidth))
            return lines;
    }
    // Not even the narrowest box fits (a very narrow column): fill each
    // printer line as far as it goes.
    return WrapInBox(text, std::max(limit, 1), printerWidth);
}

QString ElideToWidth(const QString& text, int limit, const TextMeasure& width)
{
    if (width(text) <= limit)
        return text;
    static const QString ellipsis(QChar(0x2026));
    // Binary search for the longest start that fits with the ellipsis.
    qsizetype fits = -1;
    qsizetype low = 0, high = text.size() - 1;
    while (low <= high) {
        const qsizetype middle = (low + high) / 2;
        if (width(text.left(middle).trimmed() + ellipsis) <= limit) {
            fits = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return fits < 0 ? QString() : text.left(fits).trimmed() + ellipsis;
}
