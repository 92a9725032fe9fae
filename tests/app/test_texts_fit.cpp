// Under LANGUAGE=de (and fr), with the program's own translation as built,
// no window or dialog at the size it opens with cuts a text off: each
// visible control's text fits the room the control has (support/text_fit.h
// says how that is measured). A failure lists every cut text with its window
// and control.
#include "app/prefs_window.h"
#include "core/alarms/alarm_tick.h"
#include "core/platform/translations.h"
#include "core/store/store_helpers.h"
#include "ui/alarms/alarm_window.h"
#include "ui/alarms/alarms_window.h"
#include "ui/alarms/missed_alarms_window.h"
#include "ui/alarms/reminder_window.h"
#include "ui/alarms/zones_window.h"
#include "ui/calendar/cal_prefs_window.h"
#include "ui/calendar/event_editor.h"
#include "ui/calendar/events_window.h"
#include "ui/calendar/series_question.h"
#include "ui/calendar/upcoming_window.h"
#include "ui/help/about_box.h"
#include "ui/help/help_window.h"
#include "ui/holidays/holidays_window.h"
#include "ui/holidays/import_holidays_dialog.h"
#include "ui/holidays/new_holiday_dialog.h"
#include "ui/platform/widget_dialogs.h"
#include "ui/sync/sync_window.h"
#include "ui/tasks/task_window.h"
#include "support/fake_sync_control.h"
#include "support/text_fit.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>

namespace {

// The texts a window cuts off once it is shown and laid out; it is closed after.
QStringList cutsOf(QWidget* window, const QString& name)
{
    // A window that is not exposed in time is still measured, with a warning that names it. Events
    // are processed first so that pending layout work is done, and the cuts are collected before
    // the window closes.
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s was not shown", qPrintable(name));
    QApplication::processEvents();
    const QStringList cuts = CutTexts(window, name);
    window->close();
    return cuts;
}

// The texts cut off in the modal window that `action` opens.
QStringList cutsOfModal(const QString& name, const std::function<void()>& action)
{
    // The action blocks in the modal window's own event loop until that window goes away. The
    // first function therefore does the measuring from inside the loop and then dismisses the
    // window, or the action would not return.
    QStringList cuts;
    const bool answered = answerModal(
        [&] {
            QWidget* box = QApplication::activeModalWidget();
            QApplication::processEvents();
            cuts = CutTexts(box, name);
            if (auto* dialog = qobject_cast<QDialog*>(box))
                dialog->reject();
            else
                box->close();
        },
        action);
    // An empty list means success to the callers, so a window that never opened is entered as a
    // cut and fails the test.
    if (!answered)
        cuts << name + QStringLiteral(": did not open");
    return cuts;
}

// An editor for a new event on a date, its repeat rule by `unit` when set
// (0 days ... 3 years).
Tfrm_NewEvent* editor(std::optional<int> unit = std::nullopt)
{
    auto* window = new Tfrm_NewEvent(nullptr, std::nullopt);
    window->setDateText("12/15/2026");
    // Checking the group box enables the repeat controls inside it. Index 1 of cmb_Ends picks the
    // second way for the series to end, so the rule is measured with an end chosen.
    if (unit) {
        child<QGroupBox>(window, "gbx_Repeat")->setChecked(true);
        child<QComboBox>(window, "cmb_Unit")->setCurrentIndex(*unit);
        child<QComboBox>(window, "cmb_Ends")->setCurrentIndex(1);
    }
    return window;
}

} // namespace

// Measures the texts of each window in both languages. init() switches the translation and fills a
// fresh environment, a row of nothingCutOff opens one window and returns its cut texts, and an
// empty list passes. With 24 rows and two languages, that test body runs 48 times. The other two
// tests cover the message boxes and the About tagline.
class TestTextsFit : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;
    std::optional<RecordingSound> sound;
    // The value of LANGUAGE from before the first test, put back after the last one.
    QByteArray language;

