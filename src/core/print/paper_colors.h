#pragma once

// Colour numbers (color_number.h) as they print: an explicit colour as it is,
// a system colour as the light desktop scheme has it. Paper is white whatever
// the screen's scheme, and a dark scheme would print dark, unreadable cells.
int PaperColor(int colorNumber);
