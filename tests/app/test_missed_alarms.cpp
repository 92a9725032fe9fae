#include "app/main_form.h"
#include "core/alarms/alarm_store.h"
#include "core/alarms/ringing_alarms.h"
#include "core/platform/date_format.h"
#include "core/store/store_helpers.h"
#include "support/main_form_support.h"
#include "support/window_test_support.h"
#include "ui/alarms/alarm_window.h"
#include "ui/alarms/alarms_window.h"
#include "ui/alarms/missed_alarms_window.h"
#include "ui/platform/widget_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The same day as the environment's clock. Even the last of fifty alarms, n = 49, comes due at
// 1:00 plus 245 minutes, 5:05 AM, and so before the clock's 10:30 AM.
const QDate Today(2026, 12, 15);

// The n-th missed alarm (from 0): every five minutes from 1:00 AM.
QDateTime missedMoment(int n)
{
    return QDateTime(Today, QTime(1, 0)).addSecs(n * 5 * 60);
}

QString description(int n)
{
    return QStringLiteral("Missed %1").arg(n);
}

// Stores `count` one-off alarms whose minutes passed before the first tick,
// newest first, so that the order shown is the tick's own.
void storeMissed(int count)
{
    for (int n = count - 1; n >= 0; --n) {
        const QDateTime at = missedMoment(n);
        QVERIFY(WriteSetting(AlarmKeyPath(FormatDateTime(AlarmDayKeyFormat, at)),
                             FormatDateTime(AlarmTimeKeyFormat, at), description(n) + "|Bell.wav"));
    }
}

QStringList rows(QTreeWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        lines << row->text(0) + " " + row->text(1) + " " + row->text(2);
    }
    return lines;
}

// A click as the user's: through the display server (and so the window
// manager) when there is one, else straight to the widget.
void userClick(QWidget* widget, const QPoint& at)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        return;
    }
    const QPoint global = widget->mapToGlobal(at);
    QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(global.x()), QString::number(global.y()),
                                  "click", "1"});
}

// What rows() must give for alarm n, made with the formats that storeMissed uses for its keys: for
// n = 0 it is "12/15/2026 1:00 AM Missed 0".
QString row(int n)
{
    const QDateTime at = missedMoment(n);
    return FormatDateTime(AlarmDayKeyFormat, at) + " " + FormatDateTime(AlarmTimeKeyFormat, at) + " "
         + description(n);
}

} // namespace

class TestMissedAlarms : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;
    std::optional<RecordingSound> sound;

