#pragma once

#include "core/alarms/desktop_notice.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QHash>
#include <QList>
#include <QObject>
#include <optional>

// The desktop's notification service (org.freedesktop.Notifications on the
// session bus), reached without ever waiting for it: every call is answered
// later through the event loop. Where there is no service, or a call fails,
// nothing is posted and nothing is reported.
//
// A posted notice is known by a ticket of our own, handed out at once; the
// service's id arrives later, and a ticket closed before that is closed as
// soon as it does. Signals of the service reach only the tickets it names.
class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    using Ticket = quint64; // 0: none

    explicit DesktopNotifications(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                                  QObject* parent = nullptr);
    // Takes the notices still on screen with it: their actions would reach no one.
    ~DesktopNotifications() override;

    // 0 when there is no bus to post on.
    Ticket post(const DesktopNotice& notice);
    // Takes it off the screen; an unknown or closed ticket is ignored.
    void close(Ticket ticket);
    // Posted and not closed by either side (also while its id is on its way).
    bool isOpen(Ticket ticket) const;

    // The program's one instance, installed by the main form (or a test);
    // none until then, so windows post nothing. Installing does not take ownership.
    static DesktopNotifications* program();
    static void install(DesktopNotifications* notifications);

signals:
    // The user chose one of the notice's actions, by its key.
    void actionInvoked(quint64 ticket, const QString& action);
    // The service closed it; reason as the protocol numbers it (2: by the user).
    void closed(quint64 ticket, uint reason);

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onNotificationClosed(uint id, uint reason);

private:
    struct Posted {
        uint id = 0;          // 0 until the service answers
        bool closing = false; // closed before its id came
    };

    void askCapabilities();
    void capabilitiesAnswered(const QDBusPendingCall& call);
    void send(Ticket ticket, const DesktopNotice& notice);
    void notifyAnswered(Ticket ticket, const QDBusPendingCall& call);
    void closeOnService(uint id);
    Ticket ticketOf(uint id) const;

    QDBusConnection bus;
    QHash<Ticket, Posted> notices;
    // Notices waiting for the service's capabilities, asked once before the first.
    QList<std::pair<Ticket, DesktopNotice>> waiting;
    std::optional<bool> readsMarkup; // unknown until the service said
    Ticket lastTicket = 0;
};
