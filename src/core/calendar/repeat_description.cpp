#include "core/calendar/repeat_description.h"

#include "core/platform/date_format.h"

#include <QStringList>
#include <QCoreApplication>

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
    const char* form = (lastTwo >= 11 && lastTwo <= 13) ? QT_TRANSLATE_NOOP("RepeatDescription", "%1th")
        : last == 1                                      ? QT_TRANSLATE_NOOP("RepeatDescription", "%1st")
        : last == 2                                      ? QT_TRANSLATE_NOOP("RepeatDescription", "%1nd")
        : last == 3                                      ? QT_TRANSLATE_NOOP("RepeatDescription", "%1rd")
                                                         : QT_TRANSLATE_NOOP("RepeatDescription", "%1th");
    return QCoreApplication::translate("RepeatDescription", form).arg(n);
}

// 1 "1st", -1 "last", -2 "2nd last".
QString counted(int n)
{
    if (n == -1)
        return QStringLiteral("last");
    return n > 0 ? ordinal(n) : ordinal(-n) + QCoreApplication::translate("RepeatDescription", " last");
}

// "a", "a and b", "a, b and c".
QString listed(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QCoreApplication::translate("RepeatDescription", " and ") + items.last();
}

QString weekdays(const QList<RuleWeekday>& days)
{
    QStringList names;
    for (const RuleWeekday& day : days) {
        names << (day.ordinal == 0 ? weekdayName(day.day)
                                   : QCoreApplication::translate("RepeatDescription", "the ") + counted(day.ordinal) + QLatin1Char(' ') + weekdayName(day.day));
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
            fromEnd << QCoreApplication::translate("RepeatDescription", "the ") + counted(value) + QLatin1Char(' ') + singular;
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
    static const char* const everyOne[] = {
        QT_TRANSLATE_NOOP("RepeatDescription", "every day"), QT_TRANSLATE_NOOP("RepeatDescription", "every week"),
        QT_TRANSLATE_NOOP("RepeatDescription", "every month"), QT_TRANSLATE_NOOP("RepeatDescription", "every year")};
    static const char* const everyMany[] = {
        QT_TRANSLATE_N_NOOP("RepeatDescription", "every %n days"), QT_TRANSLATE_N_NOOP("RepeatDescription", "every %n weeks"),
        QT_TRANSLATE_N_NOOP("RepeatDescription", "every %n months"), QT_TRANSLATE_N_NOOP("RepeatDescription", "every %n years")};
    const int unit = int(rule.frequency);
    QString text = rule.interval > 1
        ? QCoreApplication::translate("RepeatDescription", everyMany[unit], nullptr, rule.interval)
        : QCoreApplication::translate("RepeatDescription", everyOne[unit]);
    if (!rule.months.isEmpty()) {
        QStringList names;
        for (int month : rule.months)
            names << monthName(month);
        text += QCoreApplication::translate("RepeatDescription", " in ") + listed(names);
    }
    if (!rule.weekNumbers.isEmpty())
        text += QCoreApplication::translate("RepeatDescription", " in ") + numbers(rule.weekNumbers, QStringLiteral("week"), QStringLiteral("weeks"));
    if (!rule.yearDays.isEmpty())
        text += QCoreApplication::translate("RepeatDescription", " on ")
            + numbers(rule.yearDays, QCoreApplication::translate("RepeatDescription", "day of the year"), QCoreApplication::translate("RepeatDescription", "days of the year"));
    if (!rule.monthDays.isEmpty())
        text += QCoreApplication::translate("RepeatDescription", " on ") + numbers(rule.monthDays, QStringLiteral("day"), QStringLiteral("days"));
    if (!rule.weekdays.isEmpty())
        text += QCoreApplication::translate("RepeatDescription", " on ") + weekdays(rule.weekdays);

    // Without days of its own, a rule falls on the start's.
    const QDate date = event.startDate();
    const bool ownDays = !rule.weekdays.isEmpty() || !rule.monthDays.isEmpty() || !rule.yearDays.isEmpty()
        || !rule.weekNumbers.isEmpty();
    if (!ownDays && rule.frequency == RepeatRule::Frequency::Weekly)
        text += QCoreApplication::translate("RepeatDescription", " on ") + FormatDateTime(QStringLiteral("dddd"), date);
    else if (!ownDays && rule.frequency == RepeatRule::Frequency::Monthly)
        text += QCoreApplication::translate("RepeatDescription", " on day %1").arg(date.day());
    else if (!ownDays && rule.frequency == RepeatRule::Frequency::Yearly)
        text += rule.months.isEmpty() ? QCoreApplication::translate("RepeatDescription", " on ") + FormatDateTime(QStringLiteral("mmmm d"), date)
                                      : QCoreApplication::translate("RepeatDescription", " on day %1").arg(date.day());

    if (!rule.setPositions.isEmpty()) {
        QStringList positions;
        for (int position : rule.setPositions)
            positions << counted(position);
        text += QCoreApplication::translate("RepeatDescription", ", the ") + listed(positions) + QCoreApplication::translate("RepeatDescription", " of them");
    }
    if (rule.count > 0)
        text += rule.count == 1 ? QCoreApplication::translate("RepeatDescription", ", once")
                                : QCoreApplication::translate("RepeatDescription", ", %n times", nullptr, rule.count);
    else if (rule.until.isValid())
        text += QCoreApplication::translate("RepeatDescription", ", until ") + FormatDateTime(QStringLiteral("ddddd"), rule.until.date());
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
        return QCoreApplication::translate("RepeatDescription", "every ") + FormatDateTime(QStringLiteral("dddd"), date);
    case EventRepeat::Kind::Monthly:
        return QCoreApplication::translate("RepeatDescription", "every month on day %1").arg(date.day());
    case EventRepeat::Kind::Yearly:
        return QCoreApplication::translate("RepeatDescription", "every year on ") + FormatDateTime(QStringLiteral("mmmm d"), date);
    case EventRepeat::Kind::Rule:
        return ruleText(event);
    }
    return {};
}
