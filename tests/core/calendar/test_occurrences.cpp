/*
 * Checks how calendar events unfold into dated occurrences, against an expander run as a separate
 * Python process and against dates worked out by hand. A table of cases is turned two ways: into
 * an event for the code under test and into calendar text for the expander, and both answers are
 * reduced to the same line format and compared. The remaining tests build events directly and look
 * at daylight-saving changes, exceptions and moved occurrences, all-day spans, the search for the
 * next occurrence and equality that includes the zone. Floating and all-day starts, and the dates
 * an occurrence covers, depend on the system zone, so tests that use them set a ScopedTimeZone
 * before building events.
 */
#include "core/calendar/event_occurrences.h"
#include "core/calendar/repeat_rule_text.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

const QTimeZone Berlin("Europe/Berlin");
const QTimeZone NewYork("America/New_York");
// System zones the comparison runs under. The names also go to the expander, which returns the
// dates of each occurrence under these same keys.
const QByteArrayList ViewingZones = {"Europe/Berlin", "America/New_York"};

// An event as calendar files write its start: "20270106T090000" (or a date
// for an all-day one) in a zone, "UTC", or "" for floating.
struct Written {
    // A zone name, "UTC", or empty. Exceptions and moved starts are read with the zone of their
    // event, so a case states it once.
    QByteArray zone;
    QString wall;

    // The length alone decides: "20240229" has 8 characters, "20270106T090000" has 15.
    bool allDay() const { return wall.size() == 8; }
    QDateTime moment() const
    {
        // A date has no zone, so it becomes midnight of whatever system zone is set at the time of
        // the call. The result must not be kept across a change of ScopedTimeZone.
        if (allDay())
            return QDateTime(QDate::fromString(wall, u"yyyyMMdd"), QTime(0, 0), Qt::LocalTime);
        // Only carries the date and time of day; the kind of time is chosen below. The T is quoted
        // so that it is matched as a letter and not read as part of the format.
        const QDateTime plain = QDateTime::fromString(wall, u"yyyyMMdd'T'HHmmss");
        if (zone.isEmpty())
            return FloatingMoment(plain.date(), plain.time());
        if (zone == "UTC")
            return QDateTime(plain.date(), plain.time(), Qt::UTC);
        return ZonedMoment(plain.date(), plain.time(), QTimeZone(zone));
    }
    // The property with its parameters: "DTSTART;TZID=Europe/Berlin:2027...".
    QString property(const char* name) const
    {
        // Comes before the zone checks, as an empty zone with a date means all-day, not floating:
        // "20240229" gives "DTSTART;VALUE=DATE:20240229".
        if (allDay())
            return QStringLiteral("%1;VALUE=DATE:%2").arg(name, wall);
        if (zone.isEmpty())
            return QStringLiteral("%1:%2").arg(name, wall);
        // UTC is marked by a trailing Z instead of a TZID: "DTSTART:20270131T080000Z".
        if (zone == "UTC")
            return QStringLiteral("%1:%2Z").arg(name, wall);
        return QStringLiteral("%1;TZID=%2:%3").arg(name, QString::fromLatin1(zone), wall);
    }
};

// One occurrence of a case that was given another start or title. Both times use the zone of the
// case, and the length stays that of the event.
struct Moved {
    QString original; // in the event's zone
    QString start;
    QString summary;
};

// One event in a form that can be turned into both a CalendarEvent and calendar text. The name is
// also the key of the expander's answer, so it must be unique: a second case of the same name
// would replace the first in the request.
struct RuleCase {
    const char* name;
    Written start;
    qint64 seconds; // timed: its length
    int days;       // all day: its dates
    // Null for an event that does not repeat.
    const char* rule;
    QStringList exceptions;
    QList<Moved> moves;
};

