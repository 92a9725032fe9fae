// The event book: typed events in the key layout where it holds them, as
// records beside it where it does not; every field kept through the store
// and through a calendar file; several events at one minute; damaged
// records passed over.
#include "core/calendar/event_book.h"
#include "core/calendar/event_catalog.h"
#include "core/calendar/event_occurrences.h"
#include "core/calendar/event_record.h"
#include "core/calendar/event_store.h"
#include "core/calendar/events_by_uid.h"
#include "core/files/calendar_file_reader.h"
#include "core/files/calendar_file_writer.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/test_support.h"
#include "calendar_test_helpers.h"

#include <QTest>

// Lets an event be a column of a test table, which Qt Test handles through the meta-type system.
// It stands at global scope, before the first addColumn of this type.
Q_DECLARE_METATYPE(CalendarEvent)

namespace {

// In December Berlin is at UTC+1 and New York at UTC-5, six hours apart; expected dates further
// down are worked out from that.
const QTimeZone Berlin("Europe/Berlin");
const QTimeZone NewYork("America/New_York");

// The uid is made from the description: "New York evening" gives new-york-evening before the @.
// Two events built with one description therefore share an identity, and an event built anew under
// another text must be given the old uid by hand to count as the same one.
CalendarEvent timedEvent(const QString& description, const QDateTime& start, qint64 seconds = 0)
{
    CalendarEvent event;
    event.uid = description.toLower().replace(' ', '-') + "@example.org";
    event.description = description;
    event.start = start;
    event.seconds = seconds;
    return event;
}

// A keyed event as the editor makes one: floating, at a whole minute.
CalendarEvent keyedEvent(const QString& description, const QDateTime& start,
                         EventRepeat::Kind kind = EventRepeat::Kind::None)
{
    // It has no zone, length or lead times, so the key layout can hold it as long as the start is
    // at a whole minute and the description is not empty.
    CalendarEvent event = timedEvent(description, start);
    event.repeat.kind = kind;
    return event;
}

// Equal, and in the same zones: QDateTime's == compares instants only, the
// record's text names the zones too.
void compareEvents(const CalendarEvent& actual, const CalendarEvent& expected)
{
    // On a mismatch these macros return from this helper only: the failure is recorded, but the
    // calling test runs on past it.
    QCOMPARE(EventRecordText(actual), EventRecordText(expected));
    QVERIFY(SameEvent(actual, expected));
}

// Both dates are included, and the order is the one the book gives. A failed read yields
// "(unread)" and not an empty list, so it cannot pass for days without events.
QStringList descriptionsOn(const QDate& from, const QDate& to)
{
    QStringList found;
    const std::optional<QList<BookOccurrence>> occurrences = BookOccurrencesBetween(from, to);
    if (!occurrences)
        return {"(unread)"};
    for (const BookOccurrence& occurrence : *occurrences)
        found << occurrence.occurrence.details.description;
    return found;
}

// Every field set, and text that a record or a calendar file could break.
QList<std::pair<const char*, CalendarEvent>> everyKindOfEvent()
{
    // aRecordKeepsEveryField requires each of these to be stored as a record, so an event added
    // here needs something the key layout has no place for. Those that do not repeat are also rows
    // of aSingleEventShowsWhereItsExpansionSays.
    QList<std::pair<const char*, CalendarEvent>> events;
    CalendarEvent zoned = timedEvent("Call New York", QDateTime(QDate(2027, 3, 10), QTime(9, 30), NewYork), 3600);
    zoned.location = "Video";
    zoned.uid = "040000008200E00074C5B7101A82E00800000000A0B1C2D3E4F5@example.com";
    events.append({"zoned, with an end", zoned});

    CalendarEvent allDay;
    allDay.uid = "conference@example.org";
    allDay.description = "Conference";
    allDay.allDay = true;
    allDay.start = QDateTime(QDate(2027, 5, 3), QTime(0, 0));
    // Counted with the first date: 3, 4 and 5 May.
    allDay.days = 3;
    allDay.reminders.weekBefore = true;
    // A lead time of 0 is an entry of its own, different from having no lead time; 1440 minutes
    // are one day.
    allDay.reminders.leadMinutes = {0, 1440};
    events.append({"all day over three days", allDay});

    // The start has a quarter of a second and the length is not in whole minutes, so that rounding
    // to the minute or the second would show.
    CalendarEvent floating = timedEvent("Odd seconds", QDateTime(QDate(2027, 1, 4), QTime(9, 30, 15, 250)), 90);
    floating.lengthAsDuration = true;
    floating.status = EventStatus::Tentative;
    floating.icon = 12;
    events.append({"floating with seconds", floating});

    CalendarEvent utc = timedEvent("Launch", QDateTime(QDate(2027, 2, 1), QTime(14, 0), Qt::UTC));
    utc.status = EventStatus::Cancelled;
    events.append({"UTC", utc});
    // -34200 seconds is 9 hours 30 minutes behind UTC: an offset with a sign and with minutes to
    // keep.
    events.append({"an offset", timedEvent("Offset", QDateTime(QDate(2027, 2, 1), QTime(8, 0), Qt::OffsetFromUTC, -34200))});

    CalendarEvent rule = timedEvent("Evening class", QDateTime(QDate(2027, 9, 8), QTime(19, 0), Berlin), 5400);
    rule.repeat.kind = EventRepeat::Kind::Rule;
    rule.repeat.rule.frequency = RepeatRule::Frequency::Monthly;
    rule.repeat.rule.interval = 2;
    // As in iCalendar's rules, the number picks one of the period: the second Tuesday, the last
    // Friday, and with 0 each Sunday. The -1 among the month days counts from the end as well.
    rule.repeat.rule.weekdays = {{2, Qt::Tuesday}, {-1, Qt::Friday}, {0, Qt::Sunday}};
    rule.repeat.rule.monthDays = {1, -1};
    rule.repeat.rule.months = {3, 9};
    rule.repeat.rule.setPositions = {-1};
    rule.repeat.rule.weekStart = Qt::Sunday;
    rule.repeat.rule.until = QDateTime(QDate(2028, 6, 30), QTime(17, 0), Qt::UTC);
    rule.exceptions = {QDateTime(QDate(2027, 11, 9), QTime(19, 0), Berlin)};
    ChangedOccurrence moved;
    moved.original = QDateTime(QDate(2028, 1, 11), QTime(19, 0), Berlin);
    // The copy is taken before changes, carried lines and reminders are set on the rule, so the
    // change holds no changes of its own. Only what is set on its details afterwards differs from
    // the rule as it is at this point.
    moved.details = rule;
    moved.details.start = QDateTime(QDate(2028, 1, 12), QTime(18, 30), Berlin);
    // The bar divides a record's fields and the backslash escapes. A change is written inside its
    // event's record, so both characters have to come through two levels of writing and reading.
    moved.details.description = "Evening class | moved\\here";
    moved.details.carried = "COMMENT:moved\r\n";
    rule.changes = {moved};
    rule.carried = "ATTENDEE;CN=\"Ann\":mailto:ann@example.org\r\nX-WR-THING:a|b\\c\r\n";
    rule.reminders = {true, true, true, true, {15, 120}};
    events.append({"a rule with exceptions and a change", rule});

    CalendarEvent yearly;
    yearly.uid = "birthday@example.org";
    yearly.description = "Birthday";
    yearly.allDay = true;
    yearly.start = QDateTime(QDate(2024, 2, 29), QTime(0, 0));
    yearly.repeat.kind = EventRepeat::Kind::Rule;
    yearly.repeat.rule.frequency = RepeatRule::Frequency::Yearly;
    yearly.repeat.rule.count = 10;
    yearly.exceptions = {QDateTime(QDate(2028, 2, 29), QTime(0, 0))};
    events.append({"all day by a rule", yearly});

    CalendarEvent text = timedEvent("x", QDateTime(QDate(2027, 1, 5), QTime(8, 0), Berlin));
    // Written as they are, the line breaks of several kinds and the nul would break a record's
    // single line. A lone surrogate has no UTF-8 form, so it would not come back from plain text.
    // The backslash at the end, left unescaped, would swallow the separator after it.
    text.description = QString("Pipe | backslash \\ quote \" equals = CR LF \r\n LF \n CR \r tab \t nul ") + QChar(0)
                     + " line sep " + QChar(0x2028) + " para sep " + QChar(0x2029) + " next line " + QChar(0x85)
                     + " emoji \U0001F600 lone " + QChar(0xD800) + " end\\";
    // The backslash and u0041 look like a record's own character code; read back, they have to
    // stay these six characters and not become "A".
    text.location = "HKEY_CURRENT_USER\\u0041";
    // The byte e9 followed by a line end is not valid UTF-8, so carried lines have to be kept as
    // bytes; decoding them as UTF-8 text on the way would change them.
    text.carried = QByteArray("X-LATIN1:caf\xe9\r\n");
    events.append({"text that breaks lines and records", text});

    // Weekly is a kind the key layout knows, but it has no place for the zone, so this becomes a
    // record too.
    CalendarEvent weeklyZoned = keyedEvent("Zoned weekly", QDateTime(QDate(2027, 1, 5), QTime(7, 0), Berlin),
                                           EventRepeat::Kind::Weekly);
    events.append({"a calendar kind in a zone", weeklyZoned});
    events.append({"nothing set", CalendarEvent()});
    return events;
}

} // namespace

