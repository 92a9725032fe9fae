#include "support/xandikos_server.h"

#include <QProcessEnvironment>

#include <csignal>
#include <sys/prctl.h>

namespace {

const QString program = QStringLiteral("/usr/bin/xandikos");
constexpr int startWithinMs = 10000;
constexpr int portAttempts = 5;

} // namespace

XandikosServer::XandikosServer()
{
    process.setProgram(program);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"PYTHONPATH", "PYTHONHOME"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The server ends with the test, even one that crashes.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

XandikosServer::~XandikosServer()
{
    stop();
}

bool XandikosServer::start()
{
    if (!folder.isValid()) {
        lastProblem = QStringLiteral("no temporary folder: %1").arg(folder.errorString());
        return false;
    }
    // Another program may take the port between our probe and the server's
    // bind; then a new one is tried.
    for (int attempt = 0; attempt < portAttempts; ++attempt) {
        serverPort = FreeLoopbackPort();
        if (serverPort == 0) {
            lastProblem = QStringLiteral("no free loopback port");
            return false;
        }
        if (launch())
            return true;
        if (!lastProblem.contains(QLatin1String("address already in use"), Qt::CaseInsensitive))
            return false;
    }
    return false;
}

bool XandikosServer::launch()
{
    // --defaults makes the principal /user/ with one calendar and one address book.
    process.setArguments({QStringLiteral("--directory"), folder.filePath(QStringLiteral("dav")),
                          QStringLiteral("--defaults"), QStringLiteral("--listen-address"),
                          QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(serverPort)});
    process.start();
    if (!process.waitForStarted()) {
        lastProblem = QStringLiteral("%1 did not start: %2").arg(program, process.errorString());
        return false;
    }
    if (WaitUntilCalendarServerAnswers(network, process, serverPort, startWithinMs))
        return true;
    stop();
    lastProblem = QStringLiteral("xandikos did not answer on port %1 within %2 ms. It said:\n%3")
                      .arg(serverPort)
                      .arg(startWithinMs)
                      .arg(QString::fromUtf8(process.readAll()));
    return false;
}

void XandikosServer::stop()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

QUrl XandikosServer::calendarUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/user/calendars/calendar/").arg(serverPort));
}

LoopbackReply XandikosServer::send(const QByteArray& verb, const QString& href, const QByteArray& body,
                                   const LoopbackHeaders& headers)
{
    return SendToLoopback(network, process, verb, calendarUrl().resolved(QUrl(href)), body, headers);
}
