/*
 * Checks which event titles each date of a span gets, in what order, and how a list of titles is
 * cut to the lines there are. Events are built by two small helpers, saved through SaveBookEvent
 * into a TestHome that each storing test makes for itself, and read back with DayTitlesBetween;
 * the zone test asks ReadDayEvents too. The cutting works on a plain list and a line count, so its
 * table needs no store.
 */
#include "core/calendar/day_row.h"
#include "core/calendar/day_titles.h"
#include "core/calendar/event_book.h"
#include "support/test_support.h"

#include <QTest>
#include <QTimeZone>

#include <algorithm>

namespace {

const QDate Monday(2026, 12, 14);

CalendarEvent timed(const QString& title, const QDate& date, QTime start, qint64 seconds = 3600)
{
    CalendarEvent event;
    event.description = title;
    event.start = QDateTime(date, start);
    event.seconds = seconds;
    return event;
}

// The days include the first one: 3 from Monday covers Monday, Tuesday and Wednesday.
CalendarEvent allDay(const QString& title, const QDate& date, int days = 1)
{
    CalendarEvent event;
    event.description = title;
    event.allDay = true;
    event.start = QDateTime(date, QTime(0, 0));
    event.days = days;
    return event;
}

} // namespace

class TestDayTitles : public QObject {
    Q_OBJECT

private slots:
    // On each date: all-day ones first, then by the time they start that
    // day; one running on from the day before counts from midnight; a
    // repeating event on each of its dates; several dates each marked.
    void eachDateListsItsEventsInTheOrderTheDayShowsThem()
    {
        TestHome home;
        // Saved out of order, so that the saving order cannot pass for the right one. The night
        // train leaves on Sunday at 22:00 and runs ten hours, to 08:00 on Monday; counted from
        // midnight, it comes before Breakfast.
        for (const CalendarEvent& event :
             {timed("Lunch", Monday, QTime(12, 30)), timed("Breakfast", Monday, QTime(8, 0)),
              allDay("Conference", Monday, 3), timed("Night train", Monday.addDays(-1), QTime(22, 0), 10 * 3600),
              allDay("Deadline", Monday.addDays(1)), timed("Late call", Monday.addDays(1), QTime(23, 0))})
            QVERIFY(SaveBookEvent(event));
        // Begun a week before the span, so its Monday in the span has to come from the repeat.
        CalendarEvent weekly = timed("Choir", Monday.addDays(-7), QTime(18, 0));
        weekly.repeat.kind = EventRepeat::Kind::Weekly;
        QVERIFY(SaveBookEvent(weekly));

        const std::optional<QHash<QDate, QStringList>> titles = DayTitlesBetween(Monday, Monday.addDays(6));
        QVERIFY(titles);
        QCOMPARE(titles->value(Monday),
                 (QStringList{"Conference", "Night train", "Breakfast", "Lunch", "Choir"}));
        QCOMPARE(titles->value(Monday.addDays(1)), (QStringList{"Conference", "Deadline", "Late call"}));
        QCOMPARE(titles->value(Monday.addDays(2)), QStringList{"Conference"});
        QVERIFY(!titles->contains(Monday.addDays(3)));
        // The night train of Sunday is outside the span: only its Monday shows.
        QVERIFY(!titles->contains(Monday.addDays(-1)));
        QCOMPARE(titles->size(), 3);
    }

    // Each read takes the system's zone as it is then: zoned events move to
    // the dates and times they have there, after a read in another zone too.
    void eachReadTakesTheSystemZoneAsItIsThen()
    {
        TestHome home;
        const QTimeZone utc = QTimeZone::utc();
        // The invalid time is a placeholder: the start set next replaces it, while the length of
        // an hour stays.
        CalendarEvent evening = timed("Evening", Monday, QTime());
        evening.start = QDateTime(Monday.addDays(1), QTime(20, 0), utc);
        CalendarEvent call = timed("New York call", Monday, QTime());
        call.start = QDateTime(QDate(2026, 12, 1), QTime(9, 0), QTimeZone("America/New_York"));
        call.repeat.kind = EventRepeat::Kind::Rule;
        call.repeat.rule.weekdays = {{0, Qt::Tuesday}};
        // Begun weeks before the shown dates, it ends with the evening.
        CalendarEvent expedition = timed("Expedition", Monday, QTime(), 25 * 86400);
        // 25 days from here end at 20:00 UTC on 15 December. In Tokyo that is 05:00 on Wednesday,
        // so the expedition still shows there that day, ahead of the evening because it counts
        // from midnight.
        expedition.start = QDateTime(QDate(2026, 11, 20), QTime(20, 0), utc);
        for (const CalendarEvent& event : {evening, call, expedition})
            QVERIFY(SaveBookEvent(event));

        // 9:00 in New York in December is 14:00 UTC: 15:00 in Berlin, 23:00 in Tokyo, 06:00 in Los
        // Angeles. In Tokyo the call ends exactly at midnight and so is not listed on Wednesday.
        const struct {
            QByteArray zone;
            QStringList tuesday, wednesday;
            QTime callTime;
        } zones[] = {
            {"Europe/Berlin", {"Expedition", "New York call", "Evening"}, {}, QTime(15, 0)},
            {"Asia/Tokyo", {"Expedition", "New York call"}, {"Expedition", "Evening"}, QTime(23, 0)},
            {"America/Los_Angeles", {"Expedition", "New York call", "Evening"}, {}, QTime(6, 0)},
        };
        // The events are saved once and read in all three zones; dates kept from the Berlin pass
        // would fail the Tokyo one.
        for (const auto& here : zones) {
            const ScopedTimeZone zone(here.zone);
            const std::optional<QHash<QDate, QStringList>> titles = DayTitlesBetween(Monday, Monday.addDays(6));
            QVERIFY(titles);
            QCOMPARE(titles->value(Monday.addDays(1)), here.tuesday);
            QCOMPARE(titles->value(Monday.addDays(2)), here.wednesday);
            const QList<DayRow> rows = ReadDayEvents(Monday.addDays(1)).rows;
            const auto callRow = std::find_if(rows.begin(), rows.end(),
                                              [](const DayRow& row) { return row.details().description == "New York call"; });
            QVERIFY(callRow != rows.end());
            QCOMPARE(callRow->time, here.callTime);
        }
    }

    void shownTitles_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("shown");
        const QStringList four{"A", "B", "C", "D"};
        QTest::newRow("no room") << four << 0 << QStringList{};
        QTest::newRow("all fit") << four << 4 << four;
        QTest::newRow("room to spare") << four << 6 << four;
        // The last line goes to the count: three lines leave two for titles, and 4 - 2 = 2 are
        // counted. With a single line only the count is left.
        QTest::newRow("one short") << four << 3 << QStringList{"A", "B", "+2 more"};
        QTest::newRow("one line") << four << 1 << QStringList{"+4 more"};
        QTest::newRow("none") << QStringList{} << 3 << QStringList{};
    }
    void shownTitles()
    {
        QFETCH(QStringList, titles);
        QFETCH(int, lines);
        QTEST(ShownTitles(titles, lines), "shown");
    }
};

QTEST_GUILESS_MAIN(TestDayTitles)
#include "test_day_titles.moc"
