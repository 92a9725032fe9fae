/*
 * Checks how the Prefs functions turn stored text into values and back. One table maps a readable
 * preference name to the store location and to a read that returns text, so numbers, switches and
 * dates can all be compared as strings. The first test puts raw text into the store and compares
 * the read; the second runs a Prefs setter, then compares both the raw text it left and the read.
 * Each test creates its TestHome before it touches the store, and rows refer to a preference by
 * its table name, which must match exactly.
 */
#include "core/platform/convert_error.h"
#include "core/store/preferences.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/test_support.h"

#include <QHash>
#include <QTest>

#include <functional>

// QTest keeps row values by meta-type, so this is needed before std::function<bool()> can be a
// column type and be fetched again with QFETCH.
Q_DECLARE_METATYPE(std::function<bool()>)

namespace {

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// Shows a missing value as "none", which keeps it apart from a stored 0, shown as "0".
QString number(std::optional<int> value)
{
    return value ? QString::number(*value) : QStringLiteral("none");
}

// A read shown as text; one that raised ConvertError would show its message.
QString numberOrError(const std::function<QString()>& read)
{
    try {
        return read();
    } catch (const ConvertError& error) {
        // No row expects text starting with "error: ", so a read that throws fails its comparison
        // and shows the message, while the remaining rows still run.
        return "error: " + error.message();
    }
}

// Each preference with its value name, its read shown as text, and its key.
struct Preference {
    QString valueName;
    // Runs only when a test calls it, after the row's value is in the store. It is empty in a
    // default-constructed Preference, which is how the tests notice an unknown name.
    std::function<QString()> read;
    // Entries that give only a value name and a read keep this default; the two print entries name
    // their own key as a third initializer.
    QString key = StoreKeys::Preferences;
};

const QHash<QString, Preference>& preferences()
{
    using Prefs::ColumnList;
    using Prefs::Floating;
    using Prefs::Window;
    // Built once, on the first call, and shared by all rows. That is fine because the lambdas
    // capture nothing and hold no stored value: each call reads the store anew.
    static const QHash<QString, Preference> all{
        {"open calendar", {"Open Calendar", [] { return onOff(Prefs::opensAtStart(Window::EventsCalendar)); }}},
        {"open alarm manager",
         {"Open Alarm Manager", [] { return onOff(Prefs::opensAtStart(Window::AlarmManager)); }}},
        {"open task lists", {"Open Task Lists", [] { return onOff(Prefs::opensAtStart(Window::TaskLists)); }}},
        {"tray double click", {"Tray Double Click", [] {
             return numberOrError([] { return QString::number(Prefs::trayDoubleClick()); });
         }}},
        {"calendar floats", {"Calendar OnTop", [] { return onOff(Prefs::floatsOnTop(Floating::EventsCalendar)); }}},
        {"task lists float", {"Task List OnTop", [] { return onOff(Prefs::floatsOnTop(Floating::TaskLists)); }}},
        {"day list column 2", {"Column2", [] {
             return numberOrError([] { return number(Prefs::columnWidth(ColumnList::DayEvents, 2)); });
         }}},
        {"task column 1", {"Task Column1", [] {
             return numberOrError([] { return number(Prefs::columnWidth(ColumnList::Tasks, 1)); });
         }}},
        {"last task list", {"Last Task List", [] {
             return numberOrError([] { return QString::number(Prefs::lastTaskList()); });
         }}},
        {"last priority", {"Last Priority", [] {
             return numberOrError([] { return number(Prefs::lastPriority()); });
         }}},
        {"print range", {"Option Index", [] { return number(Prefs::printRange()); }, "Print Events"}},
        {"print holidays", {"Include Holidays", [] { return onOff(Prefs::printIncludesHolidays()); }, "Print Events"}},
        {"time server", {"Time Server", [] { return Prefs::timeServer(); }}},
        {"snooze entry of 11", {"Snooze Index", [] { return QString::number(Prefs::snoozeEntry(11)); }}},
        {"last zone of 10 rows", {"Last Zone", [] { return number(Prefs::lastZone(10)); }}},
        {"last zone of no rows", {"Last Zone", [] { return number(Prefs::lastZone(0)); }}},
        {"last run", {"Last Run", [] {
             const QDateTime run = Prefs::lastRun();
             // An invalid QDateTime would turn into an empty string; the word makes the expected
             // result plain in the rows.
             return run.isValid() ? run.toString(Qt::ISODate) : QStringLiteral("invalid");
         }}},
        {"locale", {"Locale", [] { return Prefs::recordedLocale(); }}},
        {"desktop notifications",
         {"Desktop Notifications", [] { return onOff(Prefs::desktopNotifications()); }}},
    };
    return all;
}

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT

private slots:
    void readingRulesAndDefaults_data()
    {
        // The order here is the order in which a row streams its values. All three columns are
        // QString, so swapped values would not be caught as a type mismatch. The names must equal
        // the variables in the QFETCH calls.
        QTest::addColumn<QString>("preference");
        QTest::addColumn<QString>("stored"); // empty: nothing stored
        QTest::addColumn<QString>("read");

        const auto row = [](const QString& preference, const QString& stored, const QString& read) {
            // Builds the row name from the input, for example: open calendar, "No". A failure then
            // tells which stored text was read.
            const QString name = preference + ", " + (stored.isEmpty() ? "nothing stored" : "\"" + stored + "\"");
            QTest::newRow(qPrintable(name)) << preference << stored << read;
        };
        // On unless "No": a first start opens the calendar.
        row("open calendar", "", "on");
        row("open calendar", "No", "off");
        // The match is case-sensitive: "no" is not "No", so the calendar still opens.
        row("open calendar", "no", "on");
        row("open calendar", "Yes", "on");
        row("open calendar", "maybe", "on");
        // Only exactly "Yes".
        for (const char* window : {"open alarm manager", "open task lists"}) {
            row(window, "", "off");
            row(window, "Yes", "on");
            row(window, "yes", "off");
            row(window, "No", "off");
        }
        row("tray double click", "", "0");
        row("tray double click", "1", "1");
        row("tray double click", "2", "2");
        // The read does not limit the number to a known range; 7 comes back as 7.
        row("tray double click", "7", "7");
        // A damaged number reads as none: the default.
        row("tray double click", "abc", "0");
        for (const char* window : {"calendar floats", "task lists float"}) {
            row(window, "", "off");
            row(window, "Yes", "on");
            row(window, "YES", "off");
        }
        row("day list column 2", "", "none");
        row("day list column 2", "120", "120");
        row("task column 1", "wide", "none");
        row("last task list", "", "1");
        // 0 is a value of its own; the default 1 stands in only for missing or unreadable text.
        row("last task list", "0", "0");
        row("last task list", "x", "1");
        row("last priority", "high", "none");
        row("last priority", "", "none");
        row("last priority", "3", "3");
        // There is no default here: both missing text and text that is no number give none, and
        // the caller has to choose.
        row("print range", "", "none");
        row("print range", "2", "2");
        row("print range", "two", "none");
        row("print holidays", "", "on");
        row("print holidays", "No", "off");
        row("print holidays", "Yes", "on");
        // As stored: the Preferences window shows it so.
        row("time server", "", "");
        row("time server", " time.example.org:3737 ", " time.example.org:3737 ");
        // With 11 entries the valid indexes run from 0 to 10. Missing text, "ten" and the index
        // 11, one past the end, fall back to 5. Negative numbers do not: -1 is kept, and -7 is
        // raised to -1.
        row("snooze entry of 11", "", "5");
        row("snooze entry of 11", "0", "0");
        row("snooze entry of 11", "10", "10");
        row("snooze entry of 11", "11", "5");
        row("snooze entry of 11", "-1", "-1");
        row("snooze entry of 11", "-7", "-1");
        row("snooze entry of 11", "ten", "5");
        // With 10 rows the valid range is 0 to 9. Nothing stored selects row 0, but a stored value
        // that is out of range or not a number gives none instead of row 0.
        row("last zone of 10 rows", "", "0");
        row("last zone of 10 rows", "3", "3");
        row("last zone of 10 rows", "10", "none");
        row("last zone of 10 rows", "-1", "none");
        row("last zone of 10 rows", "Paris", "none");
        // Without rows even the default 0 is out of range, so the result is none.
        row("last zone of no rows", "", "none");
        row("last run", "", "invalid");
        row("last run", "2026-12-15T10:30:15", "2026-12-15T10:30:15");
        // Only the ISO form in the row above is accepted; a date with slashes reads as invalid.
        row("last run", "12/15/2026 10:30 AM", "invalid");
        row("locale", "", "");
        row("locale", "de_DE", "de_DE");
        row("desktop notifications", "", "on");
        row("desktop notifications", "No", "off");
        // Same rule as for opening the calendar: nothing but the exact text "No" turns it off.
        row("desktop notifications", "no", "on");
        row("desktop notifications", "Yes", "on");
    }
    void readingRulesAndDefaults()
    {
        QFETCH(QString, preference);
        QFETCH(QString, stored);
        QFETCH(QString, read);
        TestHome home;
        const Preference tested = preferences().value(preference);
        // QHash::value returns a default Preference for a name not in the table. Its read is
        // empty, so a mistyped row stops here with its name instead of calling an empty function.
        QVERIFY2(tested.read, qPrintable(preference));
        // Empty text skips the write altogether, so the value is absent, not stored as an empty
        // string.
        QVERIFY(stored.isEmpty() || WriteSetting(tested.key, tested.valueName, stored));
        QCOMPARE(tested.read(), read);
    }

