/*
 * Checks OpenTaskList, which holds the rows of one list file in memory and writes them back on
 * save. Each test starts with a fresh home and usually opens the same three-line Shopping list,
 * changes it through row ids and compares the rows, the changed state and the bytes on disk. Ids
 * rather than positions tie rows to the editing panel, so much here is about ids surviving
 * sorting, removal and rereading. The rest covers what may be written when the file was altered,
 * moved, removed or protected meanwhile.
 */
#include "core/tasks/open_task_list.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Stands for no row in the results of panelRow() and storePanel(). That works only because no row
// ever gets the id 0, which rowNumbersAreNeverGivenTwice checks.
constexpr OpenTaskList::RowId NoRow = 0;

// Line ends as a hand-written file may have them: written by the program,
// every line would end in CR LF.
const QByteArray ShoppingBytes = "Bread|12/14/2026|2|0|\nApples|12/20/2026|High|1|\nCheese|1/5/2027|Low|0|\n";

// A file's bytes; "<missing>" tells a file that is not there from an empty one.
QByteArray readBytes(const QString& path)
{
    return ReadTestFile(path, "<missing>");
}

// Uses the program's own line format, so it proves order, completeness and line ends but not the
// format itself. Tests with literal bytes cover that.
QByteArray fileBytesOf(const QList<Task>& tasks)
{
    QByteArray bytes;
    for (const Task& task : tasks)
        bytes += FormatTaskLine(task).toUtf8() + "\r\n";
    return bytes;
}

QStringList textsOf(const OpenTaskList& list)
{
    QStringList texts;
    for (const OpenTaskList::Row& row : list.rows())
        texts << row.task.text;
    return texts;
}

// Returns the first row with that text, or 0 if there is none. With duplicate texts the later rows
// cannot be reached this way.
OpenTaskList::RowId rowOf(const OpenTaskList& list, const QString& text)
{
    for (const OpenTaskList::Row& row : list.rows()) {
        if (row.task.text == text)
            return row.id;
    }
    return 0;
}

// Something done to the open Shopping list; `other` is a second list file.
using Change = std::function<void(OpenTaskList& list, const QString& other)>;

} // namespace

// Lets the test tables carry these types as columns. The macro has to stand at global scope, so it
// follows the closed namespace.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(TaskSortColumn)

class TestTaskListModel : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedDialogs> dialogs;

    // Only builds the path; nothing is created.
    QString file(const QString& name) const { return home->path() + "/" + name; }

    // Writes the starting bytes anew on each call, which would undo whatever a test had done to
    // the file.
    QString writeShopping()
    {
        WriteTestFile(file("Shopping.lst"), ShoppingBytes);
        return file("Shopping.lst");
    }

