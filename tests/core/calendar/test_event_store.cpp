/*
 * Checks how calendar events, day colours and day icons are laid out in the settings store, by
 * writing through the event store's functions and reading back either through its queries or
 * straight from the stored values. A date maps to four keys: full date, weekday, day of month and
 * month with day. The key an event sits under decides which dates list it, while colours and icons
 * are values on those same keys. Each test function creates its TestHome before it touches the
 * store. Most cases use Tuesday, which is 12/15/2026, so its keys are "12/15/2026", "Tue", "15"
 * and "12/15".
 */
#include "core/calendar/day_custom.h"
#include "core/calendar/event_store.h"
#include "core/platform/convert_error.h"
#include "core/platform/date_format.h"
#include "core/store/color_number.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/test_support.h"
#include "calendar_test_helpers.h"

#include <QTest>

using StoreKeys::SettingsRoot;

namespace {

// Asks for each day's events from the first date to the last, both included. A date is added once
// per matching row, so an event listed twice on a day would show up as a repeated date and fail
// the comparison. A start after the end gives an empty list.
QStringList datesListing(const QString& description, const QDate& from, const QDate& to)
{
    QStringList dates;
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        for (const EventRow& row : CollectDayEvents(d)) {
            if (row.description == description)
                dates << d.toString(Qt::ISODate);
        }
    }
    return dates;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and reads its columns with QFETCH.
class TestEventStore : public QObject {
    Q_OBJECT

private slots:
    // The expected lists also fix the order of the keys. The last key follows the date separator
    // but not the order of day and month: with dd/mm/yyyy and a full stop, the full date is
    // "14.12.1999" but the last key is still "12.14".
    void keysOfDate_data()
    {
        QTest::addColumn<bool>("fullStops");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("us") << false << QStringList{"12/14/1999", "Tue", "14", "12/14"};
        QTest::newRow("full stop separator") << true << QStringList{"14.12.1999", "Tue", "14", "12.14"};
    }
    void keysOfDate()
    {
        QFETCH(bool, fullStops);
        QFETCH(QStringList, keys);
        TestHome home;
        if (fullStops) {
            // The slash in the format stands for the separator, so both settings together turn 14
            // December into "14.12.1999".
            FormatSettings s = FormatSettings::us();
            s.shortDateFormat = "dd/mm/yyyy";
            s.dateSeparator = '.';
            FormatSettings::setCurrent(s);
        }
        QCOMPARE(KeysOfDate(QDate(1999, 12, 14)).inOrder(), keys);
        QCOMPARE(EventKeyPath("Tue"), QString("Events\\Tue"));
    }

    // Which dates list an event is decided by the key it is stored under.
    void recurrence_data()
    {
        QTest::addColumn<QDate>("stored");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("listedOn");
        QTest::newRow("this day only") << QDate(2026, 12, 15) << EventType::Day << QDate(2026, 12, 1)
                                       << QDate(2027, 1, 31) << QStringList{"2026-12-15"};
        // The event is stored in 1999 and looked for in 2026: a weekday key holds no year, so the
        // stored date only supplies "Tue".
        QTest::newRow("weekly on every Tuesday")
            << QDate(1999, 12, 14) << EventType::Weekday << QDate(2026, 12, 1) << QDate(2026, 12, 31)
            << QStringList{"2026-12-01", "2026-12-08", "2026-12-15", "2026-12-22", "2026-12-29"};
        // The key is the day number 31. Months without a 31st never form that key, and the event
        // is not moved to their last day.
        QTest::newRow("monthly 31st only in long months")
            << QDate(2026, 1, 31) << EventType::MonthDay << QDate(2026, 1, 1) << QDate(2026, 12, 31)
            << QStringList{"2026-01-31", "2026-03-31", "2026-05-31", "2026-07-31",
                           "2026-08-31", "2026-10-31", "2026-12-31"};
        QTest::newRow("yearly February 29 only in leap years")
            << QDate(2024, 2, 29) << EventType::YearDay << QDate(2023, 1, 1) << QDate(2028, 12, 31)
            << QStringList{"2024-02-29", "2028-02-29"};
    }
    void recurrence()
    {
        QFETCH(QDate, stored);
        QFETCH(QString, type);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, listedOn);
        TestHome home;
        StoreNewEvent(makeEvent(at(stored, 9), type, "Recurring"));
        QCOMPARE(datesListing("Recurring", from, to), listedOn);

