#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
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

// Makes the process a test server's: without the named variables of the
// environment (which could point it at other code or settings), and ended
// with the test, even one that crashes.
void PrepareServerProcess(QProcess& process, const QStringList& unset);

// Starts a test server, whose files go in `folder`, on a free loopback port:
// `launch` starts it on `port` and says whether it answers. Another program
// may take the port between the probe and the server's bind; when
// `portTaken` then says so, a new one is tried. False with the reason in
// `problem`.
bool StartOnFreeLoopbackPort(const QTemporaryDir& folder, int& port, QString& problem,
                             const std::function<bool()>& launch, const std::function<bool()>& portTaken);
