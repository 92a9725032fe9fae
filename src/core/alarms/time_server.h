#pragma once

#include <QString>
#include <QCoreApplication>

// Where the clock is set from and what the user is told about it.
namespace TimeServer {

// A U.S. Naval Observatory server that answers the Time protocol (RFC 868).
inline const QString DefaultHost = QStringLiteral("tick.usno.navy.mil");
inline constexpr quint16 Port = 37;
inline constexpr int ConnectTimeoutMs = 5000;

inline QString Question()
{
    return QCoreApplication::translate("TimeServer", "This feature will synchronize your system clock with the U.S. Naval Observatory "
                                      "network time server. Do you want to continue?");
}
inline QString NoAnswer()
{
    return QCoreApplication::translate("TimeServer", "Unable to connect to server. Try again later.");
}
// An answer that is not the four bytes of a time (a web page, a cut answer).
inline QString UnreadableAnswer()
{
    return QCoreApplication::translate("TimeServer", "The time server's answer could not be read.");
}

// What the user is told when no time came: the reason the client found
// (refused, timed out, no such host, naming the server) after NoAnswer(); an
// answer that is not a time is told as itself.
QString noTimeText(const QString& reason);

// The question before the clock is set: it names the server of the "Time
// Server" setting when one is set.
QString question();

// Where to ask: the "Time Server" setting, a host name or address with an
// optional port ("time.example.org", "192.0.2.7:3737", "[2001:db8::7]:37"),
// or the built-in server when the setting is missing or blank.
struct Address {
    QString host;
    quint16 port = Port;
};
Address address();

} // namespace TimeServer
