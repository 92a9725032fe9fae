#include "core/print/paper_colors.h"

#include "core/store/color_number.h"

int PaperColor(int colorNumber)
{
    using namespace ColorNumber;
    if (!isSystem(colorNumber))
        return colorNumber;
    switch (systemIndex(colorNumber)) {
    case 7:  // menu text
    case 8:  // window text
    case 18: // button text
    case 23: // tooltip text
        return Black;
    case 13: // selection background
        return rgb(0, 120, 215);
    case 15: // button face
        return rgb(240, 240, 240);
    case 16: // button shadow
        return rgb(160, 160, 160);
    case 21: // dark shadow
        return rgb(105, 105, 105);
    case 22: // light 3-D face
        return rgb(227, 227, 227);
    case 24: // tooltip background
        return rgb(255, 255, 225);
    default: // window, selection text, button highlight and the rest
        return White;
    }
}