private slots:
    // Qt Test calls this before each test function and each row of its table, and cleanup() after
    // it, so no row sees files left by another.
    void init()
    {
        home = std::make_unique<TestHome>();
        dialogs = std::make_unique<ScriptedDialogs>();
    }

    void cleanup()
    {
        // Taken down in the reverse of the order in which init() set them up.
        dialogs.reset();
        home.reset();
    }

    void opensAListInTheOrderOfTheTaskColumn()
    {
        OpenTaskList list;
        QVERIFY(!list.isOpen());
        // The result counts as true when a list was opened; it also carries the failure text that
        // other tests look at.
        QVERIFY(list.open(writeShopping()));
        QVERIFY(list.isOpen());
        QCOMPARE(list.path(), file("Shopping.lst"));
        QVERIFY(!list.unreadable());
        // The window opens with the Task column reversed: descending texts.
        QCOMPARE(textsOf(list), (QStringList{"Cheese", "Bread", "Apples"}));
        QCOMPARE(list.task(rowOf(list, "Apples")), (Task{"Apples", "12/20/2026", "High", true}));
        QCOMPARE(list.sortColumn(), TaskSortColumn::Task);
        QVERIFY(!list.changedSinceRead());
        QVERIFY(dialogs->asked.isEmpty());

        // The list already open is not read again: its change stays.
        list.setDone(rowOf(list, "Bread"), true);
        // The same path again gives opened as false. That is no failure, it only says that nothing
        // was read.
        QVERIFY(!list.open(file("Shopping.lst")).opened);
        QVERIFY(list.task(rowOf(list, "Bread")).done);
        QVERIFY(list.changedSinceRead());

        list.closeWithoutWriting();
        QVERIFY(!list.isOpen());
        QVERIFY(list.rows().isEmpty());
        // Holds two things: the tick on "Bread" was dropped, and the plain LF line ends are still
        // there, which any write would have turned into CR LF.
        QCOMPARE(readBytes(file("Shopping.lst")), ShoppingBytes);
    }

    void rowNumbersAreNeverGivenTwice()
    {
        WriteTestFile(file("Other.lst"), "A|||0|\r\n");
        OpenTaskList list;
        list.open(writeShopping());
        // Collects ids from each source in turn: rows read, a row added, another file, and the
        // first file read again.
        QList<OpenTaskList::RowId> seen;
        for (const OpenTaskList::Row& row : list.rows())
            seen << row.id;
        seen << list.add({"Milk", "", "", false});
        list.open(file("Other.lst"));
        seen << list.rows().first().id;
        // Reading the same file a second time must still give new ids; otherwise an id kept from
        // before could hit a row of the new reading.
        list.open(file("Shopping.lst"));
        for (const OpenTaskList::Row& row : list.rows())
            seen << row.id;
        QVERIFY(!seen.contains(0));
        // The set drops duplicates, so the sizes agree only if no id occurred twice.
        QCOMPARE(QSet<OpenTaskList::RowId>(seen.begin(), seen.end()).size(), seen.size());
    }

    // A list is written only when it changed since it was read; one only
    // looked at keeps its file as it was written.
    void writtenOnlyWhenChanged_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("changed");
        // Captured by copy in the changes below, since they run in the test function, after this
        // local has gone.
        const auto row = [](const OpenTaskList& list, const QString& text) { return rowOf(list, text); };
        // Opening already shows the rows in another order than the file has them, yet that alone
        // must not count as a change.
        QTest::newRow("looked at") << Change([](OpenTaskList&, const QString&) {}) << false;
        QTest::newRow("tick") << Change([=](OpenTaskList& list, const QString&) {
            list.setDone(row(list, "Bread"), true);
        }) << true;
        // A change taken back counts as none, so noting merely that something was touched would
        // not be enough.
        QTest::newRow("tick and untick") << Change([=](OpenTaskList& list, const QString&) {
            list.setDone(row(list, "Bread"), true);
            list.setDone(row(list, "Bread"), false);
        }) << false;
        QTest::newRow("edit") << Change([=](OpenTaskList& list, const QString&) {
            list.panelFilledFrom(row(list, "Bread"));
            list.storePanel("Rye bread", "12/14/2026", "2");
        }) << true;
        QTest::newRow("edit to the same fields") << Change([=](OpenTaskList& list, const QString&) {
            list.panelFilledFrom(row(list, "Bread"));
            list.storePanel("Bread", "12/14/2026", "2");
        }) << false;
        QTest::newRow("new") << Change([](OpenTaskList& list, const QString&) {
            list.panelStartsNewTask();
            list.storePanel("Milk", "", "");
        }) << true;
        // A date and a priority do not make a task: without a text nothing is added.
        QTest::newRow("new without text") << Change([](OpenTaskList& list, const QString&) {
            list.panelStartsNewTask();
            list.storePanel("", "12/15/2026", "High");
        }) << false;
        QTest::newRow("delete") << Change([=](OpenTaskList& list, const QString&) {
            list.remove({row(list, "Bread")});
        }) << true;
        // The move takes the row out of this list, so its own file has to be written too. A copy
        // changes only the target.
        QTest::newRow("move to another list") << Change([=](OpenTaskList& list, const QString& other) {
            QVERIFY(list.sendRows({row(list, "Bread")}, other, true));
        }) << true;
        QTest::newRow("copy to another list") << Change([=](OpenTaskList& list, const QString& other) {
            QVERIFY(list.sendRows({row(list, "Bread")}, other, false));
        }) << false;
        // Rows are saved in the order shown, so a new order asked for by the user is a change even
        // though no task differs.
        QTest::newRow("sort by date") << Change([](OpenTaskList& list, const QString&) {
            list.sortByHeading(TaskSortColumn::Date);
        }) << true;
    }

    void writtenOnlyWhenChanged()
    {
        QFETCH(Change, change);
        QFETCH(bool, changed);
        WriteTestFile(file("Other.lst"), "\r\n");
        OpenTaskList list;
        list.open(writeShopping());
        change(list, file("Other.lst"));
        QCOMPARE(list.changedSinceRead(), changed);
        QVERIFY(list.save());
        // The LF line ends make an unwanted write visible: even with the same tasks, a rewritten
        // file would end its lines in CR LF. When changed, the file must match the rows exactly,
        // in their order.
        QCOMPARE(readBytes(file("Shopping.lst")), changed ? fileBytesOf(list.tasks()) : ShoppingBytes);
        QVERIFY(!list.changedSinceRead());
        QVERIFY(dialogs->asked.isEmpty());
    }

    void headingClicksTurnTheOrderRound_data()
    {
        QTest::addColumn<QList<TaskSortColumn>>("clicks");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("reverse");
        using C = TaskSortColumn;
        // The list opens with this column reversed, so the first click on it gives ascending
        // texts.
        QTest::newRow("the column sorted: turned round") << QList<C>{C::Task} << QStringList{"Apples", "Bread", "Cheese"}
                                                         << false;
        // Dates are compared as dates, with the latest first when not reversed: 1/5/2027,
        // 12/20/2026, 12/14/2026. As plain text, 12/14 would come before 12/20.
        QTest::newRow("another column: not reversed") << QList<C>{C::Date} << QStringList{"Cheese", "Apples", "Bread"}
                                                      << false;
        QTest::newRow("that column again") << QList<C>{C::Date, C::Date} << QStringList{"Bread", "Apples", "Cheese"}
                                           << true;
        // Numbers and words mix in this column; the values come out as "2", "High", "Low".
        QTest::newRow("by priority") << QList<C>{C::Priority} << QStringList{"Bread", "Apples", "Cheese"} << false;
    }

    void headingClicksTurnTheOrderRound()
    {
        QFETCH(QList<TaskSortColumn>, clicks);
        QFETCH(QStringList, texts);
        QFETCH(bool, reverse);
        OpenTaskList list;
        list.open(writeShopping());
        QStringList before;
        QList<qsizetype> order;
        // Overwritten at each click, so the order checked below belongs to the last click and must
        // be applied to the texts from just before it.
        for (TaskSortColumn column : clicks) {
            before = textsOf(list);
            order = list.sortByHeading(column);
        }
        QCOMPARE(textsOf(list), texts);
        QCOMPARE(list.sortColumn(), clicks.last());
        QCOMPARE(list.reverseSort(), reverse);
        // The order handed back is the one a view applies to its own rows.
        QStringList moved;
        // Each entry is the old position of the row that now stands there. Sorting by priority
        // turns Cheese, Bread, Apples into Bread, Apples, Cheese, so the order is 1, 2, 0. Read
        // the other way round, as new positions, it would give a different result.
        for (qsizetype index : order)
            moved << before[index];
        QCOMPARE(moved, texts);
    }

    void anUnreadableListIsNeverWritten()
    {
        if (RanAsOrdinaryUser())
            return;
        const QString path = writeShopping();
        // Writing stays allowed on purpose: a save could go through and replace the unread tasks,
        // so the list itself has to hold back.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        OpenTaskList list;
        const OpenTaskList::Opening opening = list.open(path);
        // The list counts as opened although reading failed, so callers must look at the failure
        // text as well.
        QVERIFY(opening.opened);
        QCOMPARE(opening.failure, "Cannot open file " + path);
        QVERIFY(list.unreadable());
        QVERIFY(list.rows().isEmpty());

        // Rows can still be added in memory and count as a change, but save() leaves the file
        // alone. Whoever wants to store tasks has to ask mayStoreTasks() first.
        list.add({"Milk", "", "", false});
        QVERIFY(list.changedSinceRead());
        QVERIFY(list.save()); // nothing to write: not an error
        QCOMPARE(list.mayStoreTasks().failure, "The task list " + path + " could not be read, so it cannot be saved.");
        QVERIFY(dialogs->asked.isEmpty()); // the window tells
        // Reading has to be allowed again before the bytes can be compared.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readBytes(path), ShoppingBytes);
        // Readable again (mended by hand, say), the open list shows it.
        QVERIFY(list.followFile({}).changed);
        // "Milk" is not among them: what was added while the file could not be read does not
        // survive the reading.
        QCOMPARE(textsOf(list), (QStringList{"Cheese", "Bread", "Apples"}));
        QVERIFY(!list.unreadable());

        // Read at last, the list may take tasks.
        list.closeWithoutWriting();
        // Works only because the list was closed first; opening the path that is already open
        // reads nothing.
        list.open(path);
        QVERIFY(!list.unreadable());
        QVERIFY(list.mayStoreTasks());
    }

    void aWriteProtectedFileIsRefusedWithItsMessage()
    {
        const QString path = writeShopping();
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        OpenTaskList list;
        list.open(path);
        list.setDone(rowOf(list, "Cheese"), true);
        // The failure leaves both the file and the rows as they were, so the same save can simply
        // be tried again.
        QCOMPARE(list.save().failure, "Cannot create file " + path);
        QCOMPARE(readBytes(path), ShoppingBytes);
        QVERIFY(list.changedSinceRead()); // kept, to be written later

        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(list.save());
        QCOMPARE(readBytes(path), fileBytesOf(list.tasks()));
        // Spelled out once as literal bytes: the tick became the 1 in the fourth field, and
        // "Cheese" leads because the order shown is the one saved.
        QVERIFY(readBytes(path).startsWith("Cheese|1/5/2027|Low|1|"));
    }

    void aChangeLetGoIsNotWritten()
    {
        OpenTaskList list;
        list.open(writeShopping());
        list.remove({rowOf(list, "Cheese")});
        // From here on the removal no longer counts, so save() finds nothing to write and the line
        // of "Cheese" stays in the file.
        list.letGoOfChanges();
        QVERIFY(!list.changedSinceRead());
        QVERIFY(list.save());
        QCOMPARE(readBytes(file("Shopping.lst")), ShoppingBytes);
    }

    // A synchronisation (or another program) wrote the file while the list
    // was open with a change not yet written: the save keeps both, not only
    // what the window shows.
    void changesMadeToTheFileMeanwhileAreKept()
    {
        OpenTaskList list;
        list.open(writeShopping());
        list.setDone(rowOf(list, "Bread"), true);
        // Differs from what was read in three ways: "Apples" is no longer ticked, a task is new,
        // and the lines are in another order. "Bread" still lacks the tick set in the window.
        WriteTestFile(file("Shopping.lst"), "Apples|12/20/2026|High|0|\r\nCheese|1/5/2027|Low|0|\r\n"
                                            "Bread|12/14/2026|2|0|\r\nCall the vet|1/20/2027|1|0|\r\n");
        QVERIFY(list.save());
        // Each task takes the side that changed it since the reading: the tick of "Bread" comes
        // from the window, the cleared one of "Apples" from the file. Known rows keep the window's
        // order and the new task goes to the end.
        QCOMPARE(readBytes(file("Shopping.lst")), QByteArray("Cheese|1/5/2027|Low|0|\r\nBread|12/14/2026|2|1|\r\n"
                                                             "Apples|12/20/2026|High|0|\r\nCall the vet|1/20/2027|1|0|\r\n"));
        QCOMPARE(textsOf(list), (QStringList{"Cheese", "Bread", "Apples", "Call the vet"}));
        // Tells once that a save brought in changes from outside; asking resets it, so the second
        // call gives false.
        QVERIFY(list.takeOutsideChanges());
        QVERIFY(!list.takeOutsideChanges());
        QVERIFY(!list.changedSinceRead());
    }

    // The file written from outside while the list is open: the rows follow
    // it at once, a task changed there keeps its row; the list's own save
    // changes nothing.
    void aFileWrittenFromOutsideIsFollowed()
    {
        OpenTaskList list;
        const QString path = writeShopping();
        list.open(path);
        const OpenTaskList::RowId bread = rowOf(list, "Bread");
        // Gives the save something to write, since without a change the next check would prove
        // nothing about the list's own writing.
        list.setDone(rowOf(list, "Cheese"), true);
        QVERIFY(list.save());
        QVERIFY(!list.followFile({}).changed); // our own write

        WriteTestFile(path, "Bread|12/14/2026|2|1|\r\nApples|12/20/2026|High|1|\r\nCheese|1/5/2027|Low|1|\r\n");
        QVERIFY(list.followFile({}).changed);
        // The file now starts with "Bread", but the rows stay in the order of the window.
        QCOMPARE(textsOf(list), (QStringList{"Cheese", "Bread", "Apples"}));
        // The same id although the tick changed, so whatever holds this row's id still points at
        // the right task.
        QCOMPARE(rowOf(list, "Bread"), bread);
        QVERIFY(list.task(bread).done);
        QVERIFY(!list.changedSinceRead()); // only looked at: nothing to write
        QVERIFY(!list.followFile({}).changed);
    }

    void aListRemovedFromOutsideStaysRemoved()
    {
        OpenTaskList list;
        list.open(writeShopping());
        list.remove({rowOf(list, "Cheese")});
        QVERIFY(QFile::remove(file("Shopping.lst")));
        // Succeeds without writing although a change is waiting; making the file again would bring
        // back a list deleted elsewhere.
        QVERIFY(list.save());
        QVERIFY(!QFile::exists(file("Shopping.lst")));
    }

    void theListFollowsItsFile()
    {
        QVERIFY(QDir().mkpath(file("Home")));
        WriteTestFile(file("Home/Shopping.lst"), ShoppingBytes);
        OpenTaskList list;
        list.open(file("Home/Shopping.lst"));
        list.followMove(file("Other"), file("Elsewhere")); // not this list
        QCOMPARE(list.path(), file("Home/Shopping.lst"));
        // The folder is renamed on disk first and the list told afterwards; followMove() brings
        // only the remembered path up to date.
        QVERIFY(QDir().rename(file("Home"), file("House")));
        list.followMove(file("Home"), file("House"));
        QCOMPARE(list.path(), file("House/Shopping.lst"));
        list.setDone(rowOf(list, "Bread"), true);
        QVERIFY(list.save());
        // The save went to the new place, so the path is really used for writing and not just
        // reported.
        QVERIFY(readBytes(file("House/Shopping.lst")).contains("Bread|12/14/2026|2|1|"));

        // "Hous" is the beginning of "House" but no folder above the list; only whole path parts
        // may match.
        QVERIFY(!list.closeIfInFolder(file("Hous"))); // a folder whose name only starts the same
        QVERIFY(list.isOpen());
        QVERIFY(list.closeIfInFolder(file("House")));
        QVERIFY(!list.isOpen());
    }

    // The panel writes only into the row it was filled from, wherever that
    // row went since.
    void thePanelWritesOnlyIntoItsRow()
    {
        OpenTaskList list;
        list.open(writeShopping());
        // Straight after opening, the panel belongs to no row and holds no new task, so it has no
        // row to write into.
        QVERIFY(!list.panelHoldsNewTask());
        QCOMPARE(list.panelRow(), NoRow);
        const OpenTaskList::RowId bread = rowOf(list, "Bread");
        list.panelFilledFrom(bread);
        // Sorting gives Cheese, Apples, Bread, and removing the first leaves "Bread" at position
        // 1, where it also stood at the start, though its neighbour has changed sides. The id is
        // what the panel goes by.
        list.sortByHeading(TaskSortColumn::Date);
        list.remove({rowOf(list, "Cheese")});
        // A bar separates the fields of a line and a line break ends it, so either inside a text
        // would break the file. They are stored as a broken bar and a blank.
        QCOMPARE(list.storePanel("Rye | bread\nfresh", "12/1/2026", "1"), bread);
        QCOMPARE(list.tasks(), (QList<Task>{{"Apples", "12/20/2026", "High", true},
                                            {"Rye \u00A6 bread fresh", "12/1/2026", "1", false}}));

        // Its row gone, the panel writes nothing.
        list.setDone(bread, true);
        list.remove({bread});
        // The panel's fields are not added as a new task either; that takes panelStartsNewTask()
        // first.
        QCOMPARE(list.storePanel("Lost", "", ""), NoRow);
        QCOMPARE(textsOf(list), QStringList{"Apples"});

        // Nor into a row of a list opened since.
        WriteTestFile(file("Other.lst"), "A|||0|\r\n");
        list.panelFilledFrom(rowOf(list, "Apples"));
        list.open(file("Other.lst"));
        // Opening another list unties the panel, so a late store cannot land in a row of that
        // list.
        QCOMPARE(list.storePanel("Over A", "", ""), NoRow);
        QCOMPARE(textsOf(list), QStringList{"A"});
    }

    void aNewTaskIsAddedOnceItHasAText()
    {
        OpenTaskList list;
        list.open(writeShopping());
        list.panelFilledFrom(rowOf(list, "Bread"));
        // Unties the panel from "Bread"; otherwise storing "Milk" would overwrite that task, which
        // the last check rules out.
        list.panelStartsNewTask();
        QVERIFY(list.panelHoldsNewTask());
        QCOMPARE(list.panelRow(), NoRow);
        // Nothing is added yet and the panel goes on holding the new task, so a text typed later
        // still creates it.
        QCOMPARE(list.storePanel("", "12/15/2026", ""), NoRow);
        QVERIFY(list.panelHoldsNewTask());

        const OpenTaskList::RowId milk = list.storePanel("Milk", "12/15/2026", "Low");
        QVERIFY(milk != 0);
        QVERIFY(!list.panelHoldsNewTask());
        // Storing ties the panel to the row just made, which is why the next store changes "Milk"
        // instead of adding another task.
        QCOMPARE(list.panelRow(), milk);
        QCOMPARE(list.rows().last().id, milk); // at the end, whatever the order
        QCOMPARE(list.task(milk), (Task{"Milk", "12/15/2026", "Low", false}));
        // Saved again, the new task is changed, not added twice.
        QCOMPARE(list.storePanel("Oat milk", "12/15/2026", "Low"), milk);
        QCOMPARE(textsOf(list), (QStringList{"Cheese", "Bread", "Apples", "Oat milk"}));
        QCOMPARE(list.task(rowOf(list, "Bread")).text, QString("Bread"));
    }

    void rowsSentToAList_data()
    {
        QTest::addColumn<bool>("ontoItself");
        QTest::addColumn<bool>("move");
        QTest::addColumn<QByteArray>("target");
        // The target column gives the whole file after sending. The leading blank line in two of
        // the rows was in the target before and stays, as sent tasks are added behind it.
        QTest::addColumn<QStringList>("left");
        // Shopping shows Cheese, Bread, Apples; Cheese and Apples are sent.
        QTest::newRow("moved: reversed, they leave") << false << true
            << QByteArray("\r\nApples|12/20/2026|High|1|\r\nCheese|1/5/2027|Low|0|\r\n") << QStringList{"Bread"};
        QTest::newRow("copied: in their order, they stay") << false << false
            << QByteArray("\r\nCheese|1/5/2027|Low|0|\r\nApples|12/20/2026|High|1|\r\n")
            << QStringList{"Cheese", "Bread", "Apples"};
        // The two tasks leave their places and are added at the end in reverse, behind "Bread".
        // The window sorts what it reads back, so the rows look unchanged.
        QTest::newRow("moved onto itself") << true << true
            << QByteArray("Bread|12/14/2026|2|0|\r\nApples|12/20/2026|High|1|\r\nCheese|1/5/2027|Low|0|\r\n")
            << QStringList{"Cheese", "Bread", "Apples"};
        // The rows are written in the order shown and the copies follow, which makes five lines.
        // Read back and sorted, each copy stands next to its twin.
        QTest::newRow("copied onto itself") << true << false
            << QByteArray("Cheese|1/5/2027|Low|0|\r\nBread|12/14/2026|2|0|\r\nApples|12/20/2026|High|1|\r\n"
                          "Cheese|1/5/2027|Low|0|\r\nApples|12/20/2026|High|1|\r\n")
            << QStringList{"Cheese", "Cheese", "Bread", "Apples", "Apples"};
    }

    void rowsSentToAList()
    {
        QFETCH(bool, ontoItself);
        QFETCH(bool, move);
        QFETCH(QByteArray, target);
        QFETCH(QStringList, left);
        WriteTestFile(file("Target.lst"), "\r\n");
        // The Shopping file is written again just below with the same bytes, so the path taken
        // here stays good.
        const QString targetPath = ontoItself ? writeShopping() : file("Target.lst");
        OpenTaskList list;
        list.open(writeShopping());
        // The order the rows are named in does not matter.
        QVERIFY(list.sendRows({rowOf(list, "Apples"), rowOf(list, "Cheese")}, targetPath, move));
        QCOMPARE(readBytes(targetPath), target);
        QCOMPARE(textsOf(list), left);
        // Onto itself the list is read back at once; elsewhere a move is
        // written at the next save.
        QCOMPARE(list.changedSinceRead(), !ontoItself && move);
        // Even after a move the list's own file is still untouched: the tasks are in the target
        // already and leave this file only when the list is saved.
        if (!ontoItself)
            QCOMPARE(readBytes(file("Shopping.lst")), ShoppingBytes);
    }

    void rowsStayWhenTheTargetCannotBeWritten()
    {
        WriteTestFile(file("Target.lst"), "\r\n");
        QVERIFY(QFile::setPermissions(file("Target.lst"), QFileDevice::ReadOwner));
        OpenTaskList list;
        list.open(writeShopping());
        // Rows may leave the list only once the target has been written. Taken out earlier, a task
        // that failed to arrive would be in neither list.
        QCOMPARE(list.sendRows({rowOf(list, "Bread")}, file("Target.lst"), true).failures,
                 QStringList{"Cannot create file " + file("Target.lst")});
        QCOMPARE(textsOf(list), (QStringList{"Cheese", "Bread", "Apples"}));
        QVERIFY(!list.changedSinceRead());
    }
};

QTEST_GUILESS_MAIN(TestTaskListModel)
#include "test_task_list_model.moc"
