#include "core/calendar/day_titles.h"
#include "core/calendar/event_book.h"
#include "support/test_support.h"

#include <QTest>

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
        for (const CalendarEvent& event :
             {timed("Lunch", Monday, QTime(12, 30)), timed("Breakfast", Monday, QTime(8, 0)),
              allDay("Conference", Monday, 3), timed("Night train", Monday.addDays(-1), QTime(22, 0), 10 * 3600),
              allDay("Deadline", Monday.addDays(1)), timed("Late call", Monday.addDays(1), QTime(23, 0))})
            QVERIFY(SaveBookEvent(event));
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

    void shownTitles_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("shown");
        const QStringList four{"A", "B", "C", "D"};
        QTest::newRow("no room") << four << 0 << QStringList{};
        QTest::newRow("all fit") << four << 4 << four;
        QTest::newRow("room to spare") << four << 6 << four;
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
