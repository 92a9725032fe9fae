#include "core/calendar/repeat_description.h"

#include "core/platform/date_format.h"
#include "core/platform/locale_date_pattern.h"

#include <QStringList>
#include <QCoreApplication>

// Every piece is a whole phrase of its own with placeholders, so that a
// language can put the words in its own order and agree them with what they
// count: "%1" is always the description so far, "%2" what a phrase adds.

namespace {

QString weekdayName(Qt::DayOfWeek day)
{
    return FormatDateTime(QStringLiteral("dddd"), QDate(2024, 1, 1).addDays(int(day) - 1)); // 1 January 2024 is a Monday
}

QString monthName(int month)
{
    return FormatDateTime(QStringLiteral("mmmm"), QDate(2024, month, 1));
}

// 1st, 2nd, 3rd, 4th, 11th, 21st, ... The first five (the weeks of a month)
// have texts of their own; a larger number takes the ending of its last digits.
QString ordinal(int n)
{
    static const char* const firstFive[] = {
        //: Ordinal numbers: the 1st Monday, the 2nd last day, the 1st and last of them
        QT_TRANSLATE_NOOP("RepeatDescription", "1st"), QT_TRANSLATE_NOOP("RepeatDescription", "2nd"),
        QT_TRANSLATE_NOOP("RepeatDescription", "3rd"), QT_TRANSLATE_NOOP("RepeatDescription", "4th"),
        QT_TRANSLATE_NOOP("RepeatDescription", "5th")};
    if (n >= 1 && n <= 5)
        return QCoreApplication::translate("RepeatDescription", firstFive[n - 1]);
    const int lastTwo = n % 100;
    const int last = n % 10;
    //: The ending of a number above 5 by its last digits: 21st, 22nd, 23rd, 11th, 24th
    const char* form = (lastTwo >= 11 && lastTwo <= 13) ? QT_TRANSLATE_NOOP("RepeatDescription", "%1th")
        : last == 1                                      ? QT_TRANSLATE_NOOP("RepeatDescription", "%1st")
        : last == 2                                      ? QT_TRANSLATE_NOOP("RepeatDescription", "%1nd")
        : last == 3                                      ? QT_TRANSLATE_NOOP("RepeatDescription", "%1rd")
                                                         : QT_TRANSLATE_NOOP("RepeatDescription", "%1th");
    return QCoreApplication::translate("RepeatDescription", form).arg(n);
}

// "a", "a and b", "a, b and c".
QString listed(const QStringList& items)
{
    if (items.isEmpty())
        return {};
    QString text = items.first();
    for (qsizetype i = 1; i + 1 < items.size(); ++i)
        //: All but the last two of a list: "Monday, Tuesday"
        text = QCoreApplication::translate("RepeatDescription", "%1, %2").arg(text, items[i]);
    if (items.size() > 1)
        //: The last two of a list: "Monday, Tuesday and Friday"
        text = QCoreApplication::translate("RepeatDescription", "%1 and %2").arg(text, items.last());
    return text;
}

// "Monday", "the 2nd Tuesday", "the last Friday", "the 2nd last Friday".
QString weekday(const RuleWeekday& day)
{
    const QString name = weekdayName(day.day);
    if (day.ordinal == 0)
        return name;
    if (day.ordinal == -1)
        //: %1 a weekday: the last Friday of the month (or of the year)
        return QCoreApplication::translate("RepeatDescription", "the last %1").arg(name);
    if (day.ordinal > 0)
        //: %1 an ordinal number, %2 a weekday: the 2nd Tuesday
        return QCoreApplication::translate("RepeatDescription", "the %1 %2").arg(ordinal(day.ordinal), name);
    //: %1 an ordinal number, %2 a weekday: the 2nd last Friday
    return QCoreApplication::translate("RepeatDescription", "the %1 last %2").arg(ordinal(-day.ordinal), name);
}

// The phrases for one kind of numbered day or week: the numbers from the
// start, one or several, and those from the end, the last or the n-th last.
struct NumberPhrases {
    const char* one;      // "day %1"
    const char* several;  // "days %1"
    const char* last;     // "the last day"
    const char* nthLast;  // "the %1 last day"
};

const NumberPhrases monthDayPhrases{
    QT_TRANSLATE_NOOP("RepeatDescription", "day %1"), QT_TRANSLATE_NOOP("RepeatDescription", "days %1"),
    QT_TRANSLATE_NOOP("RepeatDescription", "the last day"), QT_TRANSLATE_NOOP("RepeatDescription", "the %1 last day")};
const NumberPhrases weekPhrases{
    QT_TRANSLATE_NOOP("RepeatDescription", "week %1"), QT_TRANSLATE_NOOP("RepeatDescription", "weeks %1"),
    QT_TRANSLATE_NOOP("RepeatDescription", "the last week"), QT_TRANSLATE_NOOP("RepeatDescription", "the %1 last week")};
const NumberPhrases yearDayPhrases{
    QT_TRANSLATE_NOOP("RepeatDescription", "day of the year %1"),
    QT_TRANSLATE_NOOP("RepeatDescription", "days of the year %1"),
    QT_TRANSLATE_NOOP("RepeatDescription", "the last day of the year"),
    QT_TRANSLATE_NOOP("RepeatDescription", "the %1 last day of the year")};

// "day 1", "days 1 and 15, the last day and the 2nd last day".
QString numbers(const QList<int>& values, const NumberPhrases& phrases)
{
    QStringList plain, fromEnd;
    for (int value : values) {
        if (value > 0)
            plain << QString::number(value);
        else if (value == -1)
            fromEnd << QCoreApplication::translate("RepeatDescription", phrases.last);
        else
            fromEnd << QCoreApplication::translate("RepeatDescription", phrases.nthLast).arg(ordinal(-value));
    }
    QStringList parts;
    if (!plain.isEmpty())
        parts << QCoreApplication::translate("RepeatDescription", plain.size() == 1 ? phrases.one : phrases.several)
                     .arg(listed(plain));
    parts += fromEnd;
    return listed(parts);
}

// A set position: "1st", "last", "2nd last".
QString position(int n)
{
    if (n > 0)
        return ordinal(n);
    if (n == -1)
        //: Of the days a rule gives in each period: the last of them
        return QCoreApplication::translate("RepeatDescription", "last");
    //: %1 an ordinal number; of the days a rule gives in each period: the 2nd last of them
    return QCoreApplication::translate("RepeatDescription", "%1 last").arg(ordinal(-n));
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
        //: %2 one or more months: every year in January and July
        text = QCoreApplication::translate("RepeatDescription", "%1 in %2", "months").arg(text, listed(names));
    }
    if (!rule.weekNumbers.isEmpty())
        //: %2 weeks of the year: every year in weeks 1 and 21, the last week
        text = QCoreApplication::translate("RepeatDescription", "%1 in %2", "weeks of the year")
                   .arg(text, numbers(rule.weekNumbers, weekPhrases));
    if (!rule.yearDays.isEmpty())
        //: %2 days of the year: every year on day of the year 100
        text = QCoreApplication::translate("RepeatDescription", "%1 on %2", "days of the year")
                   .arg(text, numbers(rule.yearDays, yearDayPhrases));
    if (!rule.monthDays.isEmpty())
        //: %2 days of the month: every month on days 1 and 15, the last day
        text = QCoreApplication::translate("RepeatDescription", "%1 on %2", "days of the month")
                   .arg(text, numbers(rule.monthDays, monthDayPhrases));

