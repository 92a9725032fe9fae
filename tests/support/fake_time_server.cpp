/*
 * Gives tests a loopback server that writes one fixed reply to each client, and the big-endian
 * time value to use as that reply.
 */
#include "support/fake_time_server.h"

#include <QTcpSocket>
#include <QtEndian>

namespace {
constexpr qint64 SecondsFrom1900To1970 = 2208988800LL;
}

// The start of 1970 gives 2208988800, the bytes 83 AA 7E 80.
QByteArray timeAnswer(const QDateTime& utc)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(static_cast<quint32>(utc.toSecsSinceEpoch() + SecondsFrom1900To1970), bytes.data());
    return bytes;
}

FakeTimeServer::FakeTimeServer(const QByteArray& reply, bool keepOpen) : answer(reply), hold(keepOpen)
{
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* client = nextPendingConnection()) {
            client->setParent(this);
            client->write(answer);
            client->flush();
            if (!hold)
                client->disconnectFromHost();
        }
    });
    listen(QHostAddress::LocalHost);
}

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // The probe stops listening when it is destroyed on return.
    return probe.serverPort();
}
