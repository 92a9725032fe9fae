#include "app/single_instance.h"

#include "core/platform/paths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), server(new QLocalServer(this))
{
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

// Out of line for the lock file's complete type.
SingleInstance::~SingleInstance() = default;

void SingleInstance::stopListening()
{
    server->close();
    lock.reset();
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
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(QString(key).toUtf8());
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return sent;
}

bool SingleInstance::listen(const QString& serverName)
{
    if (lock || server->isListening())
        return true;
    auto candidate = std::make_unique<QLockFile>(serverName + QStringLiteral(".lock"));
    // Held for the whole life of the instance; only a dead owner makes it stale.
    candidate->setStaleLockTime(0);
    if (candidate->tryLock(0)) {
        lock = std::move(candidate);
        // Only the lock's holder listens, so a socket file found now was left by
        // an instance that died, never by one that is still starting.
        QLocalServer::removeServer(serverName);
    } else if (candidate->error() == QLockFile::LockFailedError) {
        return false;
    } else {
        // No lock file possible here: fall back to asking whether anyone answers.
        QLocalSocket probe;
        probe.connectToServer(serverName);
        if (probe.waitForConnected(500))
            return false;
        QLocalServer::removeServer(serverName);
    }
    // The name is ours even if the socket fails: this instance stays resident,
    // only without hearing from later starts.
    if (!server->listen(serverName))
        qWarning("Chronella cannot listen on %s: %s", qPrintable(serverName), qPrintable(server->errorString()));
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
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            for (const QChar key : QString::fromUtf8(socket->readAll()))
                emit keyReceived(key);
        });
    }
}
