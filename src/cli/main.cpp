#include "cli/cli_commands.h"

#include "core/calendar/event_key_formats.h"
#include "core/platform/date_settings.h"
#include "core/platform/paths.h"
#include "core/store/settings_store.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    // Help and version need no store.
    if (arguments.isEmpty() || arguments.first().startsWith(QLatin1String("--")))
        return RunCli(arguments, out, err);

    const QString folderProblem = PrepareUserDataFolder();
    SettingsStore& store = SettingsStore::instance();
    if (!store.isOpen()) {
        err << (folderProblem.isEmpty() ? QStringLiteral("Chronella's settings store %1 cannot be opened: %2.")
                                              .arg(store.filePath(), store.lastError())
                                        : folderProblem)
            << '\n';
        return 1;
    }
    UseDateSettings(LocaleForStore());
    if (const EventKeyMove moved = MoveEventKeysToCurrentFormats(); !moved)
        err << moved.failure << '\n';
    return RunCli(arguments, out, err);
}
