#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

// A desktop notification service of our own on the session bus (a private
// one: the tests run under dbus-run-session). It owns the service's name on
// a connection of its own, records what it is asked and sends the service's
// signals when a test plays the user.
class RecordingNotificationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notified {
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout = 0;
        uint id = 0; // the id it answered with
    };

    explicit RecordingNotificationServer(const QStringList& capabilities = {QStringLiteral("actions"),
                                                                            QStringLiteral("body")});
    ~RecordingNotificationServer() override;
    Q_DISABLE_COPY_MOVE(RecordingNotificationServer)

    // False when the name could not be had; why in `problem`.
    bool isRegistered() const { return registered; }
    QString problem;

    QStringList capabilities;
    QList<Notified> notified;   // every Notify, in order
    QList<uint> closeRequests;  // every CloseNotification, in order
    int capabilityRequests = 0;

    // While set, Notify answers wait for releaseAnswers().
    bool holdAnswers = false;
    void releaseAnswers();

    // The user chose an action, or closed a notification without one (reason 2).
    void invokeAction(uint id, const QString& action);
    void closeByUser(uint id);

public slots:
    Q_SCRIPTABLE uint Notify(const QString& app_name, uint replaces_id, const QString& app_icon,
                             const QString& summary, const QString& body, const QStringList& actions,
                             const QVariantMap& hints, int expire_timeout);
    Q_SCRIPTABLE void CloseNotification(uint id);
    Q_SCRIPTABLE QStringList GetCapabilities();
    Q_SCRIPTABLE QString GetServerInformation(QString& vendor, QString& version, QString& spec_version);

signals:
    Q_SCRIPTABLE void ActionInvoked(uint id, const QString& action_key);
    Q_SCRIPTABLE void NotificationClosed(uint id, uint reason);

private:
    QString connectionName;
    QDBusConnection bus;
    bool registered = false;
    uint lastId = 0;
    QSet<uint> open;
    QList<std::pair<QDBusMessage, uint>> held; // the call and the id it gets
};
