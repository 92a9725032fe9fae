/*
 * Turns drawing calls in dots into pages on the default printer, or into a PDF when no default
 * printer is found. beginDocument makes that choice once, and from then on device() gives the
 * painter, the page sizes and the text measures the same target. Orientation has to be set before
 * it, because the PDF copies the printer's page layout there. Font, colours and pen width are kept
 * in the canvas, so they can be set before or after. endDocument closes the painter and, for a
 * PDF, writes the buffer to disk; the first failure is told and blocks that write.
 */
#include "print/printer_canvas.h"

#include "core/platform/atomic_file.h"
#include "core/platform/dialogs.h"
#include "core/print/print_file_name.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {

// Set on both targets and used for the page sizes, so that layout and drawing share one unit; 12
// points are 100 dots.
constexpr int Resolution = 600;

// The printer keeps the typeface it was last given for as long as the program
// runs; a print that sets none uses it.
QString& lastTypeface()
{
    static QString family;
    return family;
}

QColor toColor(PrintColor color)
{
    switch (color) {
    case PrintColor::Navy:
        return QColor(0, 0, 128);
    case PrintColor::Red:
        return Qt::red;
    case PrintColor::Black:
        break;
    }
    return Qt::black;
}

// Red is the lowest byte, then green, then blue: 0xC08040 gives red 64, green 128, blue 192.
// Higher bits are ignored.
QColor fromNumber(int number)
{
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

std::function<QString()>& defaultPrinterLookup()
{
    static std::function<QString()> lookup;
    return lookup;
}

// A lookup that is set decides alone: its empty answer means no printer, and the system is not
// asked.
QString defaultPrinterName()
{
    if (defaultPrinterLookup())
        return defaultPrinterLookup()();
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return printer.isNull() ? QString() : printer.printerName();
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() || !QDir(documents).exists() ? QDir::homePath() : documents;
}

} // namespace

// An empty function brings the system's default printer back.
void SetDefaultPrinterLookup(std::function<QString()> lookup)
{
    defaultPrinterLookup() = std::move(lookup);
}

PrinterCanvas::PrinterCanvas(const QString& name) : documentName(name)
{
    if (!lastTypeface().isEmpty())
        font.setFamily(lastTypeface());
}

