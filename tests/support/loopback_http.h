#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QString>
#include <QUrl>

#include <utility>

// What the tests' servers on this machine share: a free port to start on,
// and requests to them that wait for their answer. Nothing goes beyond
// 127.0.0.1.
struct LoopbackReply {
    int status = 0;     // HTTP status; 0 when the server did not answer
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QString error;      // Qt's network error, if any (4xx and 5xx give one too)
    QByteArray header(const QByteArray& name) const;
};
using LoopbackHeaders = QList<std::pair<QByteArray, QByteArray>>;

// 0 when none is free.
int FreeLoopbackPort();

// Sends the request and waits for its answer, or until the server process ends.
LoopbackReply SendToLoopback(QNetworkAccessManager& network, const QProcess& server, const QByteArray& verb,
                             const QUrl& url, const QByteArray& body, const LoopbackHeaders& headers);

// Waits until the server process answers OPTIONS on the port with a DAV
// header naming calendar-access (ours, not another program that took the
// port); false when it ends or does not within the time.
bool WaitUntilCalendarServerAnswers(QNetworkAccessManager& network, QProcess& server, int port, int withinMs,
                                    const LoopbackHeaders& headers = {});