// What the independent expander and this program are compared on.
QList<RuleCase> RuleCases()
{
    // Each case needs at least one occurrence in 2027 or 2028, or the comparison fails. Some come
    // in pairs or sit on an edge: the two "week from" cases differ only in WKST, which gives 5,
    // 10, 19 and 24 January for Monday but 5, 17, 19 and 31 January for Sunday. "counted from long
    // ago" uses up its 250 occurrences on 29 May 2027, which comes out right only if counting
    // begins at the start in 2025 and not at the shown span.
    return {
        {"new york call", {"America/New_York", "20261104T090000"}, 3600, 1, "FREQ=WEEKLY;BYDAY=WE", {}, {}},
        {"second tuesday", {"Europe/Berlin", "20270112T180000"}, 5400, 1, "FREQ=MONTHLY;INTERVAL=2;BYDAY=2TU;UNTIL=20281031T235959Z", {}, {}},
        {"last friday", {"", "20270129T170000"}, 3600, 1, "FREQ=MONTHLY;BYDAY=-1FR;COUNT=20", {}, {}},
        {"month's last day", {"UTC", "20270131T080000"}, 1800, 1, "FREQ=MONTHLY;BYMONTHDAY=-1", {}, {}},
        {"last workday", {"America/New_York", "20270129T160000"}, 3600, 1, "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1", {}, {}},
        {"first sundays", {"Europe/Berlin", "20270307T100000"}, 7200, 1, "FREQ=YEARLY;BYMONTH=3,9;BYDAY=1SU", {}, {}},
        {"every other week", {"America/New_York", "20270104T073000"}, 2700, 1, "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE,FR;WKST=SU", {}, {}},
        {"leap day", {"", "20240229"}, 0, 1, "FREQ=YEARLY", {}, {}},
        {"the 31st", {"Europe/Berlin", "20270131T120000"}, 3600, 1, "FREQ=MONTHLY", {}, {}},
        {"gap in new york", {"America/New_York", "20270310T023000"}, 3600, 1, "FREQ=DAILY;COUNT=10", {}, {}},
        {"gap in berlin", {"Europe/Berlin", "20270325T023000"}, 1800, 1, "FREQ=DAILY;UNTIL=20270402T000000Z", {}, {}},
        {"exceptions", {"Europe/Berlin", "20270105T090000"}, 3600, 1, "FREQ=WEEKLY;BYDAY=TU,TH",
         {"20270112T090000", "20270114T090000", "20281228T090000"}, {}},
        {"changed", {"America/New_York", "20270104T100000"}, 3600, 1, "FREQ=WEEKLY;COUNT=60",
         {}, {{"20270125T100000", "20270201T150000", "moved into the next month"},
              {"20270301T100000", "20270227T100000", "moved back a month"},
              {"20270308T100000", "20270308T100000", "retitled"}}},
        {"three days", {"", "20270301"}, 0, 3, "FREQ=YEARLY", {"20280301"}, {}},
        {"all-day weekend", {"", "20270102"}, 0, 2, "FREQ=WEEKLY;INTERVAL=3", {}, {}},
        {"overnight", {"America/New_York", "20270107T220000"}, 4 * 3600, 1, "FREQ=WEEKLY;UNTIL=20280601T000000Z", {}, {}},
        {"every third day", {"", "20261230T120000"}, 600, 1, "FREQ=DAILY;INTERVAL=3;UNTIL=20280315T235959", {}, {}},
        {"week numbers", {"Europe/Berlin", "20270104T080000"}, 3600, 1, "FREQ=YEARLY;BYWEEKNO=1,20,-1;BYDAY=MO", {}, {}},
        {"year days", {"UTC", "20270101T000000"}, 60, 1, "FREQ=YEARLY;BYYEARDAY=1,100,-1", {}, {}},
        {"twice a month", {"America/New_York", "20270101T120000"}, 3600, 1, "FREQ=MONTHLY;BYMONTHDAY=1,15;COUNT=30", {}, {}},
        {"counted from long ago", {"Europe/Berlin", "20250107T190000"}, 3600, 1, "FREQ=WEEKLY;BYDAY=TU,SA;COUNT=250", {}, {}},
        {"daily since 1990", {"America/New_York", "19900101T063000"}, 900, 1, "FREQ=DAILY", {}, {}},
        {"one off", {"Europe/Berlin", "20270615T233000"}, 7200, 1, nullptr, {}, {}},
        {"friday the 13th", {"Europe/Berlin", "20270813T200000"}, 3600, 1, "FREQ=MONTHLY;BYDAY=FR;BYMONTHDAY=13", {}, {}},
        {"workdays", {"America/New_York", "20270104T083000"}, 1800, 1, "FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR;UNTIL=20270630T000000Z", {}, {}},
        {"summer saturdays", {"", "20270605T100000"}, 3600, 1, "FREQ=WEEKLY;BYMONTH=6,7,8;BYDAY=SA", {}, {}},
        {"election day", {"America/New_York", "20241105T060000"}, 14 * 3600, 1,
         "FREQ=YEARLY;INTERVAL=2;BYMONTH=11;BYDAY=TU;BYMONTHDAY=2,3,4,5,6,7,8", {}, {}},
        {"year's last workday", {"Europe/Berlin", "20261231T120000"}, 3600, 1, "FREQ=YEARLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1", {}, {}},
        {"third last day", {"UTC", "20270129T230000"}, 7200, 1, "FREQ=MONTHLY;BYMONTHDAY=-3;COUNT=18", {}, {}},
        {"week from monday", {"Europe/Berlin", "20270105T090000"}, 3600, 1, "FREQ=WEEKLY;INTERVAL=2;COUNT=8;BYDAY=TU,SU;WKST=MO", {}, {}},
        {"week from sunday", {"Europe/Berlin", "20270105T090000"}, 3600, 1, "FREQ=WEEKLY;INTERVAL=2;COUNT=8;BYDAY=TU,SU;WKST=SU", {}, {}},
        {"all-day until", {"", "20270110"}, 0, 1, "FREQ=WEEKLY;BYDAY=SU,WE;UNTIL=20270801", {"20270127"}, {}},
        {"quarterly first monday", {"America/New_York", "20270104T090000"}, 3600, 1, "FREQ=MONTHLY;INTERVAL=3;BYDAY=1MO", {}, {}},
        {"months' days in march", {"Europe/Berlin", "20270301T070000"}, 600, 1, "FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=1,-1", {}, {}},
        {"moved all-day", {"", "20270104"}, 0, 1, "FREQ=WEEKLY;COUNT=20", {}, {{"20270201", "20270130", "moved a weekend"}}},
    };
}

