#pragma once

#include <QColor>

// Colour numbers (color_number.h) as screen colours: a system colour takes the
// palette role of the same meaning.
QColor ColorFromNumber(int number);
// The colour number of an explicit colour (red in the low byte).
int NumberFromColor(const QColor& color);
