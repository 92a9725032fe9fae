// Stores written by earlier versions, and the calendar files they wrote,
// read exactly as they always did: tests/data/legacy holds a store (as SQL)
// made by the version before typed events, what it listed for each date and
// the calendar file it wrote of it.
//
// To make the data again from the code of a given version, run this test
// with CHRONELLA_MAKE_LEGACY_FIXTURES set to a folder: it fills a store the
// way the windows did and writes the three files there.
#include "core/calendar/day_list_model.h"
#include "core/calendar/event_book.h"
#include "core/calendar/event_catalog.h"
#include "core/calendar/event_store.h"
#include "core/files/calendar_file_reader.h"
#include "core/files/calendar_file_writer.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/test_support.h"
#include "calendar_test_helpers.h"
#include "day_list_helpers.h"

#include "core/platform/date_format.h"

#include <QTest>


namespace {

const QString FixtureFolder = QStringLiteral(LEGACY_FIXTURES);
const QDate FirstListed(2026, 11, 25);
const QDate LastListed(2027, 3, 10);

QString escaped(QString text)
{
    return text.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r").replace('\t', "\\t");
}

// What every date of the span lists, its colour and icons, and the whole
// catalog: one line each.
QString listing()
{
    QStringList lines;
    for (QDate date = FirstListed; date <= LastListed; date = date.addDays(1)) {
        lines << date.toString(Qt::ISODate) + "\tcolour " + FindDayColor(date) + "\ticon " + FindDayIcon(date, false)
                     + "\tpicker icon " + FindDayIcon(date, true);
        for (const EventRow& row : CollectDayEvents(date)) {
            QStringList fields{row.time, row.description, row.location, row.dateText};
            for (const QString& reminder : row.reminders)
                fields << reminder;
            fields << row.type << row.day << QString::number(row.icon) << row.uid;
            for (QString& field : fields)
                field = escaped(field);
            lines << "\t" + fields.join('\t');
        }
    }
    int unplaced = 0;
    ForEachStoredEvent(
        [&](const StoredEvent& event) {
            QStringList fields{event.key, event.time, event.meaning.type, event.meaning.date.toString(Qt::ISODate),
                               QString::number(event.meaning.weekday), QString::number(event.meaning.month),
                               QString::number(event.meaning.day), event.clock.toString("HH:mm"), event.description,
                               event.location};
            for (bool reminder : event.reminders)
                fields << (reminder ? "Yes" : "No");
            fields << QString::number(event.icon) << event.uid;
            for (QString& field : fields)
                field = escaped(field);
            lines << "stored\t" + fields.join('\t');
        },
        &unplaced);
    lines << "unplaced " + QString::number(unplaced);
    return lines.join('\n') + '\n';
}

void fill()
{
    // One-time events: a location, a reminder, an icon; a text with a line
    // break, quotes, an equal sign and letters beyond ASCII.
    NewEvent dentist = makeEvent(at(Tuesday, 9), EventType::Day, "Dentist", "Main St 4", 3);
    dentist.reminders[0] = true;
    QVERIFY(StoreNewEvent(dentist));
    QVERIFY(StoreNewEvent(makeEvent(at(Tuesday, 12, 30), EventType::Day, "Lunch \"=\" with J\u00fcrgen\nSoup \u2013 salad",
                                    "Caf\u00e9 \u263a")));
    // Every kind at the same minute as another.
    NewEvent standup = makeEvent(at(Tuesday, 9), EventType::Weekday, "Standup");
    standup.reminders[1] = true;
    QVERIFY(StoreNewEvent(standup));
    NewEvent rent = makeEvent(at(QDate(2027, 1, 1), 8), EventType::MonthDay, "Rent", {}, 5);
    rent.reminders[2] = rent.reminders[3] = true;
    QVERIFY(StoreNewEvent(rent));
    NewEvent birthday = makeEvent(at(QDate(2027, 3, 4), 7), EventType::YearDay, "Birthday", "Home", 2);
    birthday.reminders[0] = birthday.reminders[1] = true;
    QVERIFY(StoreNewEvent(birthday));
    QVERIFY(StoreNewEvent(makeEvent(at(QDate(2027, 2, 28), 23, 59), EventType::Day, "Late")));

    // A day rewritten by its list (every row gets an "Icons" value), with
    // its own icon and colour.
    const QDate christmasEve(2026, 12, 24);
    QVERIFY(StoreNewEvent(makeEvent(at(christmasEve, 16), EventType::Day, "Gift shopping")));
    QVERIFY(StoreNewEvent(makeEvent(at(christmasEve, 18), EventType::Day, "Dinner", "Grandma's")));
    QVERIFY(WriteSetting("Events\\12/24/2026", "CalColor", "255"));
    QVERIFY(WriteSetting("Events\\12/24/2026", "CalIndex", "7"));
    DayListModel list;
    list.fill(christmasEve);
    list.removeRow(0);
    QCOMPARE(rewriteDay(list, christmasEve), RewriteResult::Saved);

    // A day with only a colour and an icon; a weekday key with a colour.
    QVERIFY(WriteSetting("Events\\12/31/2026", "CalColor", "-16777201"));
    QVERIFY(WriteSetting("Events\\12/31/2026", "CalIndex", "1"));
    QVERIFY(WriteSetting("Events\\Fri", "CalColor", "65280"));
    // Stored before events had identities, and a value name that is no time.
    QVERIFY(WriteSetting("Events\\1/5/2027\\Events", "11:15 AM", "Old one"));
    QVERIFY(WriteSetting("Events\\1/5/2027\\Events", "quarter past", "Odd one"));
}

} // namespace

