#pragma once

#include "core/alarms/alarm_tick.h"
#include "core/alarms/reminder_scan.h"

#include <QDateTime>
#include <QList>
#include <QString>

// What Chronella tells the desktop's notification service beside an alarm or
// reminder window. The window stays the primary surface; the notice is a
// pointer to it that the user may answer from the corner of the screen.
struct DesktopNotice {
    // The urgency levels of the freedesktop notification protocol.
    enum class Urgency : quint8 { Low = 0, Normal = 1, Critical = 2 };

    struct Action {
        QString key;   // what the service hands back when it is invoked
        QString label; // what the user sees

        bool operator==(const Action& other) const = default;
    };

    QString summary;
    QString body; // plain text; the poster escapes it for services that read markup
    Urgency urgency = Urgency::Normal;
    QString category;
    QList<Action> actions;

    bool operator==(const DesktopNotice& other) const = default;
};

// Shared by every notice: the icon by name and the desktop entry, both "chronella".
inline const QString NoticeAppName = QStringLiteral("Chronella");
inline const QString NoticeIconName = QStringLiteral("chronella");
inline const QString NoticeDesktopEntry = QStringLiteral("chronella");

inline const QString AlarmNoticeCategory = QStringLiteral("x-chronella.alarm");
inline const QString ReminderNoticeCategory = QStringLiteral("x-chronella.reminder");
// A click on the notice itself, by the protocol's name for it.
inline const QString DefaultNoticeAction = QStringLiteral("default");
inline const QString SnoozeNoticeAction = QStringLiteral("snooze");
inline const QString DismissNoticeAction = QStringLiteral("dismiss");

// An alarm window's notice, posted when it starts ringing at `ringing`:
// critical, so that it stays until answered, with Snooze and Dismiss, and a
// click on it that brings the window to the front (some services offer no
// other way to reach the window). The
// body is the time, and the window's status line when it says more than that
// the alarm expired (a missed alarm, a snooze that ran out).
DesktopNotice NotificationFor(const DueAlarm& alarm, const QDateTime& ringing);

// The Missed Alarms list's one notice: "N alarms were missed", the first few
// of them (date, time, description), and how many more. Critical, so that it
// stays while the list is open; the list takes it away when it closes.
DesktopNotice NotificationForMissed(const QList<DueAlarm>& missed);

// A reminder window's notice: the heading, then the date, time and description.
DesktopNotice NotificationFor(const Reminder& reminder);

// Body text for a service that reads the protocol's small markup: its three
// special characters as entities, so that "Tom & Jerry" stays as typed.
QString EscapeNoticeMarkup(const QString& text);