// Saves events through the book and looks at the result from several sides: as record text, as raw
// store contents, through the readers of the key layout, and as occurrences on dates. A function
// ending in _data fills the table for the test of the same name, which then runs once per row.
class TestEventBook : public QObject {
    Q_OBJECT

    std::optional<TestHome> home;

private slots:
    // Qt Test calls this before each test and before each row of a table, so each starts with a
    // home of its own. Tests that compare whole dumps or counts rely on finding no events from the
    // one before.
    void init() { home.emplace(); }
    void cleanup() { home.reset(); }

    void aRecordKeepsEveryField_data()
    {
        QTest::addColumn<CalendarEvent>("event");
        for (const auto& [name, event] : everyKindOfEvent())
            QTest::newRow(name) << event;
    }
    void aRecordKeepsEveryField()
    {
        QFETCH(CalendarEvent, event);
        const QString text = EventRecordText(event);
        QVERIFY(!text.isEmpty());
        // It stays on one line of a calendar file, whatever the event holds.
        for (QChar c : text)
            QVERIFY2(c >= QChar(0x20) && c != QChar(0x2028) && c != QChar(0x2029) && c != QChar(0x85), qPrintable(text));
        const std::optional<CalendarEvent> read = ReadEventRecord(text);
        QVERIFY(read);
        compareEvents(*read, event);
        // The uid can be taken from the record's bytes without the full reading; the two have to
        // agree, also when the event has none.
        QCOMPARE(EventRecordUid(text.toUtf8()), event.uid);

        // Through the store, and through a calendar file into an emptied one.
        const EventSaveOutcome saved = SaveBookEvent(event);
        QVERIFY2(saved, qPrintable(saved.failure));
        // The event fetched is this test's own copy. Where it had no uid it takes over the one
        // given on saving, or the comparisons with the stored event would fail.
        if (event.uid.isEmpty()) { // one is given
            QVERIFY(saved.uid.endsWith("@chronella"));
            event.uid = saved.uid;
        }
        QCOMPARE(saved.uid, event.uid);
        QVERIFY(saved.isRecord);
        QVERIFY(IsRecordPlace(saved.place));
        std::optional<BookEvent> stored = BookEventAt(saved.place);
        QVERIFY(stored);
        compareEvents(stored->event, event);

        const QString file = home->path() + "/events.kal";
        // The file is written first, then the book is emptied and the old place checked to hold
        // nothing. What is found there afterwards can only come from the file, and it has to be at
        // the same place again.
        QVERIFY(WriteCalendarFile(StoreKeys::EventsBranch, file));
        QVERIFY(DeleteAllEvents());
        QVERIFY(!BookEventAt(saved.place));
        QVERIFY(ReadCalendarFile(StoreKeys::EventsBranch, file));
        stored = BookEventAt(saved.place);
        QVERIFY(stored);
        compareEvents(stored->event, event);
    }

