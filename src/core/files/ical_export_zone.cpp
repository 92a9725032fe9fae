#include "core/files/ical_export_zone.h"

#include "core/files/ical_export_lines.h"

#include <QList>

#include <optional>

namespace {

// The first year the rules are written from: where common producers start them.
constexpr int RulesFrom = 1970;
constexpr int YearsLooked = 3;

// One change of the zone's offset, as the wall clock before it shows it.
struct Onset {
    QDateTime local; // the wall time of the change in the old offset (held as Qt::UTC, read as wall time)
    int from = 0;
    int to = 0;
    bool daylight = false;
    QString name;
};

QList<Onset> onsetsOf(const QTimeZone& zone, int year)
{
    const QDateTime begin(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime end(QDate(year + YearsLooked, 1, 1), QTime(0, 0), Qt::UTC);
    QList<Onset> onsets;
    for (const QTimeZone::OffsetData& change : zone.transitions(begin, end)) {
        const int from = zone.offsetFromUtc(change.atUtc.addSecs(-1));
        if (from == change.offsetFromUtc)
            continue; // only the name changed
        onsets << Onset{change.atUtc.addSecs(from), from, change.offsetFromUtc, change.daylightTimeOffset != 0,
                        change.abbreviation};
    }
    return onsets;
}

// Which of its weekday in the month the date is, from the month's start
// (1, 2, ...) or from its end (-1, -2, ...).
int forwardOrdinal(const QDate& date)
{
    return (date.day() - 1) / 7 + 1;
}

int backwardOrdinal(const QDate& date)
{
    return -((date.daysInMonth() - date.day()) / 7 + 1);
}

// The same yearly rule for every onset: a weekday of its month counted from
// the month's start or end, or a fixed date.
std::optional<QByteArray> yearlyRule(const QList<Onset>& onsets)
{
    const Onset& first = onsets.first();
    const QDate date = first.local.date();
    bool sameForward = true;
    bool sameBackward = true;
    bool sameDay = true;
    for (const Onset& onset : onsets) {
        const QDate d = onset.local.date();
        if (d.month() != date.month() || onset.local.time() != first.local.time())
            return std::nullopt;
        const bool sameWeekday = d.dayOfWeek() == date.dayOfWeek();
        sameForward = sameForward && sameWeekday && forwardOrdinal(d) == forwardOrdinal(date);
        sameBackward = sameBackward && sameWeekday && backwardOrdinal(d) == backwardOrdinal(date);
        sameDay = sameDay && d.day() == date.day();
    }
    const QByteArray month = "FREQ=YEARLY;BYMONTH=" + QByteArray::number(date.month());
    const QByteArray weekday = IcalWeekdayCode(date.dayOfWeek());
    // "The last Sunday" before "the fifth": the last is what the rule says.
    if (sameBackward && backwardOrdinal(date) == -1)
        return month + ";BYDAY=-1" + weekday;
    if (sameForward && forwardOrdinal(date) <= 4)
        return month + ";BYDAY=" + QByteArray::number(forwardOrdinal(date)) + weekday;
    if (sameDay)
        return month + ";BYMONTHDAY=" + QByteArray::number(date.day());
    return std::nullopt;
}

// The date in `year` that the rule of the onset gives.
QDate dateInYear(const QByteArray& rule, const QDate& sample, int year)
{
    const int month = sample.month();
    if (rule.contains("BYMONTHDAY"))
        return QDate(year, month, sample.day());
    if (rule.contains("BYDAY=-")) {
        QDate date = QDate(year, month, 1).addMonths(1).addDays(-1);
        while (date.dayOfWeek() != sample.dayOfWeek())
            date = date.addDays(-1);
        return date;
    }
    QDate date(year, month, 1);
    while (date.dayOfWeek() != sample.dayOfWeek())
        date = date.addDays(1);
    return date.addDays(7 * (forwardOrdinal(sample) - 1));
}

// One STANDARD or DAYLIGHT part; `inForceFirst` when it is the one in force
// when the years looked at begin.
void addPart(IcalLines& lines, const QList<Onset>& onsets, bool inForceFirst)
{
    const Onset& onset = onsets.first();
    lines.add(onset.daylight ? "BEGIN:DAYLIGHT" : "BEGIN:STANDARD");
    lines.add("TZOFFSETFROM:" + IcalOffsetText(onset.from));
    lines.add("TZOFFSETTO:" + IcalOffsetText(onset.to));
    if (!onset.name.isEmpty())
        lines.addText("TZNAME", onset.name);
    if (const std::optional<QByteArray> rule = yearlyRule(onsets)) {
        const QDateTime start(dateInYear(*rule, onset.local.date(), RulesFrom), onset.local.time(), Qt::UTC);
        lines.add("DTSTART:" + IcalLocalTimeText(start));
        lines.add("RRULE:" + *rule);
    } else {
        // Rules no weekday or date describes (they follow another calendar):
        // the changes of the years looked at, one by one. The part in force
        // before the first of them starts in 1970, as a rule would, so that
        // the time before it has its offset too.
        const QDateTime since(QDate(RulesFrom, 1, 1), QTime(0, 0), Qt::UTC);
        lines.add("DTSTART:" + IcalLocalTimeText(inForceFirst ? since : onset.local));
        for (qsizetype i = inForceFirst ? 0 : 1; i < onsets.size(); ++i)
            lines.add("RDATE:" + IcalLocalTimeText(onsets[i].local));
    }
    lines.add(onset.daylight ? "END:DAYLIGHT" : "END:STANDARD");
}

} // namespace

QByteArray VtimezoneText(const QTimeZone& zone, int year)
{
    IcalLines lines;
    lines.add("BEGIN:VTIMEZONE");
    lines.add("TZID:" + zone.id());
    const QList<Onset> onsets = onsetsOf(zone, year);
    QList<Onset> summer;
    QList<Onset> winter;
    for (const Onset& onset : onsets)
        (onset.daylight ? summer : winter) << onset;
    // Daylight saving that goes on: it began and ended in more than one year.
    if (summer.size() >= 2 && winter.size() >= 2) {
        const int first = onsets.first().from;
        addPart(lines, summer, summer.first().to == first);
        addPart(lines, winter, winter.first().to == first);
    } else {
        // The offset in force after the years looked at.
        const QDateTime after(QDate(year + YearsLooked, 1, 1), QTime(0, 0), Qt::UTC);
        const int offset = zone.offsetFromUtc(after);
        lines.add("BEGIN:STANDARD");
        lines.add("TZOFFSETFROM:" + IcalOffsetText(offset));
        lines.add("TZOFFSETTO:" + IcalOffsetText(offset));
        if (const QString name = zone.abbreviation(after); !name.isEmpty())
            lines.addText("TZNAME", name);
        lines.add("DTSTART:" + IcalLocalTimeText(QDateTime(QDate(RulesFrom, 1, 1), QTime(0, 0), Qt::UTC)));
        lines.add("END:STANDARD");
    }
    lines.add("END:VTIMEZONE");
    return lines.take();
}
