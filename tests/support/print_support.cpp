/*
 * Lets tests print without a printer and then check the resulting PDF. ScopedDocumentsFolder
 * redirects HOME for its lifetime, SavedPdfPath takes the file's path from the recorded dialog
 * texts, and PdfText and PdfPageInfo pass that path to command line tools.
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
    // The greedy group drops only the final full stop of the sentence: "saved as /tmp/a/list.pdf."
    // gives "/tmp/a/list.pdf".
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
    // A tool that is not installed also ends here, since waitForFinished returns false when the
    // process did not start.
    if (!reader.waitForFinished(20000) || reader.exitCode() != 0)
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

PdfPages PdfPageInfo(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdfinfo"), {path});
    if (!reader.waitForFinished(20000) || reader.exitCode() != 0)
        return {};
    const QString info = QString::fromUtf8(reader.readAllStandardOutput());
    // Multiline mode lets ^ match at the start of each line. "Page size: 595.28 x 841.89 pts"
    // gives 595.28 by 841.89.
    static const QRegularExpression size(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch sized = size.match(info);
    const QRegularExpressionMatch counted = pages.match(info);
    if (!sized.hasMatch() || !counted.hasMatch())
        return {};
    return {QSizeF(sized.captured(1).toDouble(), sized.captured(2).toDouble()), counted.captured(1).toInt()};
}
