/*
 * Runs the same list of writes through plain SettingsStore::write calls and through a
 * StoreWriteBatch, and judges both by a text dump of the whole store. Stored seeds a store with
 * single writes, then Batch is replayed on top, so the batch meets existing keys as well as new
 * ones. The tests cover a committed batch, one that goes out of scope uncommitted, and one hit by
 * a refused write. A fresh home per test and closing the shared instance keep one test's data out
 * of the next.
 */
#include "core/store/settings_store.h"
#include "core/store/store_write_batch.h"
#include "support/test_support.h"

#include <QTest>

#include <sqlite3.h>

#include <optional>

namespace {

// One call's arguments; an empty text deletes the value instead of storing an empty one.
struct Write {
    QString keyPath;
    QString name;
    QString text;
};

} // namespace

// Needed so that a Write can be a test data column; the macro must stand at global scope, hence
// the break in the unnamed namespace.
Q_DECLARE_METATYPE(Write)

namespace {

// Every key and value of a store, depth first, as "path|name|text"; a key
// without values as "path".
void dumpKey(SettingsStore& store, QStringList& lines, const QString& path)
{
    StoreKey key(store);
    if (!key.openKey(path, false))
        return;
    // Written before any value, so a key that holds nothing still shows up as a difference between
    // two dumps.
    lines << path;
    for (const QString& name : key.valueNames())
        lines << path + "|" + name + "|" + key.readValue(name);
    // The root's path is empty, so its children are named "Events", not "\Events".
    for (const QString& subkey : key.subkeyNames())
        dumpKey(store, lines, path.isEmpty() ? subkey : path + "\\" + subkey);
}

QStringList storeDump(SettingsStore& store)
{
    QStringList lines;
    dumpKey(store, lines, QString());
    return lines;
}

const QList<Write> Stored = {
    {"Events\\Tue\\Events", "9:00 AM", "Old"},
    {"Events\\Tue\\Events", "10:00 AM", "Second"},
    {"Events\\Tue", "CalColor", "255"},
    {"Events\\Café", "CalIndex", "1"},
};

// A run of writes as an import makes them: new keys below new keys, existing
// keys named in another case or with empty names, replaced and deleted
// values, names beyond ASCII, the root's default value.
const QList<Write> Batch = {
    {"Events\\Wed\\Reminders\\Day Before", "8:00 PM", "Yes"},
    {"Events\\Wed\\Events", "8:00 PM", "Dinner"},
    {"Events\\Wed", "CalColor", "0x00FF00"},
    {"EVENTS\\tue\\events", "9:00 am", "Replaced"},
    {"\\Events\\\\Tue\\Events\\", "10:00 AM", ""},
    {"Events\\Tue\\Events", "11:00 AM", "Say \"hi\" = wave"},
    {"Events\\Tue\\Locations", "Missing", ""},
    {"Events\\CAFÉ", "CalIndex", "2"},
    {"Events\\CAFé", "CalIndex", "3"},
    {"Events\\Wed\\Events", "8:00 PM", "Dinner at eight"},
    {"", "", "root"},
};

} // namespace

class TestStoreWriteBatch : public QObject {
    Q_OBJECT

    std::optional<TestHome> home;

    QString otherStorePath() const { return home->path() + "/other.db"; }

private slots:
    void init() { home.emplace(); }
    void cleanup()
    {
        // The shared instance is closed while its home still exists; left open, it would carry
        // over into the next test.
        SettingsStore::closeInstance();
        home.reset();
    }

