#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The lines of a text: a line ends at a CR, an LF or a CR LF pair; a line end
// at the very end starts no further line. Empty lines are kept.
QStringList SplitLines(const QString& text);

// Hands take() each line of the text, cut as SplitLines cuts them, without
// copying it; stops when take() returns false. False when it stopped.
template <typename Take>
bool ForEachLine(QStringView text, Take&& take)
{
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        if (!take(text.sliced(start, i - start)))
            return false;
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    return start >= size || take(text.sliced(start));
}

// The text with every line break (CR LF, CR or LF) made one blank, so that it
// stays on one line of a file.
QString BlankLineBreaks(const QString& text);

// The text with every line break (CR LF, CR, LF, and the Unicode line and
// paragraph separators) made one LF.
QString UnifyLineBreaks(const QString& text);

// The text less the line breaks before and after it; blanks stay.
QString TrimLineBreaks(const QString& text);
