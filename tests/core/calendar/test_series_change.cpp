/*
 * Checks what becomes of a repeating event when an occurrence is edited, removed or copied, for
 * only this one, this and later ones, or the whole series. The calls take the series, the
 * occurrence's original start and, for edits and copies, the editor's fields. They return a
 * SeriesChange, which says whether the series is kept, changed or removed, and may carry its
 * changed form and an added event. Most checks list the dates of the result over a span and
 * compare them with those of the untouched series, so lost, doubled or surplus dates show up.
 */
#include "core/calendar/event_occurrences.h"
#include "core/calendar/series_change.h"
#include "support/test_support.h"

#include <QTest>

namespace {

const QTimeZone NewYork("America/New_York");

RepeatRule rule(RepeatRule::Frequency frequency, int interval = 1)
{
    RepeatRule made;
    made.frequency = frequency;
    made.interval = interval;
    return made;
}

// Builds a 90-minute event. The rule is stored for the Rule kind alone, so the calendar's own
// kinds keep a default rule with a count of 0, by which the split test chooses its checks.
CalendarEvent series(const QDateTime& start, EventRepeat::Kind kind, const RepeatRule& by = {})
{
    CalendarEvent event;
    event.uid = "series@example.com";
    event.description = "Meeting";
    event.start = start;
    event.seconds = 90 * 60;
    event.repeat.kind = kind;
    if (kind == EventRepeat::Kind::Rule)
        event.repeat.rule = by;
    return event;
}

// The dates (in the event's own time) of its occurrences in the span.
QList<QDate> datesOf(const CalendarEvent& event, const QDate& from, const QDate& to)
{
    QList<QDate> dates;
    // A changed occurrence counts on the date it was moved to, any other on the date the rule
    // gives it, so a moved one shows up once, on its new date.
    for (const EventOccurrence& occurrence : OccurrencesBetween(event, from, to))
        dates << (occurrence.changed ? occurrence.details.start : occurrence.original).date();
    return dates;
}

// The editor's fields as it opens on the occurrence, left as they are.
EditorFields untouched(const CalendarEvent& event, const QDateTime& shown)
{
    // Length, lead times and repeat stay unset, which stands for no change. An event with a rule
    // of its own gets no kind either, since a kind would ask for one of the calendar's own
    // frequencies instead.
    EditorFields fields;
    fields.moment = shown;
    fields.description = event.description;
    fields.location = event.location;
    fields.kind = event.repeat.kind == EventRepeat::Kind::Rule ? std::nullopt : std::optional(event.repeat.kind);
    return fields;
}

// The start the rule gives the occurrence on `date`.
QDateTime originalOn(const CalendarEvent& event, const QDate& date)
{
    // Looks a day to each side, because a zoned start can fall on a neighbouring date in local
    // time, and then picks by the original's own date. With no match the result is an invalid
    // time.
    const QList<EventOccurrence> found = OccurrencesBetween(event, date.addDays(-1), date.addDays(1));
    for (const EventOccurrence& occurrence : found) {
        if (occurrence.original.date() == date)
            return occurrence.original;
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(CalendarEvent)

class TestSeriesChange : public QObject {
    Q_OBJECT

private slots:
    // "This and later ones": the series ends the day before and a series of
    // its own starts there; together they show on the same dates as before,
    // each date once, the earlier ones in the old series only.
    void splittingKeepsEveryDateOnce_data()
    {
        QTest::addColumn<CalendarEvent>("event");
        QTest::addColumn<QDate>("split");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");

        // Every second Tuesday from 12 January gives 12 and 26 January, 9 and 23 February and then
        // 9 March, so the split leaves four dates in the old series. The later part has to keep
        // the end of 30 June.
        RepeatRule fortnightly = rule(RepeatRule::Frequency::Weekly, 2);
        fortnightly.weekdays = {{0, Qt::Tuesday}};
        fortnightly.until = QDateTime(QDate(2027, 6, 30), QTime(23, 59, 59));
        QTest::newRow("every second Tuesday until June")
            << series(QDateTime(QDate(2027, 1, 12), QTime(9, 0)), EventRepeat::Kind::Rule, fortnightly)
            << QDate(2027, 3, 9) << QDate(2027, 1, 1) << QDate(2027, 12, 31);
        // Splitting shares the count out: 1 to 3 January take 3, and 4 to 10 January the other 7.
        // The span begins before the series and ends after it, so a surplus date in either part
        // would be seen.
        RepeatRule counted = rule(RepeatRule::Frequency::Daily);
        counted.count = 10;
        QTest::newRow("ten days")
            << series(QDateTime(QDate(2027, 1, 1), QTime(8, 0)), EventRepeat::Kind::Rule, counted)
            << QDate(2027, 1, 4) << QDate(2026, 12, 1) << QDate(2027, 2, 1);
        // January to April take 4 of the 12, which leaves 8 for May to December; the span runs on
        // through 2028 to show that the later part stops there.
        RepeatRule secondTuesday = rule(RepeatRule::Frequency::Monthly);
        secondTuesday.weekdays = {{2, Qt::Tuesday}};
        secondTuesday.count = 12;
        QTest::newRow("the second Tuesday, 12 times")
            << series(QDateTime(QDate(2027, 1, 12), QTime(9, 0)), EventRepeat::Kind::Rule, secondTuesday)
            << QDate(2027, 5, 11) << QDate(2027, 1, 1) << QDate(2028, 12, 31);
        RepeatRule lastFriday = rule(RepeatRule::Frequency::Monthly);
        lastFriday.weekdays = {{-1, Qt::Friday}};
        QTest::newRow("the last Friday")
            << series(QDateTime(QDate(2027, 1, 29), QTime(16, 0)), EventRepeat::Kind::Rule, lastFriday)
            << QDate(2027, 4, 30) << QDate(2027, 1, 1) << QDate(2027, 12, 31);
        // 15:00 in New York is 20:00 UTC on 10 March but 19:00 UTC on 17 March. The later part has
        // to keep the clock time, not the UTC time.
        RepeatRule wednesdays = rule(RepeatRule::Frequency::Weekly);
        QTest::newRow("New York, across the spring change")
            << series(ZonedMoment(QDate(2027, 3, 3), QTime(15, 0), NewYork), EventRepeat::Kind::Rule, wednesdays)
            << QDate(2027, 3, 17) << QDate(2027, 2, 1) << QDate(2027, 5, 1);
        // Every third day from 1 January reaches 4, 7, 10 and then 13, so the old series has to
        // end on 12 January, a day without an occurrence.
        RepeatRule days = rule(RepeatRule::Frequency::Daily, 3);
        days.until = QDateTime(QDate(2027, 1, 31), QTime(0, 0));
        CalendarEvent allDay = series(QDateTime(QDate(2027, 1, 1), QTime(0, 0)), EventRepeat::Kind::Rule, days);
        allDay.allDay = true;
        allDay.seconds = 0;
        QTest::newRow("all day, every third day") << allDay << QDate(2027, 1, 13) << QDate(2026, 12, 1)
                                                  << QDate(2027, 2, 28);
        // The calendar's own kinds show on past dates too: their earlier
        // part must still show there.
        QTest::newRow("every Tuesday (the calendar's own)")
            << series(QDateTime(QDate(2024, 1, 2), QTime(9, 0)), EventRepeat::Kind::Weekly) << QDate(2027, 3, 9)
            << QDate(2019, 1, 1) << QDate(2027, 12, 31);
        // Short months here, and years without 29 February in the next row, are not spelled out:
        // the expected dates come from the unsplit event, so the two parts must treat them just as
        // it does.
        QTest::newRow("every 31st (the calendar's own)")
            << series(QDateTime(QDate(2024, 1, 31), QTime(9, 0)), EventRepeat::Kind::Monthly) << QDate(2027, 3, 31)
            << QDate(2025, 1, 1) << QDate(2027, 12, 31);
        QTest::newRow("every 29 February (the calendar's own)")
            << series(QDateTime(QDate(2024, 2, 29), QTime(9, 0)), EventRepeat::Kind::Yearly) << QDate(2028, 2, 29)
            << QDate(1990, 1, 1) << QDate(2040, 12, 31);
    }

    void splittingKeepsEveryDateOnce()
    {
        QFETCH(CalendarEvent, event);
        QFETCH(QDate, split);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        const QList<QDate> all = datesOf(event, from, to);
        // Needed before the lists are cut below: for an absent date indexOf gives -1, and mid(0,
        // -1) would return the whole list.
        QVERIFY(all.contains(split));
        const QDateTime original = originalOn(event, split);
        // The original names the occurrence in the event's own time; the shown time is the same
        // moment in local time, as the editor has it. The fields carry that shown time unchanged,
        // so the occurrence does not count as moved.
        const QDateTime shown = original.toLocalTime();
        const SeriesChange change =
            EditedOccurrences(event, original, shown, untouched(event, shown), SeriesScope::ThisAndLater);
        QCOMPARE(change.series, SeriesChange::Series::Changed);
        QVERIFY(change.added);
        QCOMPARE(change.changed.uid, event.uid);
        QVERIFY(change.added->uid != event.uid && !change.added->uid.isEmpty());
        // Both parts are rules even when the series had one of the calendar's own kinds. Such a
        // kind also shows on dates before its start, so a later part of that kind would not begin
        // at the split.
        QCOMPARE(change.changed.repeat.kind, EventRepeat::Kind::Rule);
        QCOMPARE(change.added->repeat.kind, EventRepeat::Kind::Rule);

        const QList<QDate> before = datesOf(change.changed, from, to);
        const QList<QDate> later = datesOf(*change.added, from, to);
        QCOMPARE(before, all.mid(0, all.indexOf(split)));
        QCOMPARE(later, all.mid(all.indexOf(split)));
        QCOMPARE(change.added->start.time(), event.start.time());
        QCOMPARE(change.added->seconds, event.seconds);
        if (event.repeat.rule.count) {
            // A counted series stays counted and gets no end date: ten days split on 4 January
            // give 3 + 7 = 10.
            QCOMPARE(change.changed.repeat.rule.count + change.added->repeat.rule.count, event.repeat.rule.count);
            QVERIFY(!change.changed.repeat.rule.until.isValid());
        } else {
            // Ends the day before, in the event's own time.
            QDateTime until = change.changed.repeat.rule.until;
            QCOMPARE(until.date(), split.addDays(-1));
            // The date above is read in the zone the end carries, so a zoned series needs its end
            // in its own zone for "the day before" to hold.
            if (event.start.timeSpec() == Qt::TimeZone)
                QCOMPARE(until.timeZone(), NewYork);
        }
        // Deleting them ends the series the same way.
        const SeriesChange removed = RemovedOccurrences(event, original, SeriesScope::ThisAndLater);
        QCOMPARE(removed.series, SeriesChange::Series::Changed);
        QCOMPARE(datesOf(removed.changed, from, to), before);
        QVERIFY(!removed.added);
    }

    // A frequency of the calendar's own chosen for the later ones repeats
    // from the occurrence on, not on every earlier date too.
    void laterOnesTakeAnotherFrequencyFromThereOn()
    {
        const CalendarEvent event = series(QDateTime(QDate(2024, 1, 2), QTime(9, 0)), EventRepeat::Kind::Weekly);
        const QDateTime original(QDate(2027, 3, 9), QTime(9, 0));
        EditorFields fields = untouched(event, original);
        fields.kind = EventRepeat::Kind::Monthly;
        const SeriesChange change = EditedOccurrences(event, original, original, fields, SeriesScope::ThisAndLater);
        QVERIFY(change.added);
        QCOMPARE(change.added->repeat.kind, EventRepeat::Kind::Rule);
        QCOMPARE(change.added->repeat.rule.frequency, RepeatRule::Frequency::Monthly);
        // The span starts in January, before the split, so 9 January and 9 February would appear
        // if the new frequency reached back.
        QCOMPARE(datesOf(*change.added, QDate(2027, 1, 1), QDate(2027, 5, 31)),
                 (QList<QDate>{QDate(2027, 3, 9), QDate(2027, 4, 9), QDate(2027, 5, 9)}));
    }

    // Exceptions and changed occurrences go with the part their date is in.
    void splittingSharesTheExceptionsOut()
    {
        CalendarEvent event = series(QDateTime(QDate(2027, 1, 4), QTime(9, 0)), EventRepeat::Kind::Rule,
                                     rule(RepeatRule::Frequency::Daily));
        // The split is on 8 January: the exception of the 5th lies before it, while the exception
        // of the 9th and the change of the 10th lie after it.
        event.exceptions = {QDateTime(QDate(2027, 1, 5), QTime(9, 0)), QDateTime(QDate(2027, 1, 9), QTime(9, 0))};
        ChangedOccurrence late{QDateTime(QDate(2027, 1, 10), QTime(9, 0)), event};
        late.details.start = QDateTime(QDate(2027, 1, 10), QTime(11, 0));
        event.changes = {late};
        const QDateTime original(QDate(2027, 1, 8), QTime(9, 0));
        const SeriesChange change =
            EditedOccurrences(event, original, original, untouched(event, original), SeriesScope::ThisAndLater);
        QCOMPARE(change.changed.exceptions, QList<QDateTime>{event.exceptions[0]});
        QVERIFY(change.changed.changes.isEmpty());
        QCOMPARE(change.added->exceptions, QList<QDateTime>{event.exceptions[1]});
        QCOMPARE(change.added->changes.size(), 1);
        QCOMPARE(change.added->changes[0].details.start, late.details.start);
    }

    // The first occurrence has nothing before it: "this and later" is the
    // whole series, which keeps its identity.
    void fromTheFirstIsTheWholeSeries()
    {
        RepeatRule weekly = rule(RepeatRule::Frequency::Weekly);
        const CalendarEvent event = series(QDateTime(QDate(2027, 1, 12), QTime(9, 0)), EventRepeat::Kind::Rule, weekly);
        EditorFields fields = untouched(event, event.start);
        fields.description = "Planning";
        const SeriesChange edited = EditedOccurrences(event, event.start, event.start, fields, SeriesScope::ThisAndLater);
        QCOMPARE(edited.series, SeriesChange::Series::Changed);
        QVERIFY(!edited.added);
        QCOMPARE(edited.changed.uid, event.uid);
        QCOMPARE(edited.changed.description, QString("Planning"));
        // With no earlier occurrence left over, removing from here on empties the series, so the
        // result is the same as for the whole series.
        QCOMPARE(RemovedOccurrences(event, event.start, SeriesScope::ThisAndLater).series,
                 SeriesChange::Series::Removed);
        QCOMPARE(RemovedOccurrences(event, event.start, SeriesScope::All).series, SeriesChange::Series::Removed);
    }

    // "Only this one": deleting leaves an exception, editing or moving a
    // changed occurrence; the rest of the series stays as it was.
    void onlyThisOne_data()
    {
        QTest::addColumn<CalendarEvent>("event");
        RepeatRule fortnightly = rule(RepeatRule::Frequency::Weekly, 2);
        fortnightly.weekdays = {{0, Qt::Tuesday}};
        fortnightly.count = 5;
        QTest::newRow("a rule") << series(QDateTime(QDate(2027, 1, 12), QTime(9, 0)), EventRepeat::Kind::Rule,
                                          fortnightly);
        QTest::newRow("the calendar's own weekly")
            << series(QDateTime(QDate(2024, 1, 2), QTime(9, 0)), EventRepeat::Kind::Weekly);
    }

    void onlyThisOne()
    {
        QFETCH(CalendarEvent, event);
        const QDate from(2027, 1, 1);
        const QDate to(2027, 3, 31);
        const QDate day(2027, 1, 26);
        const QList<QDate> all = datesOf(event, from, to);
        const QDateTime original = originalOn(event, day);
        QVERIFY(original.isValid());

        const SeriesChange removed = RemovedOccurrences(event, original, SeriesScope::OnlyThis);
        QCOMPARE(removed.series, SeriesChange::Series::Changed);
        QCOMPARE(removed.changed.exceptions, QList<QDateTime>{original});
        QList<QDate> expected = all;
        expected.removeAll(day);
        QCOMPARE(datesOf(removed.changed, from, to), expected);

        // Moved to the Thursday, an hour later, retitled; the frequency
        // chosen does not make one occurrence a series of its own.
        EditorFields fields = untouched(event, original);
        // Thursday 28 January still comes before the next occurrence in both rows, so the moved
        // date keeps its place in the list and the expected list can be altered at that one index.
        fields.moment = QDateTime(day.addDays(2), QTime(10, 0));
        fields.description = "Moved meeting";
        fields.kind = EventRepeat::Kind::Monthly;
        fields.leadMinutes = QList<int>{15};
        const SeriesChange moved = EditedOccurrences(event, original, original, fields, SeriesScope::OnlyThis);
        QCOMPARE(moved.series, SeriesChange::Series::Changed);
        QVERIFY(!moved.added);
        QCOMPARE(moved.changed.repeat, event.repeat);
        // No exception is added, since the changed entry already takes the place of the original
        // date.
        QVERIFY(moved.changed.exceptions.isEmpty());
        QCOMPARE(moved.changed.changes.size(), 1);
        const ChangedOccurrence& change = moved.changed.changes[0];
        // The entry stays tied to 26 January at 9:00 after the move; the removal below names the
        // occurrence by that start and not by its new one.
        QCOMPARE(change.original, original);
        QCOMPARE(change.details.start, fields.moment);
        QCOMPARE(change.details.description, QString("Moved meeting"));
        QCOMPARE(change.details.seconds, event.seconds);
        QCOMPARE(change.details.reminders.leadMinutes, QList<int>{15});
        QCOMPARE(moved.changed.description, event.description);
        expected = all;
        expected[all.indexOf(day)] = day.addDays(2);
        QCOMPARE(datesOf(moved.changed, from, to), expected);

        // Deleting the moved one afterwards leaves neither.
        const SeriesChange gone = RemovedOccurrences(moved.changed, original, SeriesScope::OnlyThis);
        QVERIFY(gone.changed.changes.isEmpty());
        QCOMPARE(datesOf(gone.changed, from, to), datesOf(removed.changed, from, to));
    }

    // A copy leaves the series alone: one occurrence that does not repeat,
    // the rest of a counted series, or all of it, each under a new identity.
    void copying()
    {
        RepeatRule counted = rule(RepeatRule::Frequency::Weekly);
        counted.count = 6;
        const CalendarEvent event = series(QDateTime(QDate(2027, 1, 5), QTime(9, 0)), EventRepeat::Kind::Rule, counted);
        const QDateTime original(QDate(2027, 1, 19), QTime(9, 0));
        EditorFields fields = untouched(event, original);
        // The copy is moved a day on from the shown time. The first two scopes apply that shift to
        // the occurrence, giving 20 January, and the last one to the series' own start, giving 6
        // January.
        fields.moment = original.addDays(1);

        const SeriesChange one = CopiedOccurrences(event, original, original, fields, SeriesScope::OnlyThis);
        QCOMPARE(one.series, SeriesChange::Series::Kept);
        QVERIFY(one.added);
        QVERIFY(!one.added->repeat.repeats());
        QCOMPARE(one.added->start, original.addDays(1));
        QCOMPARE(one.added->seconds, event.seconds);
        QVERIFY(one.added->uid != event.uid);

        const SeriesChange later = CopiedOccurrences(event, original, original, fields, SeriesScope::ThisAndLater);
        QCOMPARE(later.series, SeriesChange::Series::Kept);
        QCOMPARE(later.added->start, original.addDays(1));
        // 5 and 12 January come before the copied occurrence, so 6 - 2 = 4 are left.
        QCOMPARE(later.added->repeat.rule.count, 4);

        const SeriesChange all = CopiedOccurrences(event, original, original, fields, SeriesScope::All);
        QCOMPARE(all.added->start, event.start.addDays(1));
        QCOMPARE(all.added->repeat.rule.count, 6);
        QVERIFY(all.added->uid != event.uid);
    }

    // The editor's new fields: an end, all day, a rule of the user's with
    // its last date at the end of that day, lead times.
    void theNewFieldsMakeTheEvent()
    {
        EditorFields fields;
        fields.moment = QDateTime(QDate(2027, 1, 12), QTime(9, 0));
        fields.description = "Meeting";
        // The length holds an all-day flag, a number of days and a number of seconds; with the
        // flag off, the 90 minutes count.
        fields.length = EditorFields::Length{false, 1, 90 * 60};
        // Out of order and with a repeat, to show that the event gets them sorted and each once.
        fields.leadMinutes = QList<int>{60, 15, 15};
        EventRepeat repeat;
        repeat.kind = EventRepeat::Kind::Rule;
        repeat.rule = rule(RepeatRule::Frequency::Weekly, 2);
        repeat.rule.weekdays = {{0, Qt::Tuesday}};
        repeat.rule.until = QDateTime(QDate(2027, 6, 30), QTime(0, 0));
        fields.repeat = repeat;
        const CalendarEvent made = NewCalendarEvent(fields);
        QCOMPARE(made.start, fields.moment);
        QCOMPARE(made.seconds, qint64(90 * 60));
        QCOMPARE(made.reminders.leadMinutes, (QList<int>{15, 60}));
        // A timed event needs the end of the last day, as an end at midnight would shut out an
        // occurrence at 9:00 on 30 June.
        QCOMPARE(made.repeat.rule.until, QDateTime(QDate(2027, 6, 30), QTime(23, 59, 59)));
        // Every second Tuesday from 12 January up to 29 June makes 13 dates; the next one, 13
        // July, is past the end.
        QCOMPARE(datesOf(made, QDate(2027, 1, 1), QDate(2027, 12, 31)).size(), 13);

        // All day from a first date of its own, for two days.
        fields.length = EditorFields::Length{true, 2, 0};
        // The first date wins over the date in the moment, which is still 12 January, and the 9:00
        // gives way to midnight.
        fields.firstDate = QDate(2027, 1, 19);
        const CalendarEvent allDay = NewCalendarEvent(fields);
        QVERIFY(allDay.allDay);
        QCOMPARE(allDay.start, QDateTime(QDate(2027, 1, 19), QTime(0, 0)));
        QCOMPARE(allDay.days, 2);
        // An all-day event keeps its end at midnight, where its occurrences start as well.
        QCOMPARE(allDay.repeat.rule.until, QDateTime(QDate(2027, 6, 30), QTime(0, 0)));

        // Left as they were, the new fields change nothing of an edited event.
        CalendarEvent zoned = series(ZonedMoment(QDate(2027, 1, 12), QTime(9, 0), NewYork), EventRepeat::Kind::Rule,
                                     repeat.rule);
        // The untouched fields give no lead times, length or zone, so these must come through from
        // the event, and the start must survive the way from New York to local time and back.
        zoned.reminders.leadMinutes = {30};
        const QDateTime shown = zoned.start.toLocalTime();
        QVERIFY(SameEvent(EditedEvent(zoned, shown, untouched(zoned, shown)), zoned));
    }
};

QTEST_GUILESS_MAIN(TestSeriesChange)
#include "test_series_change.moc"
