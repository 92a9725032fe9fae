#pragma once

#include "core/print/print_canvas.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <functional>
#include <memory>

// Prints on the default printer at 600 dots an inch, with no dialog. Without
// a printer the pages go to a PDF in the user's documents folder, named after
// what they hold, and the user is told where. The PDF is made in memory and
// written whole or not at all, so a full disk leaves no broken file. A
// failure is told, with its reason, and changes nothing else. A library of its
// own (chronella_print), which the windows load on the first print, so that
// a start does not load Qt Print Support and the printing system.
class PrinterCanvas : public PrintCanvas {
public:
    // documentName: what the print holds ("Chronella Tasks - Shopping").
    explicit PrinterCanvas(const QString& documentName);

    void setLandscape(bool landscape) override;
    bool beginDocument() override;
    void endDocument() override;
    void newPage() override;
    int pageWidth() const override;
    int pageHeight() const override;
    void setTypeface(const QString& family) override;
    void setPointSize(int points) override;
    void setBold(bool bold) override;
    void setColor(PrintColor color) override;
    void setTextColor(int colorNumber) override;
    void setPenWidth(int dots) override;
    int textWidth(const QString& text) const override;
    int textHeight(const QString& text) const override;
    void drawText(int x, int y, const QString& text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void frameRect(int left, int top, int right, int bottom, PrintColor color) override;
    void fillRect(int left, int top, int right, int bottom, int colorNumber) override;
    int screenTextWidth(const QString& text) const override;

private:
    void applyFont();
    void fail(const QString& reason);
    // What is drawn on: the printer, or the PDF when there is none.
    QPagedPaintDevice* device();
    const QPagedPaintDevice* device() const;

    QString documentName;
    QPrinter printer{QPrinter::HighResolution};
    QBuffer pdfBytes;
    std::unique_ptr<QPdfWriter> pdf;
    QPainter painter;
    QFont font;
    QColor color = Qt::black;
    int penWidth = 1;
    QString pdfFile;
    bool failed = false;
};

// How prints find the default printer's name (empty: there is none). Without
// a lookup set, the system's default printer; tests set one that finds none,
// so that their prints become PDFs on any machine.
void SetDefaultPrinterLookup(std::function<QString()> lookup);

// This library's entry for the windows, which load it on the first print
// (OpenPrinter): the caller owns the canvas.
extern "C" Q_DECL_EXPORT PrintCanvas* ChronellaCreatePrinterCanvas(const QString& documentName);
