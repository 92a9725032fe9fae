#include "app/prefs_window.h"
#include "ui/calendar/cal_prefs_window.h"
#include "ui/platform/panel_label.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/window_placement.h"
#include "support/window_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <sqlite3.h>

namespace {

// While it lives, another connection to the same file makes every change to
// the store fail at once, as a full disk would. (A held lock would first wait
// out the store's five-second busy time-out on every write.)
class RefusedWrites {
public:
    explicit RefusedWrites(const QString& file)
    {
        ok = sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK;
        for (const char* table : {"store_keys", "store_values"}) {
            for (const char* change : {"INSERT", "UPDATE", "DELETE"}) {
                const QByteArray name = QByteArray("refuse_") + change + "_" + table;
                const QByteArray sql = "CREATE TRIGGER " + name + " BEFORE " + change + " ON " + table
                                     + " BEGIN SELECT RAISE(ABORT, 'disk full'); END;";
                ok = ok && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
                triggers << name;
            }
        }
    }
    ~RefusedWrites()
    {
        for (const QByteArray& name : triggers)
            sqlite3_exec(db, ("DROP TRIGGER IF EXISTS " + name).constData(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    bool ok = false;

private:
    sqlite3* db = nullptr;
    QList<QByteArray> triggers;
};

const QString failureStart = "Chronella could not save your changes to its settings store (";

} // namespace

class TestStoreFailure : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;
    TestHome* home = nullptr;           // env's, for short
    ScriptedDialogs* dialogs = nullptr; // env's, for short
    QStringList reported; // what the store's write-failure handler was told

    QString storeFile() const { return home->path() + "/settings.db"; }

    // The store opened, with the program's kind of write-failure handler.
    void openStore()
    {
        SettingsStore& store = SettingsStore::instance();
        QVERIFY(store.isOpen());
        QVERIFY(WriteSetting("Preferences", "Show Holidays", "Yes"));
        store.setWriteFailureHandler([this](const QString& reason) { reported << reason; });
    }

    // A file that is no settings store: the store stays shut and refuses every
    // write, telling the user through its handler.
    void damageStore()
    {
        QFile file(storeFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        QVERIFY(!SettingsStore::instance().isOpen());
    }

private slots:
    void init()
    {
        env.emplace();
        home = &env->home;
        dialogs = &env->dialogs;
        reported.clear();
    }
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void calendarPreferencesStayOpenWhenRefused()
    {
        openStore();
        RefusedWrites refused(storeFile());
        QVERIFY(refused.ok);
        QPointer<Tfrm_CalPrefs> prefs = new Tfrm_CalPrefs;
        prefs->show();
        dialogs->colors = {0x00FFFF};
        child<QPushButton>(prefs, "Button1")->click();
        child<QCheckBox>(prefs, "CheckBox1")->click();
        child<QPushButton>(prefs, "btn_Apply")->click();

        QCOMPARE(reported.size(), 1);
        QVERIFY(reported.first().contains("disk full"));
        QVERIFY(dialogs->asked.isEmpty()); // the handler told the user already
        QVERIFY(prefs && prefs->isVisible());
        QCOMPARE(child<PanelLabel>(prefs, "pnl_WeekdayBK")->backColor(), QColor(Qt::yellow)); // 0x00FFFF
        QVERIFY(!child<QCheckBox>(prefs, "CheckBox1")->isChecked());
        QCOMPARE(ReadSetting("Preferences", "Show Holidays"), QString("Yes"));
        QCOMPARE(ReadSetting("Preferences", "Weekday Back Color"), QString());
        child<QPushButton>(prefs, "btn_Cancel")->click();
    }

    // What the user asks for is told every time, also a retry within
    // seconds; what the program saves by itself (window places) is told at
    // most once in thirty seconds.
    void aRetryIsToldButBackgroundWritesAreFolded()
    {
        damageStore();
        QPointer<Tfrm_CalPrefs> prefs = new Tfrm_CalPrefs;
        prefs->show();
        child<QPushButton>(prefs, "btn_Apply")->click();
        const QString told = StoreFailureText(SettingsStore::instance().lastError());
        QTRY_COMPARE(dialogs->texts(), QStringList{told});
        child<QPushButton>(prefs, "btn_Apply")->click();
        QTRY_COMPARE(dialogs->texts(), (QStringList{told, told}));

        SavePlacement("Events Window", WindowShowState::Normal, QRect(10, 10, 300, 200), true);
        SavePlacement("Events Window", WindowShowState::Normal, QRect(20, 20, 300, 200), true);
        QCoreApplication::processEvents();
        QCOMPARE(dialogs->asked.size(), 2);
        child<QPushButton>(prefs, "btn_Cancel")->click();
    }

    // A read that fails is told once, like a failed write, not once a read.
    void aFailedReadIsToldOnce()
    {
        QVERIFY(WriteSetting("Events\\12/15/2026\\Events", "9:00 AM", QString(20000, 'Q')));
        SettingsStore::closeInstance();
        QVERIFY(DamageLongValue(storeFile(), 'Q'));
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "9:00 AM"), QString());
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "9:00 AM"), QString());
        QTRY_COMPARE(dialogs->texts(), QStringList{StoreReadFailureText("the settings file is damaged")});
        QCOMPARE(dialogs->asked.first().icon, Dialogs::Icon::Warning);
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "9:00 AM"), QString());
        QCoreApplication::processEvents();
        QCOMPARE(dialogs->asked.size(), 1);
    }

    void calendarPreferencesWithoutAStore()
    {
        damageStore();
        QPointer<Tfrm_CalPrefs> prefs = new Tfrm_CalPrefs;
        prefs->show();
        child<QPushButton>(prefs, "btn_Apply")->click();
        QTRY_COMPARE(dialogs->texts(), QStringList{StoreFailureText(SettingsStore::instance().lastError())});
        QVERIFY(dialogs->texts().first().startsWith(failureStart));
        QCOMPARE(dialogs->asked.first().icon, Dialogs::Icon::Warning);
        QVERIFY(prefs && prefs->isVisible());
        child<QPushButton>(prefs, "btn_Cancel")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!prefs);
    }

    // Ticks stored at close: a refused save is told, and the window closes.
    void preferencesCloseWhenTheTicksAreRefused()
    {
        openStore();
        QPointer<Tfrm_ChnPrefs> prefs = new Tfrm_ChnPrefs;
        prefs->show();
        RefusedWrites refused(storeFile());
        QVERIFY(refused.ok);
        child<QTreeWidget>(prefs, "ListView1")->topLevelItem(2)->setCheckState(0, Qt::Checked);
        child<QPushButton>(prefs, "btn_Close")->click();
        QCOMPARE(reported.size(), 1);
        QCOMPARE(ReadSetting("Preferences", "Open Task Lists"), QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!prefs);
    }

    void preferencesChoiceFallsBackWhenRefused()
    {
        damageStore();
        QPointer<Tfrm_ChnPrefs> prefs = new Tfrm_ChnPrefs;
        prefs->show();
        QComboBox* trayChoice = child<QComboBox>(prefs, "ComboBox1");
        QCOMPARE(trayChoice->currentIndex(), 0);
        QTest::keyClick(trayChoice, Qt::Key_End);
        QCOMPARE(trayChoice->currentIndex(), 0); // still what is stored
        QTRY_COMPARE(dialogs->texts(), QStringList{StoreFailureText(SettingsStore::instance().lastError())});

        child<QPushButton>(prefs, "btn_Close")->click(); // one warning for the burst of failures
        QCoreApplication::processEvents();
        QCOMPARE(dialogs->asked.size(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!prefs);
    }
};

QTEST_MAIN(TestStoreFailure)
#include "test_store_failure.moc"
