#pragma once

#include <QString>
#include <QStringList>

#include <functional>

using TextMeasure = std::function<int(const QString&)>;

// Breaks text into lines as a word-wrapping box of `boxWidth` pixels does:
// at line breaks in the text, at the last blank that lets a line fit, and
// inside a word that is wider than the box on its own.
QStringList WrapInBox(const QString& text, int boxWidth, const TextMeasure& width);

// The printed lines of a field: laid out in a screen box `boxWidth` pixels
// wide, narrowed by 10 pixels at a time until every line, measured in the
// printer font, is at most `limit` dots wide. A word that fits no box is
// broken where the printer line is full.
QStringList WrapForColumn(const QString& text, int boxWidth, int limit, const TextMeasure& screenWidth,
                          const TextMeasure& printerWidth);

// The text on one line of at most `limit`: whole when it fits, else its
// longest start that fits with "…" after it; empty when not even that does.
QString ElideToWidth(const QString& text, int limit, const TextMeasure& width);
