/*
 * Exercises the settings store, a tree of keys and named text values kept in an SQLite file called
 * settings.db. A test sets up a TestHome, then works through the free read and write functions,
 * through StoreKey and StoreTransaction, or on the one shared instance of SettingsStore. That
 * instance stays open between calls, so a test that changes the file, its permissions or its place
 * calls closeInstance() first, and the next access opens the store afresh. A second SettingsStore
 * or a bare sqlite3 connection on the same file plays another program. Two tests start this same
 * executable again as a child process, which main() recognises by its first argument.
 */
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/store/store_sql.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

#include <csignal>
#include <sqlite3.h>
#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace StoreKeys;

// QTest runs each private slot as a test, and a slot named like a test plus _data supplies its
// rows. A failed QVERIFY or QCOMPARE returns from the function at once, so whatever must be undone
// in any case belongs in a destructor or a scope guard.
class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    // Only the thread that opened the store may use it: a debug build stops
    // a worker that reads it, with a message that says so.
    void anotherThreadIsStopped()
    {
#ifdef QT_NO_DEBUG
        QSKIP("The store checks its thread in debug builds only.");
#else
        TestHome home;
        QVERIFY(WriteSetting("Preferences", "Opened", "here"));
        // The stop ends the whole process, so it has to happen in a child. The child gets this
        // test's home through its environment and reads the value written above.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("CHRONELLA_HOME", home.path());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {"--read-from-another-thread"});
        QVERIFY(child.waitForFinished(10000));
        // Were the worker's read let through, the child would return 0 from main() and this would
        // be NormalExit.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QByteArray said = child.readAllStandardError();
        QVERIFY2(said.contains("used from a thread other than the one that opened it"), said.constData());
#endif
    }

    void namesIgnoreCaseAndKeepIt()
    {
        TestHome home;
        QVERIFY(WriteStoreString(SettingsRoot, "Events\\Tue", "CalColor", "255"));
        // The root here differs in case from the one written and has a backslash at both ends, yet
        // it leads to the same key.
        QCOMPARE(ReadStoreString("\\SOFTWARE\\velmora\\Chronella\\", "events\\TUE", "calcolor"), QString("255"));
        // This overwrites the value under other spellings. The checks below find one key and one
        // value, still spelled as first written, with the new text 0.
        QVERIFY(WriteStoreString(SettingsRoot, "EVENTS\\tue", "CALCOLOR", "0"));

        StoreKey key;
        QVERIFY(key.openKey(SettingsRoot + "Events", false));
        QCOMPARE(key.subkeyNames(), QStringList{"Tue"});
        QVERIFY(key.openKey(SettingsRoot + "Events\\Tue", false));
        QCOMPARE(key.valueNames(), QStringList{"CalColor"});
        QCOMPARE(key.readValue("CalColor"), QString("0"));
    }

    // Subkeys are listed by name without regard to case, values in the order they were first
    // written.
    void enumerationOrder()
    {
        TestHome home;
        // Created as b, C, a and listed as a, b, C. A plain byte comparison would put the capital
        // C first.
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

    // A whole branch in one read: every key below it, by folded path, each
    // key's values in order; not the key's own values, nor a sibling whose
    // name only starts the same.
    void valuesBelowReadsTheBranch()
    {
        TestHome home;
        WriteSetting("Events", "Own", "0");
        WriteSetting("Events\\12/15/2026\\Events", "9:00 AM", "Dentist");
        WriteSetting("Events\\12/15/2026\\Events", "8:00 AM", "Run");
        WriteSetting("Events\\Tue\\Reminders\\Day Before", "7:00 PM", "Yes");
        WriteSetting("Events2", "x", "1");
        WriteSetting("Events2\\Below", "y", "2");

        // mid(1) drops the first character of SettingsRoot, as valuesBelow() and foldedPath() are
        // given the path without its leading separator.
        const auto below = SettingsStore::instance().valuesBelow(SettingsRoot.mid(1) + "Events");
        using Values = QList<std::pair<QString, QString>>;
        const QByteArray root = StoreSql::foldedPath({SettingsRoot.mid(1) + "Events"});
        // Only keys that hold values count: the two leaf keys are there, while keys in between,
        // such as Tue and Reminders, have no entry. Own, Events2 and the key below Events2 are
        // left out.
        QCOMPARE(below.size(), 2);
        // The lookup path ends in a lower-case events although the key was written as Events. 9:00
        // AM comes before 8:00 AM because it was written first.
        QCOMPARE(below.value(root + "\\12/15/2026\\events"), (Values{{"9:00 AM", "Dentist"}, {"8:00 AM", "Run"}}));
        QCOMPARE(below.value(root + "\\tue\\reminders\\day before"), (Values{{"7:00 PM", "Yes"}}));
    }

    void emptyTextDeletesTheValue()
    {
        TestHome home;
        WriteSetting("Preferences", "Open Calendar", "No");
        QVERIFY(WriteSetting("Preferences", "Open Calendar", ""));
        QCOMPARE(ReadSetting("Preferences", "Open Calendar"), QString());

        // Deleting a value that never existed still counts as success, and it creates the key path
        // on the way.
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
        // With false as its second argument openKey() does not create the key, so this also proves
        // that the read above left no Nowhere behind.
        QVERIFY(!key.openKey(SettingsRoot + "Nowhere", false));
        // A StoreKey whose openKey() failed can still be asked for a value and gives empty text.
        QCOMPARE(key.readValue("x"), QString());
    }

    void defaultValueAndLeadingBackslash()
    {
        TestHome home;
        // An empty value name is a name like any other here: it holds the text of the key itself.
        QVERIFY(WriteSetting("Holidays\\1999\\12/25", "", "Christmas Day"));
        // The separators may sit on either part: here the root has none at its ends and the subkey
        // path starts with one.
        QCOMPARE(ReadStoreString("Software\\Velmora\\Chronella", "\\Holidays\\1999\\12/25", ""),
                 QString("Christmas Day"));
    }

    void deleteKeyRemovesTheWholeSubtreeOnly()
    {
        TestHome home;
        // The slash is part of a key's name, only the backslash separates keys. So 12/14/1999 and
        // 12/14x are siblings of 12/14, not children, and a deletion that matched by leading text
        // would wrongly take them too.
        WriteSetting("Events\\12/14\\Events", "9:30 AM", "yearly");
        WriteSetting("Events\\12/14\\Reminders\\Day Before", "9:30 AM", "Yes");
        WriteSetting("Events\\12/14/1999\\Events", "9:30 AM", "one day");
        WriteSetting("Events\\12/14x", "CalIndex", "3");

        StoreKey key;
        QVERIFY(key.deleteKey(SettingsRoot + "events\\12/14"));
        // The key two levels down went with its parent, although only 12/14 was named, and in
        // another case.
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
        // The empty text stores no value but creates the key, which gives a key with neither
        // values nor subkeys.
        WriteSetting("Events\\Empty", "CalIndex", "");
        for (const char* name : {"Colored", "WithEvents", "Empty", "Missing"})
            DeleteKeyIfEmpty(SettingsRoot + "Events\\" + name);

        StoreKey key;
        QVERIFY(key.openKey(SettingsRoot + "Events", false));
        // Colored stays for its value, and WithEvents for its subkey although it has no value of
        // its own. Only Empty goes, and asking for Missing does no harm.
        QCOMPARE(key.subkeyNames(), (QStringList{"Colored", "WithEvents"}));
    }

    void transactionRollsBackWithoutCommit()
    {
        TestHome home;
        WriteSetting("Preferences", "Kept", "1");
        {
            // A transaction that leaves its scope without commit() is undone by its destructor:
            // the changed value goes back to 1 and the new one disappears.
            StoreTransaction transaction;
            WriteSetting("Preferences", "Kept", "2");
            WriteSetting("Preferences", "Dropped", "3");
        }
        QCOMPARE(ReadSetting("Preferences", "Kept"), QString("1"));
        QCOMPARE(ReadSetting("Preferences", "Dropped"), QString());
        {
            // The rollback must leave the store ready for the next transaction, so a second one is
            // run to its commit.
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
        // This read matters for the later check: it fixes the view of the data that is still in
        // use after the other instance has written.
        QCOMPARE(ReadSetting("Preferences", "Shared"), QString("1"));
        {
            SettingsStore otherInstance(home.path() + "/settings.db");
            QVERIFY(otherInstance.write(SettingsRoot + "Preferences", "Shared", "2"));
        }
        QCOMPARE(ReadSetting("Preferences", "Shared"), QString("1")); // one view within the turn
        // QTRY_COMPARE runs the event loop between its attempts. That ends the turn, and with it
        // the old view, so a later read finds 2.
        QTRY_COMPARE(ReadSetting("Preferences", "Shared"), QString("2"));
    }

    // A store on a full disk says so, in the words of the message the user
    // sees, whenever SQLite meets the lack of room: on opening, on its first
    // write or later, with large values or small.
    void aFullDiskIsToldAsFull_data()
    {
        QTest::addColumn<QString>("filled"); // when the disk fills up
        QTest::addColumn<int>("valueSize");
        QTest::newRow("before the store opens") << "before open" << 4000;
        QTest::newRow("before it opens again") << "before reopen" << 4000;
        QTest::newRow("before its first write") << "before write" << 4000;
        QTest::newRow("after a few writes") << "after writes" << 4000;
        QTest::newRow("after a few small writes") << "after writes" << 40;
    }
    void aFullDiskIsToldAsFull()
    {
        QFETCH(QString, filled);
        QFETCH(int, valueSize);
        if (RanWithMountRights())
            return;
        TestHome home;
        TinyDisk disk(512);
        QVERIFY2(disk.isMounted(), "no small file system could be mounted");
        // The instance may be bound to the TestHome folder. Closing it makes the next access
        // follow CHRONELLA_HOME to the small disk.
        SettingsStore::closeInstance();
        qputenv("CHRONELLA_HOME", disk.path().toUtf8());
        ScriptedDialogs dialogs;
        // Here the store file already exists, with its tables and one value, before the disk fills
        // up. In the plain "before open" row it has yet to be made.
        if (filled == "before reopen") {
            QVERIFY(WriteSetting("Preferences", "Before", "0"));
            SettingsStore::closeInstance();
        }
        // Covers "before open" and "before reopen". The "before write" row also starts with
        // "before", but its disk is filled only once the store is open, a few lines down.
        if (filled.startsWith("before") && filled != "before write")
            disk.fill();
        SettingsStore& store = SettingsStore::instance();
        if (filled == "before write")
            disk.fill();
        bool written = true;
        // A full disk need not stop the very first write, as space the file already owns can still
        // take a small value. So the loop writes until one fails, with 2000 as the limit that
        // keeps it from running forever.
        for (int i = 0; i < 2000 && written; ++i) {
            // Values 0, 1 and 2 have been written by now, since the loop would have ended at a
            // failure.
            if (i == 3 && filled == "after writes")
                disk.fill();
            written = WriteSetting("Preferences", "Value " + QString::number(i), QString(valueSize, 'x'));
        }
        QVERIFY(!written);
        QCOMPARE(store.lastError(), QString("the disk is full"));
        // The warning comes by way of the event loop, not from within the failed write, so the
        // test has to wait for it.
        QTRY_VERIFY(!dialogs.asked.isEmpty());
        QCOMPARE(dialogs.texts().first(), QString("Chronella could not save your changes to its settings store (the disk is full)."));
        // The shared instance outlives this function while the disk object does not, so the store
        // is closed before the disk goes.
        SettingsStore::closeInstance();
    }

    // What the store holds after a transaction, and what the user was told.
    void transactionOutcomes_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QStringList>("expected"); // values of "Preferences" afterwards
        QTest::addColumn<QString>("warning");      // part of the one warning shown; empty: none
        QTest::newRow("commit") << "commit" << QStringList{"Before=0", "A=1", "B=2"} << "";
        QTest::newRow("abandon") << "abandon" << QStringList{"Before=0"} << "";
        QTest::newRow("begin fails: another instance holds the lock")
            << "locked" << QStringList{"Before=0"} << "another program holds the settings store locked";
        QTest::newRow("a write fails mid-way") << "write fails" << QStringList{"Before=0"} << "database or disk is full";
        QTest::newRow("inside a read scope, committed") << "read scope commit" << QStringList{"Before=0", "A=1", "B=2"}
                                                        << "";
        QTest::newRow("inside a read scope, abandoned") << "read scope abandon" << QStringList{"Before=0"} << "";
    }
    void transactionOutcomes()
    {
        QFETCH(QString, outcome);
        QFETCH(QStringList, expected);
        QFETCH(QString, warning);
        TestHome home;
        ScriptedDialogs dialogs;
        SettingsStore& store = SettingsStore::instance();
        QVERIFY(WriteSetting("Preferences", "Before", "0"));
        const QString file = home.path() + "/settings.db";

        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(file.toUtf8(), &other), SQLITE_OK);
        if (outcome == "locked") {
            // The store's attempt to begin gives up after 50 ms, which keeps the row quick. BEGIN
            // IMMEDIATE takes SQLite's write lock without writing anything.
            store.setBusyTimeout(50);
            QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        if (outcome == "write fails") {
            // A stand-in for a full disk, raised by the second write only.
            QCOMPARE(sqlite3_exec(other, "CREATE TRIGGER full BEFORE INSERT ON store_values WHEN NEW.data = '2' "
                                         "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END",
                                  nullptr, nullptr, nullptr), SQLITE_OK);
        }
        std::optional<StoreReadScope> reads;
        if (outcome.startsWith("read scope")) {
            reads.emplace();
            // The read makes sure that a view of the data is already in use when the transaction
            // starts, which is the case these two rows are about.
            QCOMPARE(ReadSetting("Preferences", "Before"), QString("0"));
        }
        bool committed = false;
        {
            StoreTransaction transaction;
            WriteSetting("Preferences", "A", "1");
            WriteSetting("Preferences", "B", "2");
            // C has never been stored, so where the transaction works this deletes nothing, and C
            // is in none of the expected lists.
            WriteSetting("Preferences", "C", ""); // a write after a failed one is refused, not run alone
            if (!outcome.endsWith("abandon"))
                committed = transaction.commit();
        }
        // The two failing rows do call commit(), and it must return false there.
        QCOMPARE(committed, outcome == "commit" || outcome == "read scope commit");
        if (outcome == "locked")
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        if (reads) {
            // The transaction really began: another connection sees its outcome
            // while the read scope is still open.
            sqlite3_stmt* st = nullptr;
            // Another connection sees committed data only. A count of 1 shows that the commit
            // reached the file at once and was not put off until the read scope ended; after an
            // abandoned transaction it is 0.
            sqlite3_prepare_v2(other, "SELECT count(*) FROM store_values WHERE name = 'A'", -1, &st, nullptr);
            QCOMPARE(sqlite3_step(st), SQLITE_ROW);
            QCOMPARE(sqlite3_column_int(st, 0), committed ? 1 : 0);
            // sqlite3_close() refuses to close a connection that still has an unfinished
            // statement, so this comes first.
            sqlite3_finalize(st);
            reads.reset();
        }
        sqlite3_close(other);

        // Opening the store afresh makes the lines below check what is in the file, not what the
        // instance may remember.
        SettingsStore::closeInstance();
        StoreKey key;
        QVERIFY(key.openKey(SettingsRoot + "Preferences", false));
        QStringList held;
        for (const QString& name : key.valueNames())
            held << name + "=" + key.readValue(name);
        QCOMPARE(held, expected);
        // Gives a waiting warning its chance to appear, so that an empty list really means that
        // the user was told nothing.
        QCoreApplication::processEvents();
        if (warning.isEmpty()) {
            QVERIFY2(dialogs.asked.isEmpty(), qPrintable(dialogs.texts().join('\n')));
        } else {
            // One warning for the whole transaction, although in the locked row three writes and
            // the commit were all refused.
            QCOMPARE(dialogs.asked.size(), 1);
            QVERIFY2(dialogs.asked[0].text.contains(warning), qPrintable(dialogs.asked[0].text));
            QCOMPARE(dialogs.asked[0].icon, Dialogs::Icon::Warning);
        }
    }

    void changesAreAnnounced()
    {
        TestHome home;
        SettingsStore& store = SettingsStore::instance();
        int changes = 0;
        QObject::connect(&store.notifier(), &StoreNotifier::changed, [&] { ++changes; });
        QVERIFY(!store.checkOutsideChanges()); // the first check only takes the version
        {
            StoreTransaction transaction;
            WriteSetting("Preferences", "A", "1");
            WriteSetting("Preferences", "B", "2");
            QCOMPARE(changes, 0); // not before the commit
            QVERIFY(transaction.commit());
        }
        // Two writes, one signal: it is sent for the commit, not for each value.
        QCOMPARE(changes, 1);
        {
            StoreTransaction abandoned;
            WriteSetting("Preferences", "A", "3");
        }
        QCOMPARE(changes, 1);
        QVERIFY(!store.checkOutsideChanges()); // our own commits are no outside change
        {
            SettingsStore otherInstance(home.path() + "/settings.db");
            QVERIFY(otherInstance.write(SettingsRoot + "Preferences", "A", "4"));
        }
        // A commit by another connection is found only when the store is asked to check. The check
        // returns true and sends the same signal as a commit of our own, which brings the count to
        // 2.
        QVERIFY(store.checkOutsideChanges());
        QCOMPARE(changes, 2);
        QCOMPARE(ReadSetting("Preferences", "A"), QString("4"));
    }

    void openingTakesWhatItCan_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("half-made schema is completed") << "half-made";
        QTest::newRow("another instance holds the write lock") << "locked";
    }
    void openingTakesWhatItCan()
    {
        QFETCH(QString, state);
        TestHome home;
        SettingsStore::closeInstance();
        const QString file = home.path() + "/settings.db";
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(file.toUtf8(), &other), SQLITE_OK);
        if (state == "half-made") {
            // A first start killed after its first table.
            QCOMPARE(sqlite3_exec(other, "CREATE TABLE store_keys(id INTEGER PRIMARY KEY, parent INTEGER, "
                                         "name TEXT NOT NULL, folded TEXT NOT NULL UNIQUE)",
                                  nullptr, nullptr, nullptr), SQLITE_OK);
        } else {
            {
                // This instance makes the tables and a value, then closes at the end of the block,
                // before the other connection takes the write lock.
                SettingsStore first(file);
                QVERIFY(first.write(SettingsRoot + "Preferences", "Kept", "1"));
            }
            QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        QElapsedTimer opening;
        opening.start();
        SettingsStore& store = SettingsStore::instance();
        QVERIFY2(store.isOpen(), qPrintable(store.lastError()));
        QVERIFY(opening.elapsed() < 2000); // did not wait for the lock
        if (state == "locked") {
            // The write lock keeps out writers, not readers, so the value can be read while the
            // lock is held. It is released before the write below needs it.
            QCOMPARE(ReadSetting("Preferences", "Kept"), QString("1"));
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        sqlite3_close(other);
        // In the half-made row this works only if opening added what was missing, as the file held
        // nothing but the key table.
        QVERIFY(WriteSetting("Preferences", "New", "2"));
        QCOMPARE(ReadSetting("Preferences", "New"), QString("2"));
    }

    void readOnlyStoreOpensForReading()
    {
        TestHome home;
        // Permission bits do not hold back the superuser, so the test means something only for an
        // ordinary user.
        if (RanAsOrdinaryUser())
            return;
        ScriptedDialogs dialogs;
        QVERIFY(WriteSetting("Preferences", "Kept", "1"));
        SettingsStore::closeInstance();
        // The file itself stays writable. Without write permission on the folder, though, SQLite
        // cannot create its side files next to it.
        QVERIFY(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::ExeOwner));
        // The guard is declared after home and so runs before home is destroyed, also when a check
        // fails: the folder is writable again by the time it is to be removed.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        SettingsStore& store = SettingsStore::instance();
        QVERIFY2(store.isOpen(), qPrintable(store.lastError()));
        QVERIFY(store.isReadOnly());
        QCOMPARE(ReadSetting("Preferences", "Kept"), QString("1"));
        QVERIFY(!WriteSetting("Preferences", "Kept", "2"));
        QCoreApplication::processEvents();
        QCOMPARE(dialogs.asked.size(), 1);
    }

    // A store read while its file was read-only leaves no side file behind
    // that would refuse writes once the file is writable again; one left by
    // an older version is mended when the store opens for writing.
    void readingAReadOnlyStoreLeavesItWritable()
    {
        TestHome home;
        if (RanAsOrdinaryUser())
            return;
        const QString file = home.path() + "/settings.db";
        QVERIFY(WriteSetting("Preferences", "Kept", "1"));
        SettingsStore::closeInstance();
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
        // This opens the store while the file has no write permission, the step that could leave a
        // side file behind.
        QVERIFY(SettingsStore::instance().isReadOnly());
        QCOMPARE(ReadSetting("Preferences", "Kept"), QString("1"));
        SettingsStore::closeInstance();
        QVERIFY(!QFile::exists(file + "-shm"));

        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(WriteSetting("Preferences", "Kept", "2"));
        SettingsStore::closeInstance();
        // Builds the leftover by hand while the store is closed: an empty side file that nobody
        // may write. The next WriteSetting() opens the store and has to get past it.
        QFile leftover(file + "-shm");
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        QVERIFY(QFile::setPermissions(file + "-shm", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY2(WriteSetting("Preferences", "Kept", "3"), qPrintable(SettingsStore::instance().lastError()));
        QCOMPARE(ReadSetting("Preferences", "Kept"), QString("3"));
    }

    // The user's data is theirs alone, whatever the umask; an older store
    // readable by all is made private too.
    void theDataFolderAndStoreArePrivate()
    {
        TestHome home;
        // Under this umask new folders would usually get mode 0755 and new files 0644, so the
        // private modes checked below must come from the store itself.
        const mode_t umaskBefore = ::umask(022);
        const auto restore = qScopeGuard([&] { ::umask(umaskBefore); });
        const auto mode = [](const QString& path) {
            struct stat info;
            // A path that cannot be examined gives -1, which equals none of the expected modes, so
            // a missing file fails the check.
            return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
        };
        // Neither new nor chronella exists yet, so the store has to create both levels.
        const QString folder = home.path() + "/new/chronella";
        qputenv("CHRONELLA_HOME", folder.toUtf8());
        SettingsStore::closeInstance();
        QVERIFY(WriteSetting("Preferences", "Kept", "1"));
        QCOMPARE(mode(folder), 0700);
        // The side files are checked while the store is open, since SQLite removes them when the
        // last connection closes in good order.
        for (const char* side : {"", "-wal", "-shm"})
            QCOMPARE(mode(folder + "/settings.db" + side), 0600);

        SettingsStore::closeInstance();
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder + "/settings.db").constData(), 0644) == 0);
        // A mere read is enough: opening the store tightens the folder and the file.
        QCOMPARE(ReadSetting("Preferences", "Kept"), QString("1"));
        QCOMPARE(mode(folder), 0700);
        QCOMPARE(mode(folder + "/settings.db"), 0600);

        // A store its owner protected stays protected, also from the superuser.
        SettingsStore::closeInstance();
        // Without the owner's write bit the mode is taken as a wish to protect the file. The store
        // opens read-only and leaves 0444 alone instead of setting 0600.
        QVERIFY(::chmod(QFile::encodeName(folder + "/settings.db").constData(), 0444) == 0);
        QVERIFY(SettingsStore::instance().isReadOnly());
        QCOMPARE(ReadSetting("Preferences", "Kept"), QString("1"));
        QCOMPARE(mode(folder + "/settings.db"), 0444);
    }

    // A read that fails is not an empty value: the store keeps the reason and
    // tells its handler, once for each failed read.
    void aFailedReadIsNoEmptyValue()
    {
        TestHome home;
        // At 20000 characters the value is far larger than SQLite's default page of 4096 bytes, so
        // most of it lies on pages of its own. Damage there leaves the short value beside it
        // readable.
        QVERIFY(WriteSetting("Events\\12/15/2026\\Events", "9:00 AM", QString(20000, 'Q')));
        QVERIFY(WriteSetting("Events\\12/15/2026\\Events", "10:00 AM", "Dentist"));
        SettingsStore::closeInstance();
        QVERIFY(DamageLongValue(home.path() + "/settings.db", 'Q'));
        SettingsStore& store = SettingsStore::instance();
        QStringList told;
        store.setReadFailureHandler([&told](const QString& reason) { told << reason; });
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "10:00 AM"), QString("Dentist"));
        QVERIFY(store.readFailure().isEmpty());
        // The result looks like that of a missing value. Only readFailure() and the handler tell
        // the two apart.
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "9:00 AM"), QString());
        QCOMPARE(store.readFailure(), QString("the settings file is damaged"));
        QCOMPARE(told, QStringList{"the settings file is damaged"});
    }

    void writeSurvivesSigkill()
    {
        TestHome home;
        QProcess child;
        child.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        child.start(QCoreApplication::applicationFilePath(), {"--write-and-wait"});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(10000));
        // The child prints this after its write has returned, so the kill can only hit a write
        // already reported as done.
        QCOMPARE(child.readLine().trimmed(), QByteArray("written"));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());

        // Drops any instance opened earlier, so that the read opens the file as the killed process
        // left it.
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
            // The table has the name of one of the store's own but other columns, so a check for
            // the name alone would take this file for a settings store.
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
        // The bytes are kept to compare with the file after the store has tried to open, read,
        // write and close it.
        const QByteArray before = garbage.readAll();
        garbage.close();

        QVERIFY(!SettingsStore::instance().isOpen());
        QVERIFY(!SettingsStore::instance().lastError().isEmpty());
        // A store that did not open still answers: reads give empty text and writes report
        // failure.
        QCOMPARE(ReadSetting("Preferences", "x"), QString());
        QVERIFY(!WriteSetting("Preferences", "x", "1"));
        SettingsStore::closeInstance();
        QVERIFY(garbage.open(QIODevice::ReadOnly));
        QCOMPARE(garbage.readAll(), before);
    }
};

