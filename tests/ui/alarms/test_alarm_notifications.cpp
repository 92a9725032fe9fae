/*
 * Drives the alarm, reminder and missed-alarm windows against a recording notification service and
 * checks what they post, how a notice's actions work on the window behind it, and when a window
 * takes its notice back. A typical test opens a window, waits until the service has recorded the
 * notice, and keeps its id. It then sends an action under that id or answers in the window itself,
 * and compares the recorded close requests, the sound playing and the window's state. Snooze time
 * runs on a counter that the tests move by hand, so no test waits out a real snooze.
 */
#include "ui/alarms/alarm_window.h"
#include "ui/alarms/missed_alarms_window.h"
#include "ui/alarms/reminder_window.h"
#include "ui/platform/desktop_notifications.h"

#include "core/alarms/snooze_state.h"
#include "core/platform/paths.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/notice_test_case.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Runs on a private session bus with a recording notification service of our
// own on it (NoticeTestCase).
namespace {

// Label1 holds the window's status line, the text that changes from expired or missed to snoozing;
// the tests read the window's state from it.
QString status(const Tfrm_Alarm* window)
{
    return child<QLabel>(window, "Label1")->text();
}

QPushButton* button(const Tfrm_Alarm* window, const char* name)
{
    return child<QPushButton>(window, name);
}

// Alarms are set with the bare name "Bell.wav", while the recorded sound is a full path in the
// program folder, so comparisons need this form.
QString bell()
{
    return ProgramFolder() + "/Bell.wav";
}

} // namespace

class TestAlarmNotifications : public NoticeTestCase {
    Q_OBJECT

    qint64 steadyMs = 0; // the clock faces' counter, moved by the tests

    // The window gets a function that reads steadyMs at each call, not a copy of its value, so a
    // later pass() is seen by windows already open. The window has no parent; tests that close it
    // hold it in a QPointer, which turns null once the window is deleted.
    Tfrm_Alarm* openAlarm(const QString& description = "Dentist", const QString& statusLine = ExpiredStatus())
    {
        auto* window = new Tfrm_Alarm(nullptr, [this] { return steadyMs; });
        window->setAlarm({statusLine, description, "Bell.wav"});
        window->show();
        // A window that is not exposed only gives a warning here; the test goes on and fails at
        // its own checks.
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("the alarm window was not shown");
        return window;
    }

    // The id of the count-th notice the service was asked for, once it came.
    uint noticeId(int count = 1)
    {
        // The count starts at 1 and runs over all notices recorded since the service was set up,
        // so a second window's notice is noticeId(2). After five seconds without it the result is
        // 0, which callers must check before using the id.
        if (!QTest::qWaitFor([&] { return server->notified.size() >= count; }, 5000))
            return 0;
        return server->notified.at(count - 1).id;
    }

    void pass(int seconds)
    {
        // Moving the counter is not enough: the event loop has to run for a while in real time so
        // that the window can look at the new value. The cast widens before the multiplication.
        steadyMs += qint64(seconds) * 1000;
        QTest::qWait(600);
    }

    // Time enough for a call or signal that must not come.
    static void settle() { QTest::qWait(300); }

private slots:
    void initTestCase() { requireSessionBus(); }
    void init()
    {
        // One test object serves all the tests, so without this the seconds added by a snooze test
        // would carry over into the next one.
        steadyMs = 0;
        start();
    }
    void cleanup() { stop(); }

