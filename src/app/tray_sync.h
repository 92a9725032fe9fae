#pragma once

#include "core/sync/sync_control.h"

#include <QObject>
#include <QPointer>

class QSystemTrayIcon;

// What the tray shows of calendar synchronisation: "Synchronising..." as its
// tip while a run lasts, the last failure under its name until a run
// succeeds, a message once for each kind of failure until then, and the one
// question for the password an automatic run may need.
class TraySync : public QObject {
    Q_OBJECT
public:
    // The tip the icon shows when nothing is to be told.
    TraySync(QSystemTrayIcon* icon, const QString& usualTip, QObject* parent = nullptr);

    // Follows the program's control from the moment it exists.
    void watchProgramControl();

    // The tray menu's Synchronise Now: the Synchronisation window when
    // nothing is set up, a message when the module cannot be loaded.
    void synchroniseNow();

    // Loads the module once the event loop runs, so that automatic runs
    // start, when synchronisation is set up; otherwise loads nothing.
    void startWhenSetUp();

signals:
    // A failure was told with a message from the tray icon.
    void failureShown(SyncFailure failure, const QString& text);

private:
    void watch(SyncControl* control);
    void started();
    void finished(SyncFailure failure, const QString& result);
    void passwordNeeded();

    QSystemTrayIcon* icon;
    QString usualTip;
    QPointer<SyncControl> control;
    unsigned told = 0; // failure kinds (bits) shown as a message since the last success
    bool passwordAsked = false;
};