int main(int argc, char** argv)
{
    // Both child modes are handled before qExec() sees the arguments, as QTest would try to read
    // them as its own options.
    QCoreApplication app(argc, argv);
    // The child of writeSurvivesSigkill: write, say so, and wait to be killed.
    if (argc > 1 && QByteArray(argv[1]) == "--write-and-wait") {
        ReadSetting("Preferences", "Survivor"); // a read first: the write must not wait for it
        const bool ok = WriteSetting("Preferences", "Survivor", "still here");
        std::puts(ok ? "written" : "failed");
        // Output to a pipe is held back in a buffer. Without the flush the parent would wait its
        // ten seconds and fail, as this process never ends by itself.
        std::fflush(stdout);
        // Never returning means that no orderly close of the store can run; the written value has
        // to last without one.
        for (;;)
            QThread::sleep(1);
    }
    // The child of anotherThreadIsStopped: open the store here, read it there.
    if (argc > 1 && QByteArray(argv[1]) == "--read-from-another-thread") {
        // The first access opens the store, which ties it to this thread. The read in the new
        // thread is then the forbidden one.
        ReadSetting("Preferences", "Opened");
        std::thread([] { ReadSetting("Preferences", "Opened"); }).join();
        return 0;
    }
    TestSettingsStore test;
    // The exit code is the number of failed tests, so 0 means that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "test_settings_store.moc"
