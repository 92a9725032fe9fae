#pragma once

#include <QColor>

// Colour numbers (color_number.h) as screen colours: a system colour takes the
// palette role of the same meaning.
QColor ColorFromNumber(int number);
// The colour number of an explicit colour (red in the low byte).
int NumberFromColor(const QColor& color);
// The text colour to draw with on the back colour so that it keeps its
// contrast (ReadableTextColor): the same colour when it already does.
QColor ReadableTextOn(const QColor& text, const QColor& back);
