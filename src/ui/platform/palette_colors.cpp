/*
 * Converts between colour numbers and QColor in both directions. A system colour is looked up in
 * the application's palette at the moment of the call, so a colour kept from earlier does not
 * follow a palette change. The way back gives a plain RGB number, which no longer refers to a
 * system colour.
 */
#include "ui/platform/palette_colors.h"

#include "core/store/color_contrast.h"
#include "core/store/color_number.h"

#include <QApplication>
#include <QPalette>

namespace {

// An index without a case of its own takes the window background role.
QPalette::ColorRole roleOfSystemColor(int index)
{
    switch (index) {
    case 5: return QPalette::Base;             // window background
    case 7: return QPalette::WindowText;       // menu text
    case 8: return QPalette::Text;             // window text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;
    case 16: return QPalette::Dark;            // button shadow
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;           // button highlight
    case 21: return QPalette::Shadow;
    case 22: return QPalette::Midlight;        // light 3-D face
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::Window;
    }
}

} // namespace

QColor ColorFromNumber(int number)
{
    if (ColorNumber::isSystem(number))
        return QApplication::palette().color(QPalette::Active, roleOfSystemColor(ColorNumber::systemIndex(number)));
    // The number 0x0080FF gives red 255, green 128 and blue 0.
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

int NumberFromColor(const QColor& color)
{
    return ColorNumber::rgb(color.red(), color.green(), color.blue());
}

QColor ReadableTextOn(const QColor& text, const QColor& back)
{
    const int readable = ReadableTextColor(NumberFromColor(text), NumberFromColor(back));
    // Handing back the caller's own QColor keeps what a colour number cannot hold, such as its
    // alpha.
    return readable == NumberFromColor(text) ? text : ColorFromNumber(readable);
}
