#include "core/alarms/time_client.h"

#include "core/platform/date_format.h"

#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

namespace {
constexpr int AnswerBytes = 4;
}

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
    if (socket)
        return false;
    host = serverHost.trimmed();
    timeoutMs = timeout;
    received.clear();
    connected = false;
    socket = new QTcpSocket(this);
    if (host.isEmpty()) {
        finishWithFailure(tr("No time server is set."));
        return true;
    }
    connect(socket, &QTcpSocket::connected, this, &TimeClient::onConnected);
    connect(socket, &QTcpSocket::readyRead, this, &TimeClient::onReadyRead);
    connect(socket, &QTcpSocket::errorOccurred, this, &TimeClient::onSocketError);
    // The server closes the connection once it has sent the time.
    connect(socket, &QTcpSocket::disconnected, this, &TimeClient::onReadyRead);
    timer->start(timeoutMs);
    socket->connectToHost(host, port, QIODevice::ReadOnly);
    return true;
}

void TimeClient::cancel()
{
    ++generation;
    dropSocket();
}

void TimeClient::onConnected()
{
    connected = true;
    timer->start(timeoutMs); // now the wait for the answer
}

// The answer is the four bytes the server sends before it closes: more is
// something else (a web page), less is cut, and neither is a time.
void TimeClient::onReadyRead()
{
    if (!socket)
        return;
    received += socket->readAll();
    if (received.size() > AnswerBytes)
        finishWithFailure(TimeServer::UnreadableAnswer);
    else if (socket->state() == QAbstractSocket::UnconnectedState)
        finishReceiving();
}

void TimeClient::finishReceiving()
{
    if (received.size() == AnswerBytes)
        finishWithAnswer(qFromBigEndian<quint32>(received.constData()));
    else if (received.isEmpty())
        finishWithFailure(tr("The time server \"%1\" closed the connection without sending the time.").arg(host));
    else
        finishWithFailure(TimeServer::UnreadableAnswer);
}

void TimeClient::onSocketError()
{
    if (!socket)
        return;
    switch (socket->error()) {
    case QAbstractSocket::RemoteHostClosedError:
        received += socket->readAll();
        finishReceiving();
        break;
    case QAbstractSocket::HostNotFoundError:
        finishWithFailure(tr("The time server \"%1\" could not be found.").arg(host));
        break;
    case QAbstractSocket::ConnectionRefusedError:
        finishWithFailure(tr("The time server \"%1\" refused the connection.").arg(host));
        break;
    default:
        finishWithFailure(tr("The time server \"%1\" could not be reached: %2.")
                              .arg(host, socket->errorString()));
        break;
    }
}

void TimeClient::onTimeout()
{
    if (!socket)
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
// in its slot and no socket signal is still running underneath it.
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
    if (!socket)
        return;
    QTcpSocket* old = socket;
    socket = nullptr;
    old->disconnect(this);
    old->abort();
    old->deleteLater(); // may be inside one of its own signals
}
