/*
 * Runs a calendar server as a child process and sends it requests over loopback. Starting hands
 * the launch step to a shared helper, along with a test that tells a port already taken from other
 * failures by searching the text the launch left in lastProblem. The port settled there goes into
 * the calendar's address, so addresses and requests make sense only after a successful start.
 */
#include "support/xandikos_server.h"

namespace {

const QString program = QStringLiteral("/usr/bin/xandikos");
constexpr int startWithinMs = 10000;

} // namespace

XandikosServer::XandikosServer()
{
    process.setProgram(program);
    PrepareServerProcess(process, {QStringLiteral("PYTHONPATH"), QStringLiteral("PYTHONHOME")});
    // Error output joins standard output, so readAll() in launch() picks up both, including the
    // message about a port in use.
    process.setProcessChannelMode(QProcess::MergedChannels);
}

XandikosServer::~XandikosServer()
{
    // Runs before the members are destroyed, so the server has ended before its folder is removed.
    stop();
}

bool XandikosServer::start()
{
    return StartOnFreeLoopbackPort(folder, serverPort, lastProblem, [this] { return launch(); }, [this] {
        return lastProblem.contains(QLatin1String("address already in use"), Qt::CaseInsensitive);
    });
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
    // The process is running but silent; it is ended before another launch, and its output can
    // still be read afterwards.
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
    // Asks politely first, then forces it, so this can block for up to about ten seconds.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

QUrl XandikosServer::calendarUrl() const
{
    // The final slash matters to send(): "a.ics" resolves to /user/calendars/calendar/a.ics, but
    // without the slash it would become /user/calendars/a.ics.
    return QUrl(QStringLiteral("http://127.0.0.1:%1/user/calendars/calendar/").arg(serverPort));
}

LoopbackReply XandikosServer::send(const QByteArray& verb, const QString& href, const QByteArray& body,
                                   const LoopbackHeaders& headers)
{
    return SendToLoopback(network, process, verb, calendarUrl().resolved(QUrl(href)), body, headers);
}
