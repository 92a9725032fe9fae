/*
 * Checks how a branch of the settings store is written to a calendar file and read back.
 * WriteCalendarFile turns the keys into REGEDIT4 text, and ReadCalendarFile merges such text into
 * the store, reporting a failure text and the number of values written. Most import tests compare
 * storeDump() or single settings before and after, so a lost, changed or stray value shows. Two
 * tests open the store's database through SQLite themselves, to lock it or make it refuse a value.
 * init() gives each test and each data row its own TestHome, which also holds the calendar file.
 */
#include "core/files/calendar_file_reader.h"
#include "core/files/calendar_file_writer.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <sqlite3.h>
#include <sys/stat.h>

namespace {

const QString Branch = StoreKeys::SettingsRoot + "Events"; // \Software\Velmora\Chronella\Events
// The key line of the branch itself. The writer puts it down even when the branch is empty, and it
// is enough to make a file a calendar.
const QByteArray BranchLine = "[HKEY_CURRENT_USER\\Software\\Velmora\\Chronella\\Events]\r\n";

// Every value of the store as "path|name|text", depth first; long texts by their length.
void dumpKey(QStringList& values, const QString& path)
{
    StoreKey key;
    // A key that cannot be opened adds nothing to the dump, so an empty store gives an empty list
    // and not an error.
    if (!key.openKey(path, false))
        return;
    for (const QString& name : key.valueNames()) {
        const QString text = key.readValue(name);
        // Texts of up to 40 characters are kept whole. Longer ones of equal length look alike
        // here, so a test that cares about a long text has to read it itself.
        values << path + "|" + name + "|" + (text.size() > 40 ? QString("<%1 chars>").arg(text.size()) : text);
    }
    // The values of a key come before those of its subkeys, and the tests that compare whole lists
    // rely on this order. The root has an empty path, which must not leave a backslash in front of
    // the first name.
    for (const QString& subkey : key.subkeyNames())
        dumpKey(values, path.isEmpty() ? subkey : path + "\\" + subkey);
}
QStringList storeDump()
{
    // Starts at the root of the store and not at the branch, so that a value written outside the
    // calendar is noticed too.
    QStringList values;
    dumpKey(values, QString());
    return values;
}

// Begins without a backslash, as the paths built by dumpKey() do; the two have to match character
// by character.
const QString Root = "Software\\Velmora\\Chronella\\";

// The event of the example calendar: 12/14/1999 at 9:30 AM.
void storeExampleDay()
{
    WriteSetting("Events\\12/14/1999", "CalIndex", "3");
    WriteSetting("Events\\12/14/1999\\Events", "9:30 AM", "Dentist");
    WriteSetting("Events\\12/14/1999\\Locations", "9:30 AM", "Main Street");
    // Reminders gets no value of its own, only a subkey. That makes the writer show what it does
    // with a key that merely leads to another.
    WriteSetting("Events\\12/14/1999\\Reminders\\Day Before", "9:30 AM", "Yes");
}

} // namespace

class TestCalendarFile : public QObject {
    Q_OBJECT

    TestHome* home = nullptr;
    ScriptedDialogs* dialogs = nullptr;

    // Needs the home made by init(). The _data functions run before init(), so they must not call
    // this.
    QString filePath() const { return home->path() + "/calendar.kal"; }

private slots:
    // Qt Test calls init() and cleanup() around every test function and every row of its data, so
    // nothing stored by one row reaches the next.
    void init()
    {
        home = new TestHome;
        dialogs = new ScriptedDialogs;
    }
    // Runs after a failed test as well, so a check that returns early leaks neither object. They
    // go in the reverse order of their making.
    void cleanup()
    {
        delete dialogs;
        delete home;
    }