    void aDamagedRecordReadsAsNone_data()
    {
        // A field is one letter and its value, with a bar between fields. One wrong field is
        // enough to refuse the whole record, so that no event shows with a part of it silently
        // missing.
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown field") << "dLunch|zwhat";
        QTest::newRow("field twice") << "dLunch|dDinner";
        QTest::newRow("empty field") << "dLunch||s2027-01-04T09:30";
        QTest::newRow("bad escape") << "dLunch\\q";
        QTest::newRow("escape at the end") << "dLunch\\";
        QTest::newRow("bad character code") << "d\\u12x4";
        // Number parsers commonly accept a leading sign, so "+123" could read as hexadecimal 123;
        // each of the four characters has to be a digit.
        QTest::newRow("character code with a sign") << "d\\u+123";
        QTest::newRow("bad date") << "s2027-02-30T09:30";
        QTest::newRow("bad time") << "s2027-01-04T25:30";
        QTest::newRow("unknown zone") << "s2027-01-04T09:30 Nowhere/Atlantis";
        QTest::newRow("bad offset") << "s2027-01-04T09:30+5";
        QTest::newRow("number with letters") << "i12a";
        // Twenty nines are more than a 64-bit integer holds; the value has to be refused, not
        // wrapped around.
        QTest::newRow("huge number") << "n99999999999999999999";
        // Four flags make the numbers 0 to 15; 16 is the first with a bit that belongs to none of
        // them.
        QTest::newRow("reminder flags out of range") << "r16";
        QTest::newRow("bad lead minutes") << "m15,,30";
        QTest::newRow("unknown status") << "tQ";
        QTest::newRow("unknown repeat") << "kZ";
        // Kind and rule go together: this row has the rule alone, the next one the kind alone, and
        // both are refused.
        QTest::newRow("rule without its kind") << "qFREQ=DAILY";
        QTest::newRow("rule kind without its rule") << "kR";
        // HOURLY is a frequency in iCalendar, but the reader of records does not take it.
        QTest::newRow("bad rule") << "kR|qFREQ=HOURLY";
        QTest::newRow("bad exception") << "kW|x2027-01-04T09:30,soon";
        QTest::newRow("change without its original") << "kW|odMoved";
        // The bar is escaped, so it divides the fields inside the change and not those of the
        // event. The original is given here, which leaves the u field, not allowed in a change, as
        // the reason for refusing it.
        QTest::newRow("change with an event's field") << "kW|ouX\\|O2027-01-04";
        QTest::newRow("bad base64") << "C***";
    }
    void aDamagedRecordReadsAsNone()
    {
        QFETCH(QString, text);
        QVERIFY(!ReadEventRecord(text));

        // In the store it is passed over and counted; the others still show.
        QVERIFY(SaveBookEvent(timedEvent("Sound", QDateTime(QDate(2027, 1, 4), QTime(10, 0), Berlin))));
        // Written straight to the store, since SaveBookEvent takes events and not text. One
        // damaged record lies under the sound event's own date, the other among the repeating
        // ones, so both kinds of key are tried.
        QVERIFY(WriteSetting("Events\\Records\\2027-01-04", "bad", text));
        QVERIFY(WriteSetting("Events\\Records\\Repeating", "bad", text));
        QCOMPARE(descriptionsOn(QDate(2027, 1, 1), QDate(2027, 1, 31)), QStringList{"Sound"});
        // Starts at -1 so that a count never set cannot pass. The walk itself still succeeds:
        // damaged records are only counted, here one under each of the two keys.
        int damaged = -1;
        QStringList all;
        QVERIFY(ForEachBookEvent([&](const BookEvent& event) { all << event.event.description; }, &damaged));
        QCOMPARE(all, QStringList{"Sound"});
        QCOMPARE(damaged, 2);
        QVERIFY(!BookEventAt({"Records\\2027-01-04", "bad"}));
    }

