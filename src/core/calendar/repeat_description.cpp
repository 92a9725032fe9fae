#include "core/calendar/repeat_description.h"

#include "core/platform/date_format.h"

#include <QStringList>

namespace {

QString weekdayName(Qt::DayOfWeek day)
{
    return FormatDateTime(QStringLiteral("dddd"), QDate(2024, 1, 1).addDays(int(day) - 1)); // 1 January 2024 is a Monday
}

QString monthName(int month)
{
    return FormatDateTime(QStringLiteral("mmmm"), QDate(2024, month, 1));
}

// 1st, 2nd, 3rd, 4th, 11th, 21st, ...
QString ordinal(int n)
{
    const int lastTwo = n % 100;
    const int last = n % 10;
    const char* suffix = (lastTwo >= 11 && lastTwo <= 13) ? "th"
        : last == 1                                        ? "st"
        : last == 2                                        ? "nd"
        : last == 3                                        ? "rd"
                                                           : "th";
    return QString::number(n) + QLatin1String(suffix);
}

// 1 "1st", -1 "last", -2 "2nd last".
QString counted(int n)
{
    if (n == -1)
        return QStringLiteral("last");
    return n > 0 ? ordinal(n) : ordinal(-n) + QStringLiteral(" last");
}

// "a", "a and b", "a, b and c".
QString listed(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

QString weekdays(const QList<RuleWeekday>& days)
{
    QStringList names;
    for (const RuleWeekday& day : days) {
        names << (day.ordinal == 0 ? weekdayName(day.day)
                                   : QStringLiteral("the ") + counted(day.ordinal) + QLatin1Char(' ') + weekdayName(day.day));
    }
    return listed(names);
}

// "day 1 and 15", "days 1, 15 and the last day".
QString numbers(const QList<int>& values, const QString& singular, const QString& plural)
{
    QStringList plain, fromEnd;
    for (int value : values) {
        if (value > 0)
            plain << QString::number(value);
        else
            fromEnd << QStringLiteral("the ") + counted(value) + QLatin1Char(' ') + singular;
    }
    QStringList parts;
    if (!plain.isEmpty())
        parts << (plain.size() == 1 ? singular : plural) + QLatin1Char(' ') + listed(plain);
    parts += fromEnd;
    return listed(parts);
}

QString ruleText(const CalendarEvent& event)
{
    const RepeatRule& rule = event.repeat.rule;
    static const char* const units[] = {"day", "week", "month", "year"};
    const QString unit = QLatin1String(units[int(rule.frequency)]);
    QString text = rule.interval > 1 ? QStringLiteral("every %1 %2s").arg(rule.interval).arg(unit)
                                     : QStringLiteral("every ") + unit;
    if (!rule.months.isEmpty()) {
        QStringList names;
        for (int month : rule.months)
            names << monthName(month);
        text += QStringLiteral(" in ") + listed(names);
    }
    if (!rule.weekNumbers.isEmpty())
        text += QStringLiteral(" in ") + numbers(rule.weekNumbers, QStringLiteral("week"), QStringLiteral("weeks"));
    if (!rule.yearDays.isEmpty())
        text += QStringLiteral(" on ")
            + numbers(rule.yearDays, QStringLiteral("day of the year"), QStringLiteral("days of the year"));
    if (!rule.monthDays.isEmpty())
        text += QStringLiteral(" on ") + numbers(rule.monthDays, QStringLiteral("day"), QStringLiteral("days"));
    if (!rule.weekdays.isEmpty())
        text += QStringLiteral(" on ") + weekdays(rule.weekdays);

    // Without days of its own, a rule falls on the start's.
    const QDate date = event.startDate();
    const bool ownDays = !rule.weekdays.isEmpty() || !rule.monthDays.isEmpty() || !rule.yearDays.isEmpty()
        || !rule.weekNumbers.isEmpty();
    if (!ownDays && rule.frequency == RepeatRule::Frequency::Weekly)
        text += QStringLiteral(" on ") + FormatDateTime(QStringLiteral("dddd"), date);
    else if (!ownDays && rule.frequency == RepeatRule::Frequency::Monthly)
        text += QStringLiteral(" on day %1").arg(date.day());
    else if (!ownDays && rule.frequency == RepeatRule::Frequency::Yearly)
        text += rule.months.isEmpty() ? QStringLiteral(" on ") + FormatDateTime(QStringLiteral("mmmm d"), date)
                                      : QStringLiteral(" on day %1").arg(date.day());

    if (!rule.setPositions.isEmpty()) {
        QStringList positions;
        for (int position : rule.setPositions)
            positions << counted(position);
        text += QStringLiteral(", the ") + listed(positions) + QStringLiteral(" of them");
    }
    if (rule.count > 0)
        text += rule.count == 1 ? QStringLiteral(", once") : QStringLiteral(", %1 times").arg(rule.count);
    else if (rule.until.isValid())
        text += QStringLiteral(", until ") + FormatDateTime(QStringLiteral("ddddd"), rule.until.date());
    return text;
}

} // namespace

QString DescribeRepeat(const CalendarEvent& event)
{
    const QDate date = event.startDate();
    switch (event.repeat.kind) {
    case EventRepeat::Kind::None:
        return {};
    case EventRepeat::Kind::Weekly:
        return QStringLiteral("every ") + FormatDateTime(QStringLiteral("dddd"), date);
    case EventRepeat::Kind::Monthly:
        return QStringLiteral("every month on day %1").arg(date.day());
    case EventRepeat::Kind::Yearly:
        return QStringLiteral("every year on ") + FormatDateTime(QStringLiteral("mmmm d"), date);
    case EventRepeat::Kind::Rule:
        return ruleText(event);
    }
    return {};
}
