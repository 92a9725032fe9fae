#pragma once

#include <optional>

// The row of the Time Zones list the user chose last, kept as "Last Zone"
// under "Preferences".

// The stored row when it is one of rowCount rows; nothing stored reads as
// row 0, and text that is no number or no row gives nothing.
std::optional<int> ReadLastZone(int rowCount);
void WriteLastZone(int row);
