#pragma once

#include <QString>

class SettingsStore;

// What the user reads when changes could not be saved to the settings store.
QString StoreFailureText(const QString& reason);

// After a save that failed: the store reports failed writes and commits through
// its write-failure handler, but a store that never opened refuses every write
// without a word, so then the user is told here.
void ReportFailedSave(SettingsStore& store);