private slots:
    // Every test in German, where texts run longest, and in French.
    void initTestCase_data()
    {
        // Global data: each test function runs once per row here, and init() reads the row with
        // QFETCH_GLOBAL.
        QTest::addColumn<QString>("shown");
        QTest::newRow("de") << "de";
        QTest::newRow("fr") << "fr";
    }

    void initTestCase() { language = qgetenv("LANGUAGE"); }

    void cleanupTestCase()
    {
        // The variable is restored first, because InstallTranslations() then chooses its
        // translation from it.
        qputenv("LANGUAGE", language);
        InstallTranslations();
    }

    void init()
    {
        QFETCH_GLOBAL(QString, shown);
        // LANGUAGE must be set before the translation is installed, and the windows are built
        // after both. The comparison stops the test if another language was installed, since the
        // texts measured would then be the wrong ones.
        qputenv("LANGUAGE", shown.toUtf8());
        QCOMPARE(InstallTranslations(), shown);
        env.emplace();
        sound.emplace();
        // These go in after env.emplace(), so they land in the environment of this test. Both
        // events fall on December 15, 2026, a Tuesday: one is stored under the date, the other
        // under the weekday.
        WriteSetting("Events\\12/15/2026\\Events", "9:00 AM", "Staff meeting");
        WriteSetting("Events\\Tue\\Events", "6:00 PM", "Choir practice");
        WriteSetting("Holidays\\2026\\12/25", "", "Christmas Day");
    }

    void cleanup()
    {
        // Torn down in the reverse of the order in init(), so the sound recorder goes while the
        // environment still exists.
        sound.reset();
        env.reset();
    }

    void nothingCutOff_data()
    {
        using Cuts = std::function<QStringList()>;
        // Rows hold functions because the table is filled before init() has set the language and
        // the store. A window built here directly would have neither.
        QTest::addColumn<Cuts>("cuts");
        QTest::newRow("Events Calendar") << Cuts([] { return cutsOf(new Tfrm_Events, "Events Calendar"); });
        QTest::newRow("Events Calendar, searching") << Cuts([] {
            auto* window = new Tfrm_Events;
            window->show();
            child<QAction>(window, "mnu_FindEvents")->trigger();
            return cutsOf(window, "Events Calendar, searching");
        });
        QTest::newRow("Calendar Preferences") << Cuts([] { return cutsOf(new Tfrm_CalPrefs, "Calendar Preferences"); });
        QTest::newRow("Print options") << Cuts([] {
            // The inner function captures nothing and reaches the calendar through the global
            // frm_Events. The calendar stays open until the print dialog has been measured and
            // dismissed.
            frm_Events = new Tfrm_Events;
            frm_Events->show();
            const QStringList cuts = cutsOfModal("Print options",
                                                 [] { child<QAction>(frm_Events, "mnu_PrintEvents")->trigger(); });
            frm_Events->close();
            return cuts;
        });
        QTest::newRow("One occurrence or all") << Cuts([] {
            return cutsOfModal("One occurrence or all", [] {
                // The word is translated when the row runs, not when the table is filled, so it
                // comes in the language under test.
                AskSeriesScope(nullptr, "Choir practice", QCoreApplication::translate("SeriesQuestion", "delete"));
            });
        });
        QTest::newRow("Event") << Cuts([] { return cutsOf(editor(), "Event"); });
        // The numbers are the indexes of cmb_Unit: 1 gives the row "Event repeating by weeks". The
        // unit is captured by value, as the row runs long after this loop has ended.
        for (const auto& [unit, name] : {std::pair{0, "days"}, {1, "weeks"}, {2, "months"}, {3, "years"}}) {
            QTest::newRow(qPrintable(QStringLiteral("Event repeating by %1").arg(name)))
                << Cuts([unit] { return cutsOf(editor(unit), QStringLiteral("Event, repeat rule")); });
        }
        QTest::newRow("Upcoming") << Cuts([] { return cutsOf(new Tfrm_Upcoming, "Upcoming"); });
        QTest::newRow("Holiday Editor") << Cuts([] { return cutsOf(new Tfrm_Holidays, "Holiday Editor"); });
        QTest::newRow("Add New Holiday") << Cuts([] { return cutsOf(new Tfrm_NewHoliday, "Add New Holiday"); });
        QTest::newRow("Import Holidays") << Cuts([] { return cutsOf(new Tfrm_ImportHolidays(2026), "Import Holidays"); });
        QTest::newRow("Alarm Manager") << Cuts([] { return cutsOf(new Tfrm_Alarms, "Alarm Manager"); });
        QTest::newRow("Time Zones") << Cuts([] {
            auto* manager = new Tfrm_Alarms;
            manager->show();
            // The manager is handed to the zones window, so it is closed only after that window
            // has been measured.
            const QStringList cuts = cutsOf(new Tfrm_Zones(manager), "Time Zones");
            manager->close();
            return cuts;
        });
        QTest::newRow("Alarm") << Cuts([] {
            auto* window = new Tfrm_Alarm;
            window->setAlarm({ExpiredStatus(), "Dentist", "Bell.wav"});
            return cutsOf(window, "Alarm");
        });
        QTest::newRow("Reminder") << Cuts([] {
            // December 16 is the day after the environment's December 15, which is when a
            // day-before reminder would come.
            return cutsOf(new Tfrm_Reminder({"Day Before", QDate(2026, 12, 16), "9:00 AM", "Dentist"}), "Reminder");
        });
        QTest::newRow("Missed Alarms") << Cuts([] {
            auto* window = new Tfrm_MissedAlarms;
            const QDateTime nine(QDate(2026, 12, 15), QTime(9, 0));
            // The same moment is used for the status text and for the alarm's own time, so the two
            // agree.
            window->addAlarms({{MissedStatus(nine), "Nine", "Bell.wav", nine}});
            return cutsOf(window, "Missed Alarms");
        });
        QTest::newRow("Task Lists") << Cuts([] { return cutsOf(new Tfrm_Task, "Task Lists"); });
        QTest::newRow("Preferences") << Cuts([] { return cutsOf(new Tfrm_ChnPrefs, "Preferences"); });
        QTest::newRow("Synchronisation") << Cuts([] {
            auto* control = new FakeSyncControl;
            auto* window = new Tfrm_Sync(control);
            control->setParent(window);
            return cutsOf(window, "Synchronisation");
        });
        QTest::newRow("About") << Cuts([] { return cutsOf(new Tfrm_About, "About"); });
        QTest::newRow("Help") << Cuts([] {
            // The topic is opened first so that the shared help window has a page to show when it
            // is measured.
            ShowHelpTopic(HelpTopic::AlarmManager);
            return cutsOf(HelpWindow::instance(), "Help");
        });
    }

    void nothingCutOff()
    {
        QFETCH(std::function<QStringList()>, cuts);
        const QStringList found = cuts();
        // The message starts on a new line and lists one cut text per line, so a single run shows
        // the whole extent of a failure.
        QVERIFY2(found.isEmpty(), qPrintable(QLatin1Char('\n') + found.join(QLatin1Char('\n'))));
    }

    // The messages with their reasons, as the program's own boxes show them.
    void messagesShowWhole()
    {
        {
            // The path names a file that does not exist in the test's home folder, so the help
            // request ends in a message. The inner block limits the replaced path to this one
            // request.
            const ScopedHelpFile missing(env->home.path() + "/no-help.html");
            ShowHelpTopic(HelpTopic::Contents);
        }
        auto* alarms = new Tfrm_Alarms;
        alarms->show();
        child<QLineEdit>(alarms, "txt_AlarmDescription")->setText("Dentist");
        // Neither part is valid: hours end at 23 and minutes at 59. Creating the alarm is
        // therefore refused with a message.
        child<QLineEdit>(alarms, "oph_Time")->setText("25:99");
        QTest::mouseClick(child<QPushButton>(alarms, "btn_AlarmCreate"), Qt::LeftButton);
        alarms->close();
        auto* import = new Tfrm_ImportHolidays(2026);
        import->show();
        child<QLineEdit>(import, "txt_File")->setText(env->home.path() + "/no-holidays.ics");
        QTest::mouseClick(child<QPushButton>(import, "btn_Import"), Qt::LeftButton);
        import->close();
        // The environment's scripted dialogs recorded the messages without showing them. Three
        // were provoked above, for the help file, the time and the import file, and fewer would
        // leave some unmeasured.
        QVERIFY(env->dialogs.asked.size() >= 3);

        // The recorded messages are now shown again in real boxes, with the same text, icon and
        // buttons, because only a real box has a layout to measure. The first 40 characters of the
        // text name the box in a failure.
        WidgetDialogs boxes;
        QStringList cuts;
        for (const ScriptedDialogs::Asked& asked : std::as_const(env->dialogs.asked)) {
            cuts << cutsOfModal(QStringLiteral("Message \"%1\"").arg(asked.text.left(40)),
                                [&] { boxes.message(asked.text, asked.icon, asked.buttons); });
        }
        QVERIFY2(cuts.isEmpty(), qPrintable(QLatin1Char('\n') + cuts.join(QLatin1Char('\n'))));
    }

    // The About logo's tagline is a text of the window, not of the picture:
    // in the language, and whole.
    void aboutTaglineInTheLanguage()
    {
        QFETCH_GLOBAL(QString, shown);
        // The pointer becomes null if the window is deleted on its own, and the delete at the end
        // then does nothing.
        QPointer<Tfrm_About> about = new Tfrm_About;
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        auto* tagline = about->findChild<QLabel*>("lbl_Tagline");
        QVERIFY(tagline);
        // Whatever is not "de" is compared with the French text, so a further language row needs
        // its own text here.
        QCOMPARE(tagline->text(), shown == "de" ? QString("persönlicher Organizer") : QString("agenda personnel"));
        // The size hint is the width the label wants for its text, so a narrower label would cut
        // the tagline. The actual width is printed on failure.
        QVERIFY2(tagline->width() >= tagline->sizeHint().width(), qPrintable(QString::number(tagline->width())));
        delete about;
    }
};

// Provides main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestTextsFit)
#include "test_texts_fit.moc"
