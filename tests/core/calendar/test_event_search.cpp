/*
 * Tests the text search over stored events: how typed words are matched against an event's
 * description and location, and which occurrences come back. The matching tests call SearchText
 * directly, while the others write events into a TestHome of their own, run FindEvents over a
 * fixed span and compare the hits as text through listing(). Results depend on order and on the
 * local clock, so a test that mixes time zones must set its zone before it searches.
 */
#include "core/calendar/event_book.h"
#include "core/calendar/event_search.h"
#include "core/calendar/event_store.h"
#include "core/store/store_helpers.h"
#include "support/test_support.h"
#include "calendar_test_helpers.h"

#include <QTest>

namespace {

// Each hit as "yyyy-mm-dd HH:MM description" (all-day ones without a time).
QStringList listing(const QList<BookOccurrence>& hits)
{
    QStringList lines;
    for (const BookOccurrence& hit : hits) {
        const EventDetails& details = hit.occurrence.details;
        // An all-day event prints its bare start date, with no zone conversion. A timed one is
        // turned into local time first, so an event kept in another zone is compared by the clock
        // of the zone in force.
        const QString when = details.allDay ? details.startDate().toString("yyyy-MM-dd")
                                            : details.start.toLocalTime().toString("yyyy-MM-dd HH:mm");
        lines << when + ' ' + details.description;
    }
    return lines;
}

CalendarEvent timed(const QString& description, const QDateTime& start, const QString& location = {})
{
    CalendarEvent event;
    event.description = description;
    event.location = location;
    event.start = start;
    event.seconds = 3600;
    return event;
}

// Built around the fixed Tuesday and not today's date, so the expected first, last and number of
// weekly hits stay the same whenever the tests run.
const SearchSpan Span = SearchSpanAround(Tuesday);

} // namespace

