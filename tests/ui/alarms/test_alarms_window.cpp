/*
 * Drives the Alarm Manager by typing, clicking and choosing, then compares the list it shows, the
 * Alarms branch of the settings store and the dialogs it asked. Each test runs in a new
 * environment whose "now" stands at 10:30 AM on 12/15/2026 unless a ScopedClock moves it.
 * openManager() keeps the window in the global frm_Alarms, which tests watch to see that a close
 * has finished. For the Update button, a server on the loopback address and RecordingClockSetter
 * take the place of the network and the system clock; both, like the server setting, are in place
 * before the window opens.
 */
#include "ui/alarms/alarms_window.h"

#include "core/alarms/alarm_store.h"
#include "core/alarms/alarm_tick.h"
#include "core/alarms/clock_setter.h"
#include "core/alarms/time_server.h"
#include "core/platform/clock.h"
#include "core/platform/paths.h"
#include "core/platform/translations.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/fake_time_server.h"
#include "support/window_test_support.h"
#include "ui/alarms/zones_window.h"
#include "ui/platform/clock_face.h"
#include "ui/platform/date_edit.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

namespace {

// Takes the clock settings the window asks for and answers with `result`.
class RecordingClockSetter : public ClockSetter {
public:
    // Installed for as long as the object lives, so a test declares it as a local before it opens
    // the window.
    RecordingClockSetter() { ClockSetter::install(this); }
    ~RecordingClockSetter() override { ClockSetter::install(nullptr); }
    // The installed pointer is this object's address; the destructor of a copy would uninstall the
    // original while it is still in use.
    Q_DISABLE_COPY_MOVE(RecordingClockSetter)

    QList<QDateTime> requests;
    // A test that wants a refusal sets this before it clicks Update.
    ClockSetResult result = ClockSetResult::done();

    // Changes no clock: it notes the time asked for and hands the preset result to the caller's
    // callback through deliver(). Tests can therefore check both the request and how the window
    // reacts to the outcome.
    void set(const QDateTime& utc, QObject* receiver, Done done) override
    {
        requests << utc;
        deliver(receiver, std::move(done), result);
    }
};

// The order of the fields is that of the list's columns 0 to 3. For a daily alarm the date is the
// word "Daily".
AlarmRow row(const QString& time, const QString& date, const QString& description, const QString& sound)
{
    return {time, date, description, sound};
}

// Clears with Delete before typing, because typing an empty text sends no keys and would leave the
// old content. Going through key events also lets the date and time boxes apply their own handling
// of typed characters.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Names the day keys under the Alarms branch, such as "12/21/2026" and "Daily". A branch that
// cannot be opened counts as empty.
QStringList alarmKeys()
{
    StoreKey key;
    return key.openKey(StoreKeys::SettingsRoot + StoreKeys::Alarms, false) ? key.subkeyNames() : QStringList();
}

// The panel's background tells whether an Update is running: red during the request, its former
// colour before and after.
QColor panelColor(const Tfrm_Alarms* window)
{
    return child<QLabel>(window, "Panel1")->palette().color(QPalette::Window);
}

// The alarms as the list shows them, top to bottom.
QList<AlarmRow> listed(const Tfrm_Alarms* window)
{
    const QTreeWidget* list = child<QTreeWidget>(window, "lsv_Alarm");
    QList<AlarmRow> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        // These are the texts as displayed. In another language column 1 no longer matches the
        // stored key, so the translated test reads the store through CollectAlarmRows() instead.
        rows << row(item->text(0), item->text(1), item->text(2), item->text(3));
    }
    return rows;
}

QLineEdit* descriptionBox(const Tfrm_Alarms* window)
{
    return child<QLineEdit>(window, "txt_AlarmDescription");
}

DateEdit* dateBox(const Tfrm_Alarms* window)
{
    return child<DateEdit>(window, "oph_Date");
}

TimeEdit* timeBox(const Tfrm_Alarms* window)
{
    return child<TimeEdit>(window, "oph_Time");
}

QComboBox* soundBox(const Tfrm_Alarms* window)
{
    return child<QComboBox>(window, "FileCombo1");
}

QPushButton* button(const Tfrm_Alarms* window, const char* name)
{
    return child<QPushButton>(window, name);
}

} // namespace

