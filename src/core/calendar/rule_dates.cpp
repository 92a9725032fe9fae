#include "core/calendar/rule_dates.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace {

using Frequency = RepeatRule::Frequency;

// A rule made ready for expansion: the start's weekday, month day or month
// filled in where the rule names none, and BYDAY split into every-such-day
// and numbered days.
struct RuleShape {
    Frequency frequency = Frequency::Daily;
    qint64 step = 1; // from one period to the next, in PeriodIndex units
    QList<int> months, monthDays, yearDays, weekNumbers, setPositions;
    QVarLengthArray<int, 7> everyDays; // 1 Monday .. 7 Sunday
    QVarLengthArray<RuleWeekday, 7> numberedDays;
    bool numberedInMonth = false; // numbered within the month, else the year
    int weekStart = Qt::Monday;
};

RuleShape ShapeOf(const RepeatRule& rule, const QDate& start)
{
    RuleShape shape;
    shape.frequency = rule.frequency;
    shape.step = qint64(std::max(rule.interval, 1)) * (rule.frequency == Frequency::Weekly ? 7 : 1);
    shape.months = rule.months;
    shape.monthDays = rule.monthDays;
    shape.yearDays = rule.yearDays;
    shape.weekNumbers = rule.weekNumbers;
    shape.setPositions = rule.setPositions;
    shape.weekStart = rule.weekStart;
    const bool narrowed = !rule.weekdays.isEmpty() || !rule.monthDays.isEmpty() || !rule.yearDays.isEmpty()
                          || !rule.weekNumbers.isEmpty();
    if (!narrowed) {
        switch (rule.frequency) {
        case Frequency::Yearly:
            if (shape.months.isEmpty())
                shape.months = {start.month()};
            shape.monthDays = {start.day()};
            break;
        case Frequency::Monthly:
            shape.monthDays = {start.day()};
            break;
        case Frequency::Weekly:
            shape.everyDays.append(start.dayOfWeek());
            break;
        case Frequency::Daily:
            break;
        }
    }
    // Numbers count within a month or a year only; a weekly or daily rule
    // takes the day itself.
    const bool numbersCount = rule.frequency == Frequency::Monthly || rule.frequency == Frequency::Yearly;
    for (const RuleWeekday& weekday : rule.weekdays) {
        if (weekday.ordinal == 0 || !numbersCount)
            shape.everyDays.append(weekday.day);
        else
            shape.numberedDays.append(weekday);
    }
    shape.numberedInMonth = rule.frequency == Frequency::Monthly || !rule.months.isEmpty();
    return shape;
}

int DaysFromWeekStart(int dayOfWeek, int weekStart)
{
    return (dayOfWeek - weekStart + 7) % 7;
}

// Periods are numbered so that the next is `step` on: the Julian day (of
// the day, or of the week's first day), the month since year 0, the year.
qint64 PeriodIndex(const RuleShape& shape, const QDate& date)
{
    switch (shape.frequency) {
    case Frequency::Daily:
        return date.toJulianDay();
    case Frequency::Weekly:
        return date.toJulianDay() - DaysFromWeekStart(date.dayOfWeek(), shape.weekStart);
    case Frequency::Monthly:
        return qint64(date.year()) * 12 + date.month() - 1;
    case Frequency::Yearly:
        return date.year();
    }
    return 0;
}

// The first and last Julian day of a period.
std::pair<qint64, qint64> PeriodDays(const RuleShape& shape, qint64 index)
{
    switch (shape.frequency) {
    case Frequency::Daily:
        return {index, index};
    case Frequency::Weekly:
        return {index, index + 6};
    case Frequency::Monthly: {
        const QDate first(int(index / 12), int(index % 12) + 1, 1);
        return {first.toJulianDay(), first.toJulianDay() + first.daysInMonth() - 1};
    }
    case Frequency::Yearly:
        return {QDate(int(index), 1, 1).toJulianDay(), QDate(int(index), 12, 31).toJulianDay()};
    }
    return {0, -1};
}

bool InNumbers(const QList<int>& numbers, int value, int outOf)
{
    return numbers.contains(value) || numbers.contains(value - outOf - 1);
}

