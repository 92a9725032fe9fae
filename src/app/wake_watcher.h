#pragma once

#include <QDBusConnection>
#include <QObject>

// Hears the system wake from a suspend: logind's PrepareForSleep(false).
// Without a bus or logind it stays silent.
class WakeWatcher : public QObject {
    Q_OBJECT
public:
    explicit WakeWatcher(QObject* parent = nullptr, QDBusConnection bus = QDBusConnection::systemBus());

signals:
    void woke();

private slots:
    // A slot, so that the bus can call it by name.
    void prepareForSleep(bool sleeping);
};
