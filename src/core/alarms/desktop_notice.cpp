/*
 * Turns due alarms, groups of missed alarms and reminders into the content of desktop notices;
 * showing them is left to the caller. Every summary is built by summaryOf(), while urgency,
 * category and buttons depend on the kind. Descriptions go in as they stand, and
 * EscapeNoticeMarkup() is a separate step that none of the builders takes.
 */
#include "core/alarms/desktop_notice.h"

#include "core/alarms/alarm_store.h"
#include "core/platform/date_format.h"

#include <algorithm>
#include <QCoreApplication>

namespace {

QString summaryOf(const QString& title)
{
    return NoticeAppName + QStringLiteral(" - ") + title;
}

} // namespace

DesktopNotice NotificationFor(const DueAlarm& alarm, const QDateTime& ringing)
{
    // The time given is that of the ringing. A missed alarm's own date and time come from its
    // status line, added below; the ordinary expired status would say nothing new and is left out.
    QString body = FormatDateTime(AlarmTimeKeyFormat, ringing);
    if (!alarm.status.isEmpty() && alarm.status != ExpiredStatus())
        body += QLatin1Char('\n') + alarm.status;
    return {summaryOf(alarm.description),
            body,
            DesktopNotice::Urgency::Critical,
            AlarmNoticeCategory,
            {{DefaultNoticeAction, QCoreApplication::translate("DesktopNotice", "Show")},
             {SnoozeNoticeAction, QCoreApplication::translate("DesktopNotice", "Snooze")},
             {DismissNoticeAction, QCoreApplication::translate("DesktopNotice", "Dismiss")}}};
}

DesktopNotice NotificationForMissed(const QList<DueAlarm>& missed)
{
    // With five missed alarms the body has three lines of their own and then "and 2 more"; with
    // three or fewer the last line is absent.
    constexpr int Named = 3;
    const qsizetype count = missed.size();
    QStringList lines;
    for (qsizetype i = 0; i < std::min<qsizetype>(count, Named); ++i) {
        const DueAlarm& alarm = missed.at(i);
        lines << FormatDateTime(AlarmDayKeyFormat, alarm.missedAt) + QLatin1Char(' ')
                     + FormatDateTime(AlarmTimeKeyFormat, alarm.missedAt) + QLatin1Char(' ') + alarm.description;
    }
    if (count > Named)
        lines << QCoreApplication::translate("DesktopNotice", "and %1 more").arg(count - Named);
    // One alarm has its own text because %n only puts in the number unless a translation supplies
    // plural forms. There are no buttons, as the notice stands for several alarms at once.
    return {summaryOf(count == 1 ? QCoreApplication::translate("DesktopNotice", "1 alarm was missed")
                                     : QCoreApplication::translate("DesktopNotice", "%n alarms were missed", nullptr, int(count))),
            lines.join(QLatin1Char('\n')), DesktopNotice::Urgency::Critical, AlarmNoticeCategory, {}};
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
    // A single pass over the original characters never meets its own output, so "a<b" becomes
    // "a&lt;b" and the new ampersand is not escaped again.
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
