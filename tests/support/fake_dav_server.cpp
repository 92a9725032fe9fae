/*
 * Accepts connections on a system-chosen port and turns the bytes of each into one Request, which
 * goes to the script for an Answer. Everything runs on signals, so the event loop must turn for a
 * request to be served. Sending an Answer ends with a close, at once for a plain body or after the
 * last piece for a streamed one. The free functions at the end build XML fragments that
 * multistatus wraps.
 */
#include "support/fake_dav_server.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

FakeDavServer::FakeDavServer(Script s, const QHostAddress& address) : script(std::move(s))
{
    // One signal can stand for several waiting connections, so the queue is emptied each time.
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = nextPendingConnection())
            serve(socket);
    });
    listen(address);
}

QUrl FakeDavServer::url(const QString& path) const
{
    const QString host = serverAddress().protocol() == QAbstractSocket::IPv6Protocol
                           ? QStringLiteral("[%1]").arg(serverAddress().toString())
                           : serverAddress().toString();
    return QUrl(QStringLiteral("http://%1:%2%3").arg(host).arg(serverPort()).arg(path));
}

void FakeDavServer::serve(QTcpSocket* socket)
{
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    auto buffer = std::make_shared<QByteArray>();
    // A request may arrive in several reads; the shared buffer gathers them, and parsing starts
    // over from its beginning each time until the request is whole.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        *buffer += socket->readAll();
        const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QList<QByteArray> lines = buffer->left(headEnd).split('\n');
        Request request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.verb = first.value(0);
        request.path = QString::fromUtf8(first.value(1));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // Without a Content-Length the body counts as empty. With the head ending at 100 and a
        // length of 20, it waits for 124 bytes, 4 of them the blank line.
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (buffer->size() < headEnd + 4 + length)
            return;
        request.body = buffer->mid(headEnd + 4, length);
        buffer->clear();
        disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        // Kept before the script runs, so the script already finds the current request in
        // requests().
        if (keepsRequests)
            received << request;
        answer(socket, request);
    });
}

void FakeDavServer::answer(QTcpSocket* socket, const Request& request)
{
    const Answer given = script(request);
    if (given.status == 0) {
        socket->disconnectFromHost();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(given.status) + " Scripted\r\nConnection: close\r\n";
    for (const auto& [name, value] : given.headers)
        head += name + ": " + value + "\r\n";
    if (!given.pieces)
        head += "Content-Length: " + QByteArray::number(given.body.size()) + "\r\n";
    // For a streamed answer this write also sets off the first bytesWritten, which starts the
    // pieces when there is no interval.
    socket->write(head + "\r\n" + given.body);
    if (!given.pieces) {
        socket->disconnectFromHost();
        return;
    }
    // The next piece when the last is on its way, or at the interval.
    auto next = [socket, pieces = given.pieces]() mutable {
        // Asks for no piece while over 1 MiB (1 << 20 bytes) is unsent, so a slow reader cannot
        // make an endless answer fill memory, nor once the socket is closing.
        if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > 1 << 20)
            return;
        const QByteArray piece = pieces();
        if (piece.isEmpty())
            socket->disconnectFromHost();
        else
            socket->write(piece);
    };
    if (given.pieceInterval > 0) {
        // As a child of the socket, the timer stops when the socket is deleted.
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, next);
        timer->start(given.pieceInterval);
    } else {
        connect(socket, &QTcpSocket::bytesWritten, socket, next);
    }
}

FakeDavServer::Answer FakeDavServer::multistatus(const QByteArray& responses)
{
    return {207,
            {{"Content-Type", "application/xml; charset=utf-8"}},
            "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
                + responses + "</d:multistatus>",
            {},
            0};
}

FakeDavServer::Answer FakeDavServer::redirect(const QUrl& to, int status)
{
    return {status, {{"Location", to.toEncoded()}}, {}, {}, 0};
}

// Both arguments go in unescaped, so they must already be valid XML; the d: prefix is declared by
// multistatus.
QByteArray DavResponse(const QString& href, const QByteArray& properties)
{
    return "<d:response><d:href>" + href.toUtf8() + "</d:href><d:propstat><d:prop>" + properties
         + "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
}

QByteArray CalendarProperties(bool syncCollection)
{
    QByteArray properties = "<d:resourcetype><d:collection/><c:calendar/></d:resourcetype>"
                            "<d:displayname>Scripted</d:displayname>";
    if (syncCollection)
        properties += "<d:supported-report-set><d:supported-report><d:report><d:sync-collection/></d:report>"
                      "</d:supported-report></d:supported-report-set>";
    return properties;
}