class TestEventSearch : public QObject {
    Q_OBJECT

private slots:
    void folding_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::newRow("case") << "DENTIST" << "Dentist at nine" << true;
        QTest::newRow("an accent typed without it") << "cafe" << "Café Central" << true;
        QTest::newRow("an accent typed in capitals") << "MÜNCHEN" << "Flight to München" << true;
        QTest::newRow("an accent typed where the text has none") << "Zoë" << "Lunch with Zoe" << true;
        // The text begins with one ligature character where the typed word has the two letters f
        // and i, so lowering case alone would not make them match.
        QTest::newRow("a ligature") << "file" << "ﬁle the taxes" << true;
        QTest::newRow("spaces around what is typed") << "  choir " << "Choir" << true;
        QTest::newRow("a part of a word") << "ntis" << "Dentist" << true;
        // The match runs one way: what is typed must occur in the text, and a longer word does not
        // match a shorter one.
        QTest::newRow("another word") << "dentists" << "Dentist" << false;
        QTest::newRow("a different letter") << "cafe" << "Cafa" << false;
    }

    void folding()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QTEST(SearchText(typed).foundIn(text), "found");
    }

    // Keyed events and records, repeating or not, by description or
    // location, in time order; a repeating one within the span only.
    void findsAcrossTheCalendar()
    {
        TestHome home;
        // listing() prints local time. Vienna and Berlin share their offset in May 2001, so the
        // event entered at 09:00 in Vienna is expected as 09:00 below.
        ScopedTimeZone berlin("Europe/Berlin");
        QVERIFY(StoreNewEvent(makeEvent(at(Tuesday, 18), EventType::Weekday, "Choir practice", "St Mary's")));
        QVERIFY(StoreNewEvent(makeEvent(at(QDate(2026, 12, 20), 11), EventType::Day, "Brunch", "Café Mozart")));
        QVERIFY(SaveBookEvent(timed("Long ago: choir tour", QDateTime(QDate(2001, 5, 4), QTime(9, 0), QTimeZone("Europe/Vienna")))));
        QVERIFY(SaveBookEvent(timed("Unrelated", at(Tuesday, 9))));
        CalendarEvent festival;
        festival.description = "Choir festival";
        festival.allDay = true;
        festival.start = QDateTime(QDate(2027, 1, 8), QTime(0, 0));
        festival.days = 2;
        QVERIFY(SaveBookEvent(festival));

        const auto hits = FindEvents("CHOIR", Span);
        QVERIFY(hits);
        const QStringList lines = listing(*hits);
        // Weekly from a year back to two ahead: 157 Tuesdays.
        QCOMPARE(lines.filter("Choir practice").size(), 157);
        // This one-time event lies far outside the span and is still found, since the span bounds
        // repeating events only.
        QCOMPARE(lines.first(), QString("2001-05-04 09:00 Long ago: choir tour"));
        // A weekday event has no first date: it was stored with 15 December 2026 but is also found
        // on Tuesdays before that, back to the start of the span.
        QCOMPARE(lines[1], QString("2025-12-16 18:00 Choir practice"));
        QCOMPARE(lines.last(), QString("2028-12-12 18:00 Choir practice"));
        QVERIFY(lines.contains("2027-01-08 Choir festival"));
        QVERIFY(lines.filter("Unrelated").isEmpty());

        QCOMPARE(listing(FindEvents("mozart", Span).value()), QStringList{"2026-12-20 11:00 Brunch"});
        // Blank input gives an empty list and not a failed search: value() would throw on an empty
        // optional.
        QCOMPARE(listing(FindEvents("   ", Span).value()), QStringList{});
    }

    // The calendar's own events are found by their descriptions and
    // locations whatever the case of their keys' names; words kept where
    // no event is (a key naming no date, a deeper key) find nothing, and
    // the search still answers.
    void keyedEventsByTheirValues()
    {
        TestHome home;
        QVERIFY(WriteSetting("Events\\12/15/2026\\EVENTS", "9:00 AM", "Rehearsal"));
        // Rehearsal matches through this location alone, which is tied to it by the same value
        // name, 9:00 AM.
        QVERIFY(WriteSetting("Events\\12/15/2026\\LOCATIONS", "9:00 AM", "Choir hall"));
        QVERIFY(WriteSetting("Events\\12/15/2026\\Events", "2:00 PM", "Choir lunch"));
        QVERIFY(WriteSetting("Events\\no date here\\Events", "9:00 AM", "Choir without a date"));
        QVERIFY(WriteSetting("Events\\12/16/2026\\Reminders\\Events", "9:00 AM", "Choir reminder"));
        // Here Events names a value in the day's own key and not a subkey of times, so its text
        // belongs to no event.
        QVERIFY(WriteSetting("Events\\12/17/2026", "Events", "Choir on the day's key"));

        const auto hits = FindEvents("choir", Span);
        QVERIFY(hits);
        QCOMPARE(listing(*hits), (QStringList{"2026-12-15 09:00 Rehearsal", "2026-12-15 14:00 Choir lunch"}));
    }

    // A changed occurrence is found by its own words, and its series'
    // words no longer find it; an excluded one is not found.
    void changedAndExcludedOccurrences()
    {
        TestHome home;
        CalendarEvent series = timed("Team meeting", at(QDate(2026, 12, 1), 10));
        series.repeat.kind = EventRepeat::Kind::Rule;
        series.repeat.rule.frequency = RepeatRule::Frequency::Weekly;
        // Four weekly starts: 1, 8, 15 and 22 December. The 8th is excluded and the 15th replaced,
        // which leaves the 1st and the 22nd under the series' own words.
        series.repeat.rule.count = 4;
        series.exceptions << at(QDate(2026, 12, 8), 10);
        // The first member is the start the occurrence had in the series, which tells which one is
        // replaced. The details begin as a copy of the series, then get their own description and
        // start; this has to be done before the change is appended, as the list keeps a copy.
        ChangedOccurrence moved{at(QDate(2026, 12, 15), 10), series};
        moved.details.description = "Budget review";
        moved.details.start = at(QDate(2026, 12, 16), 14);
        series.changes << moved;
        QVERIFY(SaveBookEvent(series));

        QCOMPARE(listing(FindEvents("meeting", Span).value()),
                 (QStringList{"2026-12-01 10:00 Team meeting", "2026-12-22 10:00 Team meeting"}));
        QCOMPARE(listing(FindEvents("budget", Span).value()), QStringList{"2026-12-16 14:00 Budget review"});
    }

    // What a record stores escaped or beyond ASCII is found as the user wrote it.
    void recordTextAsWritten_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("typed");
        QTest::newRow("a comma") << "Smith, John" << "smith, j";
        QTest::newRow("a bar") << "A|B test" << "a|b";
        QTest::newRow("a backslash") << R"(C:\Temp cleanup)" << R"(c:\temp)";
        QTest::newRow("accents in the text") << "Café with Zoë" << "cafe with zoe";
        QTest::newRow("accents typed") << "Cafe with Zoe" << "Café";
    }

    void recordTextAsWritten()
    {
        QFETCH(QString, description);
        QFETCH(QString, typed);
        TestHome home;
        QVERIFY(SaveBookEvent(timed(description, QDateTime(Tuesday, QTime(9, 0), QTimeZone("Europe/London")))));
        // Each row has a fresh store, so the one hit can only be the event just saved. Only the
        // number is compared, so the local zone does not matter here.
        QCOMPARE(FindEvents(typed, Span).value().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestEventSearch)
#include "test_event_search.moc"
