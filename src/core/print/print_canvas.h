#pragma once

#include <QString>

// The colours the list prints use.
enum class PrintColor { Black, Navy, Red };

// A page to draw on, in the printer's dots from the top left of the printable
// area. The real one is a printer (or a PDF when there is none); tests record
// what is drawn. The canvas keeps its typeface from one job to the next, as a
// printer object that lives as long as the program does.
class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;

    // The page's orientation for the next document (portrait until set).
    virtual void setLandscape(bool landscape) = 0;
    virtual bool beginDocument() = 0;
    virtual void endDocument() = 0;
    virtual void newPage() = 0;
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;

    virtual void setTypeface(const QString& family) = 0;
    virtual void setPointSize(int points) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void setColor(PrintColor color) = 0;
    // An explicit colour number (color_number.h), never a system colour.
    virtual void setTextColor(int colorNumber) = 0;
    virtual void setPenWidth(int dots) = 0;

    // Measured in the current font.
    virtual int textWidth(const QString& text) const = 0;
    virtual int textHeight(const QString& text) const = 0;
    // The text's top-left corner at (x, y), in the current font and colour.
    virtual void drawText(int x, int y, const QString& text) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    // A one-dot outline of the rectangle from (left, top) to (right, bottom).
    virtual void frameRect(int left, int top, int right, int bottom, PrintColor color) = 0;
    // The rectangle from (left, top) to (right, bottom), right and bottom
    // excluded, filled with an explicit colour number.
    virtual void fillRect(int left, int top, int right, int bottom, int colorNumber) = 0;

    // The width of a text in the screen font the windows lay text out in,
    // in screen pixels: line breaking starts from a box on the screen.
    virtual int screenTextWidth(const QString& text) const = 0;
};
