/*
 * Drives the alarm window with real clicks and key presses, then checks what it shows, what it
 * plays, whether it still exists and what it leaves in the settings store. init() gives each test,
 * and each data row, a new environment, a recording sound player and a reset shared snooze state.
 * Windows come from openAlarm(), and their clock faces read the steadyMs counter instead of a real
 * clock, so pass() can skip minutes of snoozing in well under a second. Answers to dialogs are
 * queued before the click that raises the question.
 */
#include "ui/alarms/alarm_window.h"

#include "core/alarms/ringing_alarms.h"
#include "core/alarms/snooze_state.h"
#include "core/platform/paths.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/window_test_support.h"
#include "ui/platform/lazy_sound_player.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>

namespace {

QString beside(const QString& name)
{
    return ProgramFolder() + "/" + name;
}

// Label1 is the status line: it starts with the expired text, names the length while snoozing and
// then tells that the snooze is over.
QString status(const Tfrm_Alarm* window)
{
    return child<QLabel>(window, "Label1")->text();
}

QComboBox* snoozeBox(const Tfrm_Alarm* window)
{
    return child<QComboBox>(window, "ComboBox1");
}

ClockFace* clockFace(const Tfrm_Alarm* window)
{
    return child<ClockFace>(window, "OvcClock1");
}

QPushButton* button(const Tfrm_Alarm* window, const char* name)
{
    return child<QPushButton>(window, name);
}

} // namespace

class TestAlarmWindow : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;
    // `playing` holds the path that sounds now and is empty after a stop.
    // realPlayerWithoutAudioDevice() swaps this player out for a while and puts it back.
    std::optional<RecordingSound> sound;
    qint64 steadyMs = 0; // the clock faces' counter, moved by the tests

    // The window has no parent and is deleted after a real close, so tests that close it hold it
    // in a QPointer and wait for that to turn null.
    Tfrm_Alarm* openAlarm(const QString& description = "Dentist", const QString& soundName = "Bell.wav")
    {
        // The lambda reads the member at each call, so windows already open see a later pass(),
        // and several windows in one test share the same time.
        auto* window = new Tfrm_Alarm(nullptr, [this] { return steadyMs; });
        window->setAlarm({ExpiredStatus(), description, soundName});
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("the alarm window was not shown");
        return window;
    }

    // Moves the counter on and gives the faces time to see the new second.
    void pass(int seconds)
    {
        // Widened before the multiplication, so a large number of seconds cannot overflow an int.
        steadyMs += qint64(seconds) * 1000;
        // Real time for the event loop, in which the faces' timers can fire; the counter itself
        // stands still meanwhile.
        QTest::qWait(600);
    }

    // Types the entry as a user would. The text need not be in the list, which the "7 minutes" row
    // relies on.
    static void chooseSnooze(Tfrm_Alarm* window, const QString& entry)
    {
        QLineEdit* typed = snoozeBox(window)->lineEdit();
        // With everything selected, the first key replaces the old entry instead of adding to it.
        typed->selectAll();
        QTest::keyClicks(typed, entry);
    }

