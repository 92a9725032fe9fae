/*
 * Plays the desktop's notification service over D-Bus: calls arriving on the bus run the
 * scriptable slots, which record their arguments in public lists, and the scriptable signals go
 * out over the same connection. Construction connects, exports the object and then claims the
 * name, and stops at the first step that fails with the reason in problem. Ids that Notify hands
 * out stay in a set until a close removes them, and that set decides whether a close request is
 * answered with a signal.
 */
#include "support/recording_notification_server.h"

#include <QDBusConnectionInterface>

#include <utility>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString ObjectPath = QStringLiteral("/org/freedesktop/Notifications");

// connectToBus() returns the existing connection when a name is already in use, so the counter
// gives each server its own: "notification server 1", then "notification server 2".
QString nextConnectionName()
{
    static int count = 0;
    return QStringLiteral("notification server %1").arg(++count);
}

// The reasons the protocol numbers.
constexpr uint DismissedByUser = 2;
constexpr uint ClosedByCall = 3;

} // namespace

RecordingNotificationServer::RecordingNotificationServer(const QStringList& serverCapabilities)
    : capabilities(serverCapabilities), connectionName(nextConnectionName()),
      bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
{
    if (!bus.isConnected()) {
        problem = QStringLiteral("no session bus: ") + bus.lastError().message();
        return;
    }
    if (!bus.registerObject(ObjectPath, this,
                            QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals)) {
        problem = QStringLiteral("the object could not be registered: ") + bus.lastError().message();
        return;
    }
    // The object is exported first, so a client that sees the name appear can call it at once.
    // Without queueing, a taken name fails here instead of being granted at some later time.
    const auto reply = bus.interface()->registerService(Service, QDBusConnectionInterface::DontQueueService,
                                                       QDBusConnectionInterface::DontAllowReplacement);
    registered = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    if (!registered)
        problem = QStringLiteral("the name %1 is taken or refused: %2").arg(Service, reply.error().message());
}

RecordingNotificationServer::~RecordingNotificationServer()
{
    if (bus.isConnected()) {
        bus.unregisterObject(ObjectPath);
        if (registered)
            bus.unregisterService(Service);
    }
    QDBusConnection::disconnectFromBus(connectionName);
}

uint RecordingNotificationServer::Notify(const QString& app_name, uint replaces_id, const QString& app_icon,
                                         const QString& summary, const QString& body, const QStringList& actions,
                                         const QVariantMap& hints, int expire_timeout)
{
    const uint id = ++lastId;
    notified.append({app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout, id});
    open.insert(id);
    if (holdAnswers) {
        // A delayed reply keeps Qt from sending the return value below. The call is kept with its
        // id because message() is valid only while the call is handled.
        setDelayedReply(true);
        held.append({message(), id});
    }
    return id;
}

void RecordingNotificationServer::releaseAnswers()
{
    holdAnswers = false;
    // The list is emptied before the replies go out, so a second release repeats none of them.
    for (const auto& [call, id] : std::exchange(held, {}))
        bus.send(call.createReply(id));
}

void RecordingNotificationServer::CloseNotification(uint id)
{
    closeRequests.append(id);
    // Closing the same id twice records two requests but emits one signal.
    if (open.remove(id))
        emit NotificationClosed(id, ClosedByCall);
}

QStringList RecordingNotificationServer::GetCapabilities()
{
    ++capabilityRequests;
    return capabilities;
}

QString RecordingNotificationServer::GetServerInformation(QString& vendor, QString& version, QString& spec_version)
{
    vendor = QStringLiteral("Chronella tests");
    version = QStringLiteral("1");
    spec_version = QStringLiteral("1.2");
    return QStringLiteral("recording notification server");
}

void RecordingNotificationServer::invokeAction(uint id, const QString& action)
{
    emit ActionInvoked(id, action);
}

void RecordingNotificationServer::closeByUser(uint id)
{
    open.remove(id);
    emit NotificationClosed(id, DismissedByUser);
}
