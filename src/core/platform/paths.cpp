#include "core/platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramFolder()
{
    QString program = QCoreApplication::applicationFilePath();
    if (program.isEmpty())
        program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const int cut = program.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? QString() : program.left(cut);
}

QString UserDataFolder()
{
    const QString home = qEnvironmentVariable("CHRONELLA_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/chronella"));
}

QString PrepareUserDataFolder()
{
    const QString folder = UserDataFolder();
    const QString tasks = folder + QStringLiteral("/Task Folders");
    if (!QDir().mkpath(tasks))
        return QStringLiteral("Chronella could not create its data folder \"%1\". "
                              "Check that you may write there.").arg(tasks);
    return {};
}
