/*
 * Turns the stored server setting into the address to ask and into the texts shown around a
 * request; a blank setting means the built-in server in both.
 */
#include "core/alarms/time_server.h"

#include "core/store/preferences.h"

#include <QUrl>
#include <QCoreApplication>

namespace {

// The "Time Server" setting; empty for the built-in server.
QString storedServer()
{
    return Prefs::timeServer().trimmed();
}

} // namespace

QString TimeServer::noTimeText(const QString& reason)
{
    if (reason.isEmpty())
        return NoAnswer();
    if (reason == UnreadableAnswer())
        return reason;
    return NoAnswer() + QStringLiteral("\n\n") + reason;
}

QString TimeServer::question()
{
    const QString stored = storedServer();
    if (stored.isEmpty())
        return Question();
    return QCoreApplication::translate("TimeServer", "This feature will synchronize your system clock with the network time server %1?")
        .arg(stored);
}

TimeServer::Address TimeServer::address()
{
    const QString stored = storedServer();
    if (stored.isEmpty())
        return {DefaultHost, Port};
    const QUrl url(QStringLiteral("tcp://") + stored, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.path().isEmpty())
        return {stored, Port}; // not host[:port]: the resolver says what is wrong with it
    return {url.host(), quint16(url.port(Port))};
}
