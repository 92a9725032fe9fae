/*
 * Puts alarms and events into a TestHome, asks CollectUpcoming for the next items from a fixed
 * moment, and compares what comes back. The tables describe items as Stored rows, which store()
 * sends to the alarm store or the event store, and listing() flattens the result to text. Later
 * tests look at what that text leaves out: place, UID, sound and the record of an event from the
 * event book. The TestHome has to stand before anything is stored.
 */
#include "core/alarms/alarm_store.h"
#include "core/calendar/event_book.h"
#include "core/calendar/event_store.h"
#include "core/calendar/upcoming.h"
#include "core/store/store_helpers.h"
#include "support/test_support.h"
#include "calendar_test_helpers.h"

#include <QTest>

namespace {

// One item as "yyyy-mm-dd HH:MM kind description", to compare lists at a glance.
QStringList listing(const QList<UpcomingItem>& items)
{
    QStringList lines;
    for (const UpcomingItem& item : items)
        lines << item.moment.toString("yyyy-MM-dd HH:mm ") + UpcomingKindWord(item.kind) + ' ' + item.description;
    return lines;
}

struct Stored {
    QDateTime moment;
    QString type; // an EventType, or "alarm" / "daily alarm"
    QString description;
};

// A failed QCOMPARE or QVERIFY returns from this helper alone: the test is marked failed, but the
// caller goes on with its next entry.
void store(const Stored& entry)
{
    if (entry.type == "alarm" || entry.type == "daily alarm") {
        const NewAlarm alarm{entry.moment.date(), entry.moment.time(), entry.type == "daily alarm", entry.description,
                             "Bell.wav"};
        QCOMPARE(StoreNewAlarm(alarm).result, CreateResult::Created);
    } else {
        QVERIFY(StoreNewEvent(makeEvent(entry.moment, entry.type, entry.description)));
    }
}

} // namespace

// addColumn and QFETCH pass the list through Qt's metatype system, which needs this declaration at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Stored>)

class TestUpcoming : public QObject {
    Q_OBJECT

private slots:
    // Now is Tuesday 2026-12-15, 10:30.
    void occurrences_data()
    {
        QTest::addColumn<QList<Stored>>("stored");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("due");
        QTest::newRow("weekly: every Tuesday, today's still to come")
            << QList<Stored>{{at(Tuesday, 18), EventType::Weekday, "Choir"}} << 3
            << QStringList{"2026-12-15 18:00 weekly Choir", "2026-12-22 18:00 weekly Choir",
                           "2026-12-29 18:00 weekly Choir"};
        QTest::newRow("weekly: today's is past")
            << QList<Stored>{{at(Tuesday, 9), EventType::Weekday, "Standup"}} << 1
            << QStringList{"2026-12-22 09:00 weekly Standup"};
        // February and April have no 31st, so four items reach to the end of May instead of March.
        QTest::newRow("monthly on the 31st skips short months")
            << QList<Stored>{{at(QDate(2026, 12, 31), 8), EventType::MonthDay, "Rent"}} << 4
            << QStringList{"2026-12-31 08:00 monthly Rent", "2027-01-31 08:00 monthly Rent",
                           "2027-03-31 08:00 monthly Rent", "2027-05-31 08:00 monthly Rent"};
        // The next 29 February is in 2028, more than a year off, so even a count of 5 gives an
        // empty list.
        QTest::newRow("yearly on 29 February: none within the year")
            << QList<Stored>{{at(QDate(2024, 2, 29), 12), EventType::YearDay, "Leap party"}} << 5 << QStringList{};
        // Now is passed as 10:30:40, yet the 10:30 event is still due: the minute that has begun
        // counts. 10:29 is past, and the third event lies beyond the year looked ahead.
        QTest::newRow("a one-off event and a past one")
            << QList<Stored>{{at(Tuesday, 10, 30), EventType::Day, "Now"},
                             {at(Tuesday, 10, 29), EventType::Day, "Just gone"},
                             {at(QDate(2027, 12, 16), 9), EventType::Day, "A year and a day on"}}
            << 5 << QStringList{"2026-12-15 10:30 once Now"};
        QTest::newRow("a daily alarm already past today rings tomorrow first")
            << QList<Stored>{{at(Tuesday, 6, 45), "daily alarm", "Wake up"}} << 2
            << QStringList{"2026-12-16 06:45 daily alarm Wake up", "2026-12-17 06:45 daily alarm Wake up"};
        QTest::newRow("one-off alarms: past ones are not due")
            << QList<Stored>{{at(Tuesday, 7), "alarm", "Missed"}, {at(QDate(2026, 12, 20), 7), "alarm", "Sunday"}}
            << 5 << QStringList{"2026-12-20 07:00 alarm Sunday"};
        // Six items fall on this Tuesday but the count is 5, so the yearly one, last in the tie at
        // 12:00, is cut off. They are stored in another order than expected back, so storing order
        // cannot pass for sorting.
        QTest::newRow("ties: alarms, then daily alarms, then events by the day's list")
            << QList<Stored>{{at(Tuesday, 12), EventType::YearDay, "Yearly lunch"},
                             {at(Tuesday, 12), EventType::Weekday, "Weekly lunch"},
                             {at(Tuesday, 12), "daily alarm", "Daily bell"},
                             {at(Tuesday, 12), EventType::Day, "Lunch"},
                             {at(Tuesday, 12), "alarm", "Bell"},
                             {at(Tuesday, 11), EventType::MonthDay, "Earlier"}}
            << 5
            << QStringList{"2026-12-15 11:00 monthly Earlier", "2026-12-15 12:00 alarm Bell",
                           "2026-12-15 12:00 daily alarm Daily bell", "2026-12-15 12:00 once Lunch",
                           "2026-12-15 12:00 weekly Weekly lunch"};
    }

