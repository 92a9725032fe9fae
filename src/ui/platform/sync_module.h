#pragma once

#include <QString>

#include <functional>

class QObject;
class SyncControl;

// The program's one SyncControl, made by the sync module on first use (it
// brings the network and the Secret Service, so nothing loads it before it
// is needed). Null, with the reason in *problem, when the module or its
// factory cannot be loaded; a later call tries again.
SyncControl* ProgramSyncControl(QString* problem);

// The control if one exists already, without loading anything.
SyncControl* LoadedSyncControl();

// Puts a control of the caller's in place of the module's (tests), or none;
// the caller keeps it and removes it before deleting it.
void SetProgramSyncControl(SyncControl* control);

// Runs `then` with the control once there is one: at once when it exists,
// else when it is first made. Nothing runs once `context` is gone.
void WhenSyncControlExists(QObject* context, std::function<void(SyncControl*)> then);
