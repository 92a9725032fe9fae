/*
 * Posts notices to the desktop's notification service over D-Bus and passes its signals on by
 * ticket. The first post() asks for the service's capabilities and queues notices until the answer
 * tells whether bodies may carry markup; send() then issues Notify, and notifyAnswered() stores
 * the id the service gave. Until that id is known, close() can only mark the entry, and whichever
 * answer comes next carries the closing out. An entry in the notices table means the ticket is
 * still being followed.
 */
#include "ui/platform/desktop_notifications.h"

#include "ui/platform/dbus_answer.h"

#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QPointer>
#include <QVariantMap>

#include <utility>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString ObjectPath = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

// Becomes null by itself when the instance is destroyed, as nothing here owns it.
QPointer<DesktopNotifications> installed;

QDBusMessage callOf(const QString& method)
{
    return QDBusMessage::createMethodCall(Service, ObjectPath, Interface, method);
}


} // namespace

DesktopNotifications::DesktopNotifications(const QDBusConnection& connection, QObject* parent)
    : QObject(parent), bus(connection)
{
    if (!bus.isConnected())
        return;
    // Only the service's own signals; they name its ids, matched to ours.
    bus.connect(Service, ObjectPath, Interface, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    bus.connect(Service, ObjectPath, Interface, QStringLiteral("NotificationClosed"), this,
                SLOT(onNotificationClosed(uint, uint)));
}

DesktopNotifications::~DesktopNotifications()
{
    for (const Posted& posted : std::as_const(notices)) {
        if (posted.id != 0)
            closeOnService(posted.id);
    }
    // A later instance may have been installed meanwhile; that one must stay.
    if (installed == this)
        installed = nullptr;
}

DesktopNotifications* DesktopNotifications::program()
{
    return installed;
}

void DesktopNotifications::install(DesktopNotifications* notifications)
{
    installed = notifications;
}

bool DesktopNotifications::isOpen(Ticket ticket) const
{
    const auto found = notices.constFind(ticket);
    return found != notices.cend() && !found->closing;
}

DesktopNotifications::Ticket DesktopNotifications::post(const DesktopNotice& notice)
{
    if (!bus.isConnected())
        return 0;
    // Incremented before use, so the first ticket is 1 and 0 stays free to mean none.
    const Ticket ticket = ++lastTicket;
    // Entered before anything is sent, so that isOpen() and close() work on the ticket at once.
    notices.insert(ticket, {});
    if (readsMarkup) {
        send(ticket, notice);
        return ticket;
    }
    // The body is written for the service, markup or not: it says which first.
    waiting.append({ticket, notice});
    // Only the first notice in the queue asks; those added while the answer is on its way share
    // it.
    if (waiting.size() == 1)
        askCapabilities();
    return ticket;
}

void DesktopNotifications::askCapabilities()
{
    WhenAnswered(bus.asyncCall(callOf(QStringLiteral("GetCapabilities"))), this,
                 [this](const QDBusPendingCall& call) { capabilitiesAnswered(call); });
}

void DesktopNotifications::capabilitiesAnswered(const QDBusPendingCall& call)
{
    const QDBusPendingReply<QStringList> reply = call;
    // The queue is emptied before the answer is looked at: after a failure the next post() finds
    // it empty and so asks again.
    const auto posts = std::exchange(waiting, {});
    if (reply.isError()) {
        // No service (yet): these are dropped, and the next post asks again.
        for (const auto& [ticket, notice] : posts)
            notices.remove(ticket);
        return;
    }
    readsMarkup = reply.value().contains(QStringLiteral("body-markup"));
    for (const auto& [ticket, notice] : posts) {
        // Closed while it waited, so it is never sent.
        if (notices.value(ticket).closing)
            notices.remove(ticket);
        else
            send(ticket, notice);
    }
}

void DesktopNotifications::send(Ticket ticket, const DesktopNotice& notice)
{
    QStringList actions;
    for (const DesktopNotice::Action& action : notice.actions)
        actions << action.key << action.label;
    QVariantMap hints;
    // The protocol wants the urgency as a byte; a plain int would travel as another D-Bus type.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(notice.urgency)));
    hints.insert(QStringLiteral("category"), notice.category);
    hints.insert(QStringLiteral("desktop-entry"), NoticeDesktopEntry);

    QDBusMessage notify = callOf(QStringLiteral("Notify"));
    const uint replacesNone = 0;
    const int serviceDecidesExpiry = -1;
    notify << NoticeAppName << replacesNone << NoticeIconName << notice.summary
           << (*readsMarkup ? EscapeNoticeMarkup(notice.body) : notice.body) << actions << hints
           << serviceDecidesExpiry;
    WhenAnswered(bus.asyncCall(notify), this,
                 [this, ticket](const QDBusPendingCall& call) { notifyAnswered(ticket, call); });
}

void DesktopNotifications::notifyAnswered(Ticket ticket, const QDBusPendingCall& call)
{
    const QDBusPendingReply<uint> reply = call;
    const auto found = notices.find(ticket);
    if (found == notices.end())
        return;
    // The ticket is dropped without a signal; the caller can tell only by isOpen().
    if (reply.isError() || reply.value() == 0) {
        notices.erase(found);
        return;
    }
    if (found->closing) {
        // Answered in its window before the service answered us.
        closeOnService(reply.value());
        notices.erase(found);
        return;
    }
    found->id = reply.value();
}

void DesktopNotifications::close(Ticket ticket)
{
    const auto found = notices.find(ticket);
    if (found == notices.end())
        return;
    if (found->id == 0) {
        found->closing = true;
        return;
    }
    closeOnService(found->id);
    // With the entry gone, the service's own NotificationClosed for this id matches no ticket, so
    // closed() is not emitted for a notice closed from here.
    notices.erase(found);
}

// Auto-start is off, so that closing a notice does not start a service that is not running.
void DesktopNotifications::closeOnService(uint id)
{
    QDBusMessage call = callOf(QStringLiteral("CloseNotification"));
    call << id;
    // Nothing waits for the answer: a notice already gone is no matter.
    call.setAutoStartService(false);
    bus.send(call);
}

DesktopNotifications::Ticket DesktopNotifications::ticketOf(uint id) const
{
    // 0 is no id: the tickets still waiting for theirs carry it.
    if (id == 0)
        return 0;
    // The table is keyed by ticket, so an id is found by going through it.
    for (auto it = notices.cbegin(); it != notices.cend(); ++it) {
        if (it->id == id)
            return it.key();
    }
    return 0;
}

void DesktopNotifications::onActionInvoked(uint id, const QString& action)
{
    // The entry stays: choosing an action does not end the ticket, only a close does.
    if (const Ticket ticket = ticketOf(id))
        emit actionInvoked(ticket, action);
}

void DesktopNotifications::onNotificationClosed(uint id, uint reason)
{
    const Ticket ticket = ticketOf(id);
    if (ticket == 0)
        return;
    // Removed before the signal, so that isOpen() is already false for those who receive it.
    notices.remove(ticket);
    emit closed(ticket, reason);
}
