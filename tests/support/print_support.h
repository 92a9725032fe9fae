#pragma once

#include "support/window_test_support.h"

#include <QByteArray>
#include <QSizeF>
#include <QTemporaryDir>

// Points HOME at an empty folder and hides the machine's printers: prints go
// there as PDF files on any machine, and nothing reaches the real home or a
// real printer.
class ScopedDocumentsFolder {
public:
    ScopedDocumentsFolder();
    ~ScopedDocumentsFolder();
    Q_DISABLE_COPY_MOVE(ScopedDocumentsFolder)
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
    QByteArray previous;
};

// The PDF that the message "No printer is set up..." named; empty when none did.
QString SavedPdfPath(const ScriptedDialogs& dialogs);

// The text of a PDF as pdftotext lays it out; empty when it cannot be read.
QString PdfText(const QString& path);

// The size in points of a PDF's first page and its number of pages, as
// pdfinfo reads them; empty and 0 when it cannot.
struct PdfPages {
    QSizeF size;
    int count = 0;
};
PdfPages PdfPageInfo(const QString& path);
