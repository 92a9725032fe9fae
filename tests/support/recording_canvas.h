#pragma once

#include "core/print/print_canvas.h"

#include <QList>

// A page of fixed size that keeps what is drawn, with simple metrics: a
// character is as many dots wide as the font's points, a text is five times
// its points high (bold adds nothing), and on the screen a character is six
// pixels wide. A landscape page swaps the width and the height.
class RecordingCanvas : public PrintCanvas {
public:
    RecordingCanvas(int pageWidth = 4800, int pageHeight = 6000) : width(pageWidth), height(pageHeight) {}

    struct Text {
        int page, x, y;
        QString text;
        int points;
        bool bold;
        PrintColor color;
        QString typeface;
        int colorNumber; // what the colour is, from either setter
    };
    struct Line {
        int page, x1, y1, x2, y2;
    };
    struct Frame {
        int page, left, top, right, bottom;
        PrintColor color;
    };
    struct Fill {
        int page, left, top, right, bottom, colorNumber;
    };
    QList<Text> texts;
    QList<Line> lines;
    QList<Frame> frames;
    QList<Fill> fills;
    int pages = 0; // pages of the last document
    int documents = 0;
    bool refuse = false; // the printer cannot start a document
    bool landscape = false;

    void setLandscape(bool on) override { landscape = on; }
    bool beginDocument() override
    {
        if (refuse)
            return false;
        ++documents;
        pages = 1;
        return true;
    }
    void endDocument() override {}
    void newPage() override { ++pages; }
    int pageWidth() const override { return landscape ? height : width; }
    int pageHeight() const override { return landscape ? width : height; }
    void setTypeface(const QString& family) override { typeface = family; }
    void setPointSize(int size) override { points = size; }
    void setBold(bool on) override { bold = on; }
    void setColor(PrintColor value) override
    {
        color = value;
        colorNumber = value == PrintColor::Navy ? 0x800000 : value == PrintColor::Red ? 0x0000FF : 0;
    }
    void setTextColor(int value) override
    {
        color = PrintColor::Black;
        colorNumber = value;
    }
    void setPenWidth(int) override {}
    int textWidth(const QString& text) const override { return int(text.size()) * points; }
    int textHeight(const QString&) const override { return 5 * points; }
    void drawText(int x, int y, const QString& text) override
    {
        texts.append({pages, x, y, text, points, bold, color, typeface, colorNumber});
    }
    void drawLine(int x1, int y1, int x2, int y2) override { lines.append({pages, x1, y1, x2, y2}); }
    void frameRect(int left, int top, int right, int bottom, PrintColor value) override
    {
        frames.append({pages, left, top, right, bottom, value});
    }
    void fillRect(int left, int top, int right, int bottom, int value) override
    {
        fills.append({pages, left, top, right, bottom, value});
    }
    int screenTextWidth(const QString& text) const override { return int(text.size()) * 6; }

    // The first drawn text equal to `text`; a null pointer when none is.
    const Text* find(const QString& text) const
    {
        for (const Text& drawn : texts) {
            if (drawn.text == text)
                return &drawn;
        }
        return nullptr;
    }

    QString typeface = QStringLiteral("Default");

private:
    int width, height;
    int points = 10;
    bool bold = false;
    PrintColor color = PrintColor::Black;
    int colorNumber = 0;
};