    void occurrences()
    {
        QFETCH(QList<Stored>, stored);
        QFETCH(int, count);
        TestHome home;
        for (const Stored& entry : stored)
            store(entry);
        QTEST(listing(CollectUpcoming(QDateTime(Tuesday, QTime(10, 30, 40)), count)), "due");
    }

    void yearlyOnTheTwentyNinthInALeapYear()
    {
        TestHome home;
        store({at(QDate(2024, 2, 29), 12), EventType::YearDay, "Leap party"});
        // From 2027-03-01 the leap day is 365 days ahead, just inside the year that ends on
        // 2028-03-01.
        QCOMPARE(listing(CollectUpcoming(at(QDate(2027, 3, 1), 0), 1)),
                 QStringList{"2028-02-29 12:00 yearly Leap party"});
    }

    // What a script is given beside the moment and kind.
    void itemsCarryTheirDetails()
    {
        TestHome home;
        store({at(Tuesday, 14), EventType::Day, "Dentist"});
        // Place and UID belong to the event through its date key and its time as the name, so
        // "2:00 PM" has to match the 14:00 stored above.
        QVERIFY(WriteSetting("Events\\12/15/2026\\Locations", "2:00 PM", "Main St"));
        QVERIFY(WriteSetting("Events\\12/15/2026\\UIDs", "2:00 PM", "abc@example"));
        store({at(Tuesday, 15), "alarm", "Call"});
        // A name that is no clock time gives no moment to ring at; the value must not disturb the
        // two items expected.
        QVERIFY(WriteSetting("Alarms\\12/15/2026", "quarter to", "No time|Bell.wav"));

        const QList<UpcomingItem> items = CollectUpcoming(at(Tuesday, 12), 2);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0], (UpcomingItem{at(Tuesday, 14), UpcomingKind::Once, "Dentist", "Main St", "abc@example", {}}));
        QCOMPARE(items[1], (UpcomingItem{at(Tuesday, 15), UpcomingKind::Alarm, "Call", {}, {}, "Bell.wav"}));
    }

    // Events the key layout does not hold: every occurrence at its start in
    // the system's zone, all-day ones first on their date (today's too),
    // each with its event; the layout's keep their order among them.
    void typedEventsAmongTheOthers()
    {
        TestHome home;
        // Set before the moments are made. In December Berlin is six hours ahead of New York, so
        // 9:00 there is 15:00 here and ties with the weekly event.
        ScopedTimeZone berlin("Europe/Berlin");
        store({at(Tuesday, 15), EventType::Weekday, "Weekly at three"});
        CalendarEvent call;
        call.uid = "call@example.org";
        call.description = "New York call";
        call.start = QDateTime(Tuesday, QTime(9, 0), QTimeZone("America/New_York"));
        call.repeat.kind = EventRepeat::Kind::Rule;
        call.repeat.rule.frequency = RepeatRule::Frequency::Daily;
        // Ends the series on 16 December; a third day would push the weekly event of the 22nd out
        // of the five.
        call.repeat.rule.count = 2;
        QVERIFY(SaveBookEvent(call));
        CalendarEvent holiday;
        holiday.uid = "holiday@example.org";
        holiday.description = "Holiday";
        holiday.allDay = true;
        holiday.start = QDateTime(Tuesday, QTime(0, 0));
        // Two days long but one occurrence: it is listed once, at 00:00 of its first day, although
        // that is before the 10:00 asked for.
        holiday.days = 2;
        QVERIFY(SaveBookEvent(holiday));
        CalendarEvent early;
        early.uid = "early@example.org";
        early.description = "Gone already";
        early.start = at(Tuesday, 8);
        early.seconds = 3600;
        QVERIFY(SaveBookEvent(early));

        const QList<UpcomingItem> items = CollectUpcoming(at(Tuesday, 10), 5);
        QCOMPARE(listing(items), (QStringList{"2026-12-15 00:00 once Holiday", "2026-12-15 15:00 weekly Weekly at three",
                                              "2026-12-15 15:00 repeating New York call",
                                              "2026-12-16 15:00 repeating New York call",
                                              "2026-12-22 15:00 weekly Weekly at three"}));
        QVERIFY(items[0].record && items[0].record->occurrence.details.allDay);
        // An event of the key layout has no record, so code that walks the list has to check for
        // one before using it.
        QVERIFY(!items[1].record);
        QCOMPARE(items[2].record->event->event.uid, QString("call@example.org"));
        QCOMPARE(items[2].uid, QString("call@example.org"));
        // QDateTime compares instants, so the zone the occurrence is kept in does not matter: 9:00
        // in New York is the 15:00 listed above.
        QCOMPARE(items[3].record->occurrence.original, QDateTime(Tuesday.addDays(1), QTime(9, 0), QTimeZone("America/New_York")));
    }
};

QTEST_GUILESS_MAIN(TestUpcoming)
#include "test_upcoming.moc"