    void alarmWindowPostsACriticalNotice()
    {
        openAlarm("Call the plumber");
        QVERIFY(noticeId() != 0);
        QCOMPARE(server->notified.size(), 1);
        const RecordingNotificationServer::Notified notice = server->notified.first();
        QCOMPARE(notice.appName, QString("Chronella"));
        QCOMPARE(notice.appIcon, QString("chronella"));
        // A replaced id of 0 asks the service for a new notice instead of an update to an earlier
        // one.
        QCOMPARE(notice.replacesId, 0u);
        QCOMPARE(notice.summary, QString("Chronella - Call the plumber"));
        QCOMPARE(notice.body, QString("10:30 AM")); // the test's "now"
        // The list alternates key and label. The keys "default", "snooze" and "dismiss" are what
        // the service sends back when the user answers, and the other tests invoke them by these
        // names.
        QCOMPARE(notice.actions, (QStringList{"default", "Show", "snooze", "Snooze", "dismiss", "Dismiss"}));
        // The type is checked apart from the value, because value<uchar>() would also convert an
        // int and so hide a hint sent with the wrong type.
        QCOMPARE(notice.hints.value("urgency").metaType(), QMetaType::fromType<uchar>()); // a byte on the bus
        QCOMPARE(notice.hints.value("urgency").value<uchar>(), uchar(2));
        QCOMPARE(notice.hints.value("category").toString(), QString("x-chronella.alarm"));
        QCOMPARE(notice.hints.value("desktop-entry").toString(), QString("chronella"));
        // -1 leaves it to the notification service how long the notice stays up.
        QCOMPARE(notice.expireTimeout, -1);
        QCOMPARE(server->capabilityRequests, 1);

        // A missed alarm says when it was due.
        openAlarm("Call Ann", MissedStatus(QDateTime(QDate(2026, 12, 14), QTime(9, 0))));
        QVERIFY(noticeId(2) != 0);
        QCOMPARE(server->notified.at(1).body, QString("10:30 AM\nThe Following Alarm Expired at 12/14/2026 9:00 AM:"));
        QCOMPARE(server->capabilityRequests, 1); // asked once
    }

    void snoozeFromTheNoticeHidesAndSnoozes()
    {
        QPointer<Tfrm_Alarm> window = openAlarm();
        QLineEdit* typed = child<QComboBox>(window, "ComboBox1")->lineEdit();
        // Selecting the text first makes the typed time replace whatever the box holds instead of
        // being added to it.
        typed->selectAll();
        QTest::keyClicks(typed, "5 minutes");
        const uint id = noticeId();
        QVERIFY(id != 0);

        // The action has to use the time typed in the window: the status line below names the 5
        // minutes, which shows the notice's button and the window share one snooze.
        server->invokeAction(id, "snooze");
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(status(window), QString("Snoozing for 5 minutes."));
        QVERIFY(sound->playing.isEmpty());
        QVERIFY(SharedSnooze::program().snoozing);
        QTRY_COMPARE(server->closeRequests, QList<uint>{id});

        // Back when the snooze is over, with a notice that says so.
        pass(300);
        // Five minutes are 300 seconds. With exactly 300 passed the window is still hidden; the
        // next second, 301 in all, brings it back.
        QVERIFY(!window->isVisible());
        pass(1);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(sound->playing, bell());
        QVERIFY(noticeId(2) != 0);
        QCOMPARE(server->notified.size(), 2);
        QCOMPARE(server->notified.at(1).body, QString("10:30 AM\nSnooze time is over!"));
    }

    // A click on the notice itself (its default action) brings the window
    // back to the front, ringing on.
    void clickOnTheNoticeBringsTheWindowForward()
    {
        QPointer<Tfrm_Alarm> window = openAlarm();
        const uint id = noticeId();
        QVERIFY(id != 0);
        // Another window takes the focus and the alarm is minimised, so that being active and
        // restored afterwards can only come from the action.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());

        server->invokeAction(id, "default");
        QTRY_VERIFY(window->isActiveWindow());
        QVERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
        QCOMPARE(sound->playing, bell());
        QCOMPARE(status(window), ExpiredStatus());
    }

    void dismissFromTheNoticeSilencesAndCloses()
    {
        QPointer<Tfrm_Alarm> window = openAlarm();
        const uint id = noticeId();
        QVERIFY(id != 0);
        server->invokeAction(id, "dismiss");
        QTRY_VERIFY(!window);
        QVERIFY(sound->playing.isEmpty());
        // Dismissing from the notice closes the window without a question to the user.
        QVERIFY(env->dialogs.asked.isEmpty());
        QTRY_COMPARE(server->closeRequests, QList<uint>{id});
    }

