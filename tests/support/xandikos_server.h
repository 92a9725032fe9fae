#pragma once

#include "support/loopback_http.h"

#include <QNetworkAccessManager>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A second calendar server (xandikos, from Debian) on a free loopback port,
// for tests: its storage in a temporary folder, one calendar made at start.
// It asks for no password (Chronella's is sent and ignored) and checks the
// calendar data it is given more strictly than Radicale, answering a PUT it
// refuses with 207 Multi-Status. Nothing goes beyond 127.0.0.1.
class XandikosServer {
public:
    XandikosServer();
    ~XandikosServer(); // stops the server
    Q_DISABLE_COPY_MOVE(XandikosServer)

    // Starts the server and waits until it answers; false with the reason
    // (its own output among it) in problem().
    bool start();
    void stop();
    QString problem() const { return lastProblem; }

    // http://127.0.0.1:PORT/user/calendars/calendar/
    QUrl calendarUrl() const;
    // href: a path on the server or a whole URL.
    LoopbackReply send(const QByteArray& verb, const QString& href, const QByteArray& body = {},
                       const LoopbackHeaders& headers = {});

private:
    bool launch();

    QTemporaryDir folder;
    QProcess process;
    QNetworkAccessManager network;
    int serverPort = 0;
    QString lastProblem;
};
