#include "ui/platform/chronella_application.h"

#include "ui/platform/guarded.h"
#include "app/main_form.h"
#include "app/quit_on_signal.h"
#include "app/single_instance.h"
#include "app/wayland_buffers.h"
#include "core/platform/dialogs.h"
#include "core/platform/date_settings.h"
#include "core/calendar/event_key_formats.h"
#include "core/platform/paths.h"
#include "core/platform/translations.h"
#include "ui/platform/desktop_notifications.h"
#include "ui/platform/lazy_sound_player.h"
#include "ui/platform/program_icon.h"
#include "ui/platform/timedate_clock_setter.h"
#include "ui/platform/widget_dialogs.h"
#include "core/store/settings_store.h"
#include <QCoreApplication>

int main(int argc, char** argv)
{
    const QString firstArgument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    PreferSharedMemoryOnWayland();
    ChronellaApplication app(argc, argv);
    InstallTranslations();
    // Desktops match the windows to chronella.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("chronella"));
    QApplication::setWindowIcon(ProgramIcon());
    // The end of the session quits as the tray menu's Exit does. Installed
    // first, so that no signal finds the program without it; it is handled
    // once the event loop runs, when the main form exists.
    QuitOnSignal sessionEnd(Guarded([] {
        if (Class_Chronella)
            Class_Chronella->close();
        else
            QCoreApplication::quit();
    }));

    // One resident instance per user: a second start shows the running one's
    // calendar. "\\InDesign" always runs, and listens only when the name is free.
    const bool inDesign = firstArgument == QLatin1String("\\InDesign");
    WidgetDialogs dialogs;
    Dialogs::install(&dialogs);
    ShowStoreWarningsWith([](const QString& text) { Dialogs::warn(text); });
    LazySoundPlayer sound;
    SoundPlayer::install(&sound);
    TimedateClockSetter clockSetter;
    ClockSetter::install(&clockSetter);
    SingleInstance instance;
    if (inDesign) {
        instance.listen();
    } else {
        switch (instance.listenOrForward(QLatin1Char('C'))) {
        case SingleInstance::Start::Resident:
            break;
        case SingleInstance::Start::Forwarded:
            return 0;
        case SingleInstance::Start::NoAnswer:
            Dialogs::warn(QCoreApplication::translate("Main", "Chronella is already running but does not answer."));
            return 1;
        }
    }

    const QLocale locale = EnvironmentTimeLocale().value_or(QLocale::system());
    UseDateSettings(locale);

    const QString folderProblem = PrepareUserDataFolder();
    if (!folderProblem.isEmpty())
        Dialogs::warn(folderProblem);
    SettingsStore& store = SettingsStore::instance();
    if (!store.isOpen())
        Dialogs::warn(QCoreApplication::translate("Main", "Chronella could not open its settings store \"%1\" (%2). "
                                     "It runs on, but nothing you change can be saved until this is mended.")
                          .arg(store.filePath(), store.lastError()));
    else if (store.isReadOnly())
        Dialogs::warn(QCoreApplication::translate("Main", "Chronella can read its settings but cannot save changes: ") + store.whyReadOnly());

    // Before the locale is recorded: a store from before the key formats were
    // recorded was written in the recorded locale's.
    if (const EventKeyMove moved = MoveEventKeysToCurrentFormats(); !moved)
        Dialogs::warn(moved.failure);
    if (store.isOpen() && !store.isReadOnly())
        RecordLocale(locale);
    // Alarm and reminder windows also post desktop notifications through it.
    DesktopNotifications notifications;
    DesktopNotifications::install(&notifications);
    TClass_Chronella mainForm(firstArgument);
    QObject::connect(&instance, &SingleInstance::keyReceived, &mainForm, Guarded(&mainForm, &TClass_Chronella::FormKeyPress));
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &instance, &SingleInstance::stopListening);
    const int result = app.exec();
    DesktopNotifications::install(nullptr);
    ClockSetter::install(nullptr);
    SoundPlayer::install(nullptr);
    ShowStoreWarningsWith({});
    Dialogs::install(nullptr);
    return result;
}
