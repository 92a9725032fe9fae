#include "core/alarms/reminder_scan.h"

#include "core/calendar/event_store.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

QString Reminder::heading() const
{
    return kind + QStringLiteral(" Reminder");
}

QString Reminder::dateLine() const
{
    return FormatDateTime(QStringLiteral("dddd, mmmm d, yyyy"), date);
}

QString Reminder::caption() const
{
    return QStringLiteral("Reminder - ") + description;
}

QDate ReminderTarget(int kind, const QDate& today)
{
    switch (kind) {
    case 0:
        return today.addDays(1);
    case 1:
        return today.addDays(7);
    case 2:
        return today.addDays(14);
    case 3:
        return today.addMonths(1); // Qt keeps the day or takes the month's last
    default:
        return {};
    }
}

QList<Reminder> ScanReminders(const QDateTime& now)
{
    const StoreReadScope oneView;
    QList<Reminder> found;
    StoreKey reminders;
    for (int kind = 0; kind < ReminderKinds.size(); ++kind) {
        const QDate target = ReminderTarget(kind, now.date());
        for (const QString& key : KeysOfDate(target).inOrder()) {
            const QString path = EventKeyPath(key);
            if (!reminders.openKey(StoreKeys::SettingsRoot + path + QStringLiteral("\\Reminders\\")
                                       + ReminderKinds[kind],
                                   false))
                continue;
            for (const QString& time : reminders.valueNames()) {
                if (reminders.readValue(time) != StoreKeys::Yes)
                    continue;
                found.append({ReminderKinds[kind], target, time,
                              ReadSetting(path + QStringLiteral("\\Events"), time)});
            }
        }
    }
    return found;
}