class TestAlarmsWindow : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;

    Tfrm_Alarms* openManager()
    {
        // The global turns null once the window is deleted, so the tests that close the window
        // wait on it rather than on the local pointer.
        frm_Alarms = new Tfrm_Alarms;
        frm_Alarms->show();
        if (!QTest::qWaitForWindowExposed(frm_Alarms))
            qWarning("the Alarm Manager was not shown");
        return frm_Alarms;
    }

    // Fills the creation fields as a user types them and presses Create.
    static void create(Tfrm_Alarms* window, const QString& description, const QString& date, const QString& time,
                       bool daily = false)
    {
        // The parameters run description, date, time, while Tfrm_Alarms::prefill() takes
        // description, time, date. All three are strings, so the compiler would not notice a swap.
        typeInto(descriptionBox(window), description);
        typeInto(dateBox(window), date);
        typeInto(timeBox(window), time);
        auto* dailyBox = child<QCheckBox>(window, "CheckBox1");
        // A click flips the box, so it is clicked only when its state differs from the one wanted.
        // The click goes near the left edge, because the middle of a wide check box can lie beyond
        // its text, where it does not react.
        if (dailyBox->isChecked() != daily)
            QTest::mouseClick(dailyBox, Qt::LeftButton, {}, QPoint(5, dailyBox->height() / 2));
        QTest::mouseClick(button(window, "btn_AlarmCreate"), Qt::LeftButton);
    }

    // The Update question when the test's loopback server is the one set.
    static QString askedFor(quint16 port)
    {
        return QString("This feature will synchronize your system clock with the network time server 127.0.0.1:%1?")
            .arg(port);
    }

    // Opens Quick Pick's list with the keyboard and chooses the entry with Enter.
    static void chooseQuickPick(Tfrm_Alarms* window, int entry)
    {
        QComboBox* box = child<QComboBox>(window, "cmb_QuickPick");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        // The list opens with some delay on certain platforms, and a key sent to a view that is
        // not yet shown would choose nothing.
        QTRY_VERIFY(box->view()->isVisible());
        // This only moves the highlight; the Return key that follows makes it a choice, as it
        // would for a user.
        box->view()->setCurrentIndex(box->model()->index(entry, 0));
        QTest::keyClick(box->view(), Qt::Key_Return);
    }

    static void selectRow(Tfrm_Alarms* window, int index)
    {
        QTreeWidget* list = child<QTreeWidget>(window, "lsv_Alarm");
        // visualItemRect() answers in the viewport's coordinates, so the click has to go to the
        // viewport and not to the list itself.
        const QRect rect = list->visualItemRect(list->topLevelItem(index));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

private slots:
    void init() { env.emplace(); }
    void cleanup() { env.reset(); }

    void opensWithNowAndTheSoundsAndTheStoredAlarms()
    {
        QVERIFY(WriteSetting("Alarms\\12/20/2026", "7:30 AM", "Dentist|Bell.wav"));
        QVERIFY(WriteSetting("Alarms\\Daily", "6:45 AM", "Wake up|Chimes.wav"));
        // A stored value is the description and the sound with "|" between them. One without the
        // separator is still listed, with both columns empty, so its time stays visible and it can
        // be deleted.
        QVERIFY(WriteSetting("Alarms\\Daily", "9:00 PM", "no separator"));
        Tfrm_Alarms* window = openManager();

        QCOMPARE(timeBox(window)->text(), QString("10:30 AM"));
        QCOMPARE(dateBox(window)->text(), QString("12/15/2026"));
        QVERIFY(soundBox(window)->count() >= 5);
        QCOMPARE(soundBox(window)->currentIndex(), 0);
        // Looked up by name, since the number of sounds and their order depend on what lies in the
        // folder.
        QVERIFY(soundBox(window)->findText("Chronella Alarm.wav") >= 0);
        QCOMPARE(listed(window), (QList<AlarmRow>{row("7:30 AM", "12/20/2026", "Dentist", "Bell.wav"),
                                                  row("6:45 AM", "Daily", "Wake up", "Chimes.wav"),
                                                  row("9:00 PM", "Daily", "", "")}));
        // The descriptions Chronella gives by itself show whole at the default size.
        const QTreeWidget* list = child<QTreeWidget>(window, "lsv_Alarm");
        const QFontMetrics metrics = list->fontMetrics();
        for (const bool daily : {true, false}) {
            // 12/31/2026 12:59 has two digits in the month, the day and the hour, so the
            // description is as many characters long as it can get.
            const QString description = DefaultAlarmDescription(daily, QDateTime(QDate(2026, 12, 31), QTime(12, 59)));
            // Column 2 holds the descriptions; the text must fit with 12 pixels to spare.
            QVERIFY2(metrics.horizontalAdvance(description) + 12 <= list->columnWidth(2), qPrintable(description));
        }
        QVERIFY(!child<QLabel>(window, "lbl_Zone")->text().isEmpty());
        QVERIFY(child<ClockFace>(window, "OvcClock1")->isRunning());
        QCOMPARE(child<QLabel>(window, "Panel1")->text(), QString("10:30:00 AM"));
        // A screen reader finds the face as a clock showing the same time.
        QAccessibleInterface* clock = QAccessible::queryAccessibleInterface(child<ClockFace>(window, "OvcClock1"));
        QCOMPARE(clock->role(), QAccessible::Clock);
        QCOMPARE(clock->text(QAccessible::Name), QString("Clock"));
        QCOMPARE(clock->text(QAccessible::Value), QString("10:30:00 AM"));
    }

    void createStoresTheAlarmAndRefusesTheSameMinute()
    {
        Tfrm_Alarms* window = openManager();
        // The sound is chosen by name so that the stored value can be written out in full below.
        soundBox(window)->setCurrentIndex(soundBox(window)->findText("Bell.wav"));

        // Typed without AM or PM: afternoon.
        create(window, "Call the plumber", "12/18/26", "4:15");
        // The key and the value name are normalised: "12/18/26" is stored under 12/18/2026 and
        // "4:15" as 4:15 PM, so different spellings of one minute meet in the same place.
        QCOMPARE(ReadSetting("Alarms\\12/18/2026", "4:15 PM"), QString("Call the plumber|Bell.wav"));
        QCOMPARE(listed(window), (QList<AlarmRow>{row("4:15 PM", "12/18/2026", "Call the plumber", "Bell.wav")}));

        // A daily alarm may share the minute; a second one-off may not.
        create(window, "Every day", "12/18/2026", "4:15 PM", true);
        // Daily alarms live under their own key and the date typed with them is not used, so this
        // one cannot collide with the 12/18/2026 entry.
        QCOMPARE(ReadSetting("Alarms\\Daily", "4:15 PM"), QString("Every day|Bell.wav"));
        QVERIFY(env->dialogs.asked.isEmpty());
        create(window, "Again", "12/18/2026", "4:15 PM");
        QCOMPARE(env->dialogs.texts(), QStringList{DuplicateAlarmText()});
        QCOMPARE(env->dialogs.asked[0].icon, Dialogs::Icon::Information);
        // The refusal leaves the first alarm as it was, and the typed description stays in the
        // box, so the user can pick another minute without typing it again.
        QCOMPARE(ReadSetting("Alarms\\12/18/2026", "4:15 PM"), QString("Call the plumber|Bell.wav"));
        QCOMPARE(descriptionBox(window)->text(), QString("Again"));
        QCOMPARE(listed(window).size(), 2);
    }

    // A time already passed is stored as asked, and the Manager says that it
    // rings at once, as missed; the minute before this one rings as due.
    void aPassedTimeIsSavedAndRingsNowAsMissed()
    {
        Tfrm_Alarms* window = openManager();
        create(window, "Call back", "12/15/2026", "9:00 AM");
        QCOMPARE(ReadSetting("Alarms\\12/15/2026", "9:00 AM"), "Call back|" + soundBox(window)->currentText());
        QCOMPARE(env->dialogs.texts(),
                 QStringList{"Saved the alarm at 9:00 AM on 12/15/2026, which has already passed: it rings now as "
                             "missed."});
        QCOMPARE(env->dialogs.asked[0].icon, Dialogs::Icon::Information);
        QCOMPARE(listed(window).size(), 1);

        // One minute before "now" still counts as due, so no message appears. Neither does one for
        // the daily alarm, though 9:00 AM has passed today. The count of dialogs therefore stays
        // at the 1 from the first alarm.
        create(window, "Just now", "12/15/2026", "10:29 AM");
        create(window, "Every day", "12/15/2026", "9:00 AM", true);
        QCOMPARE(env->dialogs.asked.size(), 1);
        QCOMPARE(listed(window).size(), 3);
    }

    void emptyDescriptionGetsOneThatStaysInTheBox_data()
    {
        QTest::addColumn<bool>("daily");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("description");
        QTest::newRow("one-off") << false << "Alarms\\12/15/2026" << "Alarm set for 12/15/2026 11:00 AM";
        QTest::newRow("daily") << true << "Alarms\\Daily" << "Daily Alarm set for 11:00 AM";
    }

    void emptyDescriptionGetsOneThatStaysInTheBox()
    {
        QFETCH(bool, daily);
        QFETCH(QString, key);
        QFETCH(QString, description);
        Tfrm_Alarms* window = openManager();
        // A lone "/" in the date box stands for today, which is why the one-off row expects the
        // key 12/15/2026.
        create(window, "", "/", "11:00 AM", daily);
        QCOMPARE(descriptionBox(window)->text(), description);
        QCOMPARE(ReadSetting(key, "11:00 AM"), description + "|" + soundBox(window)->currentText());

        // A second Create at another minute reuses the text left in the box.
        typeInto(timeBox(window), "11:05 AM");
        QTest::mouseClick(button(window, "btn_AlarmCreate"), Qt::LeftButton);
        // The description is not made anew: the alarm at 11:05 AM still carries the text that
        // names 11:00 AM, because the box was no longer empty.
        QCOMPARE(ReadSetting(key, "11:05 AM"), description + "|" + soundBox(window)->currentText());
    }

    void shortcutsAndEnterCreate()
    {
        // Set before the window opens, since the window takes its first date and time from this
        // clock. The 40 seconds must vanish: 21:07:40 is stored as 9:07 PM.
        ScopedClock evening(QDateTime(QDate(2026, 12, 15), QTime(21, 7, 40)));
        Tfrm_Alarms* window = openManager();
        typeInto(descriptionBox(window), "Now");
        typeInto(dateBox(window), "/");
        // A lone ":" stands for the current time, as "/" does for today.
        typeInto(timeBox(window), ":");
        // Enter in a field does the same as the Create button.
        QTest::keyClick(timeBox(window), Qt::Key_Return);
        QCOMPARE(ReadSetting("Alarms\\12/15/2026", "9:07 PM"), "Now|" + soundBox(window)->currentText());
    }

    void anEntryThatIsNoDateIsRefusedAndNothingStored()
    {
        Tfrm_Alarms* window = openManager();
        // There is neither a month 13 nor a day 45. The refusal must come before any write, so
        // that not even an empty key for the date is left behind.
        create(window, "Broken", "13/45/2026", "10:00 AM");
        QCOMPARE(env->dialogs.asked.size(), 1);
        QVERIFY(listed(window).isEmpty());
        QVERIFY(alarmKeys().isEmpty());
    }

    // Only a choice in the open list creates: the wheel, arrow keys and
    // letters on the closed box used to create an alarm at every notch.
    void quickPickCreatesOnlyWhenChosenInTheOpenList()
    {
        Tfrm_Alarms* window = openManager();
        QComboBox* box = child<QComboBox>(window, "cmb_QuickPick");
        box->setFocus();
        for (int notch = 0; notch < 2; ++notch) {
            // An angle of -120 is one notch of a common wheel, turned towards the user. The event
            // is sent straight to the box, which has the focus, so a box that reacts to the wheel
            // would move on by one entry for each.
            QWheelEvent wheel(QPointF(10, 10), box->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(box, &wheel);
        }
        for (const int key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_I})
            QTest::keyClick(box, Qt::Key(key));
        QCOMPARE(CollectAlarmRows().size(), 0);
        // Still no entry at all, so the box did not quietly move without creating.
        QCOMPARE(box->currentIndex(), -1);

        chooseQuickPick(window, 2); // "In 15 minutes"
        QCOMPARE(CollectAlarmRows().size(), 1);
        // 10:30 plus 15 minutes.
        QCOMPARE(listed(window).first().time, QString("10:45 AM"));
    }

    void quickPickAcrossMidnightCreatesOnTheNextDay()
    {
        // Five minutes after 23:58:30 is 00:03:30 on the next day, so day, month and year all have
        // to change with the time; the seconds are dropped, which gives 12:03 AM.
        ScopedClock lateEvening(QDateTime(QDate(2026, 12, 31), QTime(23, 58, 30)));
        Tfrm_Alarms* window = openManager();
        typeInto(descriptionBox(window), "Happy new year");
        chooseQuickPick(window, 0); // "In 5 minutes"

        // The creation fields show the computed moment too, not only the stored alarm.
        QCOMPARE(dateBox(window)->text(), QString("1/1/2027"));
        QCOMPARE(timeBox(window)->text(), QString("12:03 AM"));
        QCOMPARE(ReadSetting("Alarms\\1/1/2027", "12:03 AM"), "Happy new year|" + soundBox(window)->currentText());
        QCOMPARE(listed(window).size(), 1);
    }

    void deleteRewritesTheBranchFromTheList()
    {
        QVERIFY(WriteSetting("Alarms\\12/20/2026", "7:30 AM", "Dentist|Bell.wav"));
        QVERIFY(WriteSetting("Alarms\\12/21/2026", "8:00 AM", "Haircut|Beeps.wav"));
        QVERIFY(WriteSetting("Alarms\\12/22/2026", "9:00 AM", "Bank|Beeps.wav"));
        QVERIFY(WriteSetting("Alarms\\Daily", "6:45 AM", "Wake up|Chimes.wav"));
        Tfrm_Alarms* window = openManager();

        // Nothing selected: nothing happens.
        QTest::mouseClick(button(window, "btn_AlarmDelete"), Qt::LeftButton);
        // All four alarms are still there, since Delete without a selection has nothing to act on.
        QCOMPARE(listed(window).size(), 4);

        // The dentist alarm rings while the window is open: it leaves the list at once.
        {
            // The clock is moved for this block only; after it "now" is 12/15/2026 again. At 7:30
            // on 12/20 only the dentist alarm is due, so the tick returns exactly one.
            ScopedClock atTheAlarm(QDateTime(QDate(2026, 12, 20), QTime(7, 30)));
            AlarmTick tick;
            QCOMPARE(tick.run(Clock::now()).alarms.size(), 1);
        }
        QCOMPARE(listed(window).size(), 3);
        // With the dentist alarm gone the rows are Haircut, Bank and Wake up, so row 1 is the bank
        // alarm.
        selectRow(window, 1);
        QTest::mouseClick(button(window, "btn_AlarmDelete"), Qt::LeftButton);

        const QList<AlarmRow> left{row("8:00 AM", "12/21/2026", "Haircut", "Beeps.wav"),
                                   row("6:45 AM", "Daily", "Wake up", "Chimes.wav")};
        QCOMPARE(listed(window), left);
        QCOMPARE(CollectAlarmRows(), left);
        // Days without alarms left lose their key as well: 12/20 went with the alarm that rang,
        // 12/22 with the one deleted here.
        QCOMPARE(alarmKeys(), (QStringList{"12/21/2026", "Daily"}));
        QVERIFY(env->dialogs.asked.isEmpty());
    }

    // In another language the daily alarms' key is shown translated; deleting
    // goes by the key as it is stored.
    void dailyAlarmsShowTranslatedAndDeleteByTheirKey()
    {
        QVERIFY(WriteSetting("Alarms\\12/21/2026", "8:00 AM", "Haircut|Beeps.wav"));
        QVERIFY(WriteSetting("Alarms\\Daily", "6:45 AM", "Wake up|Chimes.wav"));
        QCOMPARE(InstallTranslations({"de", "C.UTF-8", "", ""}, QStringLiteral(TEST_TRANSLATIONS_FOLDER)), QString("de"));
        Tfrm_Alarms* window = openManager();
        const QTreeWidget* list = child<QTreeWidget>(window, "lsv_Alarm");
        // Row 1 is the daily alarm, since the dated ones are listed first. Only its display is
        // translated; the store keeps "Daily".
        QCOMPARE(list->topLevelItem(1)->text(1), QString("Täglich"));

        selectRow(window, 1);
        QTest::mouseClick(button(window, "btn_AlarmDelete"), Qt::LeftButton);
        // Brings back the untranslated texts, which the other tests compare with.
        InstallTranslations({"", "C.UTF-8", "", ""}, QStringLiteral(TEST_TRANSLATIONS_FOLDER));
        QCOMPARE(CollectAlarmRows(), QList<AlarmRow>{row("8:00 AM", "12/21/2026", "Haircut", "Beeps.wav")});
        QCOMPARE(alarmKeys(), QStringList{"12/21/2026"});
    }

    // Another program deleted the selected alarm before the list heard of it.
    void deleteOfAnAlarmAlreadyGoneSaysSo()
    {
        QVERIFY(WriteSetting("Alarms\\12/20/2026", "7:30 AM", "Dentist|Bell.wav"));
        QVERIFY(WriteSetting("Alarms\\Daily", "6:45 AM", "Wake up|Chimes.wav"));
        Tfrm_Alarms* window = openManager();
        selectRow(window, 0);
        {
            // A second store object on the same file plays the other program. The block closes it
            // again before the window goes on.
            SettingsStore otherInstance(env->home.path() + "/settings.db");
            // Writing a null string removes the value, which is how the alarm disappears behind
            // the window's back.
            QVERIFY(otherInstance.write(StoreKeys::SettingsRoot + "Alarms\\12/20/2026", "7:30 AM", QString()));
        }
        QTest::mouseClick(button(window, "btn_AlarmDelete"), Qt::LeftButton);
        QCOMPARE(env->dialogs.texts(), QStringList{AlarmGoneText()});
        const QList<AlarmRow> left{row("6:45 AM", "Daily", "Wake up", "Chimes.wav")};
        // After the message the list shows what the store really holds, and the alarm that was not
        // selected is untouched.
        QCOMPARE(listed(window), left);
        QCOMPARE(CollectAlarmRows(), left);
    }

    // chronella-cli or another instance adds alarms while the window is
    // open: the list follows at the tick's check and before a Delete, which
    // keeps them; the selected alarm stays selected.
    void alarmsAddedOutsideAreListedAndKept()
    {
        QVERIFY(WriteSetting("Alarms\\12/21/2026", "8:00 AM", "Haircut|Beeps.wav"));
        QVERIFY(WriteSetting("Alarms\\Daily", "6:45 AM", "Wake up|Chimes.wav"));
        Tfrm_Alarms* window = openManager();
        selectRow(window, 0);
        // Each call opens its own store on the file and closes it on return. A failing QVERIFY
        // marks the test as failed but leaves only the lambda, and it can be used here because the
        // lambda returns nothing.
        const auto addOutside = [this](const QString& key, const QString& time, const QString& value) {
            SettingsStore otherInstance(env->home.path() + "/settings.db");
            QVERIFY(otherInstance.write(StoreKeys::SettingsRoot + key, time, value));
        };
        addOutside("Alarms\\12/20/2026", "7:30 AM", "Dentist|Bell.wav");
        QVERIFY(SettingsStore::instance().checkOutsideChanges()); // the ten-second tick's check
        // The list may follow the change in a later turn of the event loop, so the check is
        // repeated until the third row is there.
        QTRY_COMPARE(listed(window).size(), 3);
        // The new alarm on 12/20 sorts before Haircut, which moves from row 0 to row 1. The
        // selection has to follow the alarm and not the row number, or the Delete below would hit
        // the wrong one.
        QCOMPARE(child<QTreeWidget>(window, "lsv_Alarm")->currentItem()->text(2), QString("Haircut"));

        addOutside("Alarms\\Daily", "9:00 PM", "Bed|Bell.wav");
        // No outside check is run between the addition and this click, so Delete itself has to
        // take in the new alarm. Rewriting the branch from an outdated list would lose "Bed".
        QTest::mouseClick(button(window, "btn_AlarmDelete"), Qt::LeftButton);
        const QList<AlarmRow> left{row("7:30 AM", "12/20/2026", "Dentist", "Bell.wav"),
                                   row("6:45 AM", "Daily", "Wake up", "Chimes.wav"),
                                   row("9:00 PM", "Daily", "Bed", "Bell.wav")};
        QCOMPARE(listed(window), left);
        QCOMPARE(CollectAlarmRows(), left);
    }

    void previewPlaysAndStopsInBold()
    {
        RecordingSound sound;
        Tfrm_Alarms* window = openManager();
        soundBox(window)->setCurrentIndex(soundBox(window)->findText("Chimes.wav"));
        QTest::mouseClick(button(window, "btn_Play"), Qt::LeftButton);
        QCOMPARE(sound.playing, ProgramFolder() + "/Chimes.wav");
        QCOMPARE(button(window, "btn_Play")->text(), QString("Stop"));
        QVERIFY(button(window, "btn_Play")->font().bold());

        // The same button starts and stops the preview, and its text and bold font show which of
        // the two comes next.
        QTest::mouseClick(button(window, "btn_Play"), Qt::LeftButton);
        QVERIFY(sound.playing.isEmpty());
        QCOMPARE(button(window, "btn_Play")->text(), QString("Play"));
        QVERIFY(!button(window, "btn_Play")->font().bold());

        // A file that is not there plays nothing, and the button still turns.
        soundBox(window)->addItem("Gone.wav");
        soundBox(window)->setCurrentIndex(soundBox(window)->findText("Gone.wav"));
        QTest::mouseClick(button(window, "btn_Play"), Qt::LeftButton);
        // Only Chimes.wav was ever handed to the player; the missing file adds no second entry.
        QCOMPARE(sound.played.size(), 1);
        QCOMPARE(button(window, "btn_Play")->text(), QString("Stop"));
    }

    void prefillFillsTheCreationFields()
    {
        Tfrm_Alarms* window = openManager();
        // Time comes before date here. The fields are only filled: the alarm is not stored until
        // Create is pressed.
        window->prefill("Board meeting", "2:00 PM", "12/22/2026");
        QTest::mouseClick(button(window, "btn_AlarmCreate"), Qt::LeftButton);
        QCOMPARE(ReadSetting("Alarms\\12/22/2026", "2:00 PM"), "Board meeting|" + soundBox(window)->currentText());
    }

    void updateAnsweredNoChangesNothing()
    {
        RecordingClockSetter setter;
        Tfrm_Alarms* window = openManager();
        const QColor before = panelColor(window);
        env->dialogs.answers = {Dialogs::Answer::No};
        QTest::mouseClick(button(window, "btn_Update"), Qt::LeftButton);
        QCOMPARE(env->dialogs.texts(), QStringList{TimeServer::Question()});
        // Gives a request that was started in spite of the No enough time to show itself, through
        // the panel's colour or through the setter.
        QTest::qWait(300);
        QCOMPARE(panelColor(window), before);
        QVERIFY(setter.requests.isEmpty());
    }

    void updateSetsTheTimeOfDayFromTheServer_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("set") << false << QStringList{};
        QTest::newRow("refused") << true
                                 << QStringList{"The system clock was not changed: Operation not permitted."};
    }

    void updateSetsTheTimeOfDayFromTheServer()
    {
        QFETCH(bool, refused);
        QFETCH(QStringList, messages);
        RecordingClockSetter setter;
        // The result has to be in place before Update is clicked, since the setter hands it over
        // as soon as it is asked.
        if (refused)
            setter.result = ClockSetResult::refused("Operation not permitted");
        const QDateTime serverTime(QDate(2026, 12, 15), QTime(10, 31, 17), Qt::UTC);
        FakeTimeServer server(timeAnswer(serverTime), false);
        // The port is known only once the server listens, so the setting is written after the
        // server is made.
        QVERIFY(WriteSetting(StoreKeys::Preferences, StoreKeys::TimeServer,
                             QString("127.0.0.1:%1").arg(server.serverPort())));
        Tfrm_Alarms* window = openManager();
        const QColor windowColour = panelColor(window);
        // A time unlike "now", so that the check near the end can tell that Update put the box
        // back to the current time.
        typeInto(timeBox(window), "3:00 PM");

        env->dialogs.answers = {Dialogs::Answer::Yes};
        QTest::mouseClick(button(window, "btn_Update"), Qt::LeftButton);
        // Checked right after the click, while the request is still open. The disabled button
        // keeps a second request from being started meanwhile.
        QCOMPARE(panelColor(window), QColor(Qt::red));
        QVERIFY(!button(window, "btn_Update")->isEnabled());

        QTRY_COMPARE(setter.requests.size(), 1);
        QCOMPARE(setter.requests[0].toUTC().time(), QTime(10, 31, 17));
        // Compared in UTC like the request itself, because near midnight the local date and the
        // UTC date differ.
        QCOMPARE(setter.requests[0].toUTC().date(), Clock::now().toUTC().date());
        // The colour and the button come back in both rows, so a refused clock change must not
        // leave the window locked.
        QTRY_COMPARE(panelColor(window), windowColour);
        QVERIFY(button(window, "btn_Update")->isEnabled());
        QCOMPARE(timeBox(window)->text(), QString("10:30 AM")); // "now", which the test holds still
        // The question comes first. A successful change adds no message, a refused one adds the
        // reason that the setter gave.
        QCOMPARE(env->dialogs.texts(), QStringList{askedFor(server.serverPort())} + messages);
    }

    void updateWithoutATimeSaysSo_data()
    {
        QTest::addColumn<QByteArray>("answer"); // empty: no server at all
        QTest::addColumn<QString>("setting");   // %1: the port
        QTest::addColumn<QString>("told");
        // No time: what the client found out follows, with the server's name.
        QTest::newRow("refused") << QByteArray() << "127.0.0.1:%1"
                                 << "Unable to connect to server. Try again later.\n\n"
                                    "The time server \"127.0.0.1\" refused the connection.";
        // The empty part between the two dots makes this an invalid host name, so no lookup can
        // find it. The setting has no %1 and is used as it stands.
        QTest::newRow("no such host") << QByteArray() << "a..b"
                                      << "Unable to connect to server. Try again later.\n\n"
                                         "The time server \"a..b\" could not be found.";
        // A web server on the port: its page is no time, and the clock stays.
        QTest::newRow("a web page") << QByteArray("HTTP/1.1 400 Bad Request\r\n") << "127.0.0.1:%1"
                                    << TimeServer::UnreadableAnswer();
    }
    void updateWithoutATimeSaysSo()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, setting);
        QFETCH(QString, told);
        RecordingClockSetter setter;
        FakeTimeServer server(answer, false);
        // The fake server is made in each row, but the rows without an answer do not use it: the
        // setting then gets a port on which nothing listens.
        const quint16 port = answer.isEmpty() ? closedPort() : server.serverPort();
        // QString::arg() prints a warning when the text has no place marker, as in the "a..b" row.
        if (setting.contains("%1"))
            setting = setting.arg(port);
        QVERIFY(WriteSetting(StoreKeys::Preferences, StoreKeys::TimeServer, setting));
        Tfrm_Alarms* window = openManager();
        env->dialogs.answers = {Dialogs::Answer::Yes};
        QTest::mouseClick(button(window, "btn_Update"), Qt::LeftButton);
        const QString asked = "This feature will synchronize your system clock with the network time server "
                            + setting + "?";
        // Waits for both texts in this order: the question at once, the outcome only after the
        // connection has failed or the answer was read.
        QTRY_COMPARE(env->dialogs.texts(), (QStringList{asked, told}));
        QVERIFY(setter.requests.isEmpty());
        QVERIFY(button(window, "btn_Update")->isEnabled());
    }

    void closingDuringARequestEndsIt()
    {
        RecordingClockSetter setter;
        // This server gives no answer, so the request is still waiting when the window is closed.
        FakeTimeServer silent(QByteArray(), true);
        QVERIFY(WriteSetting(StoreKeys::Preferences, StoreKeys::TimeServer,
                             QString("127.0.0.1:%1").arg(silent.serverPort())));
        Tfrm_Alarms* window = openManager();
        env->dialogs.answers = {Dialogs::Answer::Yes};
        QTest::mouseClick(button(window, "btn_Update"), Qt::LeftButton);
        // Lets the connection come about first, so that the close really falls into a running
        // request.
        QTest::qWait(300);
        QTest::mouseClick(button(window, "btn_Close"), Qt::LeftButton);
        QTRY_VERIFY(!frm_Alarms);
        // Time for a late report to appear. The dialogs must still hold only the question, because
        // a request that outlived its window would report to nobody.
        QTest::qWait(200);
        QCOMPARE(env->dialogs.texts(), QStringList{askedFor(silent.serverPort())});
        QVERIFY(setter.requests.isEmpty());
    }

    void zonesWindowsCloseWithTheManagerStoringNothing()
    {
        Tfrm_Alarms* window = openManager();
        QTest::mouseClick(button(window, "btn_Zones"), Qt::LeftButton);
        // frm_Zones names the newest zones window, so the first one has to be noted before the
        // second click replaces it.
        QPointer<Tfrm_Zones> first = frm_Zones;
        QTest::mouseClick(button(window, "btn_Zones"), Qt::LeftButton);
        QPointer<Tfrm_Zones> second = frm_Zones;
        QVERIFY(first && second && first != second);
        QVERIFY(first->isVisible() && second->isVisible());

        QTest::mouseClick(button(window, "btn_Close"), Qt::LeftButton);
        QTRY_VERIFY(!frm_Alarms && !first && !second);
        // When the zones windows go down with the Manager, neither the chosen zone nor their size
        // is written.
        QVERIFY(ReadSetting(StoreKeys::Preferences, StoreKeys::LastZone).isEmpty());
        QVERIFY(ReadSetting(StoreKeys::ZonesWindow, "Width").isEmpty());
    }

    void buttonsAskForTheOtherWindowsAndEscapeCloses()
    {
        Tfrm_Alarms* window = openManager();
        int calendar = 0, tasks = 0;
        // The Manager opens neither window itself; it only emits a signal and leaves the rest to
        // whoever is connected.
        connect(window, &Tfrm_Alarms::calendarRequested, this, [&] { ++calendar; });
        connect(window, &Tfrm_Alarms::taskListsRequested, this, [&] { ++tasks; });
        QTest::mouseClick(button(window, "btn_Calendar"), Qt::LeftButton);
        QTest::mouseClick(button(window, "btn_Task"), Qt::LeftButton);
        QCOMPARE(calendar, 1);
        QCOMPARE(tasks, 1);

        // Sent to the list and not to the window, to show that Escape also closes while a child
        // has the focus.
        QTest::keyClick(child<QTreeWidget>(window, "lsv_Alarm"), Qt::Key_Escape);
        QTRY_VERIFY(!frm_Alarms);
        // Unlike the zones windows above, the Manager does store its size on closing.
        QVERIFY(!ReadSetting(StoreKeys::AlarmWindow, "Width").isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output is included after it.
QTEST_MAIN(TestAlarmsWindow)
#include "test_alarms_window.moc"
