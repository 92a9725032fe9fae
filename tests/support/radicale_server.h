#pragma once

#include "support/loopback_http.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A calendar server (Radicale, from Debian) on a free loopback port, for
// tests: its own configuration, users file and storage in a temporary folder;
// one user, alice, who may reach her own collections only. The requests it
// makes are those another calendar client would make, and wait for their
// answer. Nothing goes beyond 127.0.0.1.
class RadicaleServer {
public:
    using Reply = LoopbackReply;
    using Headers = LoopbackHeaders;

    RadicaleServer();
    ~RadicaleServer(); // stops the server
    Q_DISABLE_COPY_MOVE(RadicaleServer)

    // Starts the server and waits until it answers; false with the reason
    // (Radicale's own output among it) in problem().
    bool start();
    // Starts it again after stop() or kill(), on the same port and storage.
    bool restart();
    // Asks it to end (SIGTERM) and waits.
    void stop();
    // Ends it at once (SIGKILL), as a crash or power cut would.
    void kill();
    bool isRunning() const;
    QString problem() const { return lastProblem; }

    QUrl baseUrl() const; // http://127.0.0.1:PORT/
    int port() const { return serverPort; }
    QString user() const { return QStringLiteral("alice"); }
    QString password() const { return QStringLiteral("secret"); }
    // "Basic ..." for the Authorization header.
    static QByteArray basicAuthorization(const QString& user, const QString& password);

    // A calendar collection of alice's, made with MKCALENDAR:
    // http://127.0.0.1:PORT/alice/<name>/. Empty on failure, see problem().
    QUrl createCalendar(const QString& name, const QString& displayName = {});

    // The folder Radicale keeps a calendar of alice's in, one file per
    // resource: filled directly, a calendar of thousands of events is there
    // at once (uploads take Radicale a quarter of a second each).
    QString calendarFolder(const QString& name) const;

    // href: a path on the server ("/alice/work/a.ics") or a whole URL.
    Reply put(const QString& href, const QByteArray& icsText, const Headers& headers = {});
    Reply get(const QString& href);
    Reply remove(const QString& href, const Headers& headers = {});
    // Any request, as alice unless the headers carry an Authorization.
    Reply send(const QByteArray& verb, const QString& href, const QByteArray& body = {},
               const Headers& headers = {});

    // What the server wrote to its standard error so far.
    QByteArray serverLog();

private:
    bool launch();
    void writeFiles();

    QTemporaryDir folder;
    QProcess process;
    QByteArray log;
    QNetworkAccessManager network;
    int serverPort = 0;
    QString lastProblem;
};
