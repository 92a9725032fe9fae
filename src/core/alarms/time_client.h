#pragma once

#include "core/alarms/time_server.h"

#include <QObject>
#include <QTime>

#include <memory>

class QTimer;

// Asks an RFC 868 time server for the UTC time of day without blocking the
// event loop: request() returns at once and exactly one of answered() or
// failed() follows, always from the event loop, never from inside request().
// Owned by the window that asks (QObject parent): destroying or cancelling
// it drops the connection and no signal arrives afterwards.
class TimeClient : public QObject {
    Q_OBJECT
public:
    explicit TimeClient(QObject* parent = nullptr);
    ~TimeClient() override;

    // Starts a request. The time-out covers the connection (name look-up
    // included) and, once connected, the wait for the four bytes and the end
    // of the answer; an answer of other than four bytes fails with
    // TimeServer::UnreadableAnswer(). False, and
    // nothing started, while another request runs.
    bool request(const QString& host, quint16 port = TimeServer::Port,
                 int timeoutMs = TimeServer::ConnectTimeoutMs);
    bool isBusy() const { return attempt != nullptr; }
    void cancel();

    // The seconds since 1900-01-01 00:00 UTC that the server sends, taken to
    // the time of day (the epoch began at UTC midnight).
    static QTime timeOfDay(quint32 secondsSince1900);

signals:
    // utc is the server's time of day; text is it in the long time format ("tt").
    void answered(const QTime& utc, const QString& text);
    void failed(const QString& reason);

private:
    struct Attempt; // the request under way: its addresses, socket and notifier
    void lookUp(const QByteArray& asciiHost, quint16 port);
    void onLookedUp();
    void connectToNext();
    void onConnectFinished();
    void onConnected();
    void onReadable();
    void onTimeout();
    void finishReceiving();
    void finishWithAnswer(quint32 seconds);
    void finishWithFailure(const QString& reason);
    void dropSocket();

    std::unique_ptr<Attempt> attempt;
    QTimer* timer = nullptr;
    QString host;
    QByteArray received;
    int timeoutMs = 0;
    bool connected = false;
    quint64 generation = 0; // a queued result of an earlier request is dropped
};