void PrinterCanvas::setLandscape(bool landscape)
{
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PrinterCanvas::beginDocument()
{
    printer.setResolution(Resolution);
    printer.setDocName(documentName);
    const QString printerName = defaultPrinterName();
    if (printerName.isEmpty()) {
        pdfFile = FreePrintFileName(documentsFolder(), documentName);
        pdfBytes.open(QIODevice::WriteOnly);
        pdf = std::make_unique<QPdfWriter>(&pdfBytes);
        pdf->setResolution(Resolution);
        pdf->setTitle(documentName);
        pdf->setPageLayout(printer.pageLayout()); // the page a printer would have
    } else {
        printer.setPrinterName(printerName);
    }
    if (!painter.begin(device())) {
        fail(pdfFile.isEmpty() ? QCoreApplication::translate("PrinterCanvas", "the printer \"%1\" did not take the job").arg(printer.printerName())
                               : QCoreApplication::translate("PrinterCanvas", "%1 could not be written").arg(pdfFile));
        return false;
    }
    applyFont();
    return true;
}

void PrinterCanvas::endDocument()
{
    if (!painter.isActive())
        return;
    // Ending the painter completes the PDF in the buffer, so it comes before the bytes are read;
    // it is done after a failure too.
    painter.end();
    if (failed)
        return;
    if (!pdf && printer.printerState() == QPrinter::Error) {
        fail(QCoreApplication::translate("PrinterCanvas", "the printer reported an error"));
        return;
    }
    if (!pdf)
        return;
    if (const FileWriteResult written = WriteFileAtomically(pdfFile, pdfBytes.data()); !written) {
        // "The disk is full." reads on after the colon as "the disk is full".
        QString reason = written.failure;
        reason.chop(1);
        // Only a capital followed by a small letter is lowered, so a reason starting with "PDF"
        // keeps its capitals.
        if (reason.size() > 1 && reason[1].isLower())
            reason[0] = reason[0].toLower();
        fail(reason);
        return;
    }
    Dialogs::inform(QCoreApplication::translate("PrinterCanvas", "No printer is set up. The list was saved as %1.").arg(pdfFile));
}

QPagedPaintDevice* PrinterCanvas::device()
{
    return pdf ? static_cast<QPagedPaintDevice*>(pdf.get()) : &printer;
}

const QPagedPaintDevice* PrinterCanvas::device() const
{
    return pdf ? static_cast<const QPagedPaintDevice*>(pdf.get()) : &printer;
}

// Tells only the first failure. The flag is not cleared, so pages that fail later stay quiet and
// endDocument saves nothing.
void PrinterCanvas::fail(const QString& reason)
{
    if (failed)
        return;
    failed = true;
    Dialogs::warn(QCoreApplication::translate("PrinterCanvas", "The list could not be printed: %1.").arg(reason));
}

void PrinterCanvas::newPage()
{
    if (!device()->newPage())
        fail(QCoreApplication::translate("PrinterCanvas", "a new page could not be started"));
}

int PrinterCanvas::pageWidth() const
{
    return device()->pageLayout().paintRectPixels(Resolution).width();
}

int PrinterCanvas::pageHeight() const
{
    return device()->pageLayout().paintRectPixels(Resolution).height();
}

void PrinterCanvas::setTypeface(const QString& family)
{
    lastTypeface() = family;
    font.setFamily(family);
    applyFont();
}

void PrinterCanvas::setPointSize(int points)
{
    font.setPointSize(points);
    applyFont();
}

void PrinterCanvas::setBold(bool bold)
{
    font.setBold(bold);
    applyFont();
}

// Shares one field with setTextColor, so the later call wins; only drawText uses it.
void PrinterCanvas::setColor(PrintColor value)
{
    color = toColor(value);
}

void PrinterCanvas::setTextColor(int colorNumber)
{
    color = fromNumber(colorNumber);
}

void PrinterCanvas::setPenWidth(int dots)
{
    penWidth = dots;
}

void PrinterCanvas::applyFont()
{
    if (painter.isActive())
        painter.setFont(font);
}

// Measured for the target, not the screen, so the result is in the dots that drawText uses.
int PrinterCanvas::textWidth(const QString& text) const
{
    return QFontMetrics(font, device()).horizontalAdvance(text);
}

int PrinterCanvas::textHeight(const QString&) const
{
    return QFontMetrics(font, device()).height();
}

// y is the top of the text, while Qt places the baseline: with y 200 and an ascent of 90 the
// baseline is 290.
void PrinterCanvas::drawText(int x, int y, const QString& text)
{
    painter.setPen(color);
    painter.drawText(x, y + QFontMetrics(font, device()).ascent(), text);
}

void PrinterCanvas::drawLine(int x1, int y1, int x2, int y2)
{
    painter.setPen(QPen(Qt::black, penWidth));
    painter.drawLine(x1, y1, x2, y2);
}

// Left 10 and right 20 give a width of 9, which a one-dot pen draws over columns 10 to 19, the
// same columns fillRect covers.
void PrinterCanvas::frameRect(int left, int top, int right, int bottom, PrintColor value)
{
    // One dot inside the rectangle, as a frame drawn with a brush is.
    painter.setPen(QPen(toColor(value), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(left, top, right - left - 1, bottom - top - 1);
}

void PrinterCanvas::fillRect(int left, int top, int right, int bottom, int colorNumber)
{
    painter.fillRect(left, top, right - left, bottom - top, fromNumber(colorNumber));
}

// Screen pixels, not printer dots: no device is given to the metrics.
int PrinterCanvas::screenTextWidth(const QString& text) const
{
    // The windows' own small font, as the screen box that breaks the lines has it.
    QFont screen = QApplication::font();
    screen.setPointSize(8);
    return QFontMetrics(screen).horizontalAdvance(text);
}

PrintCanvas* ChronellaCreatePrinterCanvas(const QString& documentName)
{
    return new PrinterCanvas(documentName);
}