    // The "stays" column tells whether the window object outlives the answer: Silence and Snooze
    // keep it, Cancel deletes it. The notice is closed in all three cases.
    void answersInTheWindowCloseTheNotice_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("stays");
        QTest::newRow("Silence") << "btn_Silence" << true;
        QTest::newRow("Snooze") << "btn_Snooze" << true;
        QTest::newRow("Cancel") << "btn_Close" << false;
    }
    void answersInTheWindowCloseTheNotice()
    {
        QFETCH(QString, answer);
        QFETCH(bool, stays);
        QPointer<Tfrm_Alarm> window = openAlarm();
        const uint id = noticeId();
        QVERIFY(id != 0);
        QTest::mouseClick(button(window, qPrintable(answer)), Qt::LeftButton);
        QTRY_COMPARE(server->closeRequests, QList<uint>{id});
        QCOMPARE(bool(window), stays);
        if (window) {
            window->close(); // asks nothing while no snooze runs
            // A second close request would arrive only after a moment, so the test waits before
            // comparing the whole list, which must still hold the id just once.
            settle();
        }
        QCOMPARE(server->closeRequests, QList<uint>{id}); // once
    }

    void closingTheWindowClosesTheNotice()
    {
        QPointer<Tfrm_Alarm> window = openAlarm();
        const uint id = noticeId();
        QVERIFY(id != 0);
        window->close(); // the close box
        QTRY_VERIFY(!window);
        QTRY_COMPARE(server->closeRequests, QList<uint>{id});
    }

    // The window may be answered before the service says which id it gave.
    void closedBeforeTheIdArrives()
    {
        // The service records the notice but holds back its reply, so the window is closed while
        // the id is still unknown to the program.
        server->holdAnswers = true;
        QPointer<Tfrm_Alarm> window = openAlarm();
        QTRY_COMPARE(server->notified.size(), 1);
        button(window, "btn_Close")->click();
        QTRY_VERIFY(!window);
        settle();
        // Nothing can be closed without an id. The wish to close has to outlive the window and be
        // carried out when the reply brings the id, or the notice would stay on the desktop with
        // no window behind it.
        QVERIFY(server->closeRequests.isEmpty());
        server->releaseAnswers();
        QTRY_COMPARE(server->closeRequests, QList<uint>{server->notified.first().id});
    }

    // Closed by the user, or another program's notice answered: the window rings on.
    void otherSignalsLeaveTheWindow()
    {
        QPointer<Tfrm_Alarm> first = openAlarm("First");
        const uint firstId = noticeId();
        QPointer<Tfrm_Alarm> second = openAlarm("Second");
        const uint secondId = noticeId(2);
        QVERIFY(firstId != 0 && secondId != 0);

        server->invokeAction(secondId + 100, "dismiss"); // not ours
        server->closeByUser(firstId);
        settle();
        QVERIFY(first && first->isVisible());
        QVERIFY(second && second->isVisible());
        QCOMPARE(status(first), ExpiredStatus());
        QCOMPARE(sound->playing, bell());

        // The first one's notice is gone: only the second's is closed, or answers.
        server->invokeAction(firstId, "dismiss");
        settle();
        QVERIFY(first && first->isVisible());
        // Silencing would normally close the window's notice, but the user has already closed this
        // one. The final list therefore holds secondId alone; a stray request for firstId would
        // show up in it.
        button(first, "btn_Silence")->click();
        server->invokeAction(secondId, "snooze");
        QTRY_VERIFY(!second->isVisible());
        QVERIFY(first->isVisible());
        QTRY_COMPARE(server->closeRequests, QList<uint>{secondId});
    }

    void preferenceNoPostsNothing()
    {
        // The setting is written before either window opens, as the notice is posted when a window
        // is shown.
        QVERIFY(WriteSetting(StoreKeys::Preferences, "Desktop Notifications", "No"));
        QPointer<Tfrm_Alarm> window = openAlarm();
        auto* reminder = new Tfrm_Reminder({"Day Before", QDate(2026, 12, 16), "9:00 AM", "Dentist"});
        reminder->show();
        settle();
        QVERIFY(server->notified.isEmpty());
        QCOMPARE(sound->playing, bell());
        button(window, "btn_Close")->click();
        QTRY_VERIFY(!window);
        settle();
        // A window that posted nothing must not ask for a close either.
        QVERIFY(server->closeRequests.isEmpty());
    }

    void withoutAServiceTheWindowRingsOn()
    {
        server.reset(); // the bus has no notification service now
        QPointer<Tfrm_Alarm> window = openAlarm();
        settle();
        QVERIFY(window->isVisible());
        QCOMPARE(sound->playing, bell());
        QTest::mouseClick(button(window, "btn_Silence"), Qt::LeftButton);
        QVERIFY(sound->playing.isEmpty());
        QTest::mouseClick(button(window, "btn_Close"), Qt::LeftButton);
        QTRY_VERIFY(!window);
        QVERIFY(env->dialogs.asked.isEmpty());

        // A service that comes later is used by the next alarm.
        server.emplace();
        QVERIFY2(server->isRegistered(), qPrintable(server->problem));
        openAlarm("Later");
        QVERIFY(noticeId() != 0);
        QCOMPARE(server->notified.first().summary, QString("Chronella - Later"));

        // No bus at all: nothing is posted.
        DesktopNotifications offBus(QDBusConnection(QStringLiteral("no such connection")));
        QCOMPARE(offBus.post(NotificationFor(Reminder{"Day Before", QDate(2026, 12, 16), "9:00 AM", ""})), 0u);
    }

    // Many missed alarms: one list, and one notice that the list takes with it.
    void missedListPostsOneNotice()
    {
        QList<DueAlarm> missed;
        for (int i = 0; i < 5; ++i) {
            // The alarms fall on the hour from 8:00 AM (Alarm 1) to 12:00 PM (Alarm 5). The body
            // lists the first three and counts the rest, 5 - 3 = 2, as "and 2 more".
            const QDateTime at(QDate(2026, 12, 14), QTime(8 + i, 0));
            missed << DueAlarm{MissedStatus(at), QString("Alarm %1").arg(i + 1), "Bell.wav", at};
        }
        QPointer<Tfrm_MissedAlarms> list = new Tfrm_MissedAlarms;
        list->addAlarms(missed);
        list->show();
        const uint id = noticeId();
        QVERIFY(id != 0);
        const RecordingNotificationServer::Notified notice = server->notified.first();
        QCOMPARE(notice.summary, QString("Chronella - 5 alarms were missed"));
        QCOMPARE(notice.body, QString("12/14/2026 8:00 AM Alarm 1\n12/14/2026 9:00 AM Alarm 2\n"
                                      "12/14/2026 10:00 AM Alarm 3\nand 2 more"));
        QCOMPARE(notice.hints.value("urgency").value<uchar>(), uchar(2));
        QVERIFY(notice.actions.isEmpty());
        QTest::mouseClick(child<QPushButton>(list, "btn_DismissAll"), Qt::LeftButton);
        QTRY_VERIFY(!list);
        QTRY_COMPARE(server->closeRequests, QList<uint>{id});
        QCOMPARE(server->notified.size(), 1);
    }

    void reminderWindowPostsANormalNotice()
    {
        server.reset();
        // This service says it reads markup in the body, so the "&" in the description has to
        // arrive as "&amp;" to be displayed as typed.
        server.emplace(QStringList{"body", "body-markup"}); // the body is escaped for it
        QVERIFY2(server->isRegistered(), qPrintable(server->problem));
        auto* reminder = new Tfrm_Reminder({"Day Before", QDate(2026, 12, 16), "9:00 AM", "Tom & Jerry"});
        reminder->show();
        QVERIFY(noticeId() != 0);
        const RecordingNotificationServer::Notified notice = server->notified.first();
        QCOMPARE(notice.summary, QString("Chronella - Day Before Reminder"));
        QCOMPARE(notice.body, QString("Wednesday, December 16, 2026\n9:00 AM\nTom &amp; Jerry"));
        QVERIFY(notice.actions.isEmpty());
        // Urgency 1 is normal, against the 2 (critical) of alarms and missed alarms.
        QCOMPARE(notice.hints.value("urgency").value<uchar>(), uchar(1));
        QCOMPARE(notice.hints.value("category").toString(), QString("x-chronella.reminder"));
        QCOMPARE(notice.hints.value("desktop-entry").toString(), QString("chronella"));
        QCOMPARE(notice.appIcon, QString("chronella"));

        // One per window, however often it shows.
        reminder->hide();
        reminder->show();
        settle();
        QCOMPARE(server->notified.size(), 1);
    }
};

QTEST_MAIN(TestAlarmNotifications)
#include "test_alarm_notifications.moc"