class TestLegacyStore : public QObject {
    Q_OBJECT

    std::optional<TestHome> home;

    QString storeFile() const { return home->path() + "/settings.db"; }

    void loadFixtureStore()
    {
        SettingsStore::closeInstance();
        const QByteArray sql = ReadTestFile(FixtureFolder + "/settings.sql");
        QVERIFY(!sql.isEmpty());
        const QString why = LoadStoreFile(storeFile(), sql);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

private slots:
    void init() { home.emplace(); }
    void cleanup() { home.reset(); }

    void makeFixtures()
    {
        const QString out = qEnvironmentVariable("CHRONELLA_MAKE_LEGACY_FIXTURES");
        if (out.isEmpty())
            QSKIP("made only on request");
        fill();
        if (QTest::currentTestFailed())
            return;
        WriteTestFile(out + "/listing.txt", listing().toUtf8());
        QVERIFY(WriteCalendarFile(StoreKeys::EventsBranch, out + "/events.kal"));
        SettingsStore::closeInstance();
        WriteTestFile(out + "/settings.sql", DumpStoreFile(storeFile()));
    }

    void anOlderStoreListsAsBefore()
    {
        loadFixtureStore();
        QCOMPARE(listing(), QString::fromUtf8(ReadTestFile(FixtureFolder + "/listing.txt")));
    }

    void anOlderStoreWritesTheSameCalendarFile()
    {
        loadFixtureStore();
        const QString file = home->path() + "/events.kal";
        QVERIFY(WriteCalendarFile(StoreKeys::EventsBranch, file));
        QCOMPARE(ReadTestFile(file), ReadTestFile(FixtureFolder + "/events.kal"));
    }

    // The event book reads the same events, typed.
    void anOlderStoreReadsTyped()
    {
        loadFixtureStore();
        const std::optional<QList<BookOccurrence>> occurrences = BookOccurrencesBetween(FirstListed, LastListed);
        QVERIFY(occurrences);
        QStringList typed, listed;
        for (const BookOccurrence& found : *occurrences) {
            const EventDetails& details = found.occurrence.details;
            QCOMPARE(details.start.timeSpec(), Qt::LocalTime);
            typed << FormatDateTime(EventType::Day, details.start.date()) + " " + FormatDateTime("t", details.start) + " "
                         + details.description + " " + details.location + " " + QString::number(details.icon) + " "
                         + (details.reminders.dayBefore ? "D" : "") + (details.reminders.weekBefore ? "W" : "")
                         + (details.reminders.twoWeeksBefore ? "2" : "") + (details.reminders.monthBefore ? "M" : "")
                         + " " + found.event->event.uid;
        }
        for (QDate date = FirstListed; date <= LastListed; date = date.addDays(1)) {
            QList<EventRow> rows = CollectDayEvents(date);
            // By time; a value name that is no time places its event nowhere.
            rows.removeIf([](const EventRow& row) { return !TryParseShortTime(row.time); });
            std::stable_sort(rows.begin(), rows.end(), [](const EventRow& a, const EventRow& b) {
                return *TryParseShortTime(a.time) < *TryParseShortTime(b.time);
            });
            for (const EventRow& row : rows) {
                listed << row.day + " " + row.time + " " + row.description + " " + row.location + " "
                              + QString::number(row.icon) + " " + (row.reminders[0] == "Yes" ? "D" : "")
                              + (row.reminders[1] == "Yes" ? "W" : "") + (row.reminders[2] == "Yes" ? "2" : "")
                              + (row.reminders[3] == "Yes" ? "M" : "") + " " + row.uid;
            }
        }
        QCOMPARE(typed, listed);
        int events = 0;
        QVERIFY(ForEachBookEvent([&](const BookEvent&) { ++events; }));
        QCOMPARE(events, 8);
    }

    // Records beside an older store leave what it lists and writes alone:
    // its calendar file is the older one with the records' keys added.
    void recordsBesideAnOlderStore()
    {
        const ScopedTimeZone here("Europe/Berlin");
        loadFixtureStore();
        CalendarEvent zoned;
        zoned.uid = "call@example.org";
        zoned.description = "Call";
        zoned.start = QDateTime(QDate(2026, 12, 15), QTime(9, 0), QTimeZone("America/New_York"));
        zoned.seconds = 1800;
        QVERIFY(SaveBookEvent(zoned).isRecord);
        CalendarEvent sameMinute;
        sameMinute.uid = "second@example.org";
        sameMinute.description = "Also at nine";
        sameMinute.start = QDateTime(QDate(2026, 12, 15), QTime(9, 0));
        QVERIFY(SaveBookEvent(sameMinute).isRecord);
        QCOMPARE(listing(), QString::fromUtf8(ReadTestFile(FixtureFolder + "/listing.txt")));

        const QString file = home->path() + "/events.kal";
        QVERIFY(WriteCalendarFile(StoreKeys::EventsBranch, file));
        const QList<QByteArray> lines = ReadTestFile(file).split('\n');
        QByteArray withoutRecords;
        int recordLines = 0;
        bool inRecords = false;
        for (const QByteArray& line : lines) {
            if (line.startsWith('['))
                inRecords = line.contains("\\Events\\Records");
            if (inRecords)
                ++recordLines;
            else
                withoutRecords += line + '\n';
        }
        withoutRecords.chop(1);
        QCOMPARE(withoutRecords, ReadTestFile(FixtureFolder + "/events.kal"));
        QCOMPARE(recordLines, 4); // Records, its date key with two values

        // Read back into an emptied store, both come back.
        QVERIFY(DeleteAllEvents());
        QVERIFY(ReadCalendarFile(StoreKeys::EventsBranch, file));
        QCOMPARE(listing(), QString::fromUtf8(ReadTestFile(FixtureFolder + "/listing.txt")));
        const std::optional<QList<BookOccurrence>> tuesday = BookOccurrencesBetween(QDate(2026, 12, 15), QDate(2026, 12, 15));
        QVERIFY(tuesday);
        QStringList descriptions;
        for (const BookOccurrence& found : *tuesday)
            descriptions << found.occurrence.details.description;
        QCOMPARE(descriptions, (QStringList{"Dentist", "Standup", "Also at nine", "Lunch \"=\" with J\u00fcrgen\nSoup \u2013 salad", "Call"}));
    }
};

QTEST_GUILESS_MAIN(TestLegacyStore)
#include "test_legacy_store.moc"
