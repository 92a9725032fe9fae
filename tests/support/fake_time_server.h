#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QTcpServer>

// The four bytes a Time protocol server sends for a moment.
QByteArray timeAnswer(const QDateTime& utc);

// A Time protocol server on loopback that sends `answer` to each client and
// then closes, or, with `hold`, keeps the connection open and says no more.
class FakeTimeServer : public QTcpServer {
public:
    FakeTimeServer(const QByteArray& reply, bool keepOpen);

private:
    QByteArray answer;
    bool hold;
};

// A loopback port that nobody listens on.
quint16 closedPort();
