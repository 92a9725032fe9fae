#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <utility>

// A scripted HTTP server on a loopback address, for what a real calendar
// server would not do: redirect elsewhere, list foreign hrefs, answer
// endlessly slowly or endlessly much, or close unanswered. One request per
// connection; the
// script answers each and every request is kept to be checked.
class FakeDavServer : public QTcpServer {
public:
    struct Request {
        QByteArray verb;
        QString path;                          // with its query, as sent
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    struct Answer {
        int status = 200; // 0: the connection is closed unanswered
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // Instead of body: the body in pieces, asked for one after the other
        // (every `pieceInterval` ms, or as soon as the last is sent); an empty
        // piece ends the answer. Without Content-Length, the close ends it.
        std::function<QByteArray()> pieces;
        int pieceInterval = 0;
    };
    using Script = std::function<Answer(const Request&)>;

    explicit FakeDavServer(Script script, const QHostAddress& address = QHostAddress::LocalHost);

    QUrl url(const QString& path = QStringLiteral("/")) const;
    const QList<Request>& requests() const { return received; }
    // Not keeping them: a benchmark's thousands of requests would count in
    // the memory it measures.
    void forgetRequests() { keepsRequests = false; }

    static Answer multistatus(const QByteArray& responses);
    static Answer redirect(const QUrl& to, int status = 301);

private:
    void serve(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);

    Script script;
    QList<Request> received;
    bool keepsRequests = true;
};

// A <response> of a multistatus with the given properties found.
QByteArray DavResponse(const QString& href, const QByteArray& properties);
// The properties of a calendar collection, with or without sync-collection.
QByteArray CalendarProperties(bool syncCollection = false);
