#include "app/main_form.h"
#include "core/alarms/alarm_minute.h"
#include "core/alarms/alarm_store.h"
#include "core/alarms/ringing_alarms.h"
#include "core/alarms/snooze_state.h"
#include "core/calendar/event_book.h"
#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "core/platform/paths.h"
#include "core/store/preferences.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/main_form_support.h"
#include "support/program_starts.h"
#include "support/notice_test_case.h"
#include "ui/alarms/alarm_window.h"
#include "ui/alarms/missed_alarms_window.h"
#include "ui/alarms/reminder_window.h"
#include "ui/platform/chronella_application.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

// An alarm that rang is kept in the store until the user answers it: the end
// of the program, by Exit, the end of the session or a crash, loses none,
// and never waits for one either. Runs on a private session bus with a
// recording notification service, which the real program posts to as well.
namespace {

const QDate Today(2026, 12, 15); // the test's "now" is 10:30 AM on it

Tfrm_Alarm* windowOf(const QString& description)
{
    for (Tfrm_Alarm* window : alarmWindows(false)) {
        if (child<QLabel>(window, "Label2")->text() == description)
            return window;
    }
    return nullptr;
}

QString status(const Tfrm_Alarm* window)
{
    return child<QLabel>(window, "Label1")->text();
}

QStringList descriptions(const QList<RingingAlarm>& alarms)
{
    QStringList texts;
    for (const RingingAlarm& alarm : alarms)
        texts << alarm.description;
    return texts;
}

bool storeOneOff(const QDateTime& at, const QString& value)
{
    return WriteSetting(AlarmKeyPath(FormatDateTime(AlarmDayKeyFormat, at)), FormatDateTime(AlarmTimeKeyFormat, at),
                        value);
}

const RecordingNotificationServer::Notified* noticeAbout(const RecordingNotificationServer& server,
                                                         const QString& description)
{
    for (const RecordingNotificationServer::Notified& notice : server.notified) {
        if (notice.summary == "Chronella - " + description)
            return &notice;
    }
    return nullptr;
}

} // namespace

class TestRingingAlarms : public NoticeTestCase {
    Q_OBJECT

private slots:
    void initTestCase() { requireSessionBus(); }
    void init() { start(); }
    void cleanup() { stop(); }

