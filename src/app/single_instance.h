#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One resident instance per user: the running one listens on a local socket
// that only this user may reach; a second start sends it a command key and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);

    // The socket name for this user and data folder.
    static QString defaultServerName();

    // Sends the key to a running instance; true when one took it.
    static bool sendToRunning(QChar key, const QString& serverName = defaultServerName());

    // Starts listening; false when another instance already listens.
    bool listen(const QString& serverName = defaultServerName());

signals:
    void keyReceived(QChar key);

private:
    void acceptConnections();
    QLocalServer* server;
};