// Builds the event for the code under test. Call it with the viewing zone already set, because
// floating and all-day moments are made in the system zone; the comparison therefore builds each
// event anew for each zone.
CalendarEvent EventOf(const RuleCase& rule)
{
    CalendarEvent event;
    event.uid = QString::fromLatin1(rule.name);
    event.description = QString::fromLatin1(rule.name);
    event.allDay = rule.start.allDay();
    event.start = rule.start.moment();
    event.seconds = rule.seconds;
    event.days = rule.days;
    if (rule.rule) {
        // The rule is read together with the start it belongs to. A rule that cannot be read is a
        // mistake in the table, so it ends the whole run with the reader's reason before the empty
        // result is used.
        const RepeatRuleRead read = ReadRepeatRule(QString::fromLatin1(rule.rule), event.start, event.allDay);
        if (!read.rule)
            qFatal("%s: %s", rule.name, qPrintable(read.failure));
        event.repeat = {EventRepeat::Kind::Rule, *read.rule};
    }
    for (const QString& exception : rule.exceptions)
        event.exceptions << Written{rule.start.zone, exception}.moment();
    for (const Moved& move : rule.moves) {
        // The details begin as those of the event, so length and all-day state carry over and only
        // start and title are replaced. The first move of "changed" goes from 25 January 10:00 to
        // 1 February 15:00 and still lasts 3600 seconds.
        ChangedOccurrence change{Written{rule.start.zone, move.original}.moment(), event};
        change.details.start = Written{rule.start.zone, move.start}.moment();
        change.details.description = move.summary;
        event.changes << change;
    }
    return event;
}

// Writes the same case as an iCalendar text for the expander. It must say the same as EventOf, so
// a new field in RuleCase has to be handled in both.
QString IcsOf(const RuleCase& rule)
{
    // The end of a dated event is the day after its last: 20270301 with 3 days gives DTEND
    // 20270304. Timed events give their length in seconds instead, such as PT5400S, so no end has
    // to be worked out across a clock change.
    const auto length = [&](QStringList& lines, const Written& start) {
        if (start.allDay())
            lines << QStringLiteral("DTEND;VALUE=DATE:")
                         + QDate::fromString(start.wall, u"yyyyMMdd").addDays(rule.days).toString(u"yyyyMMdd");
        else
            lines << QStringLiteral("DURATION:PT%1S").arg(rule.seconds);
    };
    // The fixed UID is shared with the moved occurrences below, which is what ties them to this
    // event. Each case is a calendar of its own, so the UIDs of different cases do not meet.
    QStringList lines = {"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Chronella tests//EN", "BEGIN:VEVENT",
                         "UID:case", QStringLiteral("SUMMARY:") + rule.name, rule.start.property("DTSTART")};
    length(lines, rule.start);
    if (rule.rule)
        lines << QStringLiteral("RRULE:") + rule.rule;
    for (const QString& exception : rule.exceptions)
        lines << Written{rule.start.zone, exception}.property("EXDATE");
    lines << "END:VEVENT";
    // A moved occurrence is a further VEVENT without a rule. RECURRENCE-ID names the start the
    // rule would have given, DTSTART the new one.
    for (const Moved& move : rule.moves) {
        const Written start{rule.start.zone, move.start};
        lines << "BEGIN:VEVENT" << "UID:case" << QStringLiteral("SUMMARY:") + move.summary
              << Written{rule.start.zone, move.original}.property("RECURRENCE-ID") << start.property("DTSTART");
        length(lines, start);
        lines << "END:VEVENT";
    }
    lines << "END:VCALENDAR";
    // iCalendar lines end in CR LF, the last one too.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Writes a moment the way the expander does, so that the two can be compared as text: a bare date,
// a wall time without suffix for floating, or UTC with a Z. A call at 09:00 in New York on 4
// November 2026 becomes "2026-11-04T14:00:00Z".
QString MomentText(const QDateTime& moment, bool allDay)
{
    if (allDay)
        return moment.date().toString(Qt::ISODate);
    // A moment with a named zone has another time spec even if that zone is the system's own, so
    // this picks out floating moments only.
    if (moment.timeSpec() == Qt::LocalTime)
        return moment.toString(u"yyyy-MM-dd'T'HH:mm:ss");
    return moment.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'");
}

// The end is the exclusive one, also for all-day events: the "three days" case gives
// "2027-03-01|2027-03-04|three days".
QString OccurrenceText(const EventOccurrence& occurrence)
{
    const EventDetails& details = occurrence.details;
    return MomentText(details.start, details.allDay) + u'|' + MomentText(details.end(), details.allDay) + u'|'
           + details.description;
}

QStringList Texts(const QList<EventOccurrence>& occurrences)
{
    QStringList texts;
    for (const EventOccurrence& occurrence : occurrences)
        texts << OccurrenceText(occurrence);
    return texts;
}

// Equal starts count as ordered. The comparison sorts both lists of texts before matching them,
// which would hide a wrong order, so the order is checked here on the unsorted occurrences.
bool InStartOrder(const QList<EventOccurrence>& occurrences)
{
    return std::is_sorted(occurrences.begin(), occurrences.end(), [](const EventOccurrence& a, const EventOccurrence& b) {
        return a.details.start < b.details.start;
    });
}

// The two years compared, the whole of them and month by month (so that
// occurrences near a span's edges and changes that move across one count).
const QDate FirstShown(2027, 1, 1);
const QDate LastShown(2028, 12, 31);

// Gives 25 spans: the two years and their 24 months. The month steps rely on FirstShown being the
// first of a month; going a month on and a day back finds the month's end, 29 February in 2028.
QList<std::pair<QDate, QDate>> ShownSpans()
{
    QList<std::pair<QDate, QDate>> spans = {{FirstShown, LastShown}};
    for (QDate month = FirstShown; month <= LastShown; month = month.addMonths(1))
        spans.append({month, month.addMonths(1).addDays(-1)});
    return spans;
}

// Asks for all cases in one run: a JSON request goes to the script's standard input, and an object
// keyed by case name comes back on its standard output.
QJsonObject ExpandIndependently(const QList<RuleCase>& cases)
{
    QJsonObject events;
    for (const RuleCase& rule : cases)
        events.insert(QString::fromLatin1(rule.name), IcsOf(rule));
    QJsonArray zones;
    for (const QByteArray& zone : ViewingZones)
        zones.append(QString::fromLatin1(zone));
    const QJsonObject request = {{"from", FirstShown.toString(Qt::ISODate)}, {"to", LastShown.toString(Qt::ISODate)},
                                 {"zones", zones}, {"events", events}};
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(OCCURRENCES_EXPANDER)});
    python.write(QJsonDocument(request).toJson());
    // Tells the script that the request is complete; the channel closes once what was written has
    // been sent.
    python.closeWriteChannel();
    // A failure is only reported here. Output that is not a JSON object gives an empty one, and
    // the caller's size check then fails the test.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        qWarning("%s", python.readAllStandardError().constData());
    // (It reads weekday numbers of one digit only: a rule such as BYDAY=20MO
    // is checked by hand below.)
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Uses Qt's constructor and not ZonedMoment, so that expected values do not come from the code
// being tested. Callers pass wall times that exist exactly once in the zone.
QDateTime At(const QDate& date, int hour, int minute, const QTimeZone& zone)
{
    return QDateTime(date, QTime(hour, minute), zone);
}