    // A one-off alarm leaves "Alarms" when it rings and a daily one stays
    // there; both are kept as ringing until answered.
    void rungAlarmsAreKeptUntilAnswered()
    {
        QVERIFY(storeOneOff(QDateTime(Today, QTime(10, 30)), "Dentist|Bell.wav"));
        QVERIFY(WriteSetting(AlarmKeyPath(DailyKeyName), "10:30 AM", "Pills|Beeps.wav"));
        TClass_Chronella form;
        tick(form);
        QCOMPARE(alarmWindows().size(), 2);

        const QList<RingingAlarm> kept = CollectRinging();
        QCOMPARE(kept.size(), 2);
        const QDateTime due(Today, QTime(10, 30));
        QCOMPARE(kept[0], (RingingAlarm{"2026-12-15 10:30 Daily", "Pills", "Beeps.wav", due, RingingAlarm::Kind::Daily}));
        QCOMPARE(kept[1], (RingingAlarm{"2026-12-15 10:30 One-off", "Dentist", "Bell.wav", due,
                                        RingingAlarm::Kind::OneOff}));
        // Neither is an alarm still to come.
        QCOMPARE(CollectAlarmRows(), (QList<AlarmRow>{{"10:30 AM", "Daily", "Pills", "Beeps.wav"}}));

        // Snoozed: kept with the snooze's end; silenced: let go.
        QTest::mouseClick(child<QPushButton>(windowOf("Dentist"), "btn_Snooze"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(windowOf("Pills"), "btn_Silence"), Qt::LeftButton);
        QCOMPARE(descriptions(CollectRinging()), QStringList{"Dentist"});
        const RingingAlarm snoozing = CollectRinging().first();
        QCOMPARE(snoozing.snoozeEnd, QDateTime(Today, QTime(10, 40)));
        QCOMPARE(snoozing.snoozeEntry, QString("10 minutes"));
    }

    // A reminder at a lead time comes through the running program's tick as
    // a reminder window and a notice, once.
    void aLeadTimeReminderShowsAWindowAndANotice()
    {
        CalendarEvent standup;
        standup.uid = "standup@example.org";
        standup.description = "Standup";
        standup.start = QDateTime(Today, QTime(10, 45));
        standup.reminders.leadMinutes = {15};
        QVERIFY(SaveBookEvent(standup));
        TClass_Chronella form;
        tick(form);
        QTRY_VERIFY(frm_Reminder && frm_Reminder->isVisible());
        QCOMPARE(frm_Reminder->windowTitle(), QString("Reminder - Standup"));
        QCOMPARE(child<QLabel>(frm_Reminder, "Label2")->text(), QString("15 Minutes Before Reminder"));
        QCOMPARE(child<QLabel>(frm_Reminder, "Label5")->text(), QString("Tuesday, December 15, 2026"));
        QCOMPARE(child<QLabel>(frm_Reminder, "Label1")->text(), QString("10:45 AM"));
        QTRY_COMPARE(server->notified.size(), 1);
        QCOMPARE(server->notified.first().summary, QString("Chronella - 15 Minutes Before Reminder"));
        QCOMPARE(server->notified.first().body, QString("Tuesday, December 15, 2026\n10:45 AM\nStandup"));

        QPointer<Tfrm_Reminder> shown = frm_Reminder.data();
        tick(form);
        QCOMPARE(frm_Reminder.data(), shown.data());
        QTest::mouseClick(child<QPushButton>(shown, "btn_Close"), Qt::LeftButton);
        QTRY_VERIFY(!shown);
        QTest::qWait(300);
        QCOMPARE(server->notified.size(), 1);
    }

    // A daily alarm rung by a busy program in the minute after its own is
    // kept with its own minute, which the next start says it was due at.
    void aDailyAlarmRungLateIsKeptWithItsOwnMinute()
    {
        QVERIFY(WriteSetting(AlarmKeyPath(DailyKeyName), "10:29 AM", "Pills|Beeps.wav"));
        QVERIFY(Prefs::setLastRun(QDateTime(Today, QTime(10, 0))));
        TClass_Chronella form;
        tick(form); // at 10:30
        QCOMPARE(alarmWindows().size(), 1);
        QCOMPARE(descriptions(CollectRinging()), QStringList{"Pills"});
        const QDateTime due(Today, QTime(10, 29));
        QCOMPARE(CollectRinging().first().moment, due);

        child<QAction>(&form, "mnu_Exit")->trigger();
        const RingingAtStart next = RingingAlarmsAtStart(Clock::now());
        QCOMPARE(next.alarms.size(), 1);
        QCOMPARE(next.alarms.first().status, MissedStatus(due));
    }

    // Exit closes every alarm window, the snoozing and the hidden ones too,
    // and keeps what they held for the next start.
    void exitClosesTheAlarmWindowsAndKeepsTheirAlarms()
    {
        QVERIFY(storeOneOff(QDateTime(Today, QTime(10, 30)), "Dentist|Bell.wav"));
        QVERIFY(storeOneOff(QDateTime(Today, QTime(10, 29)), "Tea|Bell.wav"));
        QVERIFY(Prefs::setLastRun(QDateTime(Today, QTime(10, 0))));
        TClass_Chronella form;
        tick(form);
        QCOMPARE(alarmWindows().size(), 2);
        QPointer<Tfrm_Alarm> snoozed = windowOf("Tea");
        QTest::mouseClick(child<QPushButton>(snoozed, "btn_Snooze"), Qt::LeftButton);
        snoozed->close(); // hides while snoozing

        child<QAction>(&form, "mnu_Exit")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alarmWindows(false).isEmpty());
        QVERIFY(sound->playing.isEmpty());
        QVERIFY(env->dialogs.asked.isEmpty());
        QCOMPARE(descriptions(CollectRinging()), (QStringList{"Tea", "Dentist"}));
    }

    // At the next start an alarm that was ringing rings again, and so does a
    // snooze that ran out, each saying when it was due; a snooze still
    // running goes on until its end, as one snoozed in this run does.
    void nextStartRingsThemOrLetsTheSnoozeGoOn()
    {
        RingingAlarm running{{}, "Tea", "Bell.wav", QDateTime(Today, QTime(10, 20)), RingingAlarm::Kind::OneOff,
                             Clock::now().addSecs(2), "5 minutes"};
        RingingAlarm ranOut{{}, "Call Ann", "Chimes.wav", QDateTime(Today, QTime(9, 0)), RingingAlarm::Kind::OneOff,
                            Clock::now().addSecs(-60), "10 minutes"};
        RingingAlarm ringing{{}, "Pills", "Beeps.wav", QDateTime(Today.addDays(-1), QTime(8, 0)),
                             RingingAlarm::Kind::Daily};
        for (RingingAlarm* alarm : {&running, &ranOut, &ringing})
            QVERIFY(KeepRinging(*alarm));

        TClass_Chronella form;
        QCOMPARE(alarmWindows().size(), 3);
        QCOMPARE(status(windowOf("Call Ann")), MissedStatus(ranOut.moment));
        QCOMPARE(status(windowOf("Pills")), MissedStatus(ringing.moment));
        QCOMPARE(sound->playing, ProgramFolder() + "/Chimes.wav"); // the newest, shown last
        QPointer<Tfrm_Alarm> snoozing = windowOf("Tea");
        QVERIFY(snoozing && snoozing->isVisible());
        QCOMPARE(status(snoozing), QString("Snoozing for 5 minutes."));
        QCOMPARE(child<QComboBox>(snoozing, "ComboBox1")->currentText(), QString("5 minutes"));
        // Another window's close box hides it, as while any snooze runs.
        windowOf("Pills")->close();
        QVERIFY(windowOf("Pills") && !windowOf("Pills")->isVisible());
        QCOMPARE(CollectRinging().size(), 3);
        // Its own Cancel asks, as a snoozing window's does; Yes just hides it.
        env->dialogs.answers << Dialogs::Answer::Yes;
        QTest::mouseClick(child<QPushButton>(snoozing, "btn_Close"), Qt::LeftButton);
        QCOMPARE(env->dialogs.texts(), QStringList{SnoozingQuestion()});
        QVERIFY(!snoozing->isVisible());

        QTRY_VERIFY_WITH_TIMEOUT(snoozing->isVisible(), 5000);
        QCOMPARE(status(snoozing), SnoozeOverStatus());
        QCOMPARE(sound->playing, ProgramFolder() + "/Bell.wav");
        QVERIFY(!FindRinging(running.id)->snoozeEnd.isValid());
    }

