/*
 * Keeps the program's one pointer to a SyncControl and the callbacks that wait for it. A control
 * arrives either from the factory in the loaded library or from a caller, and both ways store the
 * pointer before the waiters run, so a waiter that asks for the control already finds it.
 */
#include "ui/platform/sync_module.h"

#include "core/sync/sync_control.h"
#include "ui/platform/program_module.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

#include <utility>

namespace {

// Turns null by itself when the control is destroyed, after which the next ProgramSyncControl
// makes another.
QPointer<SyncControl> programSyncControl;

struct SyncControlWaiter {
    QPointer<QObject> context;
    std::function<void(SyncControl*)> then;
};
QList<SyncControlWaiter> syncControlWaiters;

void announceSyncControl(SyncControl* control)
{
    // Taken first: a waiter may ask for another wait.
    const QList<SyncControlWaiter> waiters = std::exchange(syncControlWaiters, {});
    for (const SyncControlWaiter& waiter : waiters) {
        // A context destroyed during the wait reads as null here, and its callback is dropped.
        if (waiter.context)
            waiter.then(control);
    }
}

} // namespace

SyncControl* ProgramSyncControl(QString* problem)
{
    if (programSyncControl)
        return programSyncControl;
    using Factory = SyncControl* (*)();
    QString reason;
    // The function is found by name at run time, so nothing checks the cast: the factory must
    // match Factory exactly.
    const auto create = reinterpret_cast<Factory>(
        ResolveModuleFunction(QStringLiteral("libchronella_sync.so"), "CreateSyncControl", &reason));
    SyncControl* control = create ? create() : nullptr;
    if (!control) {
        if (problem)
            *problem = create ? QCoreApplication::translate("SyncModule", "Calendar synchronisation could not be started.")
                              : QCoreApplication::translate("SyncModule", "Calendar synchronisation is not available (%1).").arg(reason);
        return nullptr;
    }
    // Lives for the rest of the run; the module stays loaded past it.
    control->setParent(QCoreApplication::instance());
    programSyncControl = control;
    announceSyncControl(control);
    return control;
}

SyncControl* LoadedSyncControl()
{
    return programSyncControl;
}

void SetProgramSyncControl(SyncControl* control)
{
    // With null the waiters stay queued for the next control.
    programSyncControl = control;
    if (control)
        announceSyncControl(control);
}

void WhenSyncControlExists(QObject* context, std::function<void(SyncControl*)> then)
{
    if (programSyncControl)
        then(programSyncControl);
    else
        syncControlWaiters.append({context, std::move(then)});
}
