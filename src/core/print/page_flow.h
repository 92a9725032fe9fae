#pragma once

#include "core/print/print_canvas.h"

// The line a print has reached, and the page break it asks for. A break is
// made only when something is drawn after it, so that a print never ends
// with an empty page.
class PageFlow {
public:
    explicit PageFlow(PrintCanvas& target) : canvas(target) {}

    static constexpr int Top = 100;

    int y = Top;

    // Continues on a new page at the top once more is drawn.
    void breakPage()
    {
        pending = true;
        y = Top;
    }
    // Called before drawing: makes the break that was asked for.
    void ready()
    {
        if (!pending)
            return;
        pending = false;
        canvas.newPage();
    }

private:
    PrintCanvas& canvas;
    bool pending = false;
};
