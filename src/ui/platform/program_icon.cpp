#include "ui/platform/program_icon.h"

#include "core/platform/paths.h"

QIcon ProgramIcon()
{
    QIcon icon;
    const QString folder = ProgramFolder() + QStringLiteral("/icons/");
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(folder + QStringLiteral("chronella-%1.png").arg(size), QSize(size, size));
    return icon;
}
