#pragma once

#include "core/print/print_canvas.h"

// An empty square to tick by hand, 50 dots wide, with a navy border three dots thick.
inline void DrawTickBox(PrintCanvas& canvas, int x, int y)
{
    for (int inset = 0; inset < 3; ++inset)
        canvas.frameRect(x + inset, y + inset, x + 50 - inset, y + 50 - inset, PrintColor::Navy);
}