// Makes a timed event with any rule, not just weekly ones: daily and monthly rules are passed too.
// The rule must be readable, since the result is used without a check.
CalendarEvent Weekly(const QDateTime& start, const char* rule, qint64 seconds = 3600)
{
    CalendarEvent event;
    event.description = QStringLiteral("Call");
    event.start = start;
    event.seconds = seconds;
    event.repeat = {EventRepeat::Kind::Rule, *ReadRepeatRule(QString::fromLatin1(rule), start, false).rule};
    return event;
}

// Comparing these lists compares instants only, as QDateTime's equality ignores the zone. Tests
// that care about the zone check timeSpec, timeZone or SameMoment as well.
QList<QDateTime> Starts(const QList<EventOccurrence>& occurrences)
{
    QList<QDateTime> starts;
    for (const EventOccurrence& occurrence : occurrences)
        starts << occurrence.details.start;
    return starts;
}

} // namespace

class TestOccurrences : public QObject {
    Q_OBJECT

private slots:
    // Every case over two years, seen from Berlin and from New York, as the
    // independent expander gives it.
    void agreesWithTheIndependentExpander()
    {
        const QList<RuleCase> cases = RuleCases();
        const QJsonObject expanded = ExpandIndependently(cases);
        // Fails at once if the expander gave nothing or if two cases share a name.
        QCOMPARE(expanded.size(), cases.size());
        for (const QByteArray& zone : ViewingZones) {
            // Has to be in place before EventOf and OccurrencesBetween run, as both depend on the
            // system zone.
            const ScopedTimeZone viewing(zone);
            for (const RuleCase& rule : cases) {
                const CalendarEvent event = EventOf(rule);
                const QJsonArray expected = expanded.value(QString::fromLatin1(rule.name)).toArray();
                // Without this, a case missing on both sides would compare empty with empty and
                // pass.
                QVERIFY2(!expected.isEmpty(), rule.name);
                for (const auto& [from, to] : ShownSpans()) {
                    QStringList want;
                    for (const QJsonValue& value : expected) {
                        const QJsonObject occurrence = value.toObject();
                        const QJsonArray dates = occurrence.value("dates").toObject().value(QString::fromLatin1(zone)).toArray();
                        // The expander gives the first and last date as seen in this zone, and an
                        // occurrence belongs to each span it touches. "overnight" on 30 September
                        // 2027 runs from 22:00 to 02:00 in New York and so counts for September
                        // and October there; in Berlin it is 04:00 to 08:00 on 1 October and
                        // counts for October only.
                        if (QDate::fromString(dates[0].toString(), Qt::ISODate) <= to
                            && QDate::fromString(dates[1].toString(), Qt::ISODate) >= from)
                            want << occurrence.value("start").toString() + u'|' + occurrence.value("end").toString() + u'|'
                                        + occurrence.value("summary").toString();
                    }
                    const QList<EventOccurrence> occurrences = OccurrencesBetween(event, from, to);
                    QStringList got = Texts(occurrences);
                    want.sort();
                    got.sort();
                    const QByteArray where = zone + ", " + rule.name + ", " + from.toString(Qt::ISODate).toLatin1();
                    QVERIFY2(InStartOrder(occurrences), where.constData());
                    // Prints both lists, because the check below names only the zone, case and
                    // span.
                    if (got != want) {
                        qWarning() << "expected" << want;
                        qWarning() << "got" << got;
                    }
                    QVERIFY2(got == want, where.constData());
                }
            }
        }
    }