private slots:
    void init()
    {
        env.emplace();
        sound.emplace();
        steadyMs = 0;
        // This state belongs to the whole program, so a snooze left by one test would otherwise
        // reach the next.
        SharedSnooze::program() = SharedSnooze();
    }
    void cleanup()
    {
        SharedSnooze::program() = SharedSnooze();
        env.reset();
        sound.reset();
    }

    void showsTheAlarmAndPlaysItsSound_data()
    {
        QTest::addColumn<QString>("soundName");
        QTest::addColumn<QString>("heard");
        QTest::newRow("its own sound") << "Chimes.wav" << beside("Chimes.wav");
        // A name without a file and an empty name both fall back to the same default sound, so the
        // alarm is still heard.
        QTest::newRow("missing file") << "Gone.wav" << beside("Chronella Alarm.wav");
        QTest::newRow("no name") << "" << beside("Chronella Alarm.wav");
    }
    void showsTheAlarmAndPlaysItsSound()
    {
        QFETCH(QString, soundName);
        QFETCH(QString, heard);
        Tfrm_Alarm* window = openAlarm("Call the plumber about the leak", soundName);
        QCOMPARE(window->windowTitle(), QString("Alarm"));
        QCOMPARE(status(window), QString("The Following Alarm has Expired:"));
        QCOMPARE(child<QLabel>(window, "Label2")->text(), QString("Call the plumber about the leak"));
        QVERIFY(child<QLabel>(window, "Label2")->isVisible());
        QVERIFY(!child<QLabel>(window, "Label3")->isVisible());
        QCOMPARE(sound->playing, heard);
        QVERIFY(clockFace(window)->isRunning());
        // Nothing stored: "10 minutes".
        QCOMPARE(snoozeBox(window)->currentText(), QString("10 minutes"));
        QCOMPARE(SharedSnooze::program().lengthMinutes, 10);
    }

    void silenceStopsTheSoundAndCancelCloses()
    {
        QPointer<Tfrm_Alarm> window = openAlarm();
        window->setGeometry(QRect(QPoint(120, 80), window->size())); // places are the inner area's
        QTest::mouseClick(button(window, "btn_Silence"), Qt::LeftButton);
        QVERIFY(sound->playing.isEmpty());
        QVERIFY(window->isVisible());
        QVERIFY(CollectRinging().isEmpty()); // answered

        // Silenced, it sounds again once the snooze length has passed since it showed.
        pass(600);
        QVERIFY(sound->playing.isEmpty());
        // The default 10 minutes are 600 seconds. At exactly 600 the window is still quiet; it
        // takes second 601 to bring the sound back.
        pass(1);
        QTRY_COMPARE(sound->playing, beside("Bell.wav"));
        QCOMPARE(status(window), QString("Snooze time is over!"));
        QCOMPARE(CollectRinging().size(), 1); // ringing again, so kept again

        QTest::mouseClick(button(window, "btn_Close"), Qt::LeftButton);
        // No snooze is running any more, so Cancel closes without the Yes/No question.
        QVERIFY(env->dialogs.asked.isEmpty());
        QVERIFY(sound->playing.isEmpty());
        // Deletion happens in a later turn of the event loop, so the check has to be repeated
        // until the pointer is null.
        QTRY_VERIFY(!window);
        QCOMPARE(ReadSetting(StoreKeys::AlarmForm, "Left"), QString::number(120));
        QCOMPARE(ReadSetting(StoreKeys::AlarmForm, "Top"), QString::number(80));
        // Only the place is stored on closing, not the size.
        QVERIFY(ReadSetting(StoreKeys::AlarmForm, "Width").isEmpty());
    }

    void snoozeHidesAndComesBackAfterItsLength()
    {
        QPointer<Tfrm_Alarm> window = openAlarm();
        chooseSnooze(window, "1 minute");
        QCOMPARE(snoozeBox(window)->currentText(), QString("1 minute"));
        // The preference holds the position in the list, not the minutes: "1 minute" is entry 0.
        QCOMPARE(ReadSetting(StoreKeys::Preferences, StoreKeys::SnoozeIndex), QString("0"));
        QCOMPARE(SharedSnooze::program().lengthMinutes, 1);

        QTest::mouseClick(button(window, "btn_Snooze"), Qt::LeftButton);
        QCOMPARE(status(window), QString("Snoozing for 1 minute."));
        QVERIFY(sound->playing.isEmpty());
        QCOMPARE(clockFace(window)->mode(), ClockFace::Mode::Elapsed);
        QVERIFY(SharedSnooze::program().snoozing);

        // Cancel while snoozing asks; any answer but No hides the window.
        env->dialogs.answers << Dialogs::Answer::Yes;
        QTest::mouseClick(button(window, "btn_Close"), Qt::LeftButton);
        QCOMPARE(env->dialogs.texts(), QStringList{SnoozingQuestion()});
        QCOMPARE(env->dialogs.asked.first().buttons, Dialogs::Buttons::YesNo);
        // Hidden but not deleted: the window must live on to ring again when the snooze ends.
        QVERIFY(window);
        QVERIFY(!window->isVisible());

        pass(60);
        QVERIFY(!window->isVisible());
        QVERIFY(sound->playing.isEmpty());
        // At exactly 60 seconds the face shows the full minute and the window is still hidden;
        // second 61 ends the snooze.
        QCOMPARE(clockFace(window)->shownTime(), QString("0:01:00 elapsed"));
        pass(1);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(status(window), QString("Snooze time is over!"));
        QCOMPARE(sound->playing, beside("Bell.wav"));
        QCOMPARE(clockFace(window)->mode(), ClockFace::Mode::Clock);
        QVERIFY(!SharedSnooze::program().snoozing);
    }

    // What the window rings stays in the store until it is answered, so
    // that the end of the program loses nothing; the snooze keeps its end.
    void answersKeepOrForgetTheAlarm_data()
    {
        QTest::addColumn<QStringList>("presses"); // buttons, and "Yes"/"No" for the snoozing question
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("snoozeEnd"); // the test's "now" is 10:30 AM
        QTest::newRow("ringing") << QStringList{} << true << "";
        QTest::newRow("Silence") << QStringList{"btn_Silence"} << false << "";
        QTest::newRow("Cancel") << QStringList{"btn_Close"} << false << "";
        // "Now" is 10:30 and the untouched length is 10 minutes, which gives 10:40.
        QTest::newRow("Snooze") << QStringList{"btn_Snooze"} << true << "10:40";
        // Silence during a snooze does not answer the alarm: it stays stored with the same end.
        QTest::newRow("Snooze, then Silence") << QStringList{"btn_Snooze", "btn_Silence"} << true << "10:40";
        QTest::newRow("Snooze, then hide") << QStringList{"btn_Snooze", "btn_Close", "Yes"} << true << "10:40";
        QTest::newRow("Snooze, then No") << QStringList{"btn_Snooze", "btn_Close", "No"} << false << "";
    }
    void answersKeepOrForgetTheAlarm()
    {
        QFETCH(QStringList, presses);
        QFETCH(bool, kept);
        QFETCH(QString, snoozeEnd);
        QPointer<Tfrm_Alarm> window = openAlarm("Dentist");
        for (const QString& press : presses) {
            // "Yes" and "No" are not buttons. They are read ahead through presses.last(): for
            // Snooze, Close, "Yes" the answer is queued when the loop reaches btn_Close, just
            // before the click that asks. For btn_Close alone the last press is the button itself,
            // so nothing is queued and nothing is asked.
            if (press == "Yes" || press == "No")
                continue;
            // The question's answer follows the Cancel that asks it.
            if (press == "btn_Close" && presses.last() != press)
                env->dialogs.answers << (presses.last() == "Yes" ? Dialogs::Answer::Yes : Dialogs::Answer::No);
            QTest::mouseClick(button(window, qPrintable(press)), Qt::LeftButton);
        }
        const QList<RingingAlarm> ringing = CollectRinging();
        QCOMPARE(ringing.size(), kept ? 1 : 0);
        if (!kept)
            return;
        QCOMPARE(ringing.first().description, QString("Dentist"));
        QCOMPARE(ringing.first().sound, QString("Bell.wav"));
        // An empty column means the alarm rings without a snooze, and its end is then a null
        // QDateTime.
        QCOMPARE(ringing.first().snoozeEnd,
                 snoozeEnd.isEmpty() ? QDateTime() : QDateTime(QDate(2026, 12, 15), QTime::fromString(snoozeEnd)));
    }

    void snoozeBoxStoresItsIndex_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("minutes");
        QTest::newRow("an entry") << "45 minutes" << "9" << 45;
        // Text that matches no entry is stored as -1 and leaves the length at 10, although the
        // status line repeats the text as typed.
        QTest::newRow("no entry keeps the length") << "7 minutes" << "-1" << 10;
    }
    void snoozeBoxStoresItsIndex()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(int, minutes);
        Tfrm_Alarm* window = openAlarm();
        chooseSnooze(window, typed);
        QCOMPARE(ReadSetting(StoreKeys::Preferences, StoreKeys::SnoozeIndex), stored);
        QCOMPARE(SharedSnooze::program().lengthMinutes, minutes);
        QTest::mouseClick(button(window, "btn_Snooze"), Qt::LeftButton);
        QCOMPARE(status(window), "Snoozing for " + typed + ".");

        // The next window shows the stored entry.
        Tfrm_Alarm* next = openAlarm();
        QCOMPARE(snoozeBox(next)->currentIndex(), stored.toInt());
    }

    void snoozingAgainRestartsTheInterval()
    {
        Tfrm_Alarm* window = openAlarm();
        chooseSnooze(window, "1 minute");
        QTest::mouseClick(button(window, "btn_Snooze"), Qt::LeftButton);
        pass(50);
        QTest::mouseClick(button(window, "btn_Snooze"), Qt::LeftButton);
        // 100 seconds have now passed since the first click but only 50 since the second, so the
        // window stays quiet. The 11 that follow make 61 since the second click.
        pass(50);
        QVERIFY(sound->playing.isEmpty());
        pass(11);
        QTRY_COMPARE(status(window), QString("Snooze time is over!"));
    }

    void noEndsTheSnoozeAndCloses()
    {
        QPointer<Tfrm_Alarm> window = openAlarm();
        QTest::mouseClick(button(window, "btn_Snooze"), Qt::LeftButton);
        env->dialogs.answers << Dialogs::Answer::No;
        QTest::mouseClick(button(window, "btn_Close"), Qt::LeftButton);
        QCOMPARE(env->dialogs.asked.size(), 1);
        QVERIFY(!SharedSnooze::program().snoozing);
        // Unlike Yes, which hides the window and lets the snooze run, No gets rid of the window.
        QTRY_VERIFY(!window);
    }

    // The test machine has no audio device: the real player must stay quiet
    // and quick, and an alarm window must still ring on.
    void realPlayerWithoutAudioDevice()
    {
        LazySoundPlayer player;
        SoundPlayer::install(&player);
        // Declared after `player`, so it runs first on leaving the test, and the installed pointer
        // no longer refers to `player` when that is destroyed.
        const auto back = qScopeGuard([this] { SoundPlayer::install(&*sound); });
        QElapsedTimer took;
        took.start();
        QPointer<Tfrm_Alarm> window = openAlarm();
        QTest::qWait(200);
        QTest::mouseClick(button(window, "btn_Silence"), Qt::LeftButton);
        player.play(beside("Chimes.wav"));
        QTest::mouseClick(button(window, "btn_Close"), Qt::LeftButton);
        QTRY_VERIFY(!window);
        QVERIFY(took.elapsed() < 5000);
        QVERIFY(player.loaded()); // the sound module was found beside the library
    }

    // Several alarms at once: each further window steps down and right by a
    // caption height, and only the first one's place is kept.
    void furtherWindowsStepAwayFromTheFirst()
    {
        WriteSetting("Alarm Form", "Top", "100");
        WriteSetting("Alarm Form", "Left", "200");
        Tfrm_Alarm* first = openAlarm("First");
        Tfrm_Alarm* second = openAlarm("Second");
        Tfrm_Alarm* third = openAlarm("Third");
        // The caption height depends on the style in use, so it is asked for. A step of 0 would
        // let the position checks pass without any stepping.
        const int step = first->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        QVERIFY(step > 0);
        QCOMPARE(second->pos(), first->pos() + QPoint(step, step));
        QCOMPARE(third->pos(), first->pos() + QPoint(2 * step, 2 * step));

        button(third, "btn_Close")->click();
        button(second, "btn_Close")->click();
        QCOMPARE(ReadSetting("Alarm Form", "Top"), QString("100"));
        // Only the first window's close writes the place: moved down by 7, its stored Top goes
        // from 100 to 107.
        first->setGeometry(first->geometry().translated(5, 7));
        button(first, "btn_Close")->click();
        QCOMPARE(ReadSetting("Alarm Form", "Top"), QString("107"));
    }

    void whileOneSnoozesAnotherCloseBoxHides()
    {
        Tfrm_Alarm* first = openAlarm("First", "Chimes.wav");
        QPointer<Tfrm_Alarm> second = openAlarm("Second", "Beeps.wav");
        // The later sound replaced the earlier one.
        QCOMPARE(sound->playing, beside("Beeps.wav"));
        // There is one sound for the program: snoozing the first window also stops the sound that
        // the second one started.
        QTest::mouseClick(button(first, "btn_Snooze"), Qt::LeftButton);
        QVERIFY(sound->playing.isEmpty());

        // The second window is not snoozing itself, but the shared state says that a snooze runs,
        // so its close box hides it without a question.
        second->close();
        QVERIFY(second);
        QVERIFY(!second->isVisible());
        QVERIFY(env->dialogs.asked.isEmpty());
    }
};

// The Q_OBJECT class is defined in this source file and not in a header, so its generated moc code
// has to be included here.
QTEST_MAIN(TestAlarmWindow)
#include "test_alarm_window.moc"
