/*
 * Sends a test's prints to PDF files in a temporary HOME, then finds the saved file through the
 * dialog message and reads its text with an external tool.
 */
#include "support/print_support.h"

#include "print/printer_canvas.h"

#include <QProcess>
#include <QRegularExpression>

ScopedDocumentsFolder::ScopedDocumentsFolder() : previous(qgetenv("HOME"))
{
    qputenv("HOME", dir.path().toLocal8Bit());
    SetDefaultPrinterLookup([] { return QString(); });
}

ScopedDocumentsFolder::~ScopedDocumentsFolder()
{
    SetDefaultPrinterLookup({});
    qputenv("HOME", previous);
}

QString SavedPdfPath(const ScriptedDialogs& dialogs)
{
    // The greedy group drops only the final full stop: "/tmp/a.b.pdf." yields "/tmp/a.b.pdf".
    static const QRegularExpression saved(QStringLiteral("^No printer is set up\\. The list was saved as (.*)\\.$"));
    for (const QString& text : dialogs.texts()) {
        const QRegularExpressionMatch match = saved.match(text);
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

QString PdfText(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A missing tool also ends here, because waiting then fails.
    if (!reader.waitForFinished(20000) || reader.exitCode() != 0)
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}
