#include "core/alarms/time_client.h"

#include "core/platform/date_format.h"
#include "core/platform/unique_fd.h"

#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr int AnswerBytes = 4;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

// Named rather than anonymous: the request's state below holds these.
namespace HostLookup {

struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;
};

struct Result {
    std::vector<SocketAddress> addresses; // in the resolver's order
    int error = EAI_NONAME;
};

static Result resolve(const QByteArray& host, quint16 port, int flags)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    hints.ai_flags = AI_NUMERICSERV | flags;
    addrinfo* list = nullptr;
    Result result;
    result.error = ::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &list);
    if (result.error != 0)
        return result;
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        if (entry->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        SocketAddress address;
        std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
        address.length = entry->ai_addrlen;
        result.addresses.push_back(address);
    }
    ::freeaddrinfo(list);
    return result;
}

// Shared with a look-up's thread, which may outlive its request: the thread
// posts its result only while `client` is set, and clearing it takes the
// same lock, so the client is never destroyed while a result is posted.
struct Link {
    std::mutex mutex;
    TimeClient* client = nullptr;
    Result result;
};

} // namespace HostLookup

struct TimeClient::Attempt {
    std::shared_ptr<HostLookup::Link> lookup;
    std::vector<HostLookup::SocketAddress> addresses;
    size_t next = 0; // the address to try when the current one fails
    int lastError = 0;
    UniqueFd socket;
    QSocketNotifier* notifier = nullptr;

    Attempt() = default;
    Q_DISABLE_COPY_MOVE(Attempt)
    ~Attempt()
    {
        unwatch();
        if (lookup) {
            const std::lock_guard guard(lookup->mutex);
            lookup->client = nullptr;
        }
    }

    void watch(QSocketNotifier::Type type, TimeClient* client, void (TimeClient::*handler)())
    {
        unwatch();
        notifier = new QSocketNotifier(socket.get(), type, client);
        QObject::connect(notifier, &QSocketNotifier::activated, client, handler);
    }
    void unwatch()
    {
        if (!notifier)
            return;
        notifier->setEnabled(false);
        notifier->disconnect();
        notifier->deleteLater(); // may be inside its own signal
        notifier = nullptr;
    }
};

TimeClient::TimeClient(QObject* parent)
    : QObject(parent), timer(new QTimer(this))
{
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &TimeClient::onTimeout);
}

TimeClient::~TimeClient()
{
    cancel();
}

QTime TimeClient::timeOfDay(quint32 secondsSince1900)
{
    return QTime(0, 0).addSecs(static_cast<int>(secondsSince1900 % 86400));
}

bool TimeClient::request(const QString& serverHost, quint16 port, int timeout)
{
    if (attempt)
        return false;
    host = serverHost.trimmed();
    timeoutMs = timeout;
    received.clear();
    connected = false;
    attempt = std::make_unique<Attempt>();
    if (host.isEmpty()) {
        finishWithFailure(tr("No time server is set."));
        return true;
    }
    timer->start(timeoutMs);
    // An address needs no look-up; a name goes to the resolver in its ASCII form.
    HostLookup::Result numeric = HostLookup::resolve(host.toUtf8(), port, AI_NUMERICHOST);
    if (numeric.error == 0) {
        attempt->addresses = std::move(numeric.addresses);
        connectToNext();
        return true;
    }
    const QByteArray asciiHost = QUrl::toAce(host);
    if (asciiHost.isEmpty())
        finishWithFailure(tr("The time server \"%1\" could not be found.").arg(host));
    else
        lookUp(asciiHost, port);
    return true;
}

void TimeClient::cancel()
{
    ++generation;
    dropSocket();
}

// getaddrinfo blocks, for as long as the name servers take, so it runs on a
// thread of its own that nobody waits for: a request that is dropped or runs
// out of time leaves the thread to finish, and its result goes nowhere.
void TimeClient::lookUp(const QByteArray& asciiHost, quint16 port)
{
    auto link = std::make_shared<HostLookup::Link>();
    link->client = this;
    attempt->lookup = link;
    try {
        std::thread([link, asciiHost, port] {
            HostLookup::Result result = HostLookup::resolve(asciiHost, port, AI_ADDRCONFIG);
            const std::lock_guard guard(link->mutex);
            TimeClient* client = link->client;
            if (!client)
                return;
            link->result = std::move(result);
            QMetaObject::invokeMethod(client, [client, link] {
                // Only for the request that asked: a later one has a link of its own.
                if (client->attempt && client->attempt->lookup == link)
                    client->onLookedUp();
            }, Qt::QueuedConnection);
        }).detach();
    } catch (const std::system_error& error) {
        finishWithFailure(tr("The time server \"%1\" could not be reached: %2.")
                              .arg(host, QString::fromLocal8Bit(error.what())));
    }
}