    void writesTheFormatByteForByte()
    {
        storeExampleDay();
        QVERIFY(WriteCalendarFile(Branch, filePath()));
        const QByteArray day = "[HKEY_CURRENT_USER\\Software\\Velmora\\Chronella\\Events\\12/14/1999";
        // A blank line follows the header and none comes later. Each key line is followed by its
        // values and then by its subkeys, and Reminders has a line although it holds no value.
        QCOMPARE(ReadTestFile(filePath()), "REGEDIT4\r\n\r\n" + BranchLine
                 + day + "]\r\n\"CalIndex\"=\"3\"\r\n"
                 + day + "\\Events]\r\n\"9:30 AM\"=\"Dentist\"\r\n"
                 + day + "\\Locations]\r\n\"9:30 AM\"=\"Main Street\"\r\n"
                 + day + "\\Reminders]\r\n"
                 + day + "\\Reminders\\Day Before]\r\n\"9:30 AM\"=\"Yes\"\r\n");
    }

    void emptyCalendar()
    {
        QVERIFY(WriteCalendarFile(Branch, filePath()));
        QCOMPARE(ReadTestFile(filePath()), "REGEDIT4\r\n\r\n" + BranchLine);
        // Reading a file with nothing but the branch line succeeds and must leave the store as it
        // was.
        const QStringList before = storeDump();
        QVERIFY(ReadCalendarFile(Branch, filePath()));
        QCOMPARE(storeDump(), before);
    }

    void readsBackWhatItWrote()
    {
        storeExampleDay();
        // Quotes, an equal sign, backslashes and letters beyond ASCII in one text. Nothing is
        // escaped in the file, so the reader has to find the ends of the text by its outermost
        // quotes.
        WriteSetting("Events\\Tue\\Events", "8:00 PM", "Say \"hi\" = wave, C:\\Temp\\ café ü €");
        WriteSetting("Events\\14", "CalColor", "-2147483624");
        QVERIFY(WriteCalendarFile(Branch, filePath()));
        QVERIFY(!ReadTestFile(filePath()).startsWith("\xEF\xBB\xBF")); // no byte-order mark
        const QStringList before = storeDump();
        // Without this the old values would still be there, and the comparison would pass even if
        // the read stored nothing.
        QVERIFY(StoreKey().deleteKey(StoreKeys::SettingsRoot + "Events"));
        QVERIFY(ReadCalendarFile(Branch, filePath()));
        QCOMPARE(storeDump(), before);
    }

    // A line break would cut the value and make its next line a value of its
    // own: in a text it is written as the Unicode line separator, which keeps
    // the value on its line for any reader and is read back as a line break.
    // In a name, which is a time, it is a blank.
    void lineBreaksSurviveTheRoundTrip()
    {
        // All three kinds of line break in one text; CR LF counts as one. The last part looks like
        // a value line and would become a value named x if the text were cut there.
        WriteSetting("Events\\Tue\\Events", "8:00 PM", "first\r\nsecond\rthird\n\"x\"=\"y\"");
        WriteSetting("Events\\Tue\\Events", "9:00\nPM", "plain");
        QVERIFY(WriteCalendarFile(Branch, filePath()));
        // U+2028, the line separator, in UTF-8.
        const QByteArray separator = "\xE2\x80\xA8";
        QVERIFY(ReadTestFile(filePath()).contains("\"8:00 PM\"=\"first" + separator + "second" + separator + "third"
                                                  + separator + "\"x\"=\"y\"\"\r\n\"9:00 PM\"=\"plain\"\r\n"));
        QVERIFY(StoreKey().deleteKey(StoreKeys::SettingsRoot + "Events"));
        QVERIFY(ReadCalendarFile(Branch, filePath()));
        // The breaks come back as LF whatever they were, so CR LF and CR do not survive as such.
        // The name is changed for good: its break has become a blank.
        QCOMPARE(ReadSetting("Events\\Tue\\Events", "8:00 PM"), QString("first\nsecond\nthird\n\"x\"=\"y\""));
        QCOMPARE(ReadSetting("Events\\Tue\\Events", "9:00 PM"), QString("plain"));
    }

    void savingOverAFileReplacesItWhole()
    {
        // Much longer than the new contents, so an old tail left behind would show in the
        // comparison.
        WriteTestFile(filePath(), QByteArray(100000, 'x'));
        QVERIFY(WriteCalendarFile(Branch, filePath()));
        QCOMPARE(ReadTestFile(filePath()), "REGEDIT4\r\n\r\n" + BranchLine);
        // The writer does not create the folder; it reports the failure.
        QVERIFY(!WriteCalendarFile(Branch, home->path() + "/missing folder/calendar.kal"));
    }

