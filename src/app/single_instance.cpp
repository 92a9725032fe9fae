#include "app/single_instance.h"

#include "core/platform/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), server(new QLocalServer(this))
{
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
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
    // Someone answering on the name is a running instance; a socket file that
    // nobody answers on was left by an instance that died.
    QLocalSocket probe;
    probe.connectToServer(serverName);
    if (probe.waitForConnected(500))
        return false;
    QLocalServer::removeServer(serverName);
    return server->listen(serverName);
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
