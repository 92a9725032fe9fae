#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sqlite3.h>
#include <cstdio>

using namespace StoreKeys;

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void namesIgnoreCaseAndKeepIt()
    {
        TestHome home;
        QVERIFY(WriteStoreString(SettingsRoot, "Events\\Tue", "CalColor", "255"));
        QCOMPARE(ReadStoreString("\\SOFTWARE\\velmora\\Chronella\\", "events\\TUE", "calcolor"), QString("255"));
        QVERIFY(WriteStoreString(SettingsRoot, "EVENTS\\tue", "CALCOLOR", "0"));

        StoreKey key;
        QVERIFY(key.openKey(SettingsRoot + "Events", false));
        QCOMPARE(key.subkeyNames(), QStringList{"Tue"});
        QVERIFY(key.openKey(SettingsRoot + "Events\\Tue", false));
        QCOMPARE(key.valueNames(), QStringList{"CalColor"});
        QCOMPARE(key.readValue("CalColor"), QString("0"));
    }

    void enumerationOrder()
    {
        TestHome home;
        for (const char* name : {"b", "C", "a"})
            WriteSetting(QString("Events\\") + name, "x", "1");
        WriteSetting("Preferences", "Zeta", "1");
        WriteSetting("Preferences", "alpha", "2");
        WriteSetting("Preferences", "Zeta", "3"); // replacing keeps its place

        StoreKey key;
        QVERIFY(key.openKey(SettingsRoot + "Events", false));
        QCOMPARE(key.subkeyNames(), (QStringList{"a", "b", "C"}));
        QVERIFY(key.hasSubkeys());
        QVERIFY(key.openKey(SettingsRoot + "Preferences", false));
        QCOMPARE(key.valueNames(), (QStringList{"Zeta", "alpha"}));
        QCOMPARE(key.readValue("zeta"), QString("3"));
    }

    void emptyTextDeletesTheValue()
    {
        TestHome home;
        WriteSetting("Preferences", "Open Calendar", "No");
        QVERIFY(WriteSetting("Preferences", "Open Calendar", ""));
        QCOMPARE(ReadSetting("Preferences", "Open Calendar"), QString());

        QVERIFY(WriteSetting("Fresh\\Key", "Missing", ""));
        StoreKey key;
        QVERIFY(key.openKey(SettingsRoot + "Fresh\\Key", false)); // the write created the key
        QVERIFY(key.valueNames().isEmpty());
    }

    void readingCreatesNothing()
    {
        TestHome home;
        QCOMPARE(ReadSetting("Nowhere\\At All", "x"), QString());
        StoreKey key;
        QVERIFY(!key.openKey(SettingsRoot + "Nowhere", false));
        QCOMPARE(key.readValue("x"), QString());
    }

    void defaultValueAndLeadingBackslash()
    {
        TestHome home;
        QVERIFY(WriteSetting("Holidays\\1999\\12/25", "", "Christmas Day"));
        QCOMPARE(ReadStoreString("Software\\Velmora\\Chronella", "\\Holidays\\1999\\12/25", ""),
                 QString("Christmas Day"));
    }

    void deleteKeyRemovesTheWholeSubtreeOnly()
    {
        TestHome home;
        WriteSetting("Events\\12/14\\Events", "9:30 AM", "yearly");
        WriteSetting("Events\\12/14\\Reminders\\Day Before", "9:30 AM", "Yes");
        WriteSetting("Events\\12/14/1999\\Events", "9:30 AM", "one day");
        WriteSetting("Events\\12/14x", "CalIndex", "3");

        StoreKey key;
        QVERIFY(key.deleteKey(SettingsRoot + "events\\12/14"));
        QVERIFY(!key.openKey(SettingsRoot + "Events\\12/14\\Reminders", false));
        QCOMPARE(ReadSetting("Events\\12/14/1999\\Events", "9:30 AM"), QString("one day"));
        QCOMPARE(ReadSetting("Events\\12/14x", "CalIndex"), QString("3"));
        QVERIFY(key.deleteKey(SettingsRoot + "Events\\Missing")); // no error
    }

    void deleteKeyIfEmpty()
    {
        TestHome home;
        WriteSetting("Events\\Colored", "CalColor", "255");
        WriteSetting("Events\\WithEvents\\Events", "9:00 AM", "x");
        WriteSetting("Events\\Empty", "CalIndex", "");
        for (const char* name : {"Colored", "WithEvents", "Empty", "Missing"})
            DeleteKeyIfEmpty(SettingsRoot + "Events\\" + name);

        StoreKey key;
        QVERIFY(key.openKey(SettingsRoot + "Events", false));
        QCOMPARE(key.subkeyNames(), (QStringList{"Colored", "WithEvents"}));
    }

    void transactionRollsBackWithoutCommit()
    {
        TestHome home;
        WriteSetting("Preferences", "Kept", "1");
        {
            StoreTransaction transaction;
            WriteSetting("Preferences", "Kept", "2");
            WriteSetting("Preferences", "Dropped", "3");
        }
        QCOMPARE(ReadSetting("Preferences", "Kept"), QString("1"));
        QCOMPARE(ReadSetting("Preferences", "Dropped"), QString());
        {
            StoreTransaction transaction;
            WriteSetting("Preferences", "Kept", "4");
            QVERIFY(transaction.commit());
        }
        QCOMPARE(ReadSetting("Preferences", "Kept"), QString("4"));
    }

    void readsSeeAnotherInstancesWritesAfterTheTurn()
    {
        TestHome home;
        WriteSetting("Preferences", "Shared", "1");
        QCOMPARE(ReadSetting("Preferences", "Shared"), QString("1"));
        {
            SettingsStore otherInstance(home.path() + "/settings.db");
            QVERIFY(otherInstance.write(SettingsRoot + "Preferences", "Shared", "2"));
        }
        QCOMPARE(ReadSetting("Preferences", "Shared"), QString("1")); // one view within the turn
        QTRY_COMPARE(ReadSetting("Preferences", "Shared"), QString("2"));
    }

    void writeSurvivesSigkill()
    {
        TestHome home;
        QProcess child;
        child.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        child.start(QCoreApplication::applicationFilePath(), {"--write-and-wait"});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(10000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("written"));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());

        SettingsStore::closeInstance();
        QCOMPARE(ReadSetting("Preferences", "Survivor"), QString("still here"));
    }

    void unreadableStoreLosesNothing_data()
    {
        QTest::addColumn<bool>("otherDatabase");
        QTest::newRow("not a database") << false;
        QTest::newRow("another program's database") << true;
    }
    void unreadableStoreLosesNothing()
    {
        QFETCH(bool, otherDatabase);
        TestHome home;
        SettingsStore::closeInstance();
        const QString file = home.path() + "/settings.db";
        if (otherDatabase) {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(file.toUtf8(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, "CREATE TABLE store_keys(id INTEGER PRIMARY KEY, path TEXT)", nullptr,
                                  nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        QFile garbage(file);
        if (!otherDatabase) {
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            garbage.write(QByteArray(4096, 'x'));
            garbage.close();
        }
        QVERIFY(garbage.open(QIODevice::ReadOnly));
        const QByteArray before = garbage.readAll();
        garbage.close();

        QVERIFY(!SettingsStore::instance().isOpen());
        QVERIFY(!SettingsStore::instance().lastError().isEmpty());
        QCOMPARE(ReadSetting("Preferences", "x"), QString());
        QVERIFY(!WriteSetting("Preferences", "x", "1"));
        SettingsStore::closeInstance();
        QVERIFY(garbage.open(QIODevice::ReadOnly));
        QCOMPARE(garbage.readAll(), before);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The child of writeSurvivesSigkill: write, say so, and wait to be killed.
    if (argc > 1 && QByteArray(argv[1]) == "--write-and-wait") {
        ReadSetting("Preferences", "Survivor"); // a read first: the write must not wait for it
        const bool ok = WriteSetting("Preferences", "Survivor", "still here");
        std::puts(ok ? "written" : "failed");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    }
    TestSettingsStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_settings_store.moc"
