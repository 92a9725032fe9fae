#pragma once

#include "core/print/print_canvas.h"

#include <memory>

// The canvas that prints on the default printer, or into a PDF when there is
// none. The printing library loads on the first print; when it cannot, the
// user is told why and the result is null.
std::unique_ptr<PrintCanvas> OpenPrinter(const QString& documentName);