// BYWEEKNO: weeks begin on the week start, and week 1 of a year is the first
// with at least four of its days (the week of 4 January); a week belongs to
// the year of its fourth day.
bool InWeekNumbers(const RuleShape& shape, qint64 julianDay)
{
    const auto weekOneStart = [&](int year) {
        const QDate fourth(year, 1, 4);
        return fourth.toJulianDay() - DaysFromWeekStart(fourth.dayOfWeek(), shape.weekStart);
    };
    const QDate date = QDate::fromJulianDay(julianDay);
    const qint64 weekStart = julianDay - DaysFromWeekStart(date.dayOfWeek(), shape.weekStart);
    const int year = QDate::fromJulianDay(weekStart + 3).year();
    const qint64 first = weekOneStart(year);
    const int week = int((weekStart - first) / 7) + 1;
    const int weeks = int((weekOneStart(year + 1) - first) / 7);
    return InNumbers(shape.weekNumbers, week, weeks);
}

int MonthLength(int year, int month)
{
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && QDate::isLeapYear(year) ? 29 : days[month - 1];
}

// Appends the days from `first` to `last` (Julian days of one month, the
// first of them the month's `firstMonthDay`) that pass every BY part. Works
// on numbers: a QDate per day would cost more than the rest of the expansion.
void AddMatchingDays(const RuleShape& shape, qint64 first, qint64 last, int year, int month, int firstMonthDay,
                     QVarLengthArray<qint64, 64>& days)
{
    if (!shape.months.isEmpty() && !shape.months.contains(month))
        return;
    const bool weekdaysNamed = !shape.everyDays.isEmpty() || !shape.numberedDays.isEmpty();
    if (shape.monthDays.isEmpty() && shape.yearDays.isEmpty() && !weekdaysNamed && shape.weekNumbers.isEmpty()) {
        for (qint64 day = first; day <= last; ++day)
            days.append(day);
        return;
    }
    const int daysInMonth = MonthLength(year, month);
    const int daysInYear = QDate::isLeapYear(year) ? 366 : 365;
    const int firstYearDay = int(first - QDate(year, 1, 1).toJulianDay()) + 1;
    for (qint64 day = first; day <= last; ++day) {
        const int offset = int(day - first);
        const int monthDay = firstMonthDay + offset;
        const int yearDay = firstYearDay + offset;
        if (!shape.monthDays.isEmpty() && !InNumbers(shape.monthDays, monthDay, daysInMonth))
            continue;
        if (!shape.yearDays.isEmpty() && !InNumbers(shape.yearDays, yearDay, daysInYear))
            continue;
        if (weekdaysNamed) {
            const int weekday = int(day % 7) + 1; // Julian day 0 was a Monday
            bool named = shape.everyDays.contains(weekday);
            for (qsizetype i = 0; !named && i < shape.numberedDays.size(); ++i) {
                const RuleWeekday& numbered = shape.numberedDays[i];
                if (numbered.day != weekday)
                    continue;
                const int fromStart = shape.numberedInMonth ? (monthDay - 1) / 7 + 1 : (yearDay - 1) / 7 + 1;
                const int fromEnd = shape.numberedInMonth ? (daysInMonth - monthDay) / 7 + 1 : (daysInYear - yearDay) / 7 + 1;
                named = numbered.ordinal > 0 ? numbered.ordinal == fromStart : -numbered.ordinal == fromEnd;
            }
            if (!named)
                continue;
        }
        if (!shape.weekNumbers.isEmpty() && !InWeekNumbers(shape, day))
            continue;
        days.append(day);
    }
}

// The dates of one period that the rule gives, from `low` to `high` (Julian
// days) unless BYSETPOS needs the whole period first; in order.
void PeriodMatches(const RuleShape& shape, qint64 index, qint64 low, qint64 high, QVarLengthArray<qint64, 64>& days)
{
    days.clear();
    auto [first, last] = PeriodDays(shape, index);
    if (shape.setPositions.isEmpty()) {
        first = std::max(first, low);
        last = std::min(last, high);
    }
    // One month at a time.
    for (qint64 monthStart = first; monthStart <= last;) {
        int year = 0, month = 0, day = 0;
        QDate::fromJulianDay(monthStart).getDate(&year, &month, &day);
        const qint64 monthEnd = std::min(last, monthStart + MonthLength(year, month) - day);
        AddMatchingDays(shape, monthStart, monthEnd, year, month, day, days);
        monthStart = monthEnd + 1;
    }
    if (shape.setPositions.isEmpty() || days.isEmpty())
        return;
    QVarLengthArray<qint64, 64> picked;
    const qsizetype count = days.size();
    for (int position : shape.setPositions) {
        const qsizetype at = position > 0 ? position - 1 : count + position;
        if (at >= 0 && at < count && !picked.contains(days[at]))
            picked.append(days[at]);
    }
    std::sort(picked.begin(), picked.end());
    days = picked;
}

