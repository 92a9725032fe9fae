/*
 * Checks the conversion between an iCalendar recurrence rule as text and a RepeatRule, in both
 * directions. ReadRepeatRule gives either a rule or a failure message, and RepeatRuleText writes a
 * rule out again. Both also take the event's start and its all-day flag, because these settle
 * which kind of time UNTIL is. The slots cover text that survives a round trip, a rule with many
 * parts, UNTIL against each kind of start, and text that must be refused with a reason.
 */
#include "core/calendar/repeat_rule_text.h"

#include <QTest>

namespace {

// The three kinds of start. The all-day one is plain local midnight with the same time spec as the
// floating one, so only the flag passed beside it makes the event all day.
const QDateTime ZonedStart(QDate(2027, 1, 12), QTime(18, 0), QTimeZone("Europe/Berlin"));
const QDateTime FloatingStart(QDate(2027, 1, 12), QTime(18, 0), Qt::LocalTime);
const QDateTime AllDayStart(QDate(2027, 1, 12), QTime(0, 0), Qt::LocalTime);

} // namespace

class TestRepeatRuleText : public QObject {
    Q_OBJECT

private slots:
    // Text this writes reads back as the same rule and writes as the same text.
    void textRoundTrips_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<bool>("allDay");
        const auto row = [](const char* text, const QDateTime& start, bool allDay = false) {
            QTest::newRow(text) << QString::fromLatin1(text) << start << allDay;
        };
        row("FREQ=DAILY", ZonedStart);
        // The week start is written here because it is not the default; the other rows have no
        // WKST and must come back without one.
        row("FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE,FR;WKST=SU", ZonedStart);
        row("FREQ=MONTHLY;INTERVAL=2;BYDAY=2TU;UNTIL=20271231T235959Z", ZonedStart);
        row("FREQ=MONTHLY;BYDAY=-1FR;COUNT=20", FloatingStart);
        row("FREQ=MONTHLY;BYMONTHDAY=-1,1,15", ZonedStart);
        row("FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1,1", ZonedStart);
        row("FREQ=YEARLY;BYMONTH=3,9;BYDAY=1SU,-1SA", ZonedStart);
        // Lists come back in the order given: BYWEEKNO=1,-1 would fail here if the writer sorted
        // it. Year day -366 is the first day of a leap year, counted from its end.
        row("FREQ=YEARLY;BYWEEKNO=1,-1;BYYEARDAY=1,-366;BYDAY=MO", ZonedStart);
        row("FREQ=WEEKLY;UNTIL=20280630T120000", FloatingStart);
        row("FREQ=YEARLY;UNTIL=20301231", AllDayStart, true);
    }
    void textRoundTrips()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, start);
        QFETCH(bool, allDay);
        const RepeatRuleRead read = ReadRepeatRule(text, start, allDay);
        // On failure QVERIFY2 leaves the method with the reader's message, so an absent rule is
        // not dereferenced below.
        QVERIFY2(read.rule, qPrintable(read.failure));
        QCOMPARE(RepeatRuleText(*read.rule, start, allDay), text);
        const RepeatRuleRead again = ReadRepeatRule(RepeatRuleText(*read.rule, start, allDay), start, allDay);
        QVERIFY(again.rule && *again.rule == *read.rule);
        // The end is also compared by itself as a moment. Rows without UNTIL have no valid end on
        // either side, which has to count as equal.
        QVERIFY(SameMoment(again.rule->until, read.rule->until));
    }

    void readsEveryPart()
    {
        // Lower case and a leading plus are accepted: +2tu reads as ordinal 2, and sa without a
        // number as ordinal 0. UNTIL is left out because it cannot stand beside COUNT. Comparing
        // the whole rule also shows a value that lands in the wrong field.
        const RepeatRuleRead read = ReadRepeatRule(
            "freq=yearly;interval=3;bymonth=2;bymonthday=-1;byday=+2tu,-1fr,sa;bysetpos=3;byyearday=60;byweekno=-53;wkst=su;count=7",
            ZonedStart, false);
        QVERIFY2(read.rule, qPrintable(read.failure));
        RepeatRule expected;
        expected.frequency = RepeatRule::Frequency::Yearly;
        expected.interval = 3;
        expected.months = {2};
        expected.monthDays = {-1};
        expected.weekdays = {{2, Qt::Tuesday}, {-1, Qt::Friday}, {0, Qt::Saturday}};
        expected.setPositions = {3};
        expected.yearDays = {60};
        expected.weekNumbers = {-53};
        expected.weekStart = Qt::Sunday;
        expected.count = 7;
        QCOMPARE(*read.rule, expected);
    }

    // As some calendars write it.
    void readsATrailingSemicolon()
    {
        const RepeatRuleRead read = ReadRepeatRule("FREQ=WEEKLY;BYDAY=MO;", ZonedStart, false);
        QVERIFY2(read.rule, qPrintable(read.failure));
        QCOMPARE(RepeatRuleText(*read.rule, ZonedStart, false), "FREQ=WEEKLY;BYDAY=MO");
    }

    // UNTIL in the kind of the start: a date for an all-day event, UTC for a
    // zoned start, floating for a floating one, also where the text gives
    // another kind, as other calendars read it.
    void untilFollowsTheStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<bool>("allDay");
        QTest::addColumn<QDateTime>("until");
        QTest::addColumn<QString>("written");
        const QDate last(2027, 12, 31);
        QTest::newRow("zoned, UTC") << "FREQ=DAILY;UNTIL=20271231T235959Z" << ZonedStart << false
                                    << QDateTime(last, QTime(23, 59, 59), Qt::UTC) << "FREQ=DAILY;UNTIL=20271231T235959Z";
        // The digits stay and only their kind changes: 23:59:59 without a Z becomes 23:59:59 UTC,
        // with no shift by Berlin's offset.
        QTest::newRow("zoned, floating") << "FREQ=DAILY;UNTIL=20271231T235959" << ZonedStart << false
                                         << QDateTime(last, QTime(23, 59, 59), Qt::UTC) << "FREQ=DAILY;UNTIL=20271231T235959Z";
        QTest::newRow("zoned, date") << "FREQ=DAILY;UNTIL=20271231" << ZonedStart << false
                                     << QDateTime(last, QTime(0, 0), Qt::UTC) << "FREQ=DAILY;UNTIL=20271231T000000Z";
        QTest::newRow("floating, floating") << "FREQ=DAILY;UNTIL=20271231T235959" << FloatingStart << false
                                            << QDateTime(last, QTime(23, 59, 59), Qt::LocalTime) << "FREQ=DAILY;UNTIL=20271231T235959";
        // Here the Z is dropped: 23:59:59 UTC turns into 23:59:59 local time, whatever zone the
        // test runs in.
        QTest::newRow("floating, UTC") << "FREQ=DAILY;UNTIL=20271231T235959Z" << FloatingStart << false
                                       << QDateTime(last, QTime(23, 59, 59), Qt::LocalTime) << "FREQ=DAILY;UNTIL=20271231T235959";
        QTest::newRow("all day, date") << "FREQ=DAILY;UNTIL=20271231" << AllDayStart << true
                                       << QDateTime(last, QTime(0, 0), Qt::LocalTime) << "FREQ=DAILY;UNTIL=20271231";
        // For an all-day event the time of day is cut off, which leaves midnight of 31 December
        // and a bare date in the text.
        QTest::newRow("all day, UTC") << "FREQ=DAILY;UNTIL=20271231T235959Z" << AllDayStart << true
                                      << QDateTime(last, QTime(0, 0), Qt::LocalTime) << "FREQ=DAILY;UNTIL=20271231";
    }
    void untilFollowsTheStart()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, start);
        QFETCH(bool, allDay);
        QFETCH(QDateTime, until);
        QFETCH(QString, written);
        const RepeatRuleRead read = ReadRepeatRule(text, start, allDay);
        QVERIFY2(read.rule, qPrintable(read.failure));
        QVERIFY2(SameMoment(read.rule->until, until), qPrintable(read.rule->until.toString(Qt::ISODate)));
        QCOMPARE(RepeatRuleText(*read.rule, start, allDay), written);
    }

    // A zoned until is written in UTC, whatever zone it was given in.
    void zonedUntilIsWrittenInUtc()
    {
        // A rule left at its defaults is weekly with an interval of 1, so the text has FREQ=WEEKLY
        // and no INTERVAL. New York is four hours behind UTC in July, which makes 9:00 into
        // 13:00Z.
        RepeatRule rule;
        rule.until = QDateTime(QDate(2027, 7, 1), QTime(9, 0), QTimeZone("America/New_York"));
        QCOMPARE(RepeatRuleText(rule, ZonedStart, false), "FREQ=WEEKLY;UNTIL=20270701T130000Z");
    }

    void refusesWhatItCannotHold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("hourly") << "FREQ=HOURLY;INTERVAL=2" << "more often than daily";
        QTest::newRow("minutely") << "FREQ=MINUTELY" << "more often than daily";
        QTest::newRow("secondly") << "FREQ=SECONDLY" << "more often than daily";
        QTest::newRow("by hour") << "FREQ=DAILY;BYHOUR=9,17" << "BYHOUR";
        QTest::newRow("by minute") << "FREQ=DAILY;BYMINUTE=30" << "BYMINUTE";
        QTest::newRow("by second") << "FREQ=DAILY;BYSECOND=0" << "BYSECOND";
        QTest::newRow("no frequency") << "INTERVAL=2" << "no FREQ";
        QTest::newRow("empty") << "" << "no part";
        QTest::newRow("garbage") << "hello world" << "no part";
        // An unknown frequency is reported by the name of its part, unlike the known ones above,
        // which get a reason of their own.
        QTest::newRow("unknown frequency") << "FREQ=FORTNIGHTLY" << "FREQ";
        QTest::newRow("unknown part") << "FREQ=DAILY;RSCALE=HEBREW" << "RSCALE";
        QTest::newRow("twice") << "FREQ=DAILY;FREQ=WEEKLY" << "twice";
        // Each part is valid alone; the pair is refused, as a series ends by a count or by a date
        // but not by both.
        QTest::newRow("count and until") << "FREQ=DAILY;COUNT=3;UNTIL=20271231T000000Z" << "both";
        QTest::newRow("zero interval") << "FREQ=DAILY;INTERVAL=0" << "INTERVAL";
        // A plus sign is refused here, although BYDAY takes one, as in +2tu.
        QTest::newRow("signed count") << "FREQ=DAILY;COUNT=+3" << "COUNT";
        QTest::newRow("bad until") << "FREQ=DAILY;UNTIL=20271332" << "UNTIL";
        QTest::newRow("bad day") << "FREQ=WEEKLY;BYDAY=XX" << "BYDAY";
        QTest::newRow("zero ordinal") << "FREQ=MONTHLY;BYDAY=0MO" << "BYDAY";
        QTest::newRow("ordinal too big") << "FREQ=MONTHLY;BYDAY=54MO" << "BYDAY";
        QTest::newRow("month day 0") << "FREQ=MONTHLY;BYMONTHDAY=0" << "BYMONTHDAY";
        QTest::newRow("month day 32") << "FREQ=MONTHLY;BYMONTHDAY=32" << "BYMONTHDAY";
        QTest::newRow("negative month") << "FREQ=YEARLY;BYMONTH=-1" << "BYMONTH";
        QTest::newRow("month 13") << "FREQ=YEARLY;BYMONTH=13" << "BYMONTH";
        QTest::newRow("empty list") << "FREQ=YEARLY;BYMONTH=" << "BYMONTH";
        // The gap between the commas is an empty item, and one bad item refuses the whole rule
        // instead of being skipped.
        QTest::newRow("list gap") << "FREQ=YEARLY;BYMONTH=1,,2" << "BYMONTH";
        QTest::newRow("set position 367") << "FREQ=YEARLY;BYSETPOS=367" << "BYSETPOS";
    }
    void refusesWhatItCannotHold()
    {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        const RepeatRuleRead read = ReadRepeatRule(text, ZonedStart, false);
        // A refused text gives no rule at all, not the parts that were read up to there. The
        // reason is a piece of the message, so a reworded message has to keep it.
        QVERIFY(!read.rule);
        QVERIFY2(read.failure.contains(reason), qPrintable(read.failure));
    }
};

QTEST_GUILESS_MAIN(TestRepeatRuleText)

#include "test_repeat_rule_text.moc"