    // More than a few go to one list, as missed alarms do; dismissing it
    // lets them go.
    void manyAtTheNextStartGoToOneList()
    {
        for (int n = 0; n < MostMissedWindows + 1; ++n) {
            RingingAlarm alarm{{}, QString("Alarm %1").arg(n), "Bell.wav", QDateTime(Today, QTime(8 + n, 0))};
            QVERIFY(KeepRinging(alarm));
        }
        TClass_Chronella form;
        QVERIFY(alarmWindows().isEmpty());
        QPointer<Tfrm_MissedAlarms> list = frm_MissedAlarms.data();
        QVERIFY(list && list->isVisible());
        QCOMPARE(child<QTreeWidget>(list, "lst_Missed")->topLevelItemCount(), MostMissedWindows + 1);
        QTest::mouseClick(child<QPushButton>(list, "btn_DismissAll"), Qt::LeftButton);
        QTRY_VERIFY(!list);
        QVERIFY(CollectRinging().isEmpty());
    }

    // The real program, ended as a session ends it, with two alarm windows
    // open and one of them snoozing: it ends at once, and its next start
    // rings the alarm that was ringing and lets the snooze go on.
    void endOfSessionEndsTheProgramAndTheSnoozeGoesOn()
    {
        ScopedClock systemClock{QDateTime()}; // the program runs on the real clock
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime first = StartOfMinute(now.addSecs(-5 * 60));
        const QDateTime second = first.addSecs(60);
        QVERIFY(storeOneOff(first, "First|Bell.wav"));
        QVERIFY(storeOneOff(second, "Second|Bell.wav"));
        QVERIFY(Prefs::setLastRun(now.addSecs(-10 * 60))); // both came due while it was not running
        QVERIFY(WriteSetting(StoreKeys::Preferences, StoreKeys::OpenCalendar, StoreKeys::No));

        ProgramStarts starts(env->home.path());
        QProcess* program = starts.start();
        QTRY_COMPARE_WITH_TIMEOUT(server->notified.size(), 2, 30000); // at its first tick
        const auto* firstNotice = noticeAbout(*server, "First");
        QVERIFY(firstNotice && noticeAbout(*server, "Second"));
        const uint firstId = firstNotice->id;
        server->invokeAction(firstId, "snooze");
        QTRY_VERIFY_WITH_TIMEOUT(server->closeRequests.contains(firstId), 5000);

        program->terminate(); // SIGTERM
        QTRY_VERIFY_WITH_TIMEOUT(EndedWell(program), 10000);
        SettingsStore::instance().checkOutsideChanges();
        QList<RingingAlarm> kept = CollectRinging();
        QCOMPARE(descriptions(kept), (QStringList{"First", "Second"}));
        QVERIFY(kept[0].snoozeEnd.isValid());
        QVERIFY(!kept[1].snoozeEnd.isValid());

        // Time passed while it was stopped: the snooze is nearly over.
        kept[0].snoozeEnd = QDateTime::currentDateTime().addSecs(3);
        QVERIFY(KeepRinging(kept[0]));
        server->notified.clear();
        QProcess* again = starts.start();
        QTRY_COMPARE_WITH_TIMEOUT(server->notified.size(), 1, 10000);
        QCOMPARE(server->notified[0].summary, QString("Chronella - Second"));
        QVERIFY2(server->notified[0].body.endsWith("\n" + MissedStatus(second)), qPrintable(server->notified[0].body));
        QTRY_COMPARE_WITH_TIMEOUT(server->notified.size(), 2, 10000);
        QCOMPARE(server->notified[1].summary, QString("Chronella - First"));
        QVERIFY(server->notified[1].body.endsWith("\n" + SnoozeOverStatus()));
        again->terminate();
        QTRY_VERIFY_WITH_TIMEOUT(EndedWell(again), 10000);
    }
};

int main(int argc, char** argv)
{
    ChronellaApplication app(argc, argv);
    TestRingingAlarms test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ringing_alarms.moc"
