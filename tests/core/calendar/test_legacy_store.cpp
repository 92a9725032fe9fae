// Stores written by earlier versions, and the calendar files they wrote,
// read exactly as they always did: tests/data/legacy holds a store (as SQL)
// made by the version before typed events, what it listed for each date and
// the calendar file it wrote of it.
//
// To make the data again from the code of a given version, run this test
// with CHRONELLA_MAKE_LEGACY_FIXTURES set to a folder: it fills a store the
// way the windows did and writes the three files there.
#include "core/calendar/day_list_model.h"
#include "core/calendar/event_catalog.h"
#include "core/calendar/event_store.h"
#include "core/files/calendar_file_writer.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/test_support.h"
#include "calendar_test_helpers.h"

#include <QProcess>
#include <QTest>

#include <sqlite3.h>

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
    QCOMPARE(list.rewrite(christmasEve), RewriteResult::Saved);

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
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(qPrintable(storeFile()), &db), SQLITE_OK);
        const QByteArray sql = ReadTestFile(FixtureFolder + "/settings.sql");
        QVERIFY(!sql.isEmpty());
        char* error = nullptr;
        const int result = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error);
        const QString why = error ? QString::fromUtf8(error) : QString();
        sqlite3_free(error);
        sqlite3_close(db);
        QVERIFY2(result == SQLITE_OK, qPrintable(why));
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
        QProcess dump;
        dump.start("sqlite3", {storeFile(), ".dump"});
        QVERIFY(dump.waitForFinished());
        WriteTestFile(out + "/settings.sql", dump.readAllStandardOutput());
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
};

QTEST_GUILESS_MAIN(TestLegacyStore)
#include "test_legacy_store.moc"
