#include "core/alarms/desktop_notice.h"

#include "core/alarms/alarm_store.h"
#include "core/platform/date_format.h"

namespace {

QString summaryOf(const QString& title)
{
    return NoticeAppName + QStringLiteral(" - ") + title;
}

} // namespace

DesktopNotice NotificationFor(const DueAlarm& alarm, const QDateTime& ringing)
{
    QString body = FormatDateTime(AlarmTimeKeyFormat, ringing);
    if (!alarm.status.isEmpty() && alarm.status != ExpiredStatus)
        body += QLatin1Char('\n') + alarm.status;
    return {summaryOf(alarm.description),
            body,
            DesktopNotice::Urgency::Critical,
            AlarmNoticeCategory,
            {{SnoozeNoticeAction, QStringLiteral("Snooze")}, {DismissNoticeAction, QStringLiteral("Dismiss")}}};
}

DesktopNotice NotificationFor(const Reminder& reminder)
{
    QStringList lines{reminder.dateLine(), reminder.time};
    if (!reminder.description.isEmpty())
        lines << reminder.description;
    return {summaryOf(reminder.heading()), lines.join(QLatin1Char('\n')), DesktopNotice::Urgency::Normal,
            ReminderNoticeCategory, {}};
}

QString EscapeNoticeMarkup(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            escaped += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            escaped += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            escaped += QStringLiteral("&gt;");
        else
            escaped += c;
    }
    return escaped;
}
