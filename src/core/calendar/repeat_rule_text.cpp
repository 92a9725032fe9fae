/*
 * Converts repeat rules to and from the RRULE text of iCalendar, such as
 * "FREQ=MONTHLY;BYDAY=-1FR;COUNT=10". Both directions need the event's start and all-day flag,
 * because these decide how UNTIL is written and understood. The reader takes the parts in any
 * order, stops at the first one it cannot accept and returns a reason in place of a rule;
 * conditions that span several parts are checked after the last one.
 */
#include "core/calendar/repeat_rule_text.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <QCoreApplication>

namespace {

// Monday first, to match Qt::DayOfWeek (Monday = 1 to Sunday = 7): a day's code is at its number
// minus 1. Both lookups below depend on this order.
constexpr std::array<const char*, 7> RuleDayCodes = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

QString RuleDayCode(Qt::DayOfWeek day)
{
    return QString::fromLatin1(RuleDayCodes[day - 1]);
}

std::optional<Qt::DayOfWeek> RuleDayOfCode(const QString& code)
{
    for (int i = 0; i < 7; ++i) {
        if (code.compare(QLatin1String(RuleDayCodes[i]), Qt::CaseInsensitive) == 0)
            return Qt::DayOfWeek(i + 1);
    }
    return std::nullopt;
}

QString RuleNumberList(const QList<int>& numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(u',');
}

// The form follows the start: a bare date for all-day events, local clock time without a zone for
// a start in local time, and UTC with a "Z" for the rest. An end at noon UTC on June 30, 2027
// becomes "20270630T120000Z" in the last case.
QString RuleUntilText(const QDateTime& until, const QDateTime& start, bool allDay)
{
    if (allDay)
        return until.date().toString(u"yyyyMMdd");
    if (start.timeSpec() == Qt::LocalTime)
        return until.toLocalTime().toString(u"yyyyMMdd'T'HHmmss");
    return until.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'");
}

// A whole number of the text alone: digits with an optional sign where signs
// are allowed.
std::optional<int> RuleInteger(const QString& text, bool signAllowed)
{
    // Nine digits at most, so the largest value, 999999999, fits an int and toInt cannot overflow.
    static const QRegularExpression unsignedNumber(QStringLiteral("^[0-9]{1,9}$"));
    static const QRegularExpression signedNumber(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    if (!(signAllowed ? signedNumber : unsignedNumber).match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

// A list of numbers from `low` to `high`, or their negatives where allowed;
// none is 0.
std::optional<QList<int>> RuleNumbers(const QString& text, int low, int high, bool negativeAllowed)
{
    QList<int> numbers;
    // Splitting an empty text gives one empty item, which is no number, so an empty list is
    // refused as well. One bad item refuses the whole list.
    for (const QString& item : text.split(u',')) {
        const std::optional<int> number = RuleInteger(item, negativeAllowed);
        // The limits apply to the size without its sign: with `high` 31 and negatives allowed, -31
        // passes while 32 and 0 do not.
        if (!number || *number == 0 || std::abs(*number) < low || std::abs(*number) > high)
            return std::nullopt;
        numbers << *number;
    }
    return numbers;
}

std::optional<QList<RuleWeekday>> RuleWeekdays(const QString& text)
{
    // An optional ordinal, then a two-letter day: "2TU" is captured as "2" and "TU", "-1FR" as
    // "-1" and "FR".
    static const QRegularExpression item(QStringLiteral("^([+-]?[0-9]{1,2})?([A-Za-z]{2})$"));
    QList<RuleWeekday> weekdays;
    for (const QString& part : text.split(u',')) {
        const QRegularExpressionMatch match = item.match(part);
        if (!match.hasMatch())
            return std::nullopt;
        const std::optional<Qt::DayOfWeek> day = RuleDayOfCode(match.captured(2));
        const int ordinal = match.captured(1).toInt();
        // A plain "MO" has an empty first capture, which reads as 0 and means no ordinal. A
        // written zero such as "0MO" is refused, so the two cannot be confused. A year holds at
        // most 53 of one weekday.
        if (!day || (!match.captured(1).isEmpty() && (ordinal == 0 || std::abs(ordinal) > 53)))
            return std::nullopt;
        weekdays << RuleWeekday{ordinal, *day};
    }
    return weekdays;
}

// UNTIL read to match the start: see ReadRepeatRule.
std::optional<QDateTime> RuleUntil(const QString& text, const QDateTime& start, bool allDay)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{8})(T([0-9]{6})(Z?))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern checks digits only; a date such as 20270230 or an hour of 25 matches it and is
    // caught by the validity test below.
    const QDate date = QDate::fromString(match.captured(1), u"yyyyMMdd");
    const QTime time = match.captured(3).isEmpty() ? QTime(0, 0) : QTime::fromString(match.captured(3), u"HHmmss");
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // An all-day event ends by date alone, so a time of day in the text is dropped.
    if (allDay)
        return QDateTime(date, QTime(0, 0), Qt::LocalTime);
    if (start.timeSpec() == Qt::LocalTime)
        return FloatingMoment(date, time);
    return QDateTime(date, time, Qt::UTC);
}

RepeatRuleRead RuleRefused(const QString& why)
{
    return {std::nullopt, why};
}

} // namespace

QString RepeatRuleText(const RepeatRule& rule, const QDateTime& start, bool allDay)
{
    // Indexed by the enumerator's value, so this must keep the order of RepeatRule::Frequency, as
    // must the list in ReadRepeatRule.
    static const std::array<const char*, 4> frequencies = {"DAILY", "WEEKLY", "MONTHLY", "YEARLY"};
    QStringList parts;
    parts << QStringLiteral("FREQ=") + QLatin1String(frequencies[int(rule.frequency)]);
    // An interval of 1 and, further down, a week start of Monday are left out, since the standard
    // assumes them when the part is absent.
    if (rule.interval != 1)
        parts << QStringLiteral("INTERVAL=%1").arg(rule.interval);
    if (!rule.months.isEmpty())
        parts << QStringLiteral("BYMONTH=") + RuleNumberList(rule.months);
    if (!rule.weekNumbers.isEmpty())
        parts << QStringLiteral("BYWEEKNO=") + RuleNumberList(rule.weekNumbers);
    if (!rule.yearDays.isEmpty())
        parts << QStringLiteral("BYYEARDAY=") + RuleNumberList(rule.yearDays);
    if (!rule.monthDays.isEmpty())
        parts << QStringLiteral("BYMONTHDAY=") + RuleNumberList(rule.monthDays);
    if (!rule.weekdays.isEmpty()) {
        QStringList days;
        // Ordinal 0 writes the bare day: ordinal 2 on Tuesday gives "2TU", ordinal 0 gives "TU".
        for (const RuleWeekday& weekday : rule.weekdays)
            days << (weekday.ordinal ? QString::number(weekday.ordinal) : QString()) + RuleDayCode(weekday.day);
        parts << QStringLiteral("BYDAY=") + days.join(u',');
    }
    if (!rule.setPositions.isEmpty())
        parts << QStringLiteral("BYSETPOS=") + RuleNumberList(rule.setPositions);
    if (rule.weekStart != Qt::Monday)
        parts << QStringLiteral("WKST=") + RuleDayCode(rule.weekStart);
    // At most one end is written, the count winning, because ReadRepeatRule refuses a rule that
    // has both.
    if (rule.count > 0)
        parts << QStringLiteral("COUNT=%1").arg(rule.count);
    else if (rule.until.isValid())
        parts << QStringLiteral("UNTIL=") + RuleUntilText(rule.until, start, allDay);
    return parts.join(u';');
}

RepeatRuleRead ReadRepeatRule(const QString& text, const QDateTime& start, bool allDay)
{
    QStringList parts = text.trimmed().split(u';');
    // The size test leaves an empty text as a single empty part, which the loop then refuses for
    // lacking "=".
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast(); // a trailing ";", as some calendars write
    RepeatRule rule;
    QStringList seen;
    bool hasFrequency = false;
    for (const QString& part : parts) {
        const qsizetype equals = part.indexOf(u'=');
        // Position 0 means a part with no name, such as "=5". An empty value gets past here and is
        // refused by the branch for its name.
        if (equals <= 0)
            return RuleRefused(QCoreApplication::translate("RepeatRuleText", "\"%1\" is no part of a repeat rule").arg(part));
        // Upper case makes "freq" and "FREQ" the same name, both for the branches and for the
        // check on repeated parts.
        const QString name = part.left(equals).toUpper();
        const QString value = part.mid(equals + 1);
        if (seen.contains(name))
            return RuleRefused(QCoreApplication::translate("RepeatRuleText", "the repeat rule gives %1 twice").arg(name));
        seen << name;
        const auto invalid = [&] { return RuleRefused(QCoreApplication::translate("RepeatRuleText", "the repeat rule's %1 \"%2\" is not valid").arg(name, value)); };
        if (name == u"FREQ") {
            static const QStringList frequencies = {"DAILY", "WEEKLY", "MONTHLY", "YEARLY"};
            // Valid in the standard but finer than a rule's frequencies go, so they get a message
            // of their own instead of being called invalid.
            static const QStringList tooOften = {"HOURLY", "MINUTELY", "SECONDLY"};
            const QString frequency = value.toUpper();
            if (tooOften.contains(frequency))
                return RuleRefused(QCoreApplication::translate("RepeatRuleText", "the event repeats %1, more often than daily").arg(frequency.toLower()));
            if (!frequencies.contains(frequency))
                return invalid();
            // The position in the list becomes the enumerator: "WEEKLY" is at 1, the same index
            // RepeatRuleText uses to write it.
            rule.frequency = RepeatRule::Frequency(frequencies.indexOf(frequency));
            hasFrequency = true;
        } else if (name == u"INTERVAL" || name == u"COUNT") {
            const std::optional<int> number = RuleInteger(value, false);
            // A COUNT of 0 must not get through: a count of 0 in the rule stands for no count at
            // all.
            if (!number || *number < 1)
                return invalid();
            (name == u"INTERVAL" ? rule.interval : rule.count) = *number;
        } else if (name == u"UNTIL") {
            const std::optional<QDateTime> until = RuleUntil(value, start, allDay);
            if (!until)
                return invalid();
            rule.until = *until;
        } else if (name == u"BYDAY") {
            const std::optional<QList<RuleWeekday>> weekdays = RuleWeekdays(value);
            if (!weekdays)
                return invalid();
            rule.weekdays = *weekdays;
        } else if (name == u"WKST") {
            const std::optional<Qt::DayOfWeek> day = RuleDayOfCode(value);
            if (!day)
                return invalid();
            rule.weekStart = *day;
        } else if (name == u"BYMONTH" || name == u"BYMONTHDAY" || name == u"BYYEARDAY" || name == u"BYWEEKNO"
                   || name == u"BYSETPOS") {
            // One row for each numeric list: its name, its largest number, whether it may count
            // from the end, and the rule's member that receives it. A new list needs a row here
            // and its name in the condition above.
            struct Limits {
                const char* name;
                int high;
                bool negative;
                QList<int> RepeatRule::*field;
            };
            static const std::array<Limits, 5> limits = {{{"BYMONTH", 12, false, &RepeatRule::months},
                                                          {"BYMONTHDAY", 31, true, &RepeatRule::monthDays},
                                                          {"BYYEARDAY", 366, true, &RepeatRule::yearDays},
                                                          {"BYWEEKNO", 53, true, &RepeatRule::weekNumbers},
                                                          {"BYSETPOS", 366, true, &RepeatRule::setPositions}}};
            // The names differ, so exactly one row matches and the loop needs no break.
            for (const Limits& limit : limits) {
                if (name != QLatin1String(limit.name))
                    continue;
                const std::optional<QList<int>> numbers = RuleNumbers(value, 1, limit.high, limit.negative);
                if (!numbers)
                    return invalid();
                rule.*limit.field = *numbers;
            }
        } else if (name == u"BYHOUR" || name == u"BYMINUTE" || name == u"BYSECOND") {
            // Dropping these parts instead would leave a rule that gives other occurrences than
            // the text asks for.
            return RuleRefused(QCoreApplication::translate("RepeatRuleText", "the repeat rule sets its own times (%1), which this calendar cannot hold").arg(name));
        } else {
            return RuleRefused(QCoreApplication::translate("RepeatRuleText", "the repeat rule's part %1 is not known here").arg(name));
        }
    }
    // FREQ may stand anywhere in the text, so its absence is known only once all parts are read.
    if (!hasFrequency)
        return RuleRefused(QCoreApplication::translate("RepeatRuleText", "the repeat rule gives no FREQ"));
    if (rule.count > 0 && rule.until.isValid())
        return RuleRefused(QCoreApplication::translate("RepeatRuleText", "the repeat rule gives both COUNT and UNTIL"));
    return {rule, {}};
}
