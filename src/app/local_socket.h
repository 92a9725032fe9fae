#pragma once

#include "core/platform/unique_fd.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QString>

// The Unix-domain stream socket calls of the single-instance channel. Every
// descriptor is non-blocking and closed on exec.
namespace LocalSocket {

// Listens at `path`, a socket file that only this user may use (mode 0600).
// Invalid, with `error` saying why, when it cannot: a path longer than a
// socket address holds, an existing file, no permission.
UniqueFd listenAt(const QString& path, QString& error);

// The next connection waiting at the listener; invalid when none waits, and
// also with `broken` set when the listener failed (errno says why).
UniqueFd acceptNext(int listener, bool& broken);

// A connection to whoever listens at `path`, waiting for a full queue until
// the deadline; invalid when nobody listens there.
UniqueFd connectTo(const QString& path, QDeadlineTimer deadline);

// Sends all of `bytes` before the deadline; false when it cannot.
bool sendAll(int fd, QByteArrayView bytes, QDeadlineTimer deadline);

// Appends what has arrived; false once the other side has closed (or the
// connection broke), after appending what came before.
bool readAvailable(int fd, QByteArray& into);

// Removes the socket file at `path`, if any.
void removeSocketFile(const QString& path);

} // namespace LocalSocket