private slots:
    // Qt Test calls init and cleanup around each test function and each of its data rows, so no
    // row sees the alarms of another.
    void init()
    {
        env.emplace(); // now is 12/15/2026 10:30 AM
        sound.emplace();
    }
    void cleanup()
    {
        env.reset();
        sound.reset();
    }

    // Up to three missed alarms ring in a window each; more go to one list.
    void windowsOrList_data()
    {
        QTest::addColumn<int>("missed");
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
        QTest::newRow("4") << 4;
        QTest::newRow("50") << 50;
    }
    void windowsOrList()
    {
        QFETCH(int, missed);
        storeMissed(missed);
        TClass_Chronella form;
        QSignalSpy listed(&form, &TClass_Chronella::missedAlarmsListed);
        tick(form);

        const bool listing = missed > 3;
        QCOMPARE(alarmWindows().size(), listing ? 0 : missed);
        QCOMPARE(bool(frm_MissedAlarms), listing);
        QCOMPARE(listed.size(), listing ? 1 : 0);
        // Every one of them left the alarms, as a rung alarm does, and is
        // kept until answered.
        for (int n = 0; n < missed; ++n)
            QVERIFY(ReadSetting(AlarmKeyPath("12/15/2026"), FormatDateTime(AlarmTimeKeyFormat, missedMoment(n)))
                        .isEmpty());
        QCOMPARE(CollectRinging().size(), missed);
        if (!listing)
            return;
        QCOMPARE(listed.first().first().toInt(), missed);
        QVERIFY(frm_MissedAlarms->isVisible());
        QCOMPARE(frm_MissedAlarms->windowTitle(), QString("Missed Alarms"));
        auto* list = child<QTreeWidget>(frm_MissedAlarms, "lst_Missed");
        QCOMPARE(list->accessibleName(), QString("Missed alarms"));
        QStringList expected;
        for (int n = 0; n < missed; ++n)
            expected << row(n);
        QCOMPARE(rows(list), expected);

        // Later ticks add nothing.
        tick(form);
        QCOMPARE(list->topLevelItemCount(), missed);
        QVERIFY(alarmWindows().isEmpty());
    }

    // Created in the Alarm Manager for a time already passed, an alarm rings
    // as missed at the next tick.
    void aPassedAlarmFromTheManagerRingsAtTheNextTick()
    {
        TClass_Chronella form;
        form.openAlarmManagerWith("Call back", "9:00 AM", "12/15/2026");
        QVERIFY(frm_Alarms);
        QTest::mouseClick(child<QPushButton>(frm_Alarms, "btn_AlarmCreate"), Qt::LeftButton);
        QCOMPARE(env->dialogs.asked.size(), 1);
        QVERIFY(alarmWindows().isEmpty());

        tick(form);
        QCOMPARE(alarmWindows().size(), 1);
        QCOMPARE(child<QLabel>(frm_Alarm, "Label1")->text(), MissedStatus(QDateTime(Today, QTime(9, 0))));
        QCOMPARE(child<QLabel>(frm_Alarm, "Label2")->text(), QString("Call back"));
        QVERIFY(ReadSetting(AlarmKeyPath("12/15/2026"), "9:00 AM").isEmpty());
    }

    // The tick runs while the "already passed" box is up, and the box hands
    // the focus back to the Alarm Manager as it closes: the alarm window that
    // rang meanwhile must still end in front, not behind the manager. Run
    // under a window manager too (test_window_order_wm), where the clicks
    // are a real user's.
    void anAlarmThatRangUnderTheBoxIsInFrontOnceItCloses()
    {
        WidgetDialogs realBoxes;
        Dialogs::install(&realBoxes);
        TClass_Chronella form;
        form.openAlarmManagerWith("Call back", "9:00 AM", "12/15/2026");
        QVERIFY(QTest::qWaitForWindowActive(frm_Alarms));
        const bool answered = answerModal(
            [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                QVERIFY(box->text().endsWith("it rings now as missed."));
                QVERIFY(QTest::qWaitForWindowActive(box));
                userClick(box, box->rect().topLeft() + QPoint(5, 5));
                tick(form);
                QCOMPARE(alarmWindows().size(), 1);
                QTest::qWait(300);
                QAbstractButton* ok = box->button(QMessageBox::Ok);
                userClick(ok, ok->rect().center());
            },
            [&] { QTest::mouseClick(child<QPushButton>(frm_Alarms, "btn_AlarmCreate"), Qt::LeftButton); });
        Dialogs::install(&env->dialogs);
        QVERIFY(answered);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(frm_Alarm.data()));
        QTest::qWait(300); // nothing takes it back afterwards
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(frm_Alarm.data()));
    }

    void doubleClickOpensTheAlarmAndEnterTheNext()
    {
        storeMissed(5);
        TClass_Chronella form;
        tick(form);
        QPointer<Tfrm_MissedAlarms> window = frm_MissedAlarms.data();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* list = child<QTreeWidget>(window, "lst_Missed");

        const QRect second = list->visualItemRect(list->topLevelItem(1));
        // A real double click: the first click, then the second one.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
        QCOMPARE(alarmWindows().size(), 1);
        QPointer<Tfrm_Alarm> alarm = frm_Alarm.data();
        QCOMPARE(child<QLabel>(alarm, "Label1")->text(), MissedStatus(missedMoment(1)));
        QCOMPARE(child<QLabel>(alarm, "Label2")->text(), description(1));
        QCOMPARE(rows(list), (QStringList{row(0), row(2), row(3), row(4)}));

        list->setCurrentItem(list->topLevelItem(0));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(alarmWindows().size(), 2);
        QCOMPARE(child<QLabel>(frm_Alarm, "Label2")->text(), description(0));
        QCOMPARE(rows(list), (QStringList{row(2), row(3), row(4)}));
        QVERIFY(window->isVisible());
        QVERIFY(ReadSetting(AlarmKeyPath("12/15/2026"), "1:00 AM").isEmpty());
        // Opened, each is its window's to answer.
        QCOMPARE(CollectRinging().size(), 5);
        QTest::mouseClick(child<QPushButton>(frm_Alarm, "btn_Close"), Qt::LeftButton);
        QCOMPARE(CollectRinging().size(), 4);
    }

    void dismissAllAndEscapeClose_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Dismiss All") << false;
        QTest::newRow("Escape") << true;
    }
    void dismissAllAndEscapeClose()
    {
        QFETCH(bool, escape);
        storeMissed(4);
        TClass_Chronella form;
        tick(form);
        QPointer<Tfrm_MissedAlarms> window = frm_MissedAlarms.data();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (escape)
            QTest::keyClick(child<QTreeWidget>(window, "lst_Missed"), Qt::Key_Escape);
        else
            child<QPushButton>(window, "btn_DismissAll")->click();
        QTRY_VERIFY(!window);
        QVERIFY(alarmWindows().isEmpty());
        // Nothing rings again at the next start.
        QVERIFY(ReadSetting(AlarmKeyPath("12/15/2026"), "1:00 AM").isEmpty());
        QVERIFY(CollectRinging().isEmpty());
    }
};

QTEST_MAIN(TestMissedAlarms)
#include "test_missed_alarms.moc"
