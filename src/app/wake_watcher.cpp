#include "app/wake_watcher.h"

WakeWatcher::WakeWatcher(QObject* parent, QDBusConnection bus) : QObject(parent)
{
    // Matched by path, interface and member alone, so that the match holds
    // whether or not logind runs yet. Without a bus there is nothing to hear.
    if (bus.isConnected())
        bus.connect(QString(), QStringLiteral("/org/freedesktop/login1"),
                    QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                    SLOT(prepareForSleep(bool)));
}

void WakeWatcher::prepareForSleep(bool sleeping)
{
    if (!sleeping)
        emit woke();
}