    // Which events the key layout holds, and where the rest go.
    void theLayoutHoldsWhatItCan_data()
    {
        // The expected keys show how events are filed. Keyed ones go under the full date, the
        // weekday, the day of the month, or month and day, by their kind. Records go under their
        // date, under Long when they reach past it, and under Repeating when they repeat.
        QTest::addColumn<CalendarEvent>("event");
        QTest::addColumn<QString>("key"); // the place's key
        const QDateTime nine(Tuesday, QTime(9, 0));
        QTest::newRow("once") << keyedEvent("Once", nine) << "12/15/2026";
        QTest::newRow("weekly") << keyedEvent("Weekly", nine, EventRepeat::Kind::Weekly) << "Tue";
        QTest::newRow("monthly") << keyedEvent("Monthly", nine, EventRepeat::Kind::Monthly) << "15";
        QTest::newRow("yearly") << keyedEvent("Yearly", nine, EventRepeat::Kind::Yearly) << "12/15";
        CalendarEvent event = keyedEvent("Reminded", nine);
        event.reminders = {true, false, true, false, {}};
        event.icon = 4;
        event.location = "Here";
        QTest::newRow("the four flags, an icon, a location") << event << "12/15/2026";

        QTest::newRow("a zone") << timedEvent("Zoned", QDateTime(Tuesday, QTime(9, 0), Berlin)) << "Records\\2026-12-15";
        QTest::newRow("an end") << timedEvent("End", nine, 1800) << "Records\\2026-12-15";
        // The layout files an event by a time to the minute, such as "9:00 AM", so five seconds
        // past it have no place there.
        QTest::newRow("seconds") << keyedEvent("Seconds", nine.addSecs(5)) << "Records\\2026-12-15";
        event = keyedEvent("Lead", nine);
        // The four reminder flags fit the layout, a lead time in minutes does not.
        event.reminders.leadMinutes = {15};
        QTest::newRow("a lead time") << event << "Records\\2026-12-15";
        event = keyedEvent("Status", nine);
        event.status = EventStatus::Confirmed;
        QTest::newRow("a status") << event << "Records\\2026-12-15";
        event = keyedEvent("Carried", nine);
        event.carried = "X-A:b\r\n";
        QTest::newRow("carried lines") << event << "Records\\2026-12-15";
        QTest::newRow("no description") << keyedEvent("", nine) << "Records\\2026-12-15";
        event = keyedEvent("All day", QDateTime(Tuesday, QTime(0, 0)));
        event.allDay = true;
        QTest::newRow("all day") << event << "Records\\2026-12-15";
        // Still the all-day event of the row before; the second day alone moves it from the date's
        // key to Long.
        event.days = 2;
        QTest::newRow("two days") << event << "Records\\Long";
        // 23:00 and 7200 seconds end at 01:00 on Wednesday, while the half hour of "an end" stays
        // within its date.
        QTest::newRow("past midnight") << timedEvent("Night", QDateTime(Tuesday, QTime(23, 0)), 7200) << "Records\\Long";
        event = keyedEvent("Weekly with an exception", nine, EventRepeat::Kind::Weekly);
        // One week after the start, so it names a date the event really has. The same event
        // without it stays keyed under "Tue".
        event.exceptions = {QDateTime(Tuesday.addDays(7), QTime(9, 0))};
        QTest::newRow("an exception") << event << "Records\\Repeating";
        event = keyedEvent("Every day", nine, EventRepeat::Kind::Rule);
        event.repeat.rule.frequency = RepeatRule::Frequency::Daily;
        QTest::newRow("a rule") << event << "Records\\Repeating";
    }
    void theLayoutHoldsWhatItCan()
    {
        QFETCH(CalendarEvent, event);
        QFETCH(QString, key);
        const EventSaveOutcome saved = SaveBookEvent(event);
        QVERIFY2(saved, qPrintable(saved.failure));
        QCOMPARE(saved.place.key, key);
        QCOMPARE(saved.isRecord, key.startsWith("Records"));
        const std::optional<BookEvent> stored = BookEventAt(saved.place);
        QVERIFY(stored);
        QCOMPARE(stored->isRecord, saved.isRecord);
        // Only records are compared whole. A weekly, monthly or yearly key holds just a part of
        // the date, so such an event can read back with another start; aKeyedEventReadsBackTyped
        // looks at that.
        if (saved.isRecord)
            compareEvents(stored->event, event);
        else
            QCOMPARE(stored->event.description, event.description);

        // A keyed one is what the layout's readers find, as the editor
        // would have stored it.
        if (!saved.isRecord) {
            // Whether the key is the full date, "Tue", "15" or "12/15", each keyed row falls on
            // this Tuesday at nine, so the reader of the day has to find exactly one.
            const QList<EventRow> rows = CollectDayEvents(Tuesday);
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows[0].time, QString("9:00 AM"));
            QCOMPARE(rows[0].uid, event.uid);
            QCOMPARE(rows[0].icon, event.icon);
            QCOMPARE(rows[0].reminders[0], QString(event.reminders.dayBefore ? "Yes" : ""));
            QCOMPARE(rows[0].reminders[2], QString(event.reminders.twoWeeksBefore ? "Yes" : ""));
            // The icon is stored as text under the event's key; for icon 0 nothing is there and
            // the value reads as empty.
            QCOMPARE(eventValue(key, "", "CalIndex"), event.icon ? QString::number(event.icon) : QString());
        } else {
            // A record must stay unseen by the layout's readers, both for the day and for the
            // whole catalog.
            QVERIFY(CollectDayEvents(Tuesday).isEmpty());
            QVERIFY(CollectAllEvents()->events.isEmpty());
        }
        QVERIFY(RemoveBookEvent(saved.place));
        QVERIFY(!BookEventAt(saved.place));
        // Only a day icon stays, as the layout keeps it.
        QCOMPARE(dump(StoreKeys::EventsBranch).isEmpty(), event.icon == 0 || saved.isRecord);
    }

    // A keyed event reads back as the typed event it was saved as.
    void aKeyedEventReadsBackTyped()
    {
        CalendarEvent weekly = keyedEvent("Standup", QDateTime(QDate(2026, 12, 15), QTime(10, 0)),
                                          EventRepeat::Kind::Weekly);
        weekly.location = "Room 1";
        weekly.icon = 2;
        weekly.reminders.dayBefore = true;
        const EventSaveOutcome saved = SaveBookEvent(weekly);
        QVERIFY(saved && !saved.isRecord);
        // A weekly event's start says only its weekday.
        CalendarEvent expected = weekly;
        // The 15 December 2026 it was saved with is gone, as the key is just "Tue". It reads back
        // as 2 January 2024, which is a Tuesday too.
        expected.start = QDateTime(QDate(2024, 1, 2), QTime(10, 0));
        compareEvents(BookEventAt(saved.place)->event, expected);
        QList<CalendarEvent> all;
        QVERIFY(ForEachBookEvent([&](const BookEvent& event) { all << event.event; }));
        QCOMPARE(all.size(), 1);
        compareEvents(all[0], expected);

        const std::optional<QList<BookOccurrence>> occurrences = BookOccurrencesBetween(QDate(2026, 12, 1), QDate(2026, 12, 31));
        QVERIFY(occurrences);
        // The Tuesdays of that month are 1, 8, 15, 22 and 29 December. Two of them lie before the
        // date it was saved with: a keyed weekly event has no beginning.
        QCOMPARE(occurrences->size(), 5);
        for (const BookOccurrence& occurrence : *occurrences) {
            QCOMPARE(occurrence.occurrence.details.start.date().dayOfWeek(), int(Qt::Tuesday));
            QCOMPARE(occurrence.occurrence.details.start.time(), QTime(10, 0));
            QCOMPARE(occurrence.occurrence.original, occurrence.occurrence.details.start);
            QVERIFY(occurrence.event == occurrences->first().event); // one event, five times
            QCOMPARE(occurrence.event->place.key, QString("Tue"));
        }
    }

    // Import and sync never drop an event because its minute is taken.
    void severalEventsAtOneMinuteAllStay()
    {
        const QDateTime nine(Tuesday, QTime(9, 0));
        QStringList places;
        for (const QString description : {"First", "Second", "Third"}) {
            CalendarEvent event = keyedEvent(description, nine);
            event.uid = "same-uid"; // even the same identity twice is no reason to drop one
            const EventSaveOutcome saved = SaveBookEvent(event);
            QVERIFY(saved);
            // The first one gets the keyed minute; the others fit the layout just as well, but
            // find the minute taken and become records.
            QCOMPARE(saved.isRecord, description != QString("First"));
            places << saved.place.key + "|" + saved.place.time;
        }
        // Key and time together name a place. Three different places mean that no save wrote over
        // an earlier one.
        QCOMPARE(QSet<QString>(places.begin(), places.end()).size(), 3);
        QStringList shown = descriptionsOn(Tuesday, Tuesday);
        QCOMPARE(shown.first(), QString("First"));
        // The keyed event has to come first, but the test does not count on an order between the
        // two records, so it sorts before comparing.
        shown.sort();
        QCOMPARE(shown, (QStringList{"First", "Second", "Third"}));
        // Two all-day events on one day.
        CalendarEvent holiday;
        holiday.allDay = true;
        holiday.start = QDateTime(Tuesday.addDays(1), QTime(0, 0));
        holiday.description = "Bank holiday";
        // Copied before either is saved, so neither has a uid yet, and both belong to the same
        // date.
        CalendarEvent other = holiday;
        other.description = "Another holiday";
        QVERIFY(SaveBookEvent(holiday));
        QVERIFY(SaveBookEvent(other));
        QCOMPARE(descriptionsOn(Tuesday.addDays(1), Tuesday.addDays(1)).size(), 2);
    }

    // Replacing an event: where it was goes, wherever it lies.
    void replacingMovesAnEventBetweenLayoutAndRecords()
    {
        const QDateTime nine(Tuesday, QTime(9, 0));
        CalendarEvent event = keyedEvent("Dentist", nine);
        EventSaveOutcome saved = SaveBookEvent(event);
        QVERIFY(saved && !saved.isRecord);

        // Saved again at its own minute: still keyed, in place, flags as given.
        event.reminders.dayBefore = true;
        // The second argument is the place to be replaced. Without it the event's own minute would
        // count as taken, and the save would add a record beside the old event, as in
        // severalEventsAtOneMinuteAllStay.
        saved = SaveBookEvent(event, saved.place);
        QVERIFY(saved && !saved.isRecord);
        QCOMPARE(CollectDayEvents(Tuesday).size(), 1);
        event.reminders.dayBefore = false;
        // A flag taken back has to go from the store too; leaving it out of the write would let
        // the old "Yes" stand.
        saved = SaveBookEvent(event, saved.place);
        QCOMPARE(CollectDayEvents(Tuesday).value(0).reminders[0], QString());

        // Given an end it becomes a record; the keyed one goes.
        event.seconds = 3600;
        saved = SaveBookEvent(event, saved.place);
        QVERIFY(saved && saved.isRecord);
        QVERIFY(CollectDayEvents(Tuesday).isEmpty());
        QCOMPARE(descriptionsOn(Tuesday, Tuesday), QStringList{"Dentist"});

        // Moved to another date: another record key, the old one gone.
        event.start = nine.addDays(1);
        // Kept because the next save overwrites the outcome, while the old place still has to be
        // checked afterwards.
        const EventPlace before = saved.place;
        saved = SaveBookEvent(event, saved.place);
        QVERIFY(saved && saved.isRecord);
        QVERIFY(!BookEventAt(before));
        QCOMPARE(descriptionsOn(Tuesday, Tuesday), QStringList());
        QCOMPARE(descriptionsOn(Tuesday.addDays(1), Tuesday.addDays(1)), QStringList{"Dentist"});

        // Without its end, back in the layout.
        event.seconds = 0;
        // With the length gone nothing stands against the layout, so the save moves the event back
        // by itself: out of its record and to the keyed minute of the new date.
        saved = SaveBookEvent(event, saved.place);
        QVERIFY(saved && !saved.isRecord);
        QCOMPARE(saved.place.key, QString("12/16/2026"));
        QCOMPARE(dump(StoreKeys::SettingsRoot + "Events\\Records"), QStringList());
        QCOMPARE(descriptionsOn(Tuesday, Tuesday.addDays(1)), QStringList{"Dentist"});
    }

    // Writing by identity replaces the event of that identity wherever it
    // lies, and never refuses one for its minute.
    void writingByIdentity()
    {
        const QDateTime nine(Tuesday, QTime(9, 0));
        // Both writes and replacements happen inside one transaction. The writer has to finish
        // successfully, and its block to end, before the commit.
        StoreTransaction transaction;
        {
            EventsByUid writer;
            QCOMPARE(writer.write(keyedEvent("Dentist", nine)), EventsByUid::Result::Written);
            CalendarEvent other = keyedEvent("Plumber", nine);
            QCOMPARE(writer.write(other), EventsByUid::Result::Written); // the minute is taken: a record
            QVERIFY(IsRecordPlace(*writer.placeOf("plumber@example.org")));
            QVERIFY(!IsRecordPlace(*writer.placeOf("dentist@example.org")));

            // The keyed one gains an end: a record now, its minute free.
            CalendarEvent dentist = keyedEvent("Dentist, longer", nine);
            // Set by hand: the uid built from the new description would be another one, and the
            // write would add an event where it should replace one.
            dentist.uid = "dentist@example.org";
            dentist.seconds = 3600;
            QCOMPARE(writer.write(dentist), EventsByUid::Result::Replaced);
            QVERIFY(IsRecordPlace(*writer.placeOf("dentist@example.org")));
            // The minute is free at once, before finish(): the writer has to follow its own
            // writes, or the next one could not move in.
            QVERIFY(!writer.taken(PlaceOf(EventType::Day, nine)));
            // The record moves into the free minute when it can.
            other.description = "Plumber, moved in";
            // The event's minute is the same as before, but now it is free. Writing again tries
            // the layout first and does not simply rewrite the record where it lies.
            QCOMPARE(writer.write(other), EventsByUid::Result::Replaced);
            QCOMPARE(writer.placeOf("plumber@example.org")->key, QString("12/15/2026"));
            QVERIFY(writer.finish());
        }
        QVERIFY(transaction.commit());
        QStringList shown = descriptionsOn(Tuesday, Tuesday);
        QCOMPARE(shown, (QStringList{"Plumber, moved in", "Dentist, longer"})); // equals: the layout first

        // A fresh writer knows where the records are, and the older writes
        // by the key layout replace them too.
        EventsByUid writer;
        QVERIFY(IsRecordPlace(*writer.placeOf("dentist@example.org")));
        // The older form names its key and time as text. Written under the dentist's uid, it
        // removes that record and leaves a single keyed event, on Wednesday at ten.
        StoredEvent keyed;
        keyed.key = "12/16/2026";
        keyed.time = "10:00 AM";
        keyed.description = "Dentist, next day";
        keyed.uid = "dentist@example.org";
        QCOMPARE(writer.write(keyed), EventsByUid::Result::Replaced);
        // Another identity at the same minute. The typed write makes a record in that case; this
        // one answers Taken and writes nothing, as the list at the end shows.
        keyed.uid = "someone@example.org";
        QCOMPARE(writer.write(keyed), EventsByUid::Result::Taken);
        QVERIFY(writer.remove("plumber@example.org"));
        QVERIFY(writer.finish());
        QCOMPARE(descriptionsOn(Tuesday, Tuesday.addDays(1)), QStringList{"Dentist, next day"});
        QCOMPARE(dump(StoreKeys::SettingsRoot + "Events\\Records"), QStringList());
    }

    // Repeating records are kept between reads, and read afresh after a
    // write of this process (inside a transaction too) or of another.
    void repeatingRecordsAreReadAfresh()
    {
        // 1 December 2026 is a Tuesday, and a weekly rule that names no weekdays takes that of its
        // start. This gives 1, 8, 15, 22 and 29 December, the five occurrences expected below.
        CalendarEvent weekly = timedEvent("Yoga", QDateTime(QDate(2026, 12, 1), QTime(18, 0), Berlin), 3600);
        weekly.repeat.kind = EventRepeat::Kind::Rule;
        weekly.repeat.rule.frequency = RepeatRule::Frequency::Weekly;
        const EventSaveOutcome saved = SaveBookEvent(weekly);
        QCOMPARE(saved.place.key, QString("Records\\Repeating"));
        const QDate first(2026, 12, 1), last(2026, 12, 31);
        // This read has to come before the writes: it gives the book something to keep, which each
        // later write must then make stale.
        QCOMPARE(descriptionsOn(first, last), QStringList(5, "Yoga"));
        {
            StoreTransaction transaction;
            weekly.description = "Yoga, new room";
            QVERIFY(SaveBookEvent(weekly, saved.place));
            // Read before the commit, so the transaction's own write has to show already; the read
            // after the commit has to agree.
            QCOMPARE(descriptionsOn(first, last), QStringList(5, "Yoga, new room"));
            QVERIFY(transaction.commit());
        }
        QCOMPARE(descriptionsOn(first, last), QStringList(5, "Yoga, new room"));

        // A copy under its own uid, so it stands beside the weekly one. Monthly from 1 December,
        // it falls into the span once.
        CalendarEvent monthly = weekly;
        monthly.uid = "monthly@example.org";
        monthly.description = "Book club";
        monthly.repeat.rule.frequency = RepeatRule::Frequency::Monthly;
        {
            // A second store on the same file plays the other process: its write does not pass
            // through this process's instance, which therefore cannot know of it yet.
            SettingsStore other(SettingsStore::instance().filePath());
            QVERIFY(other.write(StoreKeys::SettingsRoot + "Events\\Records\\Repeating", "other",
                                EventRecordText(monthly)));
        }
        // This check is how the instance learns of the other write, so it has to come before the
        // read that expects the new record.
        QVERIFY(SettingsStore::instance().checkOutsideChanges());
        QCOMPARE(descriptionsOn(first, last).count("Book club"), 1);
    }

    // The readers of the key layout pass over the records.
    void theLayoutsWalkersPassOverRecords()
    {
        QVERIFY(SaveBookEvent(keyedEvent("Keyed", QDateTime(Tuesday, QTime(9, 0)))));
        // This one would fit the layout as well; coming second at the same minute is all that
        // makes it a record.
        QVERIFY(SaveBookEvent(keyedEvent("Record", QDateTime(Tuesday, QTime(9, 0)))).isRecord);
        CalendarEvent repeating = timedEvent("Daily", QDateTime(Tuesday, QTime(7, 0), Berlin));
        repeating.repeat.kind = EventRepeat::Kind::Rule;
        repeating.repeat.rule.frequency = RepeatRule::Frequency::Daily;
        QVERIFY(SaveBookEvent(repeating).isRecord);
        // Taken before the walkers run, to show afterwards that handing out uids left the records
        // as they were.
        const QStringList records = dump(StoreKeys::SettingsRoot + "Events\\Records");

        const std::optional<EventCatalog> catalog = CollectAllEvents();
        QVERIFY(catalog);
        QCOMPARE(catalog->events.size(), 1);
        QCOMPARE(catalog->events[0].description, QString("Keyed"));
        // Records must not be counted as events the catalog failed to place.
        QCOMPARE(catalog->unplaced, 0);
        QStringList keys;
        ForEachEventKey([&](const QString& key, const EventValues&, const EventValues&) { keys << key; });
        QCOMPARE(keys, QStringList{"12/15/2026"});
        QCOMPARE(EventUidPlaces().keys(), QStringList{"keyed@example.org"});
        QVERIFY(GiveEventsUids());
        QCOMPARE(dump(StoreKeys::SettingsRoot + "Events\\Records"), records); // no identity given to a record
        // Emptying the book differs from the walkers: it has to take the records along with the
        // keyed events.
        QVERIFY(DeleteAllEvents());
        QCOMPARE(dump(StoreKeys::EventsBranch), QStringList());
    }

    // An event that does not repeat shows on the dates its expansion gives,
    // around midnight and the zones' offsets too.
    void aSingleEventShowsWhereItsExpansionSays_data()
    {
        // Seen from Berlin, 00:30 on Tuesday in Tokyo is 16:30 on Monday, 23:59 in Pago Pago is
        // 11:59 on Wednesday, and 23:30 UTC is 00:30 on Wednesday. The two days from New York run
        // from 02:00 on Wednesday to 02:00 on Friday.
        QTest::addColumn<CalendarEvent>("event");
        QTest::newRow("Tokyo just after midnight") << timedEvent("a", QDateTime(Tuesday, QTime(0, 30), QTimeZone("Asia/Tokyo")));
        QTest::newRow("Kiritimati, a day ahead") << timedEvent("b", QDateTime(Tuesday, QTime(23, 0), QTimeZone("Pacific/Kiritimati")), 7200);
        QTest::newRow("Pago Pago, a day behind") << timedEvent("c", QDateTime(Tuesday, QTime(23, 59), QTimeZone("Pacific/Pago_Pago")));
        // 22:00 and 7200 seconds end exactly at midnight, on the edge of Wednesday; the 7260
        // seconds of the next row reach one minute into it.
        QTest::newRow("ends at midnight here") << timedEvent("d", QDateTime(Tuesday, QTime(22, 0), Berlin), 7200);
        QTest::newRow("a minute past midnight") << timedEvent("e", QDateTime(Tuesday, QTime(22, 0), Berlin), 7260);
        QTest::newRow("UTC") << timedEvent("f", QDateTime(Tuesday, QTime(23, 30), Qt::UTC));
        QTest::newRow("floating, no length") << timedEvent("g", QDateTime(Tuesday, QTime(0, 0)));
        QTest::newRow("two days in New York") << timedEvent("h", QDateTime(Tuesday, QTime(20, 0), NewYork), 2 * 86400);
        for (const auto& [name, event] : everyKindOfEvent()) {
            if (!event.repeat.repeats())
                QTest::newRow(name) << event;
        }
    }
    void aSingleEventShowsWhereItsExpansionSays()
    {
        QFETCH(CalendarEvent, event);
        const ScopedTimeZone here("Europe/Berlin");
        QVERIFY(SaveBookEvent(event));
        // The event with nothing set has no valid start, so Tuesday serves as the middle of its
        // spans.
        const QDate around = event.start.isValid() ? event.start.date() : Tuesday;
        // Seven first dates, from three days before to three days after, each with spans of one,
        // two and three days: 21 reads per event. Spans the event does not touch count too, as
        // both lists must then be empty.
        for (int from = -3; from <= 3; ++from) {
            for (int length = 0; length <= 2; ++length) {
                const QDate first = around.addDays(from), last = first.addDays(length);
                // One list is expanded directly from the event in memory, the other read through
                // the book from the store. They have to agree even where the date in the event's
                // own zone is not the date here.
                QList<QDateTime> expanded, shown;
                for (const EventOccurrence& occurrence : OccurrencesBetween(event, first, last))
                    expanded << occurrence.original;
                const std::optional<QList<BookOccurrence>> found = BookOccurrencesBetween(first, last);
                QVERIFY(found);
                for (const BookOccurrence& occurrence : *found)
                    shown << occurrence.occurrence.original;
                QVERIFY2(shown == expanded, qPrintable(first.toString() + " to " + last.toString()));
            }
        }
    }

    // A save the store refuses changes nothing and says why: the event it
    // would replace stays where it was.
    void aRefusedSaveChangesNothing()
    {
        const EventSaveOutcome first = SaveBookEvent(keyedEvent("Dentist", QDateTime(Tuesday, QTime(9, 0))));
        QVERIFY(first);
        const QStringList before = dump(StoreKeys::EventsBranch);
        // The zone makes this a record, so the save would have to write under a new key and remove
        // the keyed event. Either half done alone would show in the dump.
        CalendarEvent moved = keyedEvent("Dentist, moved", QDateTime(Tuesday, QTime(9, 0), Berlin));
        {
            const CallerTellsStoreFailures toldHere;
            OtherConnection other; // another instance holds the write lock
            // BEGIN IMMEDIATE takes SQLite's write lock at once, without anything being written,
            // so both the save and the removal below are refused.
            QVERIFY(other.exec("BEGIN IMMEDIATE"));
            // A short wait for the lock, so that the refusals come soon.
            SettingsStore::instance().setBusyTimeout(50);
            const EventSaveOutcome saved = SaveBookEvent(moved, first.place);
            QVERIFY(!saved);
            QVERIFY(!saved.failure.isEmpty());
            QVERIFY(!RemoveBookEvent(first.place));
            QVERIFY(other.exec("ROLLBACK"));
        }
        QCOMPARE(dump(StoreKeys::EventsBranch), before);
        QCOMPARE(descriptionsOn(Tuesday, Tuesday), QStringList{"Dentist"});
    }

    // Shown on each local date in time order: all-day ones first, a zoned
    // event on the date it falls on here.
    // A span whose keyed events cannot all be read says so, also when its
    // records read well: a calendar with a day missing is not shown as whole.
    void anUnreadableKeyedEventFailsTheSpan()
    {
        QVERIFY(SaveBookEvent(timedEvent("Zoned at eight", QDateTime(Tuesday, QTime(8, 0), Berlin))));
        // Written directly, as a long run of one letter, because DamageLongValue is told by that
        // letter what to spoil in the file. It lies under the Tuesday's own key, where the read of
        // the day has to meet it.
        WriteSetting("Events\\" + FormatDateTime(EventType::Day, Tuesday) + "\\Events", "9:00 AM", QString(20000, 'Q'));
        // Closed before the file is damaged, so that the next read opens the file anew and cannot
        // answer from what the instance held.
        SettingsStore::closeInstance();
        QVERIFY(DamageLongValue(home->path() + "/settings.db", 'Q'));
        QVERIFY(!BookOccurrencesBetween(Tuesday, Tuesday));
        QCOMPARE(SettingsStore::instance().readFailure(), QString("the settings file is damaged"));
    }

    // All five start on Tuesday by their own clocks, but in Berlin one of them falls on Monday and
    // one on Wednesday. They are saved in another order than the expected one, so the saving order
    // cannot pass for the time order.
    void occurrencesInTimeOrder()
    {
        const ScopedTimeZone here("Europe/Berlin");
        QVERIFY(SaveBookEvent(keyedEvent("Keyed at ten", QDateTime(Tuesday, QTime(10, 0)))));
        QVERIFY(SaveBookEvent(timedEvent("Zoned at eight", QDateTime(Tuesday, QTime(8, 0), Berlin))));
        // 6 PM in New York is midnight here: the next day.
        QVERIFY(SaveBookEvent(timedEvent("New York evening", QDateTime(Tuesday, QTime(18, 0), NewYork))));
        // The day before in Tokyo's morning is still Monday here.
        QVERIFY(SaveBookEvent(timedEvent("Tokyo morning", QDateTime(Tuesday, QTime(7, 0), QTimeZone("Asia/Tokyo")))));
        // Saved last and still expected first on its day, though its start at midnight has no zone
        // and no length in seconds.
        CalendarEvent allDay;
        allDay.allDay = true;
        allDay.start = QDateTime(Tuesday, QTime(0, 0));
        allDay.description = "All day";
        QVERIFY(SaveBookEvent(allDay));
        // 07:00 in Tokyo is 23:00 on Monday in Berlin, so the Tokyo event is missing here and
        // leads the longer list. The record at eight comes before the keyed event at ten: the
        // layout goes first only among events of the same time.
        QCOMPARE(descriptionsOn(Tuesday, Tuesday), (QStringList{"All day", "Zoned at eight", "Keyed at ten"}));
        QCOMPARE(descriptionsOn(Tuesday.addDays(-1), Tuesday.addDays(1)),
                 (QStringList{"Tokyo morning", "All day", "Zoned at eight", "Keyed at ten", "New York evening"}));
    }
};

// Runs the tests without a GUI application. The .moc file included after it holds the meta-object
// code that a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(TestEventBook)
#include "test_event_book.moc"
