/*
 * Exercises synchronising from the tray through the main form, with a FakeSyncControl doing the
 * work. A test sets what the fake has stored, creates the form, then triggers the menu item or
 * makes the fake start, finish or ask for a password. The outcome is read from the fake's recorded
 * calls, the icon's tooltip, the failureShown signal and the recorded password prompts.
 */
#include "app/main_form.h"
#include "app/tray_sync.h"
#include "ui/sync/sync_window.h"
#include "support/fake_sync_control.h"
#include "support/window_test_support.h"

#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

#include <memory>
#include <optional>

class TestTraySync : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;
    std::unique_ptr<FakeSyncControl> control;

    static QString tip(TClass_Chronella& form) { return child<QSystemTrayIcon>(&form, "trayIcon")->toolTip(); }

private slots:
    void init()
    {
        env.emplace();
        control = std::make_unique<FakeSyncControl>();
    }
    void cleanup()
    {
        env.reset();
        control.reset();
    }

    void synchroniseNowItem_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("windowOpens");
        QTest::newRow("set up") << "https://dav.example.org/" << QStringList{"synchronise"} << false;
        // With no address stored, the item must start no run and open the sync window instead.
        QTest::newRow("not set up") << "" << QStringList{} << true;
    }

    void synchroniseNowItem()
    {
        QFETCH(QString, url);
        QFETCH(QStringList, calls);
        QFETCH(bool, windowOpens);
        control->stored.url = url;
        TClass_Chronella form;
        QAction* item = child<QAction>(&form, "mnu_SyncNow");
        QCOMPARE(item->text(), QString("S&ynchronise Now"));
        item->trigger();
        QCOMPARE(control->calls, calls);
        QCOMPARE(bool(frm_Sync), windowOpens);
    }

    void tipFollowsTheRuns()
    {
        TClass_Chronella form;
        control->start();
        QCOMPARE(tip(form), QString("Synchronising..."));
        control->finish(SyncFailure::Unreachable, "No answer from dav.example.org.");
        QCOMPARE(tip(form), QString("Chronella\nNo answer from dav.example.org."));
        control->start();
        control->finish(SyncFailure::None, "Synchronised 14:02: 3 sent, 5 received");
        // Success leaves the title alone on the tip: the earlier failure line goes, and the
        // success text itself isn't shown.
        QCOMPARE(tip(form), QString("Chronella"));
    }

    // Six results give three messages. The second Unreachable repeats the first, and the fourth
    // run is silent too although a ServerError came between, so what was told is remembered per
    // kind and not just for the last failure. The success clears that memory, and the final
    // Unreachable is told again.
    void eachFailureKindIsToldOnceUntilASuccess()
    {
        TClass_Chronella form;
        QSignalSpy told(child<TraySync>(&form, "traySync"), &TraySync::failureShown);
        const struct {
            SyncFailure failure;
            const char* result;
        } runs[] = {{SyncFailure::Unreachable, "No answer."},   {SyncFailure::Unreachable, "No answer again."},
                    {SyncFailure::ServerError, "Server failed."}, {SyncFailure::Unreachable, "Still no answer."},
                    {SyncFailure::None, "Synchronised."},         {SyncFailure::Unreachable, "No answer after all."}};
        for (const auto& run : runs)
            control->finish(run.failure, run.result);
        QStringList texts;
        for (const QList<QVariant>& shown : told)
            texts << shown.at(1).toString();
        QCOMPARE(texts, (QStringList{"No answer.", "Server failed.", "No answer after all."}));
    }

    void startWithoutSettingsLoadsNothing()
    {
        // Drops the fake made by init(), so that the form starts with no control present;
        // processing events then lets work queued at start-up run before the check.
        control.reset();
        TClass_Chronella form;
        QCoreApplication::processEvents();
        QVERIFY(!LoadedSyncControl());
    }

    void passwordIsAskedOncePerRun_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("given") << std::optional<QString>("secret") << QStringList{"password secret", "synchronise"};
        QTest::newRow("cancelled") << std::optional<QString>() << QStringList{};
    }

    void passwordIsAskedOncePerRun()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(QStringList, calls);
        control->stored = {"https://dav.example.org/", "ann", 15};
        // Two answers are queued though one prompt is expected: a second prompt would have "again"
        // to take and would show up in the lists compared below.
        env->dialogs.passwords = {answer, QString("again")};
        TClass_Chronella form;
        emit control->passwordNeeded();
        emit control->passwordNeeded();
        QCOMPARE(env->dialogs.passwordPrompts, QStringList{"The password for ann on your calendar server:"});
        QCOMPARE(control->calls, calls);
    }
};

QTEST_MAIN(TestTraySync)
#include "test_tray_sync.moc"
