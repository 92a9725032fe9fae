#pragma once

#include <functional>

// Whether the desktop has a tray host to show the icon in now. A bare X
// server, or a desktop that dropped the notification area, has none.
bool TrayHostPresent();

// Replaces the answer (tests give their own); an empty function puts back the
// desktop's. Gives the one it replaced.
using TrayHostCheck = std::function<bool()>;
TrayHostCheck SetTrayHostCheck(TrayHostCheck check);
