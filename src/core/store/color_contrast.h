#pragma once

// Contrast of text against its background, after the relative luminance of
// sRGB colours. Colours are explicit colour numbers (color_number.h), never
// system colours: the window resolves those to what the screen shows first.

// 0 for black to 1 for white.
double RelativeLuminance(int color);
// From 1 (the same luminance) to 21 (black on white).
double ContrastRatio(int first, int second);

// Normal-sized text needs at least this much against its background.
constexpr double MinimumTextContrast = 4.5;

// The colour to draw text of the colour `text` with on `back`, so that it
// keeps MinimumTextContrast: the text colour itself when it already does;
// plain black, white or grey text becomes black or white, whichever reads
// better; a coloured text keeps its hue, darkened (or lightened on a dark
// back) just enough.
int ReadableTextColor(int text, int back);