        // Needs at least one expected date in every row. The stored date itself may lie outside
        // the range, as in the weekly case, so the first listed date is used to examine a row.
        const QDate first = QDate::fromString(listedOn.first(), Qt::ISODate);
        const EventRow row = CollectDayEvents(first).value(0);
        QCOMPARE(row.type, type);
        // The type doubles as a date format: formatting the listed date with it gives the row's
        // date text, such as "Tue" for a weekly event. The day column is the listed date in full,
        // not the date the event was first stored for.
        QCOMPARE(row.dateText, FormatDateTime(type, first));
        QCOMPARE(row.day, FormatDateTime("ddddd", first));
    }

    // The two events share 9:00 AM but sit under "12/15/2026" and "Tue", so neither overwrites the
    // other. The one under the full date is listed first.
    void sameTimeDifferentKindsAreBothListed()
    {
        TestHome home;
        NewEvent once = makeEvent(at(Tuesday, 9), EventType::Day, "Dentist", "Main St", 5);
        once.reminders[0] = true;
        once.reminders[3] = true;
        StoreNewEvent(once);
        StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Weekday, "Standup"));

        const QList<EventRow> rows = CollectDayEvents(Tuesday);
        QCOMPARE(rows.size(), 2);
        EventRow expected;
        expected.time = "9:00 AM";
        expected.description = "Dentist";
        expected.location = "Main St";
        expected.dateText = "12/15/2026";
        expected.reminders[0] = "Yes";
        expected.reminders[3] = "Yes";
        expected.type = EventType::Day;
        expected.day = "12/15/2026";
        expected.icon = 5;
        QCOMPARE(rows[0], expected);
        QCOMPARE(rows[1].description, QString("Standup"));
        QCOMPARE(rows[1].dateText, QString("Tue"));
        QCOMPARE(rows[1].type, EventType::Weekday);
        QCOMPARE(rows[1].day, QString("12/15/2026"));
        QCOMPARE(rows[1].icon, 0);

        QVERIFY(EventExists(at(Tuesday, 9), EventType::Day));
        // A week later the weekly event exists too, since that date has the same "Tue" key. The
        // next two checks show that the minute and the kind must both match.
        QVERIFY(EventExists(at(QDate(2026, 12, 22), 9), EventType::Weekday));
        QVERIFY(!EventExists(at(Tuesday, 9, 1), EventType::Day));
        QVERIFY(!EventExists(at(Tuesday, 9), EventType::MonthDay));
    }

    // Same kind and same minute means the same place in the store, so the second event replaces
    // the first. Description and location are overwritten, even by an empty location, but
    // reminders add up: 1 from the first and 0 from the second are both set. The icon is kept
    // because the second event brings none.
    void newEventOverExistingKeepsFlagsAndIcon()
    {
        TestHome home;
        NewEvent first = makeEvent(at(Tuesday, 14, 30), EventType::Day, "Call Bob", "Office", 5);
        first.reminders[1] = true;
        StoreNewEvent(first);
        QCOMPARE(eventValue("12/15/2026", "", "CalIndex"), QString("5"));

        NewEvent second = makeEvent(at(Tuesday, 14, 30), EventType::Day, "Call Alice");
        second.reminders[0] = true;
        StoreNewEvent(second);

        const QList<EventRow> rows = CollectDayEvents(Tuesday);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].description, QString("Call Alice"));
        QCOMPARE(rows[0].location, QString());
        QCOMPARE(rows[0].reminders[0], QString("Yes"));
        QCOMPARE(rows[0].reminders[1], QString("Yes"));
        QCOMPARE(rows[0].icon, 5);
        QCOMPARE(eventValue("12/15/2026", "", "CalIndex"), QString("5"));
    }

    // The three lookups search the keys differently. All prefer the full date. Colour takes the
    // weekday before day of month and month with day; the grid icon ignores the weekday; the
    // picker icon accepts it.
    void findDayColorAndIcon_data()
    {
        QTest::addColumn<QStringList>("writes"); // "key|name|value"
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("gridIcon");
        QTest::addColumn<QString>("pickerIcon");
        QTest::newRow("nothing") << QStringList{} << "" << "" << "";
        QTest::newRow("day key first")
            << QStringList{"15|CalColor|65280", "12/15/2026|CalColor|255", "Tue|CalIndex|4", "12/15/2026|CalIndex|1"}
            << "255" << "1" << "1";
        QTest::newRow("weekday before month-day for colour")
            << QStringList{"12/15|CalColor|1", "15|CalColor|2", "Tue|CalColor|3"} << "3" << "" << "";
        QTest::newRow("weekday icon only for the picker")
            << QStringList{"Tue|CalIndex|4"} << "" << "" << "4";
        // The same two values give different answers: the grid skips "Tue" and finds 9 under
        // "12/15", while the picker stops at 4 under "Tue".
        QTest::newRow("weekday icon before year-day for the picker")
            << QStringList{"12/15|CalIndex|9", "Tue|CalIndex|4"} << "" << "9" << "4";
        QTest::newRow("month-day before year-day")
            << QStringList{"12/15|CalIndex|9", "15|CalIndex|7"} << "" << "7" << "7";
    }
    void findDayColorAndIcon()
    {
        QFETCH(QStringList, writes);
        TestHome home;
        for (const QString& write : writes) {
            const QStringList part = write.split('|');
            setEventValue(part[0], part[1], part[2]);
        }
        QTEST(FindDayColor(Tuesday), "color");
        QTEST(FindDayIcon(Tuesday, false), "gridIcon");
        QTEST(FindDayIcon(Tuesday, true), "pickerIcon");
    }

    // Values damaged by hand cost the day nothing else: no icon, no colour,
    // and a value name that is no time is listed (a rewrite keeps it: see
    // the day list's tests).
    void damagedValuesReadAsNone()
    {
        TestHome home;
        StoreDamagedTuesday();

        const QList<EventRow> rows = CollectDayEvents(Tuesday);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].icon, 0);
        QCOMPARE(rows[1].time, QString("quarter past"));
        QCOMPARE(FindDayColor(Tuesday), QString());
        QCOMPARE(FindDayIcon(Tuesday, true), QString());
        // A missing colour is -1 here rather than an empty text, because 0 is a real colour,
        // black.
        QCOMPARE(DayKeyColor(Tuesday), -1);
    }

    // The write of a day's list refuses when the day changed since the list
    // was filled, and writes nothing.
    void rewriteOverStaleRowsIsRefused()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Day, "Dentist"));
        const QList<EventRow> filled = CollectDayEvents(Tuesday);
        StoreNewEvent(makeEvent(at(Tuesday, 13), EventType::Day, "Lunch")); // another instance, say
        const QStringList before = dump();
        // With no rows set, this rewrite would remove every event of the day, so the refusal below
        // is what saves Dentist and Lunch.
        DayRewrite everyEventGoes;
        everyEventGoes.date = Tuesday;
        QCOMPARE(WriteDayRewrite(everyEventGoes, filled), RewriteResult::DayChanged);
        QCOMPARE(dump(), before);
        // The same rewrite succeeds once it is given the rows the store holds now.
        QCOMPARE(WriteDayRewrite(everyEventGoes, CollectDayEvents(Tuesday)), RewriteResult::Saved);
        QVERIFY(CollectDayEvents(Tuesday).isEmpty());
    }

    void deleteAllEvents()
    {
        TestHome home;
        StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Day, "Dentist"));
        setEventValue("Tue", "CalColor", "255");
        // Holidays live outside the Events branch and must survive, whereas the colour on "Tue" is
        // inside it and goes.
        QVERIFY(WriteSetting("Holidays\\2026\\12/25", "", "Christmas Day"));

        DeleteAllEvents();

        QVERIFY(dump(SettingsRoot + "Events").isEmpty());
        // The key itself must be gone, not just its values.
        StoreKey events;
        QVERIFY(!events.openKey(SettingsRoot + "Events", false));
        QCOMPARE(ReadSetting("Holidays\\2026\\12/25", ""), QString("Christmas Day"));
    }

    void applyDayColor_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("stored");
        QTest::newRow("red") << ColorNumber::Red << "255";
        QTest::newRow("black") << ColorNumber::Black << "0";
        // System colours have the top bit set, so as a signed decimal the stored text is negative:
        // 0x80000018 becomes -2147483624.
        QTest::newRow("tooltip background") << ColorNumber::InfoBack << "-2147483624";
    }
    void applyDayColor()
    {
        QFETCH(int, color);
        TestHome home;
        StoreDayColor(Tuesday, color);
        QTEST(eventValue("12/15/2026", "", "CalColor"), "stored");
        QVERIFY(!eventKeyExists("Tue"));
    }

    // White counts as no colour. Removing it leaves "12/15/2026" without values, so that key goes,
    // as does "Tue", which was empty from the start. "12/15" stays because it holds an event.
    void whiteRemovesTheColourAndEmptyKeys()
    {
        TestHome home;
        setEventValue("12/15/2026", "CalColor", "255");
        QVERIFY(SettingsStore::instance().createKey(SettingsRoot + "Events\\Tue"));
        setEventValue("15", "CalColor", "65280"); // not the day key's: stays
        StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::YearDay, "Anniversary"));

        StoreDayColor(Tuesday, ColorNumber::White);

        QVERIFY(!eventKeyExists("12/15/2026"));
        QVERIFY(!eventKeyExists("Tue"));
        QCOMPARE(eventValue("15", "", "CalColor"), QString("65280"));
        QVERIFY(eventKeyExists("12/15"));
    }

    void applyDayIcon_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("dayValue");
        QTest::newRow("icon 3") << 3 << "3";
        QTest::newRow("icon 0 clears") << 0 << "";
    }
    // Setting an icon first has to clear the icons on all four keys, or an old one could still be
    // found. Icon 3 then replaces 1 on the full date; icon 0 writes nothing, so that key is left
    // empty and deleted.
    void applyDayIcon()
    {
        QFETCH(int, icon);
        QFETCH(QString, dayValue);
        TestHome home;
        setEventValue("12/15/2026", "CalIndex", "1");
        setEventValue("Tue", "CalIndex", "4");
        setEventValue("15", "CalIndex", "6");
        setEventValue("12/15", "CalIndex", "8");
        StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::YearDay, "Anniversary"));

        StoreDayIcon(Tuesday, icon);

        QCOMPARE(eventValue("12/15/2026", "", "CalIndex"), dayValue);
        QCOMPARE(eventKeyExists("12/15/2026"), !dayValue.isEmpty());
        QVERIFY(!eventKeyExists("Tue"));
        QVERIFY(!eventKeyExists("15"));
        QCOMPARE(eventValue("12/15", "", "CalIndex"), QString());
        QVERIFY(eventKeyExists("12/15")); // still holds the event
        // The weekday key is shared: every other Tuesday lost its icon too.
        QCOMPARE(FindDayIcon(QDate(2026, 12, 22), true), QString());
    }

    // Unlike StoreDayIcon, this removes only the icon values and leaves all four keys standing,
    // even the ones now empty. The colour on "Tue" shows that other values are untouched.
    void removeDaysIconLeavesEmptyKeys()
    {
        TestHome home;
        const DayKeys keys = KeysOfDate(Tuesday);
        for (const QString& key : keys.inOrder())
            setEventValue(key, "CalIndex", "2");
        setEventValue("Tue", "CalColor", "255");

        RemoveDaysIcon(Tuesday);

        QCOMPARE(FindDayIcon(Tuesday, true), QString());
        QCOMPARE(FindDayColor(Tuesday), QString("255"));
        for (const QString& key : keys.inOrder())
            QVERIFY2(eventKeyExists(key), qPrintable(key));
    }

    // Here 0 is written as a value, where StoreDayIcon treats it as a request to clear.
    void setDayKeyIconWritesZeroToo()
    {
        TestHome home;
        SetDayKeyIcon(Tuesday, 0);
        QCOMPARE(eventValue("12/15/2026", "", "CalIndex"), QString("0"));
        SetDayKeyIcon(Tuesday, 5);
        QCOMPARE(eventValue("12/15/2026", "", "CalIndex"), QString("5"));
    }

    // Deleting one event takes all its values and the keys it leaves empty;
    // another kind at the same minute and the day's own icon stay.
    void deleteOneEvent()
    {
        TestHome home;
        NewEvent dentist = makeEvent(at(Tuesday, 9), EventType::Day, "Dentist", "Main St", 5);
        dentist.reminders[0] = true;
        QVERIFY(StoreNewEvent(dentist));
        // The identity is kept in a subkey under the event's time, so deletion has to reach it as
        // well.
        QVERIFY(WriteSetting("Events\\12/15/2026\\UIDs", "9:00 AM", "abc@example"));
        QVERIFY(StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Weekday, "Standup")));
        const QStringList weekly = dump(StoreKeys::SettingsRoot + "Events\\Tue");

        QVERIFY(DeleteEvent(at(Tuesday, 9), EventType::Day));
        QVERIFY(!EventExists(at(Tuesday, 9), EventType::Day));
        // The icon is the only value left, so the event's text, location, reminder and identity
        // are gone, and it alone keeps the key alive.
        QCOMPARE(dump(StoreKeys::SettingsRoot + "Events\\12/15/2026"),
                 QStringList{StoreKeys::SettingsRoot + "Events\\12/15/2026 [CalIndex] = 5"});
        QCOMPARE(dump(StoreKeys::SettingsRoot + "Events\\Tue"), weekly);

        // Nothing but Standup was under "Tue", so deleting it takes the key too.
        QVERIFY(DeleteEvent(at(Tuesday, 9), EventType::Weekday));
        QVERIFY(!eventKeyExists("Tue"));
    }
};

// qExec returns the number of failed tests, which becomes the exit status: zero means all passed.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestEventStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_event_store.moc"