    // Without days of its own, a rule falls on the start's.
    const QDate date = event.startDate();
    const bool ownDays = !rule.weekdays.isEmpty() || !rule.monthDays.isEmpty() || !rule.yearDays.isEmpty()
        || !rule.weekNumbers.isEmpty();
    QStringList days;
    for (const RuleWeekday& day : rule.weekdays)
        days << weekday(day);
    if (!ownDays && rule.frequency == RepeatRule::Frequency::Weekly)
        days << FormatDateTime(QStringLiteral("dddd"), date);
    if (!days.isEmpty())
        //: %2 one or more weekdays: every week on Monday and Friday, every month on the 2nd Tuesday
        text = QCoreApplication::translate("RepeatDescription", "%1 on %2", "weekdays").arg(text, listed(days));
    else if (!ownDays && rule.frequency == RepeatRule::Frequency::Monthly)
        //: %2 a day of the month: every month on day 6
        text = QCoreApplication::translate("RepeatDescription", "%1 on day %2").arg(text).arg(date.day());
    else if (!ownDays && rule.frequency == RepeatRule::Frequency::Yearly)
        text = rule.months.isEmpty()
            //: %2 a day and month as the locale writes them: every year on January 6
            ? QCoreApplication::translate("RepeatDescription", "%1 on %2", "day and month")
                  .arg(text, FormatDateTime(LocaleDatePattern(DateParts::DayMonth), date))
            : QCoreApplication::translate("RepeatDescription", "%1 on day %2").arg(text).arg(date.day());

    if (!rule.setPositions.isEmpty()) {
        QStringList positions;
        for (int value : rule.setPositions)
            positions << position(value);
        //: %2 positions among the days a rule gives in each period: every month on Monday and Friday, the last of them
        text = QCoreApplication::translate("RepeatDescription", "%1, the %2 of them").arg(text, listed(positions));
    }
    if (rule.count > 0)
        text = rule.count == 1 ? QCoreApplication::translate("RepeatDescription", "%1, once").arg(text)
                               : QCoreApplication::translate("RepeatDescription", "%1, %n times", nullptr, rule.count).arg(text);
    else if (rule.until.isValid())
        //: %2 the last date: every week on Monday, until 6/30/2027
        text = QCoreApplication::translate("RepeatDescription", "%1, until %2")
                   .arg(text, FormatDateTime(QStringLiteral("ddddd"), rule.until.date()));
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
        //: %1 a weekday: every Wednesday
        return QCoreApplication::translate("RepeatDescription", "every %1").arg(FormatDateTime(QStringLiteral("dddd"), date));
    case EventRepeat::Kind::Monthly:
        return QCoreApplication::translate("RepeatDescription", "every month on day %1").arg(date.day());
    case EventRepeat::Kind::Yearly:
        //: %1 a day and month as the locale writes them: every year on January 6
        return QCoreApplication::translate("RepeatDescription", "every year on %1")
            .arg(FormatDateTime(LocaleDatePattern(DateParts::DayMonth), date));
    case EventRepeat::Kind::Rule:
        return ruleText(event);
    }
    return {};
}
