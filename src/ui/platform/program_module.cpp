/*
 * Finds the folder of the binary that holds this code and resolves a named function in a library
 * from there.
 */
#include "ui/platform/program_module.h"

#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace {

QString thisLibraryFolder()
{
    Dl_info info{};
    // dladdr returns 0 on failure; the empty folder then makes the caller pass the bare library
    // name, leaving the search to QLibrary.
    if (dladdr(reinterpret_cast<void*>(&thisLibraryFolder), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

} // namespace

QFunctionPointer ResolveModuleFunction(const QString& library, const char* function, QString* problem)
{
    const QString folder = thisLibraryFolder();
    QLibrary module(folder.isEmpty() ? library : folder + QLatin1Char('/') + library);
    const QFunctionPointer resolved = module.resolve(function);
    if (!resolved && problem)
        *problem = module.errorString();
    return resolved;
}