    // Refused before a byte is read: /dev/zero would never end, a pipe might not.
    void whatIsNoFileIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("failure");
        const QString missing = QDir::tempPath() + "/chronella-no-such-file.kal";
        QTest::newRow("missing") << missing << "The file " + missing + " does not exist.";
        QTest::newRow("folder") << QDir::tempPath() << QDir::tempPath() + " is a folder, not a file.";
        QTest::newRow("device") << "/dev/zero" << "/dev/zero is not a file but a device or pipe.";
        // Stands for a path inside the home, which does not exist yet when the rows are made. The
        // test puts in the real path and makes the pipe.
        QTest::newRow("pipe") << "fifo" << "fifo is not a file but a device or pipe.";
    }
    void whatIsNoFileIsRefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, failure);
        if (path == "fifo") {
            path = home->path() + "/calendar.kal";
            // mid(4) drops the word "fifo" from the expected message, and the real path takes its
            // place in front of " is not a file but a device or pipe."
            failure = path + failure.mid(4);
            // Opening a pipe for reading normally blocks until someone opens it for writing, and
            // nobody does here: a reader that opened it first would hang the test.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        const CalendarImport imported = ReadCalendarFile(Branch, path);
        QCOMPARE(imported.failure, failure);
        QCOMPARE(imported.valuesWritten, 0);
    }

    void anUnreadableFileSaysSo()
    {
        // Root may read a file whatever its permission bits say, so the refusal can only be seen
        // as an ordinary user. When the helper returns true, this run has nothing left to do.
        if (RanAsOrdinaryUser())
            return;
        WriteTestFile(filePath(), "REGEDIT4\r\n");
        QVERIFY(QFile::setPermissions(filePath(), QFile::WriteOwner));
        QCOMPARE(ReadCalendarFile(Branch, filePath()).failure, "You may not read " + filePath() + ".");
    }

    // The file is read in pieces; whether it is UTF-8 is judged on the whole
    // of it, and the count says how many values were stored.
    void aLargeFileIsReadWholeInPieces_data()
    {
        QTest::addColumn<QByteArray>("ending");
        QTest::addColumn<QString>("firstText");
        QTest::newRow("UTF-8") << QByteArray() << "Caf\u00e9 0";
        // A lone E9 before a quote is not valid UTF-8, so the whole file has to be taken as
        // Windows-1252. The C3 A9 of the very first value then reads as two characters instead of
        // one é. A reader that settled the question piece by piece would get that value wrong.
        QTest::newRow("Windows-1252 at the very end") << QByteArray("\"last\"=\"\xE9\"\r\n") << "Caf\u00c3\u00a9 0";
    }
    void aLargeFileIsReadWholeInPieces()
    {
        QFETCH(QByteArray, ending);
        QFETCH(QString, firstText);
        const int values = 20000; // about 600 kB, ten pieces and more
        QByteArray file = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Velmora\\Chronella\\Events\\Tue\\Events]\r\n";
        for (int i = 0; i < values; ++i)
            file += "\"" + QByteArray::number(i) + "\"=\"Caf\xC3\xA9 " + QByteArray::number(i) + "\"\r\n";
        WriteTestFile(filePath(), file + ending);
        const CalendarImport imported = ReadCalendarFile(Branch, filePath());
        QVERIFY2(imported, qPrintable(imported.failure));
        // The ending adds one value to the 20000, named "last".
        QCOMPARE(imported.valuesWritten, values + (ending.isEmpty() ? 0 : 1));
        QCOMPARE(ReadSetting("Events\\Tue\\Events", "0"), firstText);
        // The last of the numbered values ends in 19999. Just the five digits are compared, since
        // the text before them differs between the two encodings.
        QCOMPARE(ReadSetting("Events\\Tue\\Events", QString::number(values - 1)).right(5), QString::number(values - 1));
    }

    // Another program holds the store's write lock: the import waits for it
    // once and then fails as a whole, saying why.
    void aLockedStoreFailsTheImportAtOnce()
    {
        QByteArray file = "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Velmora\\Chronella\\Events\\Tue\\Events]\r\n";
        for (int i = 0; i < 5000; ++i) // two batches
            file += "\"" + QByteArray::number(i) + "\"=\"x\"\r\n";
        WriteTestFile(filePath(), file);
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(SettingsStore::instance().filePath().toUtf8().constData(), &other), SQLITE_OK);
        // Takes the write lock at once, without writing anything, so the import meets a store that
        // is already locked.
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        // Half a second for each wait. Waiting anew for each of the 5000 values would take some
        // 2500 seconds; the limit of 2500 ms below leaves room for one wait and a slow machine.
        SettingsStore::instance().setBusyTimeout(500);
        QElapsedTimer waited;
        waited.start();
        const CalendarImport imported = ReadCalendarFile(Branch, filePath());
        const qint64 elapsed = waited.elapsed();
        // The lock is given up before the first check, because a failed check returns from the
        // test and would leave the other connection open.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QCOMPARE(imported.failure, QString("Another program holds the settings store locked."));
        QCOMPARE(imported.valuesWritten, 0);
        QVERIFY2(elapsed < 2500, qPrintable(QString("waited %1 ms").arg(elapsed))); // once, not once a value
    }

    // Saving beside the file and renaming would replace a protected file.
    void aWriteProtectedFileIsKept()
    {
        WriteTestFile(filePath(), "kept");
        // Renaming asks for write permission on the folder and not on the file, so the system
        // alone would not stop a replacement. The writer has to look at the file itself.
        QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::ReadGroup));
        const FileWriteResult written = WriteCalendarFile(Branch, filePath());
        QCOMPARE(written.failure, "The file " + filePath() + " is write protected.");
        QCOMPARE(ReadTestFile(filePath()), QByteArray("kept"));
    }

    // What does not start with the header, or holds nothing after it, is no
    // calendar file: refused as such, with nothing stored.
    void onlyACalendarFileIsRead_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("calendar");
        const QByteArray value = "[HKEY_CURRENT_USER\\Software\\Velmora\\Chronella\\Events\\Tue\\Events]\r\n\"a\"=\"b\"\r\n";
        QTest::newRow("empty file") << QByteArray() << false;
        // The header alone is refused, while the header with the bare branch line is accepted
        // further down.
        QTest::newRow("header only") << QByteArray("REGEDIT4\r\n\r\n") << false;
        QTest::newRow("values without the header") << value << false;
        QTest::newRow("the header after a first line") << "\r\nREGEDIT4\r\n" + value << false;
        QTest::newRow("a list of services") << QByteArray("# Network services\nftp\t\t21/tcp\nssh\t\t22/tcp\n") << false;
        QTest::newRow("a settings file") << QByteArray("[General]\nname=value\n") << false;
        QTest::newRow("the empty calendar") << "REGEDIT4\r\n\r\n" + BranchLine << true;
        // Accepted as a calendar although none of its values belongs to the branch: the failure
        // tells about the format, not about how much was stored.
        QTest::newRow("values of another branch") << QByteArray("REGEDIT4\r\n[HKEY_CURRENT_USER\\Other]\r\n\"a\"=\"b\"\r\n")
                                                  << true;
        QTest::newRow("byte-order mark and blanks") << "\xEF\xBB\xBFREGEDIT4 \r\n" + value << true;
        QTest::newRow("LF line ends") << QByteArray("REGEDIT4\n") + value << true;
    }
    void onlyACalendarFileIsRead()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, calendar);
        WriteTestFile(filePath(), file);
        const QStringList before = storeDump();
        // Pieces of 1 and 3 bytes cut through the header, which must be recognised all the same;
        // 65536 takes each of these files in one piece.
        for (const qint64 pieceSize : {1, 3, 1 << 16}) {
            const CalendarImport imported = ReadCalendarFile(Branch, filePath(), pieceSize);
            QCOMPARE(imported.failure, calendar ? QString() : "The file " + filePath() + " is not a calendar file.");
            // The import from a text in memory has to judge the same contents in the same way as
            // the read from a file.
            QCOMPARE(bool(ImportCalendarText(Branch, QString::fromUtf8(file))), calendar);
            if (!calendar)
                QCOMPARE(storeDump(), before);
        }
    }

    // Whatever the file holds after its header, only the branch changes, and
    // nothing is lost there.
    void hostileInput_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("added"); // values beyond those stored before

        const QByteArray day = "[HKEY_CURRENT_USER\\Software\\Velmora\\Chronella\\Events\\Tue\\Events]\r\n";
        // Ends in the bar after the path, so a row adds just "name|text". An unnamed value
        // therefore shows two bars in a row.
        const QString tue = Root + "Events\\Tue\\Events|";
        QByteArray binary;
        for (int i = 0; i < 256; ++i)
            binary += char(i);

        QTest::newRow("value before any key") << QByteArray("\"9:00 AM\"=\"Early\"\r\n") << true << QStringList{};
        // Aims at the very setting that the test stores as "No" beforehand. Were it let through,
        // the old value would be reported as lost.
        QTest::newRow("another branch")
            << QByteArray("[HKEY_CURRENT_USER\\Software\\Velmora\\Chronella\\Preferences]\r\n\"Open Calendar\"=\"Yes\"\r\n")
            << true << QStringList{};
        // The branch has to be matched by whole names: as plain text, Events2 starts with Events
        // too.
        QTest::newRow("a sibling that starts like the branch")
            << QByteArray("[HKEY_CURRENT_USER\\Software\\Velmora\\Chronella\\Events2]\r\n\"a\"=\"b\"\r\n")
            << true << QStringList{};
        QTest::newRow("the branch's parent")
            << QByteArray("[HKEY_CURRENT_USER\\Software\\Velmora\\Chronella]\r\n\"a\"=\"b\"\r\n") << true << QStringList{};
        // The two bytes are one letter, a t with a cedilla. It must not be taken for the plain t
        // of Events when case is ignored.
        QTest::newRow("a folding only beyond ASCII")
            << QByteArray("[HKEY_CURRENT_USER\\Software\\Velmora\\Chronella\\Even\xC5\xA3s\\Tue]\r\n\"a\"=\"b\"\r\n")
            << true << QStringList{};
        // The values land under the spelling the store already has, not under that of the file.
        QTest::newRow("case does not matter")
            << QByteArray("[HKEY_CURRENT_USER\\SOFTWARE\\velmora\\Chronella\\EVENTS\\Tue\\Events]\r\n\"9:00 AM\"=\"Call\"\r\n")
            << true << QStringList{tue + "9:00 AM|Call"};
        QTest::newRow("empty names in the path")
            << QByteArray("[HKEY_CURRENT_USER\\\\Software\\Velmora\\Chronella\\Events\\\\Tue\\Events\\]\r\n\"a\"=\"b\"\r\n")
            << true << QStringList{tue + "a|b"};
        // Neither line names a key inside the branch, so the values after them have nowhere to go
        // and are dropped.
        QTest::newRow("a key line too short to name a key")
            << QByteArray("HKEY_CURRENT_USER\r\n\"a\"=\"b\"\r\n[HKEY_CURRENT_USER]\r\n\"a\"=\"b\"\r\n") << true << QStringList{};
        QTest::newRow("only equal signs, only quotes") << day + "=\r\n==\r\n\"\"\"\"\"\"\r\n\"\r\n" << true
                                                       << QStringList{};
        // In the first line the split falls inside the name: the left side is "a and the right
        // side is b"="c". Each side then loses its first and last character, which leaves an empty
        // name and the text "="c.
        QTest::newRow("the first equal sign splits")
            << day + "\"a=b\"=\"c\"\r\n\"d\"=\"e=f\"\r\n" << true << QStringList{tue + "|\"=\"c", tue + "d|e=f"};
        QTest::newRow("no escaping") << day + "\"x\"=\"C:\\\\Temp\\\\\"\r\n" << true
                                     << QStringList{tue + "x|C:\\\\Temp\\\\"};
        // The key mark inside a text does not start a new key: b still goes to the key of the line
        // before.
        QTest::newRow("a text naming the key mark")
            << day + "\"a\"=\"see HKEY_CURRENT_USER\"\r\n\"b\"=\"kept\"\r\n" << true
            << QStringList{tue + "a|see HKEY_CURRENT_USER", tue + "b|kept"};
        QTest::newRow("a name naming the key mark")
            << day + "\"[HKEY_CURRENT_USER\\Other]\"=\"x\"\r\n" << true
            << QStringList{tue + "[HKEY_CURRENT_USER\\Other]|x"};
        // A lone LF, a lone CR and CR LF each end a line, even mixed in one file.
        QTest::newRow("line ends of every kind")
            << QByteArray("[HKEY_CURRENT_USER\\Software\\Velmora\\Chronella\\Events\\Tue\\Events]\n\"a\"=\"1\"\r\"b\"=\"2\"\r\n\n")
            << true << QStringList{tue + "a|1", tue + "b|2"};
        QTest::newRow("no final line end") << day + "\"a\"=\"1\"" << true << QStringList{tue + "a|1"};
        // E9 followed by a blank is not valid UTF-8, so the file falls back to Windows-1252, where
        // 80 is the euro sign.
        QTest::newRow("Windows-1252") << day + "\"a\"=\"Caf\xE9 \x80\"\r\n" << true << QStringList{tue + "a|Café €"};
        QTest::newRow("UTF-8") << day + "\"a\"=\"Caf\xC3\xA9\"\r\n" << true << QStringList{tue + "a|Café"};
        QTest::newRow("every byte, outside the branch")
            << "[HKEY_CURRENT_USER\\Other]\r\n" + binary + "\r\n" + binary << true << QStringList{};
        QTest::newRow("a line of a megabyte")
            << day + "\"a\"=\"" + QByteArray(1 << 20, 'x') + "\"\r\n" << true
            << QStringList{tue + "a|<1048576 chars>"};
        // The first of the 1048576 signs splits the line. The 1048575 after it are the text, which
        // loses its first and last character: 1048573 remain, under an empty name.
        QTest::newRow("a megabyte of equal signs") << day + QByteArray(1 << 20, '=') << true
                                                   << QStringList{tue + "|<1048573 chars>"};
    }
    void hostileInput()
    {
        QFETCH(QByteArray, file);
        // One value outside the branch and one inside it; both have to outlive whatever the row's
        // file contains.
        WriteSetting("Preferences", "Open Calendar", "No");
        WriteSetting("Events\\Mon\\Events", "9:00 AM", "Kept");
        const QStringList before = storeDump();
        WriteTestFile(filePath(), "REGEDIT4\r\n\r\n" + file);
        const CalendarImport imported = ReadCalendarFile(Branch, filePath());
        QTEST(bool(imported), "result");
        QFETCH(QStringList, added);
        // Each value stored before is taken out of the new dump, which fails if it was lost or
        // changed. What remains has to be exactly the values the row expects, in the order of the
        // dump.
        QStringList after = storeDump();
        for (const QString& value : before)
            QVERIFY2(after.removeOne(value), qPrintable("lost " + value));
        QCOMPARE(after, added);

        // Read in tiny pieces, the file gives the same values: pieces cut
        // inside characters, lines and CR LF pairs change nothing.
        if (file.size() > 4096)
            return;
        const QStringList whole = storeDump();
        for (const qint64 pieceSize : {1, 2, 3, 7}) {
            // The values are already stored with the same texts, and they are counted again: the
            // number tells what was written, not what changed.
            QCOMPARE(ReadCalendarFile(Branch, filePath(), pieceSize).valuesWritten, imported.valuesWritten);
            QCOMPARE(storeDump(), whole);
        }
    }

    void mergesIntoWhatIsStored()
    {
        WriteSetting("Events\\Tue\\Events", "9:00 AM", "Old");
        WriteSetting("Events\\Tue\\Events", "10:00 AM", "Only in the store");
        WriteTestFile(filePath(), "REGEDIT4\r\n\r\n" + BranchLine
                  + "[HKEY_CURRENT_USER\\Software\\Velmora\\Chronella\\Events\\Tue\\Events]\r\n"
                    "\"9:00 AM\"=\"New\"\r\n\"10:00 AM\"=\"\"\r\n");
        QVERIFY(ReadCalendarFile(Branch, filePath()));
        QCOMPARE(ReadSetting("Events\\Tue\\Events", "9:00 AM"), QString("New"));
        QCOMPARE(ReadSetting("Events\\Tue\\Events", "10:00 AM"), QString()); // an empty text deletes
    }

    // The store after an import: every value of the file over what was
    // stored, names and texts cut from their lines as the format says.
    void anImportLeavesTheFilesValues()
    {
        // Stored with this spelling on purpose. The file says TUE and calcolor, and has to replace
        // this text without adding a second key or a second value.
        WriteSetting("Events\\Tue", "CalColor", "255");
        WriteSetting("Events\\Tue\\Events", "9:00 AM", "Old");
        const QByteArray key = "[HKEY_CURRENT_USER\\Software\\Velmora\\Chronella\\Events";
        WriteTestFile(filePath(), "REGEDIT4\r\n\r\n" + BranchLine
                  + key + "\\TUE]\r\n\"CalIndex\"=\"12\"\r\n\"calcolor\"=\"0x00FF00\"\r\n"
                  + key + "\\Tue\\Events]\r\n\"9:00 AM\"=\"Say \"hi\" = wave\"\r\n\"10:00 AM\"=\"C:\\Temp\"\r\n"
                  + key + "\\Wed\\Reminders\\Day Before]\r\n\"8:00 PM\"=\"Yes\"\r\n"
                  // Not quoted: the text still loses its first and last characters.
                  + key + "\\Wed]\r\n\"CalColor\"=hex:ff,00,00\r\n\"CalIndex\"=dword:0000000a\r\n");
        const CalendarImport imported = ReadCalendarFile(Branch, filePath());
        QVERIFY2(imported, qPrintable(imported.failure));
        // One for each value line of the file, whether it replaces a value or adds one.
        QCOMPARE(imported.valuesWritten, 7);
        const QString events = Root + "Events\\";
        // Names keep the spelling of the store. hex:ff,00,00 without its first and last character
        // is ex:ff,00,0, and dword:0000000a becomes word:0000000. 9:00 AM comes before 10:00 AM,
        // so the order of names is not that of plain text.
        QCOMPARE(storeDump(), (QStringList{events + "Tue|CalColor|0x00FF00",
                                           events + "Tue|CalIndex|12",
                                           events + "Tue\\Events|9:00 AM|Say \"hi\" = wave",
                                           events + "Tue\\Events|10:00 AM|C:\\Temp",
                                           events + "Wed|CalColor|ex:ff,00,0",
                                           events + "Wed|CalIndex|word:0000000",
                                           events + "Wed\\Reminders\\Day Before|8:00 PM|Yes"}));
    }

    // A refused value fails the read; the values around it still land.
    void aRefusedValueKeepsTheOthers()
    {
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(SettingsStore::instance().filePath().toUtf8().constData(), &db), SQLITE_OK);
        // The trigger is kept in the database file, so it also acts on the store's own connection.
        // ABORT undoes the one statement and leaves the transaction open, which lets the values
        // around it be kept; its message is the reason given in the failure.
        QCOMPARE(sqlite3_exec(db,
                              "CREATE TRIGGER refuse_poison BEFORE INSERT ON store_values WHEN NEW.data = 'poison' "
                              "BEGIN SELECT RAISE(ABORT, 'disk full'); END;",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        QByteArray file = "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Velmora\\Chronella\\Events\\Tue\\Events]\r\n";
        // The refused value stands between two good ones, so both going on after it and keeping
        // what came before are tested.
        for (const char* value : {"\"a\"=\"1\"", "\"b\"=\"poison\"", "\"c\"=\"3\""})
            file += QByteArray(value) + "\r\n";
        WriteTestFile(filePath(), file);
        const CalendarImport imported = ReadCalendarFile(Branch, filePath());
        QCOMPARE(imported.failure, QString("The settings store refused 1 of the values (disk full)."));
        // Counts a and c alone, although the import as a whole is reported as failed.
        QCOMPARE(imported.valuesWritten, 2);
        sqlite3_close(db);
        QCOMPARE(ReadSetting("Events\\Tue\\Events", "a"), QString("1"));
        QCOMPARE(ReadSetting("Events\\Tue\\Events", "b"), QString());
        QCOMPARE(ReadSetting("Events\\Tue\\Events", "c"), QString("3"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCalendarFile)

#include "test_calendar_file.moc"
