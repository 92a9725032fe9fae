/*
 * Gives tests a blocking way to start a server process on this machine and talk to it.
 * StartOnFreeLoopbackPort picks a port and hands over to the caller's launch callback, which can
 * poll that port with WaitUntilCalendarServerAnswers; this in turn sends its OPTIONS request
 * through SendToLoopback. PrepareServerProcess has to be called before the process starts, because
 * the environment and the child modifier are applied at the start.
 */
#include "support/loopback_http.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>

#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int answerWithinMs = 10000;
constexpr int portAttempts = 5;

} // namespace

QByteArray LoopbackReply::header(const QByteArray& name) const
{
    // The first match wins when a header is repeated. An absent header gives the same empty result
    // as one with an empty value.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

int FreeLoopbackPort()
{
    QTcpServer probe;
    // Port 0 lets the system choose. The number is free only until another program binds it, which
    // is why StartOnFreeLoopbackPort can try again.
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const int port = probe.serverPort();
    probe.close();
    return port;
}

LoopbackReply SendToLoopback(QNetworkAccessManager& network, const QProcess& server, const QByteArray& verb,
                             const QUrl& url, const QByteArray& body, const LoopbackHeaders& headers)
{
    LoopbackReply result;
    if (url.host() != QLatin1String("127.0.0.1")) {
        result.error = QStringLiteral("%1 is not this machine").arg(url.toString());
        return result;
    }
    // Loopback only, whatever proxy the environment names.
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setTransferTimeout(answerWithinMs);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply* reply = network.sendCustomRequest(request, verb, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A server that ends meanwhile answers nothing more.
    QObject::connect(&server, &QProcess::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished would never quit the loop. Events of the calling test are
    // also handled while the loop runs.
    if (!reply->isFinished())
        loop.exec();
    // Still unfinished means that the server process ended first. Aborting finishes the reply with
    // an error, so result.error is filled in.
    if (!reply->isFinished())
        reply->abort();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen())
        result.body = reply->readAll();
    result.headers = reply->rawHeaderPairs();
    if (reply->error() != QNetworkReply::NoError)
        result.error = reply->errorString();
    reply->deleteLater();
    return result;
}

bool WaitUntilCalendarServerAnswers(QNetworkAccessManager& network, QProcess& server, int port, int withinMs,
                                    const LoopbackHeaders& headers)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < withinMs) {
        if (server.state() != QProcess::Running)
            return false;
        QTcpSocket socket;
        socket.setProxy(QNetworkProxy::NoProxy);
        socket.connectToHost(QHostAddress::LocalHost, quint16(port));
        if (socket.waitForConnected(200)) {
            socket.abort();
            const LoopbackReply options = SendToLoopback(network, server, "OPTIONS",
                                                         QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)), {},
                                                         headers);
            // The first connection decides: a wrong answer is not tried again, even with time
            // left.
            return server.state() == QProcess::Running && options.header("DAV").contains("calendar-access");
        }
        server.waitForFinished(50); // notices at once when the server gives up
    }
    return false;
}

void PrepareServerProcess(QProcess& process, const QStringList& unset)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset)
        environment.remove(name);
    process.setProcessEnvironment(environment);
    // This runs in the child between fork and exec, so it may only make async-signal-safe calls.
    // The kernel sends the signal when the thread that started the process ends.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

bool StartOnFreeLoopbackPort(const QTemporaryDir& folder, int& port, QString& problem,
                             const std::function<bool()>& launch, const std::function<bool()>& portTaken)
{
    if (!folder.isValid()) {
        problem = QStringLiteral("no temporary folder: %1").arg(folder.errorString());
        return false;
    }
    for (int attempt = 0; attempt < portAttempts; ++attempt) {
        port = FreeLoopbackPort();
        if (port == 0) {
            problem = QStringLiteral("no free loopback port");
            return false;
        }
        if (launch())
            return true;
        // Only a taken port is worth another attempt; after any other failure the launch
        // callback's own report stands.
        if (!portTaken())
            return false;
    }
    return false;
}
