/*
 * Shows the state of calendar synchronisation on the tray icon. A control reaches watch() once it
 * exists, and its signals then drive the tip, the failure messages and the password question. The
 * user's own request and the start-up path both get the control from ProgramSyncControl and show a
 * warning when that gives null.
 */
#include "app/tray_sync.h"

#include "core/platform/dialogs.h"
#include "ui/platform/guarded.h"
#include "ui/platform/sync_module.h"
#include "ui/sync/sync_window.h"

#include <QSystemTrayIcon>
#include <QTimer>

TraySync::TraySync(QSystemTrayIcon* trayIcon, const QString& tip, QObject* parent)
    : QObject(parent), icon(trayIcon), usualTip(tip)
{
    setObjectName(QStringLiteral("traySync"));
}

void TraySync::watchProgramControl()
{
    WhenSyncControlExists(this, [this](SyncControl* made) { watch(made); });
}

void TraySync::watch(SyncControl* made)
{
    if (control == made)
        return;
    if (control)
        disconnect(control, nullptr, this, nullptr);
    control = made;
    connect(control, &SyncControl::started, this, Guarded(this, &TraySync::started));
    connect(control, &SyncControl::finished, this, Guarded(this, &TraySync::finished));
    connect(control, &SyncControl::passwordNeeded, this, Guarded(this, &TraySync::passwordNeeded));
    // A run already under way sent its started signal before the connections above were made, so
    // the tip is set by hand.
    if (control->busy())
        started();
}

void TraySync::synchroniseNow()
{
    QString problem;
    SyncControl* loaded = ProgramSyncControl(&problem);
    if (!loaded) {
        Dialogs::warn(problem);
        return;
    }
    if (!loaded->settings().configured())
        OpenSyncWindow();
    else
        loaded->synchroniseNow();
}

void TraySync::startWhenSetUp()
{
    if (!ReadSyncSettings().configured())
        return;
    QTimer::singleShot(0, this, Guarded([] {
        QString problem;
        if (!ProgramSyncControl(&problem))
            Dialogs::warn(tr("Your calendar is not synchronised automatically. %1").arg(problem));
    }));
}

void TraySync::started()
{
    icon->setToolTip(tr("Synchronising..."));
}

void TraySync::finished(SyncFailure failure, const QString& result)
{
    if (failure == SyncFailure::None) {
        icon->setToolTip(usualTip);
        told = 0;
        return;
    }
    icon->setToolTip(usualTip + QLatin1Char('\n') + result);
    // One bit for each failure kind: an enum value of 2 gives 1u << 2, the bit 4. A repeat of that
    // kind changes only the tip until a success clears the bits.
    const unsigned kind = 1u << unsigned(failure);
    if (told & kind)
        return;
    told |= kind;
    icon->showMessage(tr("Calendar synchronisation"), result, QSystemTrayIcon::Warning);
    emit failureShown(failure, result);
}

void TraySync::passwordNeeded()
{
    if (passwordAsked || !control)
        return;
    // Set before asking, so a further signal while the question is open asks nothing; a cancelled
    // question is not repeated either.
    passwordAsked = true;
    const QString user = control->settings().user;
    const std::optional<QString> password = Dialogs::instance().askPassword(
        user.isEmpty() ? tr("The password for your calendar server:")
                       : tr("The password for %1 on your calendar server:").arg(user));
    // The QPointer may have become null while the question was open, so it is tested again.
    if (!password || !control)
        return;
    control->setPassword(*password);
    control->synchroniseNow();
}