    // Rules the independent expander cannot read, by dates worked out by hand.
    void rulesByHand_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QList<QDate>>("dates");
        // The first Monday of 2027 is 4 January; 19 weeks later is 17 May.
        QTest::newRow("20th Monday of the year") << "FREQ=YEARLY;BYDAY=20MO" << QDate(2027, 5, 17)
                                                 << QList<QDate>{{2027, 5, 17}, {2028, 5, 15}, {2029, 5, 14}};
        // The last Sunday of 2027 is 26 December; nine weeks earlier is 24 October.
        QTest::newRow("10th last Sunday of the year") << "FREQ=YEARLY;BYDAY=-10SU;COUNT=2" << QDate(2027, 10, 24)
                                                   << QList<QDate>{{2027, 10, 24}, {2028, 10, 29}};
        // The start counts as the first of the count also where the rule
        // would not give it (the independent expander counts it apart).
        // The start is the first occurrence, even past the rule's end (the
        // independent expander drops it for zoned starts only).
        QTest::newRow("until before the start") << "FREQ=DAILY;UNTIL=20270101T000000Z" << QDate(2027, 3, 1)
                                                << QList<QDate>{{2027, 3, 1}};
        // 6 January 2027 is a Wednesday, and the first Monday was the 4th. The start still takes
        // one of the three, which leaves 1 February and 1 March.
        QTest::newRow("start off the rule") << "FREQ=MONTHLY;BYDAY=1MO;COUNT=3" << QDate(2027, 1, 6)
                                            << QList<QDate>{{2027, 1, 6}, {2027, 2, 1}, {2027, 3, 1}};
    }
    void rulesByHand()
    {
        QFETCH(QString, rule);
        QFETCH(QDate, start);
        QFETCH(QList<QDate>, dates);
        // Set before the start is made, since that is a local time.
        const ScopedTimeZone berlin("Europe/Berlin");
        CalendarEvent event;
        event.start = QDateTime(start, QTime(9, 0), Qt::LocalTime);
        event.repeat = {EventRepeat::Kind::Rule, *ReadRepeatRule(rule, event.start, false).rule};
        QList<QDate> got;
        // The end of 2029 is what limits the rule without COUNT or UNTIL to three dates.
        for (const EventOccurrence& occurrence : OccurrencesBetween(event, QDate(2027, 1, 1), QDate(2029, 12, 31)))
            got << occurrence.firstLocalDate();
        QCOMPARE(got, dates);
    }

    // A 09:00 New York call seen from Berlin is at 15:00, except in the weeks
    // between the American and the European change, at 14:00.
    void aZonedRuleKeepsItsOwnWallTime()
    {
        const ScopedTimeZone berlin("Europe/Berlin");
        // Starts in October 2026, while both zones are still on summer time. An offset kept from
        // the start instead of the zone's rules would be wrong from November on.
        const CalendarEvent call = Weekly(At(QDate(2026, 10, 7), 9, 0, NewYork), "FREQ=WEEKLY;BYDAY=WE");
        QMap<QDate, QTime> berlinTimes;
        for (const EventOccurrence& occurrence : OccurrencesBetween(call, QDate(2027, 3, 1), QDate(2027, 4, 30))) {
            QCOMPARE(occurrence.details.start.timeZone(), NewYork);
            QCOMPARE(occurrence.details.start.time(), QTime(9, 0));
            berlinTimes.insert(occurrence.firstLocalDate(), occurrence.details.start.toLocalTime().time());
        }
        // The Wednesdays from 3 March to 28 April.
        QCOMPARE(berlinTimes.size(), 9);
        for (auto [date, time] : berlinTimes.asKeyValueRange()) {
            // The US changes on 14 March 2027, the EU on 28 March.
            const bool between = date > QDate(2027, 3, 14) && date < QDate(2027, 3, 28);
            // On 17 and 24 March New York is at UTC-4 and Berlin still at UTC+1, so 09:00 is 13:00
            // UTC and 14:00 in Berlin. On the other dates the two are six hours apart.
            QCOMPARE(time, between ? QTime(14, 0) : QTime(15, 0));
        }
    }

    // A wall time the spring-forward gap skips moves forward by the gap; one
    // the fall-back hour gives twice is the first of the two.
    void gapsMoveForwardAndRepeatedHoursTakeTheFirst()
    {
        // Floating times follow the system zone, so this is what gives them New York's gap and
        // repeated hour.
        const ScopedTimeZone newYork("America/New_York");
        const QDate springForward(2027, 3, 14);
        // 02:30 does not exist that day. Read with the offset before the change, UTC-5, it is
        // 07:30 UTC, which the clock shows as 03:30.
        QCOMPARE(ZonedMoment(springForward, QTime(2, 30), NewYork).toUTC(), QDateTime(springForward, QTime(7, 30), Qt::UTC));
        QCOMPARE(ZonedMoment(springForward, QTime(2, 30), NewYork).time(), QTime(3, 30));
        QCOMPARE(FloatingMoment(springForward, QTime(2, 30)).time(), QTime(3, 30));
        QCOMPARE(ZonedMoment(QDate(2027, 3, 28), QTime(2, 30), Berlin).time(), QTime(3, 30));
        const QDate fallBack(2027, 11, 7);
        // 01:30 comes first at UTC-4, which is 05:30 UTC, and an hour later at UTC-5, which is
        // 06:30 UTC.
        QCOMPARE(ZonedMoment(fallBack, QTime(1, 30), NewYork).toUTC(), QDateTime(fallBack, QTime(5, 30), Qt::UTC));
        QCOMPARE(FloatingMoment(fallBack, QTime(1, 30)).toUTC(), QDateTime(fallBack, QTime(5, 30), Qt::UTC));

        // Begins four days before the change, so the occurrence asked for comes from the rule and
        // not from the start.
        CalendarEvent nightly = Weekly(At(QDate(2027, 3, 10), 2, 30, NewYork), "FREQ=DAILY");
        const QList<QDateTime> zoned = Starts(OccurrencesBetween(nightly, springForward, springForward));
        QCOMPARE(zoned, QList<QDateTime>{At(springForward, 3, 30, NewYork)});
        nightly.start = QDateTime(QDate(2027, 3, 10), QTime(2, 30), Qt::LocalTime);
        const QList<QDateTime> floating = Starts(OccurrencesBetween(nightly, springForward, springForward));
        QCOMPARE(floating.size(), 1);
        // The comparison of instants could not tell a floating result from one in New York's zone,
        // so the kind of time is checked by itself.
        QCOMPARE(floating[0].timeSpec(), Qt::LocalTime);
        QCOMPARE(floating[0].time(), QTime(3, 30));
        nightly.start = At(QDate(2027, 11, 1), 1, 30, NewYork);
        // With value(0) an empty result gives an invalid moment and a failed comparison, not an
        // access out of range.
        QCOMPARE(Starts(OccurrencesBetween(nightly, fallBack, fallBack)).value(0).toUTC(),
                 QDateTime(fallBack, QTime(5, 30), Qt::UTC));
        // A start given as the second of the two stays as it was given.
        nightly.start = QDateTime(fallBack, QTime(6, 30), Qt::UTC).toTimeZone(NewYork);
        // The start is 06:30 UTC. Worked out again from its wall time it would become the first
        // 01:30, at 05:30 UTC.
        QCOMPARE(Starts(OccurrencesBetween(nightly, fallBack, fallBack)), QList<QDateTime>{nightly.start});
        // Adds what the comparison above leaves out: the zone must be the same too.
        QVERIFY(SameMoment(OccurrencesBetween(nightly, fallBack, fallBack).value(0).details.start, nightly.start));
    }

    // The calendar's own kinds repeat on every such date, before their start
    // too: a monthly 31 only in months with a 31st, a yearly 29 February
    // only in leap years.
    void theCalendarsOwnKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QList<QDate>>("dates");
        // 1 September 2027 is a Wednesday, so January's Wednesdays are expected although they lie
        // months before the start.
        QTest::newRow("weekly, before its start") << int(EventRepeat::Kind::Weekly) << QDate(2027, 9, 1) << QDate(2027, 1, 1)
                                                  << QDate(2027, 1, 31)
                                                  << QList<QDate>{{2027, 1, 6}, {2027, 1, 13}, {2027, 1, 20}, {2027, 1, 27}};
        // February, April and June are left out, not moved to their last day. The final date is
        // also the end of the span, so the end counts.
        QTest::newRow("monthly 31") << int(EventRepeat::Kind::Monthly) << QDate(2027, 1, 31) << QDate(2027, 1, 1)
                                    << QDate(2027, 8, 31)
                                    << QList<QDate>{{2027, 1, 31}, {2027, 3, 31}, {2027, 5, 31}, {2027, 7, 31}, {2027, 8, 31}};
        // The span ends on 10 February, so the 15th of that month is not reached.
        QTest::newRow("monthly 15, long before") << int(EventRepeat::Kind::Monthly) << QDate(2030, 6, 15) << QDate(1999, 12, 1)
                                                 << QDate(2000, 2, 10) << QList<QDate>{{1999, 12, 15}, {2000, 1, 15}};
        QTest::newRow("yearly 29 February") << int(EventRepeat::Kind::Yearly) << QDate(2028, 2, 29) << QDate(2023, 1, 1)
                                            << QDate(2032, 12, 31) << QList<QDate>{{2024, 2, 29}, {2028, 2, 29}, {2032, 2, 29}};
        QTest::newRow("yearly, before its start") << int(EventRepeat::Kind::Yearly) << QDate(2030, 12, 24) << QDate(2026, 12, 1)
                                                  << QDate(2028, 1, 1) << QList<QDate>{{2026, 12, 24}, {2027, 12, 24}};
    }
    void theCalendarsOwnKinds()
    {
        QFETCH(int, kind);
        QFETCH(QDate, start);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QList<QDate>, dates);
        const ScopedTimeZone berlin("Europe/Berlin");
        CalendarEvent event;
        event.start = QDateTime(start, QTime(18, 30), Qt::LocalTime);
        // Only the kind is set: weekday, day and month come from the start itself.
        event.repeat.kind = EventRepeat::Kind(kind);
        QList<QDate> got;
        for (const EventOccurrence& occurrence : OccurrencesBetween(event, from, to)) {
            QCOMPARE(occurrence.details.start.time(), QTime(18, 30));
            got << occurrence.firstLocalDate();
        }
        QCOMPARE(got, dates);
    }

    // Exceptions remove occurrences; a changed one replaces its own, also when
    // the change moves it into the shown dates from outside them or out of
    // them.
    void exceptionsAndChanges()
    {
        const ScopedTimeZone berlin("Europe/Berlin");
        CalendarEvent event = Weekly(At(QDate(2027, 1, 4), 10, 0, Berlin), "FREQ=WEEKLY");
        // The second exception is 09:00 UTC, which is 10:00 in Berlin. It must still remove the
        // occurrence, so exceptions match by instant and not by zone.
        event.exceptions = {At(QDate(2027, 2, 8), 10, 0, Berlin), QDateTime(QDate(2027, 2, 15), QTime(9, 0), Qt::UTC)};
        // Taken from the event as it stands, so the moved occurrence keeps its length of an hour.
        ChangedOccurrence intoFebruary{At(QDate(2027, 1, 25), 10, 0, Berlin), event};
        intoFebruary.details.start = At(QDate(2027, 2, 2), 16, 0, Berlin);
        intoFebruary.details.description = QStringLiteral("Moved in");
        ChangedOccurrence outOfFebruary{At(QDate(2027, 2, 22), 10, 0, Berlin), event};
        outOfFebruary.details.start = At(QDate(2027, 3, 1), 8, 0, Berlin);
        event.changes = {intoFebruary, outOfFebruary};

        // The rule gives 1, 8, 15 and 22 February. The 8th and 15th are exceptions and the 22nd
        // moves to March, while the one from 25 January arrives on the 2nd.
        const QList<EventOccurrence> february = OccurrencesBetween(event, QDate(2027, 2, 1), QDate(2027, 2, 28));
        QCOMPARE(Starts(february), (QList<QDateTime>{At(QDate(2027, 2, 1), 10, 0, Berlin), At(QDate(2027, 2, 2), 16, 0, Berlin)}));
        QVERIFY(!february[0].changed);
        QVERIFY(february[1].changed);
        // The original stays the start the rule gave, so a moved occurrence can still be traced to
        // its place in the series.
        QCOMPARE(february[1].original, intoFebruary.original);
        QCOMPARE(february[1].details.description, "Moved in");
        // 25 January is the only Monday in this span, and its occurrence now shows in February.
        const QList<EventOccurrence> january = OccurrencesBetween(event, QDate(2027, 1, 25), QDate(2027, 1, 31));
        QVERIFY(january.isEmpty());
        // The moved occurrence comes before the rule's own of that day, so changes are sorted in
        // by start and not appended.
        const QList<EventOccurrence> march = OccurrencesBetween(event, QDate(2027, 3, 1), QDate(2027, 3, 1));
        QCOMPARE(Starts(march), (QList<QDateTime>{At(QDate(2027, 3, 1), 8, 0, Berlin), At(QDate(2027, 3, 1), 10, 0, Berlin)}));
        // Excluded, a changed occurrence goes too.
        event.exceptions << outOfFebruary.original;
        // The exception names the original start, 22 February, not the new one on 1 March. It
        // removes the moved occurrence and leaves the regular one at 10:00.
        QCOMPARE(Starts(OccurrencesBetween(event, QDate(2027, 3, 1), QDate(2027, 3, 1))),
                 QList<QDateTime>{At(QDate(2027, 3, 1), 10, 0, Berlin)});
    }

    // All-day and multi-day events show on each of their dates.
    void allDayAndMultiDayEvents()
    {
        const ScopedTimeZone berlin("Europe/Berlin");
        CalendarEvent conference;
        conference.allDay = true;
        conference.start = QDateTime(QDate(2027, 3, 1), QTime(0, 0), Qt::LocalTime);
        conference.days = 3;
        // The last date is inclusive, while the end is the midnight after it.
        QCOMPARE(conference.lastDate(), QDate(2027, 3, 3));
        QCOMPARE(conference.end(), QDateTime(QDate(2027, 3, 4), QTime(0, 0), Qt::LocalTime));
        // Asked for one date, the answer still carries the whole span and is not cut to the date
        // shown.
        for (const QDate& date : {QDate(2027, 3, 1), QDate(2027, 3, 2), QDate(2027, 3, 3)}) {
            const QList<EventOccurrence> shown = OccurrencesBetween(conference, date, date);
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown[0].firstLocalDate(), QDate(2027, 3, 1));
            QCOMPARE(shown[0].lastLocalDate(), QDate(2027, 3, 3));
        }
        QVERIFY(OccurrencesBetween(conference, QDate(2027, 2, 28), QDate(2027, 2, 28)).isEmpty());
        // The end falls on 4 March at 00:00, but that date is not part of the event.
        QVERIFY(OccurrencesBetween(conference, QDate(2027, 3, 4), QDate(2027, 3, 4)).isEmpty());

        // 22:00 to 02:00 in New York: 04:00 to 08:00 the next day in Berlin.
        CalendarEvent night;
        night.start = At(QDate(2027, 1, 7), 22, 0, NewYork);
        night.seconds = 4 * 3600;
        // Counted in the event's own zone, where it ends at 02:00 on the 8th. The local dates
        // below are Berlin's.
        QCOMPARE(night.lastDate(), QDate(2027, 1, 8));
        const QList<EventOccurrence> seen = OccurrencesBetween(night, QDate(2027, 1, 1), QDate(2027, 1, 31));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].firstLocalDate(), QDate(2027, 1, 8));
        QCOMPARE(seen[0].lastLocalDate(), QDate(2027, 1, 8));
        // It starts on the 7th in New York, but the dates asked for are those of the system zone.
        QVERIFY(OccurrencesBetween(night, QDate(2027, 1, 7), QDate(2027, 1, 7)).isEmpty());

        CalendarEvent toMidnight;
        toMidnight.start = At(QDate(2027, 1, 7), 22, 0, Berlin);
        toMidnight.seconds = 2 * 3600;
        // An end at exactly 00:00 does not reach into the next date, just as for all-day events.
        QCOMPARE(toMidnight.lastDate(), QDate(2027, 1, 7));
        QVERIFY(OccurrencesBetween(toMidnight, QDate(2027, 1, 8), QDate(2027, 1, 8)).isEmpty());
    }

    // The search returns the first occurrence not before the given moment, passes over exceptions
    // and gives up after a number of days.
    void nextOccurrence()
    {
        const ScopedTimeZone berlin("Europe/Berlin");
        // After the start come the last Fridays: 29 January, 26 February and 26 March. The
        // exception removes the one in February.
        CalendarEvent event = Weekly(At(QDate(2027, 1, 6), 9, 0, NewYork), "FREQ=MONTHLY;BYDAY=-1FR");
        event.exceptions = {At(QDate(2027, 2, 26), 9, 0, NewYork)};
        const std::optional<EventOccurrence> next = NextOccurrence(event, At(QDate(2027, 1, 30), 0, 0, Berlin), 60);
        QVERIFY(next);
        QCOMPARE(next->details.start, At(QDate(2027, 3, 26), 9, 0, NewYork));
        // From 30 January, 26 March is 55 days away: 60 days reach it, 50 do not.
        QVERIFY(!NextOccurrence(event, At(QDate(2027, 1, 30), 0, 0, Berlin), 50));
        // An occurrence at the moment itself is the next.
        QCOMPARE(NextOccurrence(event, At(QDate(2027, 3, 26), 9, 0, NewYork), 0)->details.start, At(QDate(2027, 3, 26), 9, 0, NewYork));
    }

    // Equal values in different kinds of time are not the same moment.
    void sameMomentComparesZones()
    {
        const QDateTime berlin = At(QDate(2027, 1, 6), 15, 0, Berlin);
        const QDateTime utc(QDate(2027, 1, 6), QTime(14, 0), Qt::UTC);
        QCOMPARE(berlin, utc);
        QVERIFY(!SameMoment(berlin, utc));
        // Lagos is at UTC+1 like Berlin in January, so instant, wall time and offset all agree and
        // only the zone differs.
        QVERIFY(!SameMoment(berlin, QDateTime(QDate(2027, 1, 6), QTime(14, 0), QTimeZone("Africa/Lagos"))));
        QVERIFY(!SameMoment(utc, QDateTime(QDate(2027, 1, 6), QTime(15, 0), Qt::OffsetFromUTC, 3600)));
        QVERIFY(SameMoment(berlin, At(QDate(2027, 1, 6), 15, 0, Berlin)));
        QVERIFY(SameMoment(QDateTime(), QDateTime()));

        CalendarEvent a = Weekly(berlin, "FREQ=WEEKLY;UNTIL=20270601T000000Z");
        CalendarEvent b = a;
        QVERIFY(SameEvent(a, b));
        // The same instant in another zone: the ordinary comparison still holds, while SameEvent
        // also looks at the zone inside the rule.
        b.repeat.rule.until = b.repeat.rule.until.toTimeZone(Berlin);
        QVERIFY(a == b);
        QVERIFY(!SameEvent(a, b));
        b = a;
        b.exceptions = {utc};
        a.exceptions = {berlin};
        QVERIFY(!SameEvent(a, b));
        b = a;
        // The details are copied before the change is attached. Both events are equal at this
        // point, so both changes are as well.
        a.changes = {{berlin, a}};
        b.changes = {{berlin, b}};
        QVERIFY(SameEvent(a, b));
        // Again the same instant, now in UTC, so SameEvent has to look into the details of each
        // change.
        b.changes[0].details.start = utc;
        QVERIFY(!SameEvent(a, b));
    }
};

// Runs on a core application, so no display is needed. As the class with Q_OBJECT is defined in
// this source file, its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestOccurrences)

#include "test_occurrences.moc"