    // The same writes, one by one or in a batch, leave the same store.
    void writesWhatSingleWritesWrite()
    {
        SettingsStore single(otherStorePath());
        SettingsStore& batched = SettingsStore::instance();
        // Both stores start from the same content, so any later difference comes from the way of
        // writing.
        for (SettingsStore* store : {&single, &batched}) {
            for (const Write& write : Stored)
                QVERIFY(store->write(write.keyPath, write.name, write.text));
        }
        for (const Write& write : Batch)
            QVERIFY(single.write(write.keyPath, write.name, write.text));
        StoreWriteBatch batch(batched);
        for (const Write& write : Batch)
            QVERIFY(batch.write(write.keyPath, write.name, write.text));
        QVERIFY(batch.commit());

        // Equal dumps would also result if both ways were wrong alike, so three outcomes are
        // checked by themselves.
        const QStringList expected = storeDump(single);
        QCOMPARE(storeDump(batched), expected);
        // Written as "EVENTS\tue\events" and "9:00 am", yet the key and the value keep the
        // spelling they were first stored with.
        QVERIFY(expected.contains("Events\\Tue\\Events|9:00 AM|Replaced"));
        QVERIFY(!expected.contains("Events\\Tue\\Events|10:00 AM|Second"));
        // Case is ignored for ASCII letters only: the later write of 3 to "CAFé" would have
        // replaced this 2 if É and é counted as the same letter.
        QVERIFY(expected.contains("Events\\CAFÉ|CalIndex|2"));
    }

    void withoutCommitNothingStays()
    {
        SettingsStore& store = SettingsStore::instance();
        for (const Write& write : Stored)
            QVERIFY(store.write(write.keyPath, write.name, write.text));
        const QStringList before = storeDump(store);
        {
            StoreWriteBatch batch(store);
            for (const Write& write : Batch)
                QVERIFY(batch.write(write.keyPath, write.name, write.text));
        }
        // Dumped after the inner block, because it is the end of the batch's life that drops its
        // writes.
        QCOMPARE(storeDump(store), before);
    }

    // A refused value or key refuses the rest of the batch, which leaves the
    // store as it was; the refusal is no store-wide one.
    void aRefusedWriteRefusesTheRest_data()
    {
        QTest::addColumn<QByteArray>("trigger");
        QTest::addColumn<Write>("refused");
        QTest::newRow("value") << QByteArray("BEFORE INSERT ON store_values WHEN NEW.data = 'poison'")
                               << Write{"Events\\Tue\\Events", "9:00 AM", "poison"};
        // Poison is the middle key of the path, so the refusal comes while the way to the value is
        // being made.
        QTest::newRow("key") << QByteArray("BEFORE INSERT ON store_keys WHEN NEW.name = 'Poison'")
                             << Write{"Events\\Poison\\Events", "9:00 AM", "x"};
    }
    void aRefusedWriteRefusesTheRest()
    {
        QFETCH(QByteArray, trigger);
        QFETCH(Write, refused);
        SettingsStore& store = SettingsStore::instance();
        for (const Write& write : Stored)
            QVERIFY(store.write(write.keyPath, write.name, write.text));
        // A second connection to the same file plants the trigger; it is part of the database, so
        // the store's own connection obeys it too.
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(store.filePath().toUtf8().constData(), &db), SQLITE_OK);
        const QByteArray sql = "CREATE TRIGGER refuse " + trigger + " BEGIN SELECT RAISE(ABORT, 'refused'); END;";
        QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        const QStringList before = storeDump(store);
        const CallerTellsStoreFailures toldByCaller(store);

        StoreWriteBatch batch(store);
        QVERIFY(batch.write("Events\\Thu\\Events", "9:00 AM", "Before"));
        QVERIFY(!batch.write(refused.keyPath, refused.name, refused.text));
        // The text given to RAISE arrives here unchanged.
        QCOMPARE(store.lastError(), QString("refused"));
        QVERIFY(!store.lastFailureIsStoreWide());
        // This write is harmless in itself and fails only because an earlier one in the batch did.
        QVERIFY(!batch.write("Events\\Fri\\Events", "9:00 AM", "After"));
        QVERIFY(!batch.commit());
        QCOMPARE(storeDump(store), before);
    }
};

QTEST_GUILESS_MAIN(TestStoreWriteBatch)

#include "test_store_write_batch.moc"
