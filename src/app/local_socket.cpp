/*
 * Wraps non-blocking Unix stream sockets: one side listens at a path and accepts, the other
 * connects, and both send and read through the descriptors they hold. Where connecting or sending
 * has to wait, it polls against the caller's deadline; accepting and reading take what is there
 * and return. Failures come back as an empty UniqueFd or false, and only listenAt gives the reason
 * in words.
 */
#include "app/local_socket.h"

#include <QFile>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr int Backlog = 50;

// Fails for an empty path and for one that leaves no room for the closing zero byte: of the 108
// bytes on Linux a path can use 107. Encoded bytes count, not characters, so an accented letter
// may take two.
bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

UniqueFd newSocket()
{
    return UniqueFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Waits until `fd` is ready for `events` or has failed; false at the deadline.
bool waitFor(int fd, short events, QDeadlineTimer deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        // Taken anew after each interruption, so signals do not stretch the wait. A deadline that
        // never expires gives -1, which poll takes as no limit.
        const int ready = ::poll(&entry, 1, int(deadline.remainingTime()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

UniqueFd LocalSocket::listenAt(const QString& path, QString& error)
{
    sockaddr_un address;
    if (!socketAddress(path, address)) {
        error = QStringLiteral("the path is longer than a socket address holds (%1 bytes)")
                    .arg(sizeof(address.sun_path) - 1);
        return {};
    }
    UniqueFd fd = newSocket();
    if (!fd.isValid()) {
        error = errorText(errno);
        return {};
    }
    // Linux gives the new socket file the socket's own mode, so the file is
    // private from the start; the chmod after bind covers other systems.
    ::fchmod(fd.get(), S_IRUSR | S_IWUSR);
    // Fails when a file already exists at the path. That file is left alone, as it may belong to
    // another listener.
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        error = errorText(errno);
        return {};
    }
    if (::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd.get(), Backlog) != 0) {
        // Read before the unlink, which may change errno.
        error = errorText(errno);
        ::unlink(address.sun_path);
        return {};
    }
    return fd;
}

// An empty result has two meanings. With broken false no connection is waiting and the caller can
// try again later; with broken true accepting failed for another reason, such as too many open
// descriptors.
UniqueFd LocalSocket::acceptNext(int listener, bool& broken)
{
    broken = false;
    for (;;) {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0)
            return UniqueFd(fd);
        switch (errno) {
        case EINTR:
        case ECONNABORTED: // a client that gave up while queued
            continue;
        case EAGAIN:
#if EWOULDBLOCK != EAGAIN
        // Compiled only where the two values differ, as a switch cannot hold the same case twice.
        case EWOULDBLOCK:
#endif
            return {};
        default:
            broken = true;
            return {};
        }
    }
}

UniqueFd LocalSocket::connectTo(const QString& path, QDeadlineTimer deadline)
{
    sockaddr_un address;
    if (!socketAddress(path, address))
        return {};
    UniqueFd fd = newSocket();
    if (!fd.isValid())
        return {};
    for (;;) {
        if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            return fd;
        switch (errno) {
        case EINTR:
            continue;
        case EISCONN: // an interrupted attempt got through meanwhile
            return fd;
        case EAGAIN:
            // The listener's queue is full; it takes connections while it runs.
            if (deadline.hasExpired())
                return {};
            ::poll(nullptr, 0, 10);
            continue;
        case EINPROGRESS:
        case EALREADY: {
            // A writable socket only shows that the attempt is over; SO_ERROR tells how it ended,
            // with 0 for connected.
            int error = 0;
            socklen_t length = sizeof(error);
            if (!waitFor(fd.get(), POLLOUT, deadline)
                || ::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
                return {};
            return fd;
        }
        default:
            return {};
        }
    }
}

// A send may take only part of the bytes: if 4,096 of 10,000 go out, the view moves on to the
// other 5,904. After false some bytes may already be with the receiver, so sending everything
// again on this connection would repeat them.
bool LocalSocket::sendAll(int fd, QByteArrayView bytes, QDeadlineTimer deadline)
{
    while (!bytes.isEmpty()) {
        // With MSG_NOSIGNAL a closed peer gives the error EPIPE instead of a signal that would by
        // default end the process.
        const ssize_t sent = ::send(fd, bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (sent >= 0)
            bytes = bytes.sliced(sent);
        else if (errno == EINTR)
            continue;
        else if (errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        else if (!waitFor(fd, POLLOUT, deadline))
            return false;
    }
    return true;
}

// True means that all waiting bytes were read and the connection is still open, false that it
// ended or failed. Bytes read before that are in the buffer either way, so look at them even after
// false. The descriptor must be non-blocking, or the last read would wait for more.
bool LocalSocket::readAvailable(int fd, QByteArray& into)
{
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof(buffer));
        if (count > 0)
            into.append(buffer, count);
        else if (count == 0)
            return false;
        else if (errno == EAGAIN || errno == EWOULDBLOCK)
            return true;
        else if (errno != EINTR)
            return false;
    }
}

void LocalSocket::removeSocketFile(const QString& path)
{
    ::unlink(QFile::encodeName(path).constData());
}
