#pragma once

#include <QString>
#include <QStringList>

// The sixteen custom colours of the colour dialog, shared by every colour
// choice and kept in "Custom Colors" as "ColorA" to "ColorP". Each entry is kept
// as the dialog holds it: its name, "=" and the colour as six hexadecimal
// digits in blue-green-red order ("ColorA=FFFFFF").
QStringList LoadCustomColors();
bool SaveCustomColors(const QStringList& entries);

// The entry for custom colour index 0..15 with the given colour number.
QString CustomColorEntry(int index, int colorNumber);
// The colour number of an entry, or -1 when it holds no colour.
int CustomColorNumber(const QString& entry);
