#pragma once

#include <QString>
#include <QtGlobal>

// A function of one of the program's own libraries that are loaded only when
// first needed (sound, printing), from beside the windows' library, in the
// build and when installed. Null, with the reason in *problem, when the
// library or the function cannot be loaded. A loaded library stays loaded:
// what it made must be able to outlive the call.
QFunctionPointer ResolveModuleFunction(const QString& library, const char* function, QString* problem);
