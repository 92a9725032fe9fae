/*
 * Checks how task lists and the priority list are read, written, appended to and replaced on disk,
 * down to the exact bytes. Most tests write raw bytes into a temporary folder, call the code under
 * test, then compare either the decoded tasks or the bytes left in the file. The cases together
 * fix the file format: fields closed by bars, CR LF written at each line end, UTF-8 on output,
 * with Windows-1252 accepted on input. Failure cases check the returned message and, where a file
 * already exists, that it keeps its old content.
 */
#include "core/tasks/list_file_io.h"
#include "core/tasks/priority_list.h"
#include "core/tasks/task_file.h"
#include "core/tasks/task_text_codec.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// A file's bytes; "<missing>" tells a file that is not there from an empty one.
QByteArray readBytes(const QString& path)
{
    return ReadTestFile(path, "<missing>");
}

// One task per entry, its fields joined the way a reader checks them quickly.
QStringList dump(const QList<Task>& tasks)
{
    // Empty fields still leave their separators, so {"", "", "Low", false} becomes " /  / Low /
    // open". Expected strings in the tests must keep those double blanks.
    QStringList lines;
    for (const Task& task : tasks)
        lines << task.text + " / " + task.date + " / " + task.priority + " / " + (task.done ? "done" : "open");
    return lines;
}

QStringList readDump(const QString& path)
{
    const TaskListRead read = ReadTaskList(path);
    // The marker cannot be mistaken for a task, since a dumped line has " / " in it. A failed read
    // therefore never compares equal to an empty list.
    return read ? dump(read.tasks) : QStringList{"<unreadable>"};
}

// Makes writes past `bytes` fail as on a full disk, for as long as it lives.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        // Ignored before the limit is lowered: the default action of SIGXFSZ would kill the test
        // process at the first write past the limit.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN); // report EFBIG instead of ending the process
        rlimit limit = previous;
        // Only the soft limit changes. The hard limit stays as it was, so an unprivileged process
        // may raise the soft one again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit()
    {
        // The limit goes back first, while the signal is still ignored; the other order would
        // leave a moment in which a long write could end the process.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A copy would restore the limit and the handler a second time, perhaps after a later scope
    // had changed them.
    Q_DISABLE_COPY_MOVE(ScopedFileSizeLimit)

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

// Between them the three tasks cover a full done entry, non-ASCII text with no priority, and an
// entry with neither text nor date.
const QList<Task> Groceries = {
    {"Milk", "12/15/2026", "High", true},
    {"Crème brûlée", "1/2/2027", "", false},
    {"", "", "Low", false},
};
// The literal is split after \xA9 because a hex escape takes in every hex digit that follows, and
// the "e" of "brûlée" would be read as part of it.
const QByteArray GroceriesBytes = "Milk|12/15/2026|High|1|\r\n"
                                  "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e|1/2/2027||0|\r\n"
                                  "||Low|0|\r\n";

} // namespace

class TestTaskFiles : public QObject {
    Q_OBJECT

private:
    // Shared by the tests of this object, so each one uses its own file names. "gone.lst" and
    // "removed.lst" must never be created by another test.
    QTemporaryDir dir;
    QString file(const QString& name) const { return dir.filePath(name); }

private slots:
    // ---- reading ----

