/*
 * Runs Radicale as a child process and sends it calendar requests over HTTP. start() writes the
 * configuration for each port it tries and calls launch(), which waits for an OPTIONS answer given
 * to the test user. Calendar creation, uploads, reads and deletions all pass through send(), which
 * adds the credentials and blocks until the answer. Output read from the process gathers in log,
 * which serves both the problem text and the decision to try another port.
 */
#include "support/radicale_server.h"

#include <QFile>

#include <algorithm>

namespace {

// Debian's interpreter, which has Radicale; a python3 earlier on PATH may not.
const QString python = QStringLiteral("/usr/bin/python3");
// Limits the polling for a connection; an OPTIONS request already sent has the longer time limit
// of SendToLoopback.
constexpr int startWithinMs = 5000;

} // namespace

RadicaleServer::RadicaleServer()
{
    process.setProgram(python);
    // Only the path is fixed here. The file itself is written by start(), once the port is known.
    process.setArguments({QStringLiteral("-m"), QStringLiteral("radicale"), QStringLiteral("--config"),
                          folder.filePath(QStringLiteral("config"))});
    PrepareServerProcess(process,
                         {QStringLiteral("PYTHONPATH"), QStringLiteral("PYTHONHOME"), QStringLiteral("RADICALE_CONFIG")});
}

RadicaleServer::~RadicaleServer()
{
    stop();
}

void RadicaleServer::writeFiles()
{
    QFile users(folder.filePath(QStringLiteral("users")));
    // One line of name, colon and password in clear, to match the plain htpasswd_encryption in the
    // configuration.
    if (users.open(QIODevice::WriteOnly))
        users.write(QStringLiteral("%1:%2\n").arg(user(), password()).toUtf8());
    QFile config(folder.filePath(QStringLiteral("config")));
    // Rewritten for each attempt, because the hosts line carries the port. Both paths go into one
    // arg() call, so a percent sign in the first cannot be taken for a placeholder.
    if (config.open(QIODevice::WriteOnly)) {
        // No delay after a wrong password, so that refusal tests stay quick.
        config.write(QStringLiteral("[server]\n"
                                    "hosts = 127.0.0.1:%1\n"
                                    "[auth]\n"
                                    "type = htpasswd\n"
                                    "htpasswd_filename = %2\n"
                                    "htpasswd_encryption = plain\n"
                                    "delay = 0\n"
                                    "[rights]\n"
                                    "type = owner_only\n"
                                    "[storage]\n"
                                    "filesystem_folder = %3\n"
                                    "[web]\n"
                                    "type = none\n"
                                    "[logging]\n"
                                    "level = warning\n"
                                    "mask_passwords = True\n")
                         .arg(serverPort)
                         .arg(users.fileName(), folder.filePath(QStringLiteral("collections")))
                         .toUtf8());
    }
}

bool RadicaleServer::start()
{
    return StartOnFreeLoopbackPort(
        folder, serverPort, lastProblem,
        [this] {
            writeFiles();
            return launch();
        },
        [this] { return log.contains("Address already in use"); });
}

bool RadicaleServer::restart()
{
    // Port 0 means that start() has not chosen one yet, so there are no files to reuse. Otherwise
    // the configuration stays as it is, and a port taken meanwhile makes the restart fail rather
    // than move.
    if (serverPort == 0)
        return start();
    stop();
    return launch();
}

bool RadicaleServer::launch()
{
    // Text left from an earlier attempt would make start() believe that the new port is taken too.
    log.clear();
    process.start();
    if (!process.waitForStarted()) {
        lastProblem = QStringLiteral("%1 did not start: %2").arg(python, process.errorString());
        return false;
    }
    if (WaitUntilCalendarServerAnswers(network, process, serverPort, startWithinMs,
                                       {{"Authorization", basicAuthorization(user(), password())}}))
        return true;
    kill();
    // serverLog() does more than fill the message: it moves the output into log, where start()
    // looks for the bind error. A server that ended by itself gets nothing read by kill(), which
    // returns early.
    lastProblem = QStringLiteral("Radicale did not answer on port %1 within %2 ms. It said:\n%3")
                      .arg(serverPort)
                      .arg(startWithinMs)
                      .arg(QString::fromUtf8(serverLog()));
    return false;
}

