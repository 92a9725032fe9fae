#include "cli/cli_commands.h"

#include "core/calendar/event_key_formats.h"
#include "core/platform/date_settings.h"
#include "core/platform/paths.h"
#include "core/platform/translations.h"
#include "core/store/settings_store.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <cstdio>

namespace {

// Without TZ, the C library and Qt look at /etc/localtime again at every
// conversion of a local time, to follow a change of the system's zone; a
// run of a second cannot see one, and a month of repeating events makes
// thousands of conversions. So the run keeps the zone it starts in.
void keepTheSystemZone()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    if (!zone.isEmpty() && QTimeZone(zone).isValid())
        qputenv("TZ", zone);
}

} // namespace

int main(int argc, char** argv)
{
    keepTheSystemZone();
    QCoreApplication app(argc, argv);
    InstallTranslations();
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
        err << (folderProblem.isEmpty() ? QCoreApplication::translate("CliMain", "Chronella's settings store %1 cannot be opened: %2.")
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
