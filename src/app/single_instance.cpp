#include "single_instance.h"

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
    return QStringLiteral("chronella-%1").arg(getuid());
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
    if (server->listen(serverName))
        return true;
    // A socket file left by an instance that died: nobody answers on it.
    if (server->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalSocket probe;
        probe.connectToServer(serverName);
        if (probe.waitForConnected(500))
            return false;
        QLocalServer::removeServer(serverName);
        return server->listen(serverName);
    }
    return false;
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
