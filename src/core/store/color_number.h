#pragma once

// Colours are kept as 32-bit numbers 0x00BBGGRR (red in the low byte); a number
// with the top bit set, 0x800000nn, is the system colour of index nn, and is
// negative as a signed integer.
namespace ColorNumber {

constexpr int rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }
constexpr int system(int index) { return int(0x80000000u | unsigned(index)); }
constexpr bool isSystem(int number) { return number < 0; }
constexpr int systemIndex(int number) { return number & 0xFF; }

constexpr int White = rgb(255, 255, 255);
constexpr int Black = 0;
constexpr int Red = rgb(255, 0, 0);

constexpr int Highlight = system(13);      // selection background
constexpr int HighlightText = system(14);  // selection text
constexpr int ButtonFace = system(15);
constexpr int ButtonText = system(18);
constexpr int ButtonHighlight = system(20);
constexpr int Light3D = system(22);
constexpr int InfoText = system(23);       // tooltip text
constexpr int InfoBack = system(24);       // tooltip background, -2147483624

} // namespace ColorNumber
