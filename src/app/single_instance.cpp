#include "app/single_instance.h"

#include "app/local_socket.h"
#include "core/platform/paths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>

#include <unistd.h>

namespace {

// How soon a failed accept is tried again.
constexpr int AcceptRetryMs = 250;

} // namespace

SingleInstance::SingleInstance(std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent), idleTimeout(timeout)
{
}

SingleInstance::~SingleInstance()
{
    stopListening();
}

void SingleInstance::stopListening()
{
    // The socket file goes before the lock: no later start can have taken the name yet.
    closeListener();
    lock.reset();
}

void SingleInstance::closeListener()
{
    if (!listener.isValid())
        return;
    acceptNotifier->setEnabled(false);
    acceptNotifier->deleteLater(); // may be inside its own signal
    acceptNotifier = nullptr;
    listener.reset();
    LocalSocket::removeSocketFile(socketPath);
}

QString SingleInstance::defaultServerName()
{
    // One instance per user and data folder: a test home gets its own.
    const QByteArray dataFolder = UserDataFolder().toUtf8();
    const QString tag = QString::fromLatin1(QCryptographicHash::hash(dataFolder, QCryptographicHash::Sha1).toHex().left(12));
    // A full path in the user's own runtime folder (mode 0700), out of other users' reach.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QStringLiteral("%1/chronella-%2-%3").arg(folder).arg(getuid()).arg(tag);
}

bool SingleInstance::sendToRunning(QChar key, const QString& serverName)
{
    const UniqueFd socket = LocalSocket::connectTo(serverName, QDeadlineTimer(1000));
    return socket.isValid() && LocalSocket::sendAll(socket.get(), QString(key).toUtf8(), QDeadlineTimer(1000));
}

bool SingleInstance::listen(const QString& serverName)
{
    if (lock || listener.isValid())
        return true;
    auto candidate = std::make_unique<QLockFile>(serverName + QStringLiteral(".lock"));
    // Held for the whole life of the instance; only a dead owner makes it stale.
    candidate->setStaleLockTime(0);
    if (candidate->tryLock(0)) {
        lock = std::move(candidate);
        // Only the lock's holder listens, so a socket file found now was left by
        // an instance that died, never by one that is still starting.
        LocalSocket::removeSocketFile(serverName);
    } else if (candidate->error() == QLockFile::LockFailedError) {
        return false;
    } else {
        // No lock file possible here: fall back to asking whether anyone answers.
        if (LocalSocket::connectTo(serverName, QDeadlineTimer(500)).isValid())
            return false;
        LocalSocket::removeSocketFile(serverName);
    }
    // The name is ours even if the socket fails: this instance stays resident,
    // only without hearing from later starts.
    QString error;
    listener = LocalSocket::listenAt(serverName, error);
    if (!listener.isValid()) {
        qWarning("Chronella cannot listen on %s: %s", qPrintable(serverName), qPrintable(error));
        return true;
    }
    socketPath = serverName;
    acceptNotifier = new QSocketNotifier(listener.get(), QSocketNotifier::Read, this);
    connect(acceptNotifier, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
    return true;
}

SingleInstance::Start SingleInstance::listenOrForward(QChar key, std::chrono::milliseconds patience,
                                                      const QString& serverName)
{
    // The holder may be starting (locked, not yet listening) or ending
    // (stopped listening, lock not yet released): ask again until it answers
    // or the name comes free.
    const QDeadlineTimer deadline(patience);
    for (;;) {
        if (listen(serverName))
            return Start::Resident;
        if (sendToRunning(key, serverName))
            return Start::Forwarded;
        if (deadline.hasExpired())
            return Start::NoAnswer;
        QThread::msleep(100);
    }
}

void SingleInstance::acceptConnections()
{
    for (;;) {
        bool broken = false;
        UniqueFd connection = LocalSocket::acceptNext(listener.get(), broken);
        if (connection.isValid()) {
            acceptFailing = false;
            readKeysFrom(std::move(connection));
            continue;
        }
        if (broken) {
            // Out of descriptors, say: the connection waits in the queue. Ask
            // again in a moment rather than at once, over and over; the name
            // stays answered, so later starts are never told it does not answer.
            if (!acceptFailing)
                qWarning("Chronella cannot take a connection on %s: %s", qPrintable(socketPath),
                         qPrintable(qt_error_string()));
            acceptFailing = true;
            acceptNotifier->setEnabled(false);
            QTimer::singleShot(AcceptRetryMs, acceptNotifier, [notifier = acceptNotifier] { notifier->setEnabled(true); });
        }
        return;
    }
}

void SingleInstance::readKeysFrom(UniqueFd connection)
{
    // The descriptor and the decoder of a key cut between two reads live as
    // long as the notifier's connection: deleting the notifier closes both.
    struct Peer {
        UniqueFd socket;
        QStringDecoder decoder{QStringDecoder::Utf8};
    };
    auto peer = std::make_shared<Peer>();
    peer->socket = std::move(connection);
    auto* notifier = new QSocketNotifier(peer->socket.get(), QSocketNotifier::Read, this);
    const auto drop = [notifier] {
        notifier->setEnabled(false);
        notifier->deleteLater();
    };
    // A client that says nothing more for a while is let go.
    auto* idle = new QTimer(notifier);
    idle->setSingleShot(true);
    idle->start(idleTimeout);
    connect(idle, &QTimer::timeout, notifier, drop);
    connect(notifier, &QSocketNotifier::activated, this, [this, idle, peer, drop] {
        QByteArray bytes;
        if (LocalSocket::readAvailable(peer->socket.get(), bytes))
            idle->start();
        else
            drop();
        for (const QChar key : QString(peer->decoder.decode(bytes)))
            emit keyReceived(key);
    });
}