void TimeClient::onLookedUp()
{
    HostLookup::Result result;
    {
        const std::lock_guard guard(attempt->lookup->mutex);
        result = std::move(attempt->lookup->result);
    }
    if (result.error != 0 || result.addresses.empty()) {
        finishWithFailure(tr("The time server \"%1\" could not be found.").arg(host));
        return;
    }
    attempt->addresses = std::move(result.addresses);
    connectToNext();
}

// Each address in turn, until one takes the connection.
void TimeClient::connectToNext()
{
    attempt->unwatch();
    attempt->socket.reset();
    while (attempt->next < attempt->addresses.size()) {
        const HostLookup::SocketAddress& address = attempt->addresses[attempt->next++];
        UniqueFd socket(::socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP));
        if (!socket.isValid()) {
            attempt->lastError = errno;
            continue;
        }
        const int result = ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address.storage), address.length);
        // An interrupted connect goes on in the background, like one in progress.
        if (result == 0 || errno == EINPROGRESS || errno == EINTR) {
            attempt->socket = std::move(socket);
            if (result == 0)
                onConnected();
            else
                attempt->watch(QSocketNotifier::Write, this, &TimeClient::onConnectFinished);
            return;
        }
        attempt->lastError = errno;
    }
    if (attempt->lastError == ECONNREFUSED)
        finishWithFailure(tr("The time server \"%1\" refused the connection.").arg(host));
    else
        finishWithFailure(tr("The time server \"%1\" could not be reached: %2.")
                              .arg(host, systemError(attempt->lastError)));
}

void TimeClient::onConnectFinished()
{
    int error = 0;
    socklen_t length = sizeof(error);
    if (::getsockopt(attempt->socket.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        error = errno;
    if (error == 0) {
        onConnected();
    } else {
        attempt->lastError = error;
        connectToNext();
    }
}

void TimeClient::onConnected()
{
    connected = true;
    timer->start(timeoutMs); // now the wait for the answer
    attempt->watch(QSocketNotifier::Read, this, &TimeClient::onReadable);
}

// The answer is the four bytes the server sends before it closes: more is
// something else (a web page), less is cut, and neither is a time.
void TimeClient::onReadable()
{
    char buffer[512];
    for (;;) {
        const ssize_t count = ::recv(attempt->socket.get(), buffer, sizeof(buffer), 0);
        if (count > 0) {
            received.append(buffer, count);
            if (received.size() > AnswerBytes) {
                finishWithFailure(TimeServer::UnreadableAnswer());
                return;
            }
        } else if (count == 0 || errno == ECONNRESET) {
            // The server closes the connection once it has sent the time.
            finishReceiving();
            return;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return;
        } else if (errno != EINTR) {
            finishWithFailure(tr("The time server \"%1\" could not be reached: %2.").arg(host, systemError(errno)));
            return;
        }
    }
}

void TimeClient::finishReceiving()
{
    if (received.size() == AnswerBytes)
        finishWithAnswer(qFromBigEndian<quint32>(received.constData()));
    else if (received.isEmpty())
        finishWithFailure(tr("The time server \"%1\" closed the connection without sending the time.").arg(host));
    else
        finishWithFailure(TimeServer::UnreadableAnswer());
}

void TimeClient::onTimeout()
{
    if (!attempt)
        return;
    // A server that keeps the line open after the four bytes: nothing more came.
    if (connected && received.size() == AnswerBytes)
        finishReceiving();
    else if (connected)
        finishWithFailure(tr("The time server \"%1\" sent no time within %2 ms.").arg(host).arg(timeoutMs));
    else
        finishWithFailure(tr("No connection to the time server \"%1\" within %2 ms.").arg(host).arg(timeoutMs));
}

// Results travel through the event loop, so a receiver may delete this client
// in its slot and no notifier signal is still running underneath it.
void TimeClient::finishWithAnswer(quint32 seconds)
{
    dropSocket();
    const QTime utc = timeOfDay(seconds);
    const QString text = FormatDateTime(QStringLiteral("tt"), QDateTime(QDate(1900, 1, 1), utc, Qt::UTC));
    const quint64 expected = generation;
    QMetaObject::invokeMethod(this, [this, expected, utc, text] {
        if (generation == expected)
            emit answered(utc, text);
    }, Qt::QueuedConnection);
}

void TimeClient::finishWithFailure(const QString& reason)
{
    dropSocket();
    const quint64 expected = generation;
    QMetaObject::invokeMethod(this, [this, expected, reason] {
        if (generation == expected)
            emit failed(reason);
    }, Qt::QueuedConnection);
}

void TimeClient::dropSocket()
{
    timer->stop();
    attempt.reset();
}
