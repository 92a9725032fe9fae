#pragma once

#include <QString>

// Where a print goes when there is no printer: "<folder>/<name>.pdf", or with
// " (2)", " (3)"... added, so that an earlier print is never replaced. A "/"
// in the name, which would lead into another folder, becomes "-".
QString FreePrintFileName(const QString& folder, const QString& name);