    void writesStoreWhatTheReadsTakeBack_data()
    {
        // The setter is held as a function so that it runs inside the test, after TestHome exists,
        // and not while the rows are being built.
        QTest::addColumn<std::function<bool()>>("write");
        QTest::addColumn<QString>("preference");
        QTest::addColumn<QString>("stored"); // empty: removed
        QTest::addColumn<QString>("read");
        using Prefs::Window;
        // The lambda is wrapped explicitly because the row takes the type of what is streamed, and
        // a bare lambda would not match the column's std::function<bool()>.
        QTest::newRow("calendar off") << std::function<bool()>([] {
            return Prefs::setOpensAtStart(Window::EventsCalendar, false);
        }) << "open calendar" << "No" << "off";
        QTest::newRow("calendar on") << std::function<bool()>([] {
            return Prefs::setOpensAtStart(Window::EventsCalendar, true);
        }) << "open calendar" << "Yes" << "on";
        QTest::newRow("alarm manager on") << std::function<bool()>([] {
            return Prefs::setOpensAtStart(Window::AlarmManager, true);
        }) << "open alarm manager" << "Yes" << "on";
        QTest::newRow("task lists off") << std::function<bool()>([] {
            return Prefs::setOpensAtStart(Window::TaskLists, false);
        }) << "open task lists" << "No" << "off";
        QTest::newRow("tray double click") << std::function<bool()>([] { return Prefs::setTrayDoubleClick(2); })
                                           << "tray double click" << "2" << "2";
        QTest::newRow("time server") << std::function<bool()>([] { return Prefs::setTimeServer("192.0.2.7:3737"); })
                                     << "time server" << "192.0.2.7:3737" << "192.0.2.7:3737";
        // Setting an empty server leaves no text behind, so both the raw value and the read are
        // empty.
        QTest::newRow("time server removed") << std::function<bool()>([] { return Prefs::setTimeServer(""); })
                                             << "time server" << "" << "";
        // -1 is stored as it is and must come back as -1, not as the default 5.
        QTest::newRow("no snooze entry") << std::function<bool()>([] { return Prefs::setSnoozeEntry(-1); })
                                         << "snooze entry of 11" << "-1" << "-1";
        // The setter gets no row count; the range is checked on reading, where 7 fits into 10
        // rows.
        QTest::newRow("last zone") << std::function<bool()>([] { return Prefs::setLastZone(7); })
                                   << "last zone of 10 rows" << "7" << "7";
        QTest::newRow("last run") << std::function<bool()>([] {
            return Prefs::setLastRun(QDateTime(QDate(2026, 12, 15), QTime(10, 30, 15)));
        }) << "last run" << "2026-12-15T10:30:15" << "2026-12-15T10:30:15";
        QTest::newRow("calendar floats") << std::function<bool()>([] {
            return Prefs::setFloatsOnTop(Prefs::Floating::EventsCalendar, true);
        }) << "calendar floats" << "Yes" << "on";
        QTest::newRow("task lists stop floating") << std::function<bool()>([] {
            return Prefs::setFloatsOnTop(Prefs::Floating::TaskLists, false);
        }) << "task lists float" << "No" << "off";
        QTest::newRow("task column") << std::function<bool()>([] {
            return Prefs::setColumnWidth(Prefs::ColumnList::Tasks, 1, 88);
        }) << "task column 1" << "88" << "88";
        QTest::newRow("last task list") << std::function<bool()>([] { return Prefs::setLastTaskList(4); })
                                        << "last task list" << "4" << "4";
        QTest::newRow("last priority") << std::function<bool()>([] { return Prefs::setLastPriority(2); })
                                       << "last priority" << "2" << "2";
        QTest::newRow("print range") << std::function<bool()>([] { return Prefs::setPrintRange(1); })
                                     << "print range" << "1" << "1";
        // "No" has to be written out, since a missing value would read as on.
        QTest::newRow("print without holidays") << std::function<bool()>([] {
            return Prefs::setPrintIncludesHolidays(false);
        }) << "print holidays" << "No" << "off";
        QTest::newRow("locale") << std::function<bool()>([] { return Prefs::setRecordedLocale("de_DE"); })
                                << "locale" << "de_DE" << "de_DE";
        QTest::newRow("no desktop notifications") << std::function<bool()>([] {
            return Prefs::setDesktopNotifications(false);
        }) << "desktop notifications" << "No" << "off";
        QTest::newRow("desktop notifications") << std::function<bool()>([] {
            return Prefs::setDesktopNotifications(true);
        }) << "desktop notifications" << "Yes" << "on";
    }
    void writesStoreWhatTheReadsTakeBack()
    {
        QFETCH(std::function<bool()>, write);
        QFETCH(QString, preference);
        QFETCH(QString, stored);
        QFETCH(QString, read);
        TestHome home;
        const Preference tested = preferences().value(preference);
        QVERIFY2(tested.read, qPrintable(preference));
        // Other text goes in first, so a setter that does nothing cannot pass and the removal row
        // has something to remove.
        QVERIFY(WriteSetting(tested.key, tested.valueName, "something else"));
        QVERIFY(write());
        // The raw text is compared as well because the read alone can hide a missing write:
        // "something else" already reads as on for the calendar, just like "Yes".
        QCOMPARE(ReadSetting(tested.key, tested.valueName), stored);
        QCOMPARE(tested.read(), read);
    }
};

// Supplies a main without a GUI application. The moc include after it is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPreferences)
#include "test_preferences.moc"
