#pragma once

#include "core/platform/unique_fd.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QLockFile;
class QSocketNotifier;

// One resident instance per user: the running one listens on a local socket
// that only this user may reach; a second start sends it a command key and ends.
// A lock file beside the socket decides which of two simultaneous starts stays.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // A connection that sends nothing for `idleTimeout` is dropped: a stuck or
    // hostile client holds no descriptor for long.
    static constexpr std::chrono::milliseconds DefaultIdleTimeout = std::chrono::seconds(5);
    explicit SingleInstance(QObject* parent = nullptr) : SingleInstance(DefaultIdleTimeout, parent) {}
    explicit SingleInstance(std::chrono::milliseconds idleTimeout, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket name for this user and data folder; the lock is this name plus ".lock".
    static QString defaultServerName();

    // Sends the key to a running instance; true when one took it.
    static bool sendToRunning(QChar key, const QString& serverName = defaultServerName());

    // Takes the name when it is free: the lock, then the socket (clearing one
    // that an instance which died left behind). False when another instance
    // holds it; true also when the socket itself could not be opened.
    bool listen(const QString& serverName = defaultServerName());

    // Lets go of the name while the program ends, so a start meanwhile becomes
    // the resident instance instead of handing its key to one that is leaving.
    void stopListening();

    enum class Start {
        Resident,  // this instance holds the name and listens
        Forwarded, // the running instance took the key: this start ends
        NoAnswer,  // another instance holds the name but never took the key
    };
    // A normal start: listens when the name is free, else hands the key to the
    // instance holding it, which may still be starting and gets `patience` to answer.
    Start listenOrForward(QChar key, std::chrono::milliseconds patience = std::chrono::seconds(5),
                          const QString& serverName = defaultServerName());

signals:
    void keyReceived(QChar key);

private:
    void acceptConnections();
    void closeListener();
    void readKeysFrom(UniqueFd connection);

    UniqueFd listener;
    QSocketNotifier* acceptNotifier = nullptr;
    QString socketPath; // removed when this instance stops listening
    std::unique_ptr<QLockFile> lock;
    std::chrono::milliseconds idleTimeout;
    bool acceptFailing = false; // told once, not at every try
};