// How many dates every whole period gives, when that is the same for all
// (daily and weekly rules narrowed by weekdays alone); 0 when it varies.
int DatesPerPeriod(const RuleShape& shape)
{
    if (!shape.months.isEmpty() || !shape.monthDays.isEmpty() || !shape.yearDays.isEmpty()
        || !shape.weekNumbers.isEmpty() || !shape.setPositions.isEmpty() || !shape.numberedDays.isEmpty())
        return 0;
    if (shape.frequency == Frequency::Daily)
        return shape.everyDays.isEmpty() ? 1 : 0;
    if (shape.frequency != Frequency::Weekly)
        return 0;
    QVarLengthArray<int, 7> distinct;
    for (int day : shape.everyDays) {
        if (!distinct.contains(day))
            distinct.append(day);
    }
    return int(distinct.size());
}

} // namespace

void ForEachRuleDate(const RepeatRule& rule, const QDate& start, const QDate& from, const QDate& to,
                     const std::function<void(const QDate&)>& take)
{
    if (!start.isValid() || !from.isValid() || !to.isValid() || to < start || to < from)
        return;
    const qint64 startDay = start.toJulianDay();
    const qint64 low = from.toJulianDay();
    const qint64 high = to.toJulianDay();
    if (startDay >= low)
        take(start);
    int given = 1;
    if (rule.count > 0 && given >= rule.count)
        return;

    const RuleShape shape = ShapeOf(rule, start);
    const qint64 startIndex = PeriodIndex(shape, start);
    // Without a count nothing before the shown dates matters: go straight to
    // the period of `from` (the one at or before it that the interval gives).
    const qint64 shownIndex = startIndex + std::max<qint64>(0, (PeriodIndex(shape, from) - startIndex) / shape.step) * shape.step;
    qint64 index = rule.count == 0 ? shownIndex : startIndex;
    // With a count, whole periods that give the same number of dates each
    // are counted without being expanded.
    const int perPeriod = rule.count > 0 ? DatesPerPeriod(shape) : 0;
    const qint64 wanted = rule.count > 0 ? startDay + 1 : std::max(startDay + 1, low);
    QVarLengthArray<qint64, 64> days;
    for (; PeriodDays(shape, index).first <= high; index += shape.step) {
        if (perPeriod > 0 && index > startIndex && index < shownIndex) {
            const qint64 skipped = (shownIndex - index) / shape.step;
            if (given + skipped * perPeriod >= rule.count)
                return; // all given before the shown dates
            given += int(skipped * perPeriod);
            index = shownIndex;
        }
        PeriodMatches(shape, index, wanted, high, days);
        for (qint64 day : days) {
            if (day <= startDay)
                continue;
            if (day >= low)
                take(QDate::fromJulianDay(day));
            if (rule.count > 0 && ++given >= rule.count)
                return;
        }
    }
}

void ForEachKindDate(EventRepeat::Kind kind, const QDate& start, const QDate& from, const QDate& to,
                     const std::function<void(const QDate&)>& take)
{
    RepeatRule rule;
    switch (kind) {
    case EventRepeat::Kind::Weekly:
        rule.frequency = Frequency::Weekly;
        break;
    case EventRepeat::Kind::Monthly:
        rule.frequency = Frequency::Monthly;
        break;
    case EventRepeat::Kind::Yearly:
        rule.frequency = Frequency::Yearly;
        break;
    default:
        return;
    }
    if (!start.isValid() || !from.isValid() || !to.isValid() || to < from)
        return;
    const RuleShape shape = ShapeOf(rule, start);
    QVarLengthArray<qint64, 64> days;
    for (qint64 index = PeriodIndex(shape, from); PeriodDays(shape, index).first <= to.toJulianDay(); index += shape.step) {
        PeriodMatches(shape, index, from.toJulianDay(), to.toJulianDay(), days);
        for (qint64 day : days)
            take(QDate::fromJulianDay(day));
    }
}
