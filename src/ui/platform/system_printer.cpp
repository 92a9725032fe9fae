/*
 * Fetches the canvas factory from the printing library by name and hands what it makes to the
 * caller, who owns it.
 */
#include "ui/platform/system_printer.h"

#include "core/platform/dialogs.h"
#include "ui/platform/program_module.h"
#include <QCoreApplication>

std::unique_ptr<PrintCanvas> OpenPrinter(const QString& documentName)
{
    using Factory = PrintCanvas* (*)(const QString&);
    QString problem;
    // Nothing checks this cast: the library's function must have exactly the signature of Factory.
    const auto create = reinterpret_cast<Factory>(
        ResolveModuleFunction(QStringLiteral("libchronella_print.so"), "ChronellaCreatePrinterCanvas", &problem));
    if (!create) {
        Dialogs::warn(QCoreApplication::translate("SystemPrinter", "The list could not be printed: printing is not available (%1).").arg(problem));
        return nullptr;
    }
    return std::unique_ptr<PrintCanvas>(create(documentName));
}