    void readingRules_data()
    {
        // Qt Test runs a _data slot before the test of the same name, then the test once per row.
        // Column names and types must match the QFETCH lines there.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("tasks");
        QTest::newRow("written by us") << GroceriesBytes
            << QStringList{"Milk / 12/15/2026 / High / done", "Crème brûlée / 1/2/2027 /  / open",
                           " /  / Low / open"};
        QTest::newRow("LF only") << QByteArray("A|d|p|1|\nB|d|p|0|\n")
                                 << QStringList{"A / d / p / done", "B / d / p / open"};
        QTest::newRow("CR only") << QByteArray("A|d|p|1|\rB|d|p|0|\r")
                                 << QStringList{"A / d / p / done", "B / d / p / open"};
        // The CR after the first CR LF ends an empty line, which is skipped, and C counts although
        // nothing ends its line.
        QTest::newRow("mixed ends, none at the end") << QByteArray("A|||1|\r\n\rB|||0|\nC|||1|")
            << QStringList{"A /  /  / done", "B /  /  / open", "C /  /  / done"};
        QTest::newRow("empty lines skipped") << QByteArray("\r\n\r\nA|d|p|0|\r\n\n\r")
                                             << QStringList{"A / d / p / open"};
        QTest::newRow("a new list") << QByteArray("\r\n") << QStringList{};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // A field counts only once a bar closes it. Here the 1 has none, so the task stays open.
        QTest::newRow("done mark without its bar") << QByteArray("A|d|p|1\r\n")
                                                   << QStringList{"A / d / p / open"};
        // By the same rule the words belong to no field, yet the line is not empty and still
        // yields a task, with every field blank.
        QTest::newRow("no bar at all") << QByteArray("just some words\r\n")
                                       << QStringList{" /  /  / open"};
        QTest::newRow("two fields") << QByteArray("A|d|\r\n") << QStringList{"A / d /  / open"};
        QTest::newRow("fifth field ignored") << QByteArray("A|d|p|1|more|x|\r\n")
                                             << QStringList{"A / d / p / done"};
        // The mark is read as a number, so 7, -1 and " 1" with its leading blank all mean done,
        // while 0 and an empty mark mean open.
        QTest::newRow("any number but 0 is done") << QByteArray("A|||7|\r\nB|||-1|\r\nC||| 1|\r\nD|||0|\r\nE||||\r\n")
            << QStringList{"A /  /  / done", "B /  /  / done", "C /  /  / done", "D /  /  / open",
                           "E /  /  / open"};
        // "yes" is no number and gives an open task; reading goes on, so B and C are still found.
        QTest::newRow("bad done mark keeps later lines") << QByteArray("A|d|p|yes|\r\nB|d|p|1|\r\nC|d|p|0|\r\n")
            << QStringList{"A / d / p / open", "B / d / p / done", "C / d / p / open"};
    }
    void readingRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, tasks);
        ScriptedDialogs dialogs;
        WriteTestFile(file("read.lst"), bytes);
        QCOMPARE(readDump(file("read.lst")), tasks);
        QVERIFY(dialogs.asked.isEmpty());
    }

    void missingListFailsAndGivesNothing()
    {
        ScriptedDialogs dialogs;
        const TaskListRead read = ReadTaskList(file("gone.lst"));
        QCOMPARE(read.failure, "Cannot open file " + file("gone.lst"));
        QVERIFY(read.tasks.isEmpty());
        QVERIFY(dialogs.asked.isEmpty()); // the window tells it
    }

    // ---- writing ----

    void writeIsByteExactAndRoundTrips()
    {
        ScriptedDialogs dialogs;
        const QString path = file("groceries.lst");
        QVERIFY(WriteTaskList(path, Groceries));
        QCOMPARE(readBytes(path), GroceriesBytes);
        QCOMPARE(ReadTaskList(path).tasks, Groceries);
        // Writing what was just read must give the same bytes again, which shows that neither
        // direction loses or adds anything.
        QVERIFY(WriteTaskList(path, ReadTaskList(path).tasks));
        QCOMPARE(readBytes(path), GroceriesBytes);

        // No tasks means a file of zero bytes, not the single CR LF that the reading rows call a
        // new list.
        QVERIFY(WriteTaskList(path, {}));
        QCOMPARE(readBytes(path), QByteArray());
        QVERIFY(dialogs.asked.isEmpty());
    }

    void fieldsNeverSplitTheirLine_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "Call Anna" << "Call Anna";
        // Each bar is swapped for a broken bar, one for one, because a real one would close the
        // field early: "a|b||" becomes "a¦b¦¦".
        QTest::newRow("bar") << "a|b||" << "a¦b¦¦";
        QTest::newRow("CR LF is one blank") << "first\r\nsecond" << "first second";
        QTest::newRow("LF") << "first\nsecond\n" << "first second ";
        QTest::newRow("CR") << "first\rsecond" << "first second";
        // Only CR followed by LF counts as a pair. In the reverse order each is a line end of its
        // own and gives its own blank.
        QTest::newRow("LF CR is two") << "a\n\rb" << "a  b";
    }
    void fieldsNeverSplitTheirLine()
    {
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QCOMPARE(StorableTaskField(field), stored);

        // Whatever a field holds, the file gets one line per task and reads back whole.
        ScriptedDialogs dialogs;
        const Task task{field, field, field, true};
        const QString path = file("fields.lst");
        QVERIFY(WriteTaskList(path, {task, task}));
        // Two tasks give exactly two line ends, so no line break from inside a field reached the
        // file.
        QCOMPARE(readBytes(path).count("\r\n"), 2);
        const QList<Task> expected(2, Task{stored, stored, stored, true});
        QCOMPARE(ReadTaskList(path).tasks, expected);
    }

    // ---- text encodings ----

    void windows1252Table_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("Task 1|") << "Task 1|";
        // From 0xA0 up, a Windows-1252 byte equals its Unicode code point; the rows for 0x80 to
        // 0x9F need a real table.
        QTest::newRow("Latin-1 half") << QByteArray("\xE9\xE8\xFC\xA0\xFF") << QString::fromUtf8("éèü\u00A0ÿ");
        QTest::newRow("euro, quotes, dashes") << QByteArray("\x80\x91\x92\x93\x94\x96\x97\x85")
                                              << QString::fromUtf8("€‘’“”–—…");
        QTest::newRow("letters of 0x80-0x9F") << QByteArray("\x8A\x8C\x8E\x9A\x9C\x9E\x9F\x83")
                                              << QString::fromUtf8("ŠŒŽšœžŸƒ");
        // Windows-1252 assigns no character to these bytes. They are expected as the control
        // characters of the same number, so no byte is dropped.
        QTest::newRow("the five undefined bytes") << QByteArray("\x81\x8D\x8F\x90\x9D")
            << QString() + QChar(0x81) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D);
    }
    void windows1252Table()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeWindows1252(bytes), text);
    }

    void encodingIsChosenPerFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("eightBit");
        QTest::newRow("UTF-8") << QByteArray("Caf\xC3\xA9 \xE2\x82\xAC") << "Café €" << false;
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBFTea") << "Tea" << false;
        QTest::newRow("8-bit") << QByteArray("Caf\xE9 \x80") << "Café €" << true;
        // C3 A9 alone is valid UTF-8 for é, but EF followed by "v" is not. One bad sequence turns
        // the whole file to 8-bit, so the earlier pair reads as "Ã©".
        QTest::newRow("8-bit that looks like UTF-8 at first") << QByteArray("Caf\xC3\xA9 na\xEFve")
                                                              << "CafÃ© naïve" << true;
        // C3 announces a second byte that never comes, which also makes the file 8-bit.
        QTest::newRow("cut sequence at the very end") << QByteArray("Caf\xC3") << "CafÃ" << true;
    }
    void encodingIsChosenPerFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, eightBit);
        const DecodedText decoded = DecodeTaskText(bytes);
        QCOMPARE(decoded.text, text);
        QCOMPARE(decoded.eightBit, eightBit);
    }

    void eightBitListIsWrittenBackAsUtf8()
    {
        ScriptedDialogs dialogs;
        const QString path = file("old.lst");
        WriteTestFile(path, "Caf\xE9 \x96 cr\xE8me|15.12.2026|\x80\x80|1|\r\n");
        const QList<Task> tasks = ReadTaskList(path).tasks;
        QCOMPARE(dump(tasks), QStringList{"Café – crème / 15.12.2026 / €€ / done"});
        QVERIFY(WriteTaskList(path, tasks));
        // The list comes in as 8-bit and goes out as UTF-8: 0x96 becomes E2 80 93, and each 0x80
        // becomes E2 82 AC.
        QCOMPARE(readBytes(path), QByteArray("Caf\xC3\xA9 \xE2\x80\x93 cr\xC3\xA8me|15.12.2026|\xE2\x82\xAC\xE2\x82\xAC|1|\r\n"));
    }

    // ---- appending (Move To, Copy To) ----

    void appendKeepsTheLinesAsTheyStand_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("a new list keeps its empty line") << QByteArray("\r\n")
            << QByteArray("\r\nA|1/2/2027|Top|1|\r\nB|||0|\r\n");
        QTest::newRow("empty file") << QByteArray() << QByteArray("A|1/2/2027|Top|1|\r\nB|||0|\r\n");
        // The old lines are not parsed into tasks and rewritten: "no bars", the mark 7 and the
        // extra "more" all survive. The last line had no end and gets one, or A would run on from
        // it.
        QTest::newRow("odd lines kept, ends made CR LF") << QByteArray("X|d|p|0|\n\nno bars\rY|d|p|7|more")
            << QByteArray("X|d|p|0|\r\n\r\nno bars\r\nY|d|p|7|more\r\nA|1/2/2027|Top|1|\r\nB|||0|\r\n");
        QTest::newRow("8-bit target converted first") << QByteArray("Caf\xE9|d|\x80|0|\r\n")
            << QByteArray("Caf\xC3\xA9|d|\xE2\x82\xAC|0|\r\nA|1/2/2027|Top|1|\r\nB|||0|\r\n");
    }
    void appendKeepsTheLinesAsTheyStand()
    {
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, after);
        ScriptedDialogs dialogs;
        const QString path = file("target.lst");
        WriteTestFile(path, target);
        QVERIFY(AppendTaskLines(path, {{"A", "1/2/2027", "Top", true}, {"B", "", "", false}}));
        QCOMPARE(readBytes(path), after);
        QVERIFY(dialogs.asked.isEmpty());
    }

    void appendedUtf8NeverMixesWithEightBit()
    {
        ScriptedDialogs dialogs;
        const QString path = file("mixed.lst");
        WriteTestFile(path, "Th\xE9|||0|\r\n");
        QVERIFY(AppendTaskLines(path, {{"Thé vert", "", "", false}}));
        // If the old E9 byte had stayed beside the new UTF-8 bytes, the file would decode as 8-bit
        // and the added "Thé vert" would read as "ThÃ© vert".
        const DecodedText decoded = DecodeTaskText(readBytes(path));
        QVERIFY(!decoded.eightBit);
        QCOMPARE(decoded.text, QString("Thé|||0|\r\nThé vert|||0|\r\n"));
    }

    void appendToMissingListChangesNothing()
    {
        ScriptedDialogs dialogs;
        const QString path = file("removed.lst");
        // Appending does not create its target: the failure has the same wording as a failed read,
        // and no file appears.
        QCOMPARE(AppendTaskLines(path, {{"A", "", "", false}}).failure, "Cannot open file " + path);
        QVERIFY(!QFile::exists(path));
    }

    // ---- replacing a file safely ----

    void failedSaveLeavesTheOldListWhole()
    {
        ScriptedDialogs dialogs;
        // A folder of its own, since the listing at the end expects to find nothing but Work.lst.
        QTemporaryDir folder;
        const QString path = folder.filePath("Work.lst");
        WriteTestFile(path, GroceriesBytes);
        // Each line takes 52 bytes, 5200 in all, so the limit of 64 is passed within the second
        // line.
        const QList<Task> many(100, Task{"A task long enough to need room", "12/15/2026", "High", false});
        {
            // The limit holds for the whole process, so the braces end it right after the save.
            ScopedFileSizeLimit fullDisk(64);
            QCOMPARE(WriteTaskList(path, many).failure, "Cannot create file " + path);
        }
        QCOMPARE(readBytes(path), GroceriesBytes);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Work.lst"}); // no side file left behind
    }

    void saveIntoMissingFolderFails()
    {
        const QString path = file("no such folder/List.lst");
        QCOMPARE(WriteTaskList(path, Groceries).failure, "Cannot create file " + path);
    }

    void saveKeepsPermissionsAndLongNames()
    {
        ScriptedDialogs dialogs;
        // The longest name a folder may hold: the side file must still fit beside it.
        const QString path = file(QString(251, QLatin1Char('n')) + ".lst");
        WriteTestFile(path, "old|||0|\r\n");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(WriteTaskList(path, Groceries));
        QCOMPARE(readBytes(path), GroceriesBytes);
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        // The mask drops the file type bits and keeps the permission bits. QCOMPARE wants one type
        // on both sides, hence the mode_t.
        QCOMPARE(info.st_mode & 07777, mode_t(0600));
        QVERIFY(dialogs.asked.isEmpty());
    }

    void saveThroughSymbolicLinkKeepsTheLink()
    {
        ScriptedDialogs dialogs;
        const QString real = file("real.txt");
        const QString link = file("link.txt");
        WriteTestFile(real, "old\r\n");
        QVERIFY(QFile::link(real, link));
        // Renaming a new file over the link itself would turn it into a plain file and leave
        // real.txt with its old text.
        QVERIFY(ReplaceWholeFile(link, "new\r\n"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readBytes(real), QByteArray("new\r\n"));
    }

    // ---- priority list ----

    void priorityList()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        // With no file in the fresh home, the built-in entries come back. The parentheses keep the
        // macro from splitting the braces at their commas.
        QCOMPARE(ReadPriorityList().entries, (QStringList{"1", "2", "3", "4", "5", "High", "Low", "Top"}));
        QCOMPARE(PriorityListPath(), home.path() + "/Priority List.txt");

        QVERIFY(WritePriorityList({"1", "Medium", "Top"}));
        QCOMPARE(readBytes(PriorityListPath()), QByteArray("1\r\nMedium\r\nTop\r\n"));
        QCOMPARE(ReadPriorityList().entries, (QStringList{"1", "Medium", "Top"}));

        QVERIFY(WritePriorityList({}));
        QCOMPARE(ReadPriorityList().entries, QStringList{}); // an empty file is no missing file

        // The list follows the same reading rules as tasks: 8-bit text, bare LF, skipped empty
        // lines and a last line without an end.
        WriteTestFile(PriorityListPath(), "Tr\xE8s haute\n\nBasse");
        QCOMPARE(ReadPriorityList().entries, (QStringList{"Très haute", "Basse"}));
        QVERIFY(dialogs.asked.isEmpty());
    }

    void priorityEntriesKeepTheirCaseBlindOrder()
    {
        // Ignoring case puts "low" between "High" and "Top"; plain code order would place it last,
        // after all the capitals.
        QStringList entries = SortedPriorities({"Top", "low", "1", "High"});
        QCOMPARE(entries, (QStringList{"1", "High", "low", "Top"}));
        QVERIFY(AddPriority(entries, "Medium"));
        QCOMPARE(entries, (QStringList{"1", "High", "low", "Medium", "Top"}));
        QVERIFY(!AddPriority(entries, "LOW")); // the same entry in other capitals
        QVERIFY(!AddPriority(entries, ""));
        QVERIFY(!RemovePriority(entries, "None"));
        // Matching ignores case here too, so "HIGH" removes "High". The return value tells whether
        // the list changed.
        QVERIFY(RemovePriority(entries, "HIGH"));
        QCOMPARE(entries, (QStringList{"1", "low", "Medium", "Top"}));
    }
};

// Runs with a core application only, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestTaskFiles)
#include "test_task_files.moc"
