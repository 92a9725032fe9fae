#pragma once

#include "core/print/print_canvas.h"

// The line a print has reached, and the page break it asks for. A break is
// made only when something is drawn after it, so that a print never ends
// with an empty page.
class PageFlow {
public:
    explicit PageFlow(PrintCanvas& target) : canvas(target) {}

    static constexpr int Top = 100;
    // The space between the rows of a list.
    static constexpr int RowGap = 20;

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

    // Called before drawing something `height` dots high: what does not fit
    // on what is left of the page goes to the top of the next one. A row asks
    // for its whole height first, so that it is not split without need, and
    // then for each line, so that one taller than a page goes on line by line.
    void makeRoom(int height)
    {
        if (y > Top && y + height > canvas.pageHeight())
            breakPage();
        ready();
    }

private:
    PrintCanvas& canvas;
    bool pending = false;
};
