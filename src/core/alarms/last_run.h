#pragma once

#include <QDateTime>

// When Chronella last ran (Prefs::lastRun): at the first tick, a daily alarm
// whose minute on that date came before it does not ring again that date
// (a restart within its minute). One-off alarms need no such mark: one still
// stored after its minute has not rung.

// How often the running program refreshes it: a crash loses at most this
// much, and the store is not synced on every tick.
constexpr int LastRunIntervalSeconds = 15 * 60;

// On a tick: whether to write now, because the last write (invalid: none yet
// in this run) is LastRunIntervalSeconds or more ago, or lies ahead of now
// after the clock was set back.
bool LastRunDue(const QDateTime& now, const QDateTime& lastWritten);
