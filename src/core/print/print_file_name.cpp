/*
 * Probes the folder with rising numbers until a path is free.
 */
#include "core/print/print_file_name.h"

#include <QFileInfo>

QString FreePrintFileName(const QString& folder, const QString& name)
{
    QString base = name;
    base.replace(QLatin1Char('/'), QLatin1Char('-'));
    QString path = folder + QLatin1Char('/') + base + QStringLiteral(".pdf");
    // With "a.pdf" and "a (2).pdf" there, the result is "a (3).pdf".
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = folder + QLatin1Char('/') + base + QStringLiteral(" (%1).pdf").arg(number);
    return path;
}
