#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// When Chronella last ran: value "Last Run" of "Preferences", local time as
// ISO text (locale-free, so a changed date format still reads it). The
// missed-alarm check of the first tick starts there. It lives outside
// "Alarms", which the Alarm Manager's Delete rewrites whole.
inline const QString LastRunName = QStringLiteral("Last Run");

// How often the running program refreshes it: a crash loses at most this
// much, and the store is not synced on every tick.
constexpr int LastRunIntervalSeconds = 15 * 60;

QString LastRunText(const QDateTime& moment);
// Invalid when missing or unreadable.
QDateTime ReadLastRun();
// Writes now; the shell calls it at quit. True when saved.
bool WriteLastRun(const QDateTime& now);

// On a tick: the text to write when the last write (invalid: none yet in this
// run) is LastRunIntervalSeconds or more ago, or lies ahead of now after the
// clock was set back; otherwise nothing.
std::optional<QString> LastRunDue(const QDateTime& now, const QDateTime& lastWritten);
