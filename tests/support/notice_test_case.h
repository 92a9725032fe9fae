#pragma once

#include "support/recording_notification_server.h"
#include "support/window_test_support.h"
#include "ui/platform/desktop_notifications.h"

#include <QObject>

#include <optional>

// The fixture of a test whose windows post desktop notices: the window
// environment, a recording sound, a recording notification service on the
// private session bus (dbus-run-session, see tests/CMakeLists.txt) and the
// program's notifications installed to post to it. A test derives from it,
// calls requireSessionBus() in initTestCase(), start() in init() and stop()
// in cleanup().
class NoticeTestCase : public QObject {
protected:
    std::optional<WindowTestEnvironment> env;
    std::optional<RecordingSound> sound;
    std::optional<RecordingNotificationServer> server;
    std::optional<DesktopNotifications> notifications;

    static void requireSessionBus();
    void start();
    void stop();
};