void RadicaleServer::stop()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000))
        kill();
    log += process.readAllStandardError();
}

void RadicaleServer::kill()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(5000);
    log += process.readAllStandardError();
}

bool RadicaleServer::isRunning() const
{
    return process.state() == QProcess::Running;
}

QByteArray RadicaleServer::serverLog()
{
    // Each read empties the process's buffer, so appending never repeats output and log must keep
    // what was read before.
    log += process.readAllStandardError();
    return log;
}

QUrl RadicaleServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(serverPort));
}

QByteArray RadicaleServer::basicAuthorization(const QString& name, const QString& secret)
{
    // The name must not contain a colon, since the first one separates it from the password.
    return "Basic " + QStringLiteral("%1:%2").arg(name, secret).toUtf8().toBase64();
}

QUrl RadicaleServer::createCalendar(const QString& name, const QString& displayName)
{
    // Encoding keeps the name a single path segment: "my work" becomes "my%20work", and a slash
    // becomes "%2F".
    const QString path = QStringLiteral("/%1/%2/").arg(user(), QString::fromUtf8(QUrl::toPercentEncoding(name)));
    // Without a display name the calendar's name is shown. Escaping keeps the XML well formed for
    // a name such as "R&D".
    const QByteArray body = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                           "<C:mkcalendar xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\">"
                                           "<D:set><D:prop><D:displayname>%1</D:displayname>"
                                           "<C:supported-calendar-component-set><C:comp name=\"VEVENT\"/>"
                                           "</C:supported-calendar-component-set></D:prop></D:set></C:mkcalendar>")
                                .arg((displayName.isEmpty() ? name : displayName).toHtmlEscaped())
                                .toUtf8();
    const Reply reply = send("MKCALENDAR", path, body, {{"Content-Type", "application/xml; charset=utf-8"}});
    // Anything but 201 Created counts as failure, including status 0 when no answer came.
    if (reply.status != 201) {
        lastProblem = QStringLiteral("MKCALENDAR %1 answered %2 %3: %4")
                          .arg(path)
                          .arg(reply.status)
                          .arg(reply.error, QString::fromUtf8(reply.body));
        return {};
    }
    return baseUrl().resolved(QUrl(path));
}

QString RadicaleServer::calendarFolder(const QString& name) const
{
    return folder.filePath(QStringLiteral("collections/collection-root/%1/%2").arg(user(), name));
}

RadicaleServer::Reply RadicaleServer::put(const QString& href, const QByteArray& icsText, const Headers& headers)
{
    Headers all = headers;
    // Appended last, so it replaces a Content-Type given by the caller: SendToLoopback sets the
    // headers in order, and a later one overrides an earlier one of the same name.
    all.append(std::pair<QByteArray, QByteArray>("Content-Type", "text/calendar; charset=utf-8"));
    return send("PUT", href, icsText, all);
}

RadicaleServer::Reply RadicaleServer::get(const QString& href)
{
    return send("GET", href);
}

RadicaleServer::Reply RadicaleServer::remove(const QString& href, const Headers& headers)
{
    return send("DELETE", href, {}, headers);
}

RadicaleServer::Reply RadicaleServer::send(const QByteArray& verb, const QString& href, const QByteArray& body,
                                           const Headers& headers)
{
    Headers all = headers;
    // An Authorization header from the caller, in any letter case, is sent as it is, so a test can
    // try wrong credentials.
    const bool authorised = std::any_of(headers.cbegin(), headers.cend(), [](const auto& header) {
        return header.first.compare("Authorization", Qt::CaseInsensitive) == 0;
    });
    if (!authorised)
        all.append({"Authorization", basicAuthorization(user(), password())});
    return SendToLoopback(network, process, verb, baseUrl().resolved(QUrl(href)), body, all);
}
