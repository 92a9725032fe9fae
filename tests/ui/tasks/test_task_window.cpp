/*
 * Drives the task list window with simulated mouse, keyboard and menu input, then checks what the
 * tree, rows and panel show, what the list files hold and which dialogs appeared. A typical test
 * writes list files and settings first, because the window reads them as it opens, then calls open
 * and acts on the controls, which the helpers find by object name. Init builds a fresh environment
 * for every run and cleanup drops it. The stored LastTaskList value is a zero-based position in
 * the tree's full order, so 4 means Home/Shopping in the fixture tree.
 */
#include "core/sync/task_sync_state.h"
#include "ui/tasks/task_window.h"

#include "core/sync/sync_settings.h"
#include "sync/task_sync_session.h"
#include "support/radicale_server.h"
#include "support/sync_run.h"

#include "app/main_form.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/tasks/priority_list.h"
#include "core/tasks/task_file.h"
#include "support/print_support.h"
#include "support/window_test_support.h"
#include "ui/alarms/alarms_window.h"
#include "ui/platform/date_edit.h"
#include "ui/platform/panel_label.h"
#include "ui/tasks/priority_box.h"
#include "ui/tasks/task_list_view.h"
#include "ui/tasks/task_rows_model.h"
#include "ui/tasks/task_tree.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <optional>

#include <sys/stat.h>

using namespace StoreKeys;

namespace {

using Answer = Dialogs::Answer;

// The lists of the fixture tree; "Home/Shopping" holds three tasks.
const QByteArray ShoppingBytes = "Bread|12/14/2026|2|0|\r\nApples|12/20/2026|High|1|\r\nCheese|1/5/2027|Low|0|\r\n";

// A list at the top of the tree, its tasks written D to A.
const QByteArray LettersBytes = "D|1/4/2027||0|\r\nC|1/3/2027||0|\r\nB|1/2/2027||1|\r\nA|1/1/2027||0|\r\n";

// The variable is read on every call and not cached, so a path belongs to the home folder in force
// at that moment.
QString taskRoot()
{
    return qEnvironmentVariable("CHRONELLA_HOME") + "/Task Folders";
}

// Missing parent folders are made on the way, so "Home/Garden/Bulbs.lst" needs no preparation.
// QVERIFY in a helper returns from the helper only: the run is marked as failed, but the calling
// test goes on with its next line.
void writeFile(const QString& relativePath, const QByteArray& bytes)
{
    const QString path = taskRoot() + "/" + relativePath;
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    WriteTestFile(path, bytes);
}

// A file that does not exist reads as "<missing>", so a comparison can tell it from an empty file
// and prints something useful when it fails.
QByteArray readFile(const QString& relativePath)
{
    return ReadTestFile(taskRoot() + "/" + relativePath, "<missing>");
}

// True for folders as well as files, which lets the rename and delete tests ask about "Home"
// itself and about a list inside it in the same way.
bool exists(const QString& relativePath)
{
    return QFileInfo::exists(taskRoot() + "/" + relativePath);
}

// Task Folders: Home (Garden (Bulbs), Shopping), Inbox, Work (Projects).
void writeFixtureTree()
{
    // The lines stand in neither ascending nor descending order of their texts. The window shows
    // Cheese, Bread, Apples at first, so a file it has written can be told from an untouched one
    // by its line order alone.
    writeFile("Home/Shopping.lst", ShoppingBytes);
    writeFile("Home/Garden/Bulbs.lst", "Tulips|10/1/2026|3|0|\r\n");
    // A list without tasks is a file with one blank line; the window shows no row for it.
    writeFile("Inbox.lst", "\r\n");
    writeFile("Work/Projects.lst", "Report|12/16/2026|Top|0|\r\n");
}

// Builds the path by walking up from the node and putting each text in front. The walk stops at
// the node without a parent, so the top folder's own name is left out: Shopping gives
// "Home/Shopping" and the top node gives "". A null node gives "" too.
QString nodeName(const QTreeWidgetItem* node)
{
    QStringList texts;
    for (const QTreeWidgetItem* up = node; up && up->parent(); up = up->parent())
        texts.prepend(up->text(0));
    return texts.join("/");
}

// The window's controls, found by their names.
TaskTree* treeOf(const QWidget* window)
{
    return child<TaskTree>(window, "TreeView1");
}

TaskListView* listOf(const QWidget* window)
{
    return child<TaskListView>(window, "ListView1");
}

// The control is looked up as a QFrame but handed out as a plain QWidget, since the tests ask only
// whether it is visible.
QWidget* panel(const QWidget* window)
{
    return child<QFrame>(window, "pnl_Task");
}

PanelLabel* heading(const QWidget* window)
{
    return child<PanelLabel>(window, "lbl_List");
}

QPlainTextEdit* taskText(const QWidget* window)
{
    return child<QPlainTextEdit>(window, "txt_Task");
}

DateEdit* dateBox(const QWidget* window)
{
    return child<DateEdit>(window, "oph_Date");
}

PriorityBox* priorityBox(const QWidget* window)
{
    return child<PriorityBox>(window, "cmb_Priority");
}

QAbstractButton* button(const QWidget* window, const char* name)
{
    return child<QAbstractButton>(window, name);
}

QAction* menuItem(const QWidget* window, const char* name)
{
    return child<QAction>(window, name);
}

QMenu* popupMenu(const QWidget* window, const char* name)
{
    return child<QMenu>(window, name);
}

// Goes through the model by row number, so the result has the order on screen, which may differ
// from the line order of the file.
QStringList rowTexts(const QWidget* window)
{
    QStringList texts;
    const QAbstractItemModel* rows = listOf(window)->model();
    for (int i = 0; i < rows->rowCount(); ++i)
        texts << rows->index(i, TaskListView::TaskColumn).data().toString();
    return texts;
}

// The rows as shown: "[x] " before a task done, "[ ] " before the others,
// and the date after the text.
QStringList markedRows(const QWidget* window)
{
    QStringList texts;
    const QAbstractItemModel* rows = listOf(window)->model();
    for (int i = 0; i < rows->rowCount(); ++i) {
        // The done mark is the check state of column 0. It is compared with Qt::Checked itself, so
        // no other state would count as done.
        const bool done = rows->index(i, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        texts << (done ? "[x] " : "[ ] ") + rows->index(i, TaskListView::TaskColumn).data().toString() + " "
                     + rows->index(i, TaskListView::DateColumn).data().toString();
    }
    return texts;
}

// The list's lines written as a synchronisation writes them: the whole file
// replaced at once.
void writeAsSynchronised(const QString& relativePath, const QByteArray& lines)
{
    QList<Task> tasks;
    // The lines end in "\r\n", so a plain split leaves an empty part after the last one. Skipping
    // empty parts keeps that from becoming a task without text.
    for (const QString& line : QString::fromUtf8(lines).split("\r\n", Qt::SkipEmptyParts))
        tasks << ParseTaskLine(line);
    QVERIFY(WriteTaskList(taskRoot() + "/" + relativePath, tasks));
}

int rowCount(const QWidget* window)
{
    return listOf(window)->model()->rowCount();
}

// The cell of the row's task text.
QModelIndex rowIndex(const QWidget* window, int row)
{
    // Tests compare these cells with the result of selectedRows, whose indexes are in column 0.
    // Such comparisons hold only while TaskColumn is column 0.
    return listOf(window)->model()->index(row, TaskListView::TaskColumn);
}

// Where the task text of the row shows.
QRect rowRect(const QWidget* window, int row)
{
    // The rectangle is in viewport coordinates, so clicks based on it must go to the list's
    // viewport and not to the list itself.
    return listOf(window)->visualRect(rowIndex(window, row));
}

// Top to bottom.
QModelIndexList selectedRows(const QWidget* window)
{
    // The selection model makes no promise about order: rows picked with Ctrl may come in the
    // order of the clicks. Model indexes compare by row first, so sorting puts them in screen
    // order.
    QModelIndexList rows = listOf(window)->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Reads the text from the column 0 indexes that selectedRows returns. An empty list means that
// nothing is selected.
QStringList selectedTexts(const QWidget* window)
{
    QStringList texts;
    for (const QModelIndex& row : selectedRows(window))
        texts << row.data().toString();
    return texts;
}

QStringList entriesOf(const QComboBox* box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}

// A drop arrives through QDrag::exec, which offscreen input cannot drive:
// the tree reports it as it does at the end of a drag.
void dropOnTree(const QWidget* window, QWidget* source, const QPoint& point)
{
    // The source tells the two kinds of drop apart: tests pass the task list for dragged tasks and
    // the tree for a dragged node. The point is in the coordinates of the tree's viewport, as
    // visualItemRect gives them.
    emit treeOf(window)->dropped(source, point);
}

// Button and held are separate because a move event has no button of its own: it carries NoButton
// while held says that the left one is down. sendEvent delivers at once, so a test can check the
// effect on the next line.
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The editor of an in-place edit of the tree.
QLineEdit* nodeEditor(const Tfrm_Task* window)
{
    // Item views make their editors children of the viewport. An editor that was closed is hidden
    // first and deleted later by the event loop, so an old one may still be found here; only a
    // visible one counts. Null means that no edit is going on.
    for (QLineEdit* edit : treeOf(window)->viewport()->findChildren<QLineEdit*>()) {
        if (edit->isVisible())
            return edit;
    }
    return nullptr;
}

// Types the text key by key; accented letters too, which keyClicks refuses.
void typeText(QWidget* widget, const QString& text)
{
    // The character travels as the text of an event with an unknown key code, so no key needs to
    // exist for it. Each UTF-16 unit is sent alone, which suits letters such as "ë" that take one
    // unit.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Clears and types with key events instead of calling setText, so the line edit reports the change
// as the user's own: setText does not emit textEdited.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

} // namespace

// Qt runs each private slot as a test, with init before and cleanup after it, and repeats both for
// every row of a matching _data table. Rows therefore share no files or settings. The static
// helpers stay above the private slots section so that they are not taken for tests.
class TestTaskWindow : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;

    // The window goes into the global frm_Task, which tests later watch to see it cleared after
    // closing. Files, settings and permissions must be ready before this call. A window that is
    // not exposed in time gives only a warning, and the test goes on.
    Tfrm_Task* open()
    {
        frm_Task = new Tfrm_Task;
        frm_Task->show();
        if (!QTest::qWaitForWindowExposed(frm_Task))
            qWarning("the Task Lists window was not shown");
        return frm_Task;
    }

    // Searches the full order, so nodes inside collapsed folders are found too. The name is a path
    // as nodeName writes it, and "" finds the top node. An unknown name gives null, which some
    // tests use to show that a node is gone.
    static QTreeWidgetItem* node(Tfrm_Task* window, const QString& name)
    {
        for (QTreeWidgetItem* item : treeOf(window)->fullOrder()) {
            if (nodeName(item) == name)
                return item;
        }
        return nullptr;
    }

    // A click on the node's text, as the user opens it.
    static void clickNode(Tfrm_Task* window, const QString& name)
    {
        QTreeWidgetItem* item = node(window, name);
        QVERIFY2(item, qPrintable(name));
        // Scrolling to an item also expands the folders above it. Without that, a node in a
        // collapsed folder has no rectangle on screen and the click would land somewhere else.
        treeOf(window)->scrollToItem(item);
        const QRect rect = treeOf(window)->visualItemRect(item);
        // The item's rectangle runs on to the end of the column, far beyond a short name such as
        // "Work". A point near its left edge hits the text where the centre could miss it.
        QTest::mouseClick(treeOf(window)->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 30, rect.center().y()));
    }

    // The index counts rows on screen from 0, not lines of the file. With the fixture list freshly
    // opened, row 1 is Bread. Ctrl adds a row to the selection and Shift extends it to that row.
    static void clickRow(Tfrm_Task* window, int index, Qt::KeyboardModifiers modifiers = {})
    {
        const QRect rect = rowRect(window, index);
        QTest::mouseClick(listOf(window)->viewport(), Qt::LeftButton, modifiers, rect.center());
    }

    static void clickHeading(Tfrm_Task* window, int column)
    {
        QHeaderView* header = listOf(window)->header();
        // Aims at the middle of the section, because a press close to its border would start
        // resizing the column instead of sorting.
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }

    // Replaces the whole text of the panel. Line breaks are sent as the Return key between the
    // parts, so "a\nb" becomes a, Return, b. A text without a break is one part and sends no
    // Return.
    static void typeTask(Tfrm_Task* window, const QString& text)
    {
        taskText(window)->selectAll();
        QTest::keyClick(taskText(window), Qt::Key_Delete);
        const QStringList lines = text.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(taskText(window), Qt::Key_Return);
            typeText(taskText(window), lines[i]);
        }
    }

    // Clicks the command of the drop menu that a drop on a list opens.
    static void chooseFromDropMenu(Tfrm_Task* window, const char* command)
    {
        QMenu* dropMenu = popupMenu(window, "pop_Drop");
        // The menu opens only after the drop has been handled, so its appearance is waited for.
        // Its item rectangles can be clicked only once it is on screen.
        QTRY_VERIFY(dropMenu->isVisible());
        QTest::mouseClick(dropMenu, Qt::LeftButton, {}, dropMenu->actionGeometry(menuItem(window, command)).center());
        // Waits for the menu to close before returning, so that callers look at files and rows
        // after the choice and not while the menu is still up.
        QTRY_VERIFY(!dropMenu->isVisible());
    }

    // Ends an in-place edit of the selected node with this text.
    static void renameInPlace(Tfrm_Task* window, QAction* editCommand, const QString& text)
    {
        // The command opens an editor inside the tree, and a command that was refused would leave
        // none to find. Return commits the text, but the renaming may finish later in the event
        // loop, so callers wait for its result.
        editCommand->trigger();
        auto* editor = nodeEditor(window);
        QVERIFY(editor);
        typeInto(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

private slots:
    void init()
    {
        // The optional lets each run build its own environment here, where a plain member would
        // live as long as the whole test object.
        env.emplace();
        QVERIFY(QDir().mkpath(taskRoot()));
    }

    void cleanup()
    {
        // Qt calls cleanup after a failed test too, so the next run does not inherit this
        // environment.
        env.reset();
    }

    // ---- opening ----

    void opensTheTreeFromDiskAtTheLastNode_data()
    {
        // The stored position counts the top folder as 0: Home 1, Garden 2, Bulbs 3, Shopping 4,
        // Inbox 5, Work 6, Projects 7.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("rows");
        // With no stored position the window goes to place 1, the first node below the top folder.
        // That is the folder Home, hence no rows.
        QTest::newRow("nothing stored: the first node") << "" << "Home" << QStringList{};
        QTest::newRow("a list, in the full order") << "4" << "Home/Shopping" << QStringList{"Cheese", "Bread", "Apples"};
        QTest::newRow("collapsed nodes count") << "7" << "Work/Projects" << QStringList{"Report"};
        // The last valid position is 7, so 8 is the first one outside the tree. It falls back to
        // the top node, whose path is "".
        QTest::newRow("beyond the tree: the top node") << "8" << "" << QStringList{};
    }

    void opensTheTreeFromDiskAtTheLastNode()
    {
        QFETCH(QString, stored);
        QFETCH(QString, selected);
        QFETCH(QStringList, rows);
        writeFixtureTree();
        // Neither a hidden folder nor a file with the ending in capitals belongs in the tree. The
        // order compared below would show either of them as an extra node.
        writeFile("Home/.hidden/Secret.lst", "x|||0|\r\n");
        writeFile("Home/Capitals.LST", "x|||0|\r\n");
        WriteSetting(Preferences, LastTaskList, stored);
        Tfrm_Task* window = open();

        QStringList order;
        for (const QTreeWidgetItem* item : treeOf(window)->fullOrder())
            order << nodeName(item);
        // Folders and lists are sorted together by name: the list Inbox stands between the folders
        // Home and Work. Each folder is followed directly by what it holds, and this order gives
        // the stored positions their meaning.
        QCOMPARE(order, (QStringList{"", "Home", "Home/Garden", "Home/Garden/Bulbs", "Home/Shopping", "Inbox", "Work",
                                     "Work/Projects"}));
        QCOMPARE(treeOf(window)->topNode()->text(0), QString("Task Folders"));
        QCOMPARE(nodeName(treeOf(window)->currentItem()), selected);
        QVERIFY(treeOf(window)->currentItem()->isExpanded());
        QCOMPARE(heading(window)->text(), treeOf(window)->currentItem()->text(0));
        // Opened with the reverse flag: texts in descending order.
        QCOMPARE(rowTexts(window), rows);
        QVERIFY(!panel(window)->isVisible());
    }

    void clickingAListShowsItsTasksAndWritesTheOneOpenBefore()
    {
        writeFixtureTree();
        Tfrm_Task* window = open();
        clickNode(window, "Home/Shopping");
        QCOMPARE(heading(window)->text(), QString("Shopping"));
        QCOMPARE(rowTexts(window), (QStringList{"Cheese", "Bread", "Apples"}));
        QCOMPARE(taskText(window)->toPlainText(), QString("Cheese")); // the first row fills the panel

        // The done mark changes in the list only, until the list is written.
        clickRow(window, 1);
        // Space toggles the tick of the current row, which the click has just made Bread. The file
        // must still hold the old bytes right afterwards.
        QTest::keyClick(listOf(window), Qt::Key_Space);
        QCOMPARE(readFile("Home/Shopping.lst"), ShoppingBytes);
        // The open list again: written, not reloaded.
        clickNode(window, "Home/Shopping");
        // Two things show that this is a real write: Bread now ends in 1, and the lines follow the
        // screen order Cheese, Bread, Apples instead of the fixture's order.
        QCOMPARE(readFile("Home/Shopping.lst"),
                 QByteArray("Cheese|1/5/2027|Low|0|\r\nBread|12/14/2026|2|1|\r\nApples|12/20/2026|High|1|\r\n"));
        // The selection is still on row 1. When the list is loaded afresh, its first row fills the
        // panel instead.
        QCOMPARE(selectedRows(window), QModelIndexList{rowIndex(window, 1)});

        clickNode(window, "Work/Projects");
        QCOMPARE(rowTexts(window), QStringList{"Report"});
        // A folder has no tasks of its own. Clicking one empties the rows and leaves no open list,
        // which shows as an empty path.
        clickNode(window, "Work");
        QCOMPARE(rowCount(window), 0);
        QVERIFY(window->openList().path().isEmpty());
    }

    void keyboardMovesDoNotOpenButEnterDoes()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        treeOf(window)->setFocus();
        // Down moves from Shopping to Inbox, the next node on screen. Heading and rows must still
        // belong to Shopping, since moving the current node alone opens nothing.
        QTest::keyClick(treeOf(window), Qt::Key_Down);
        QCOMPARE(nodeName(treeOf(window)->currentItem()), QString("Inbox"));
        QCOMPARE(heading(window)->text(), QString("Shopping"));
        QCOMPARE(rowTexts(window).size(), 3);
        QTest::keyClick(treeOf(window), Qt::Key_Return);
        QCOMPARE(heading(window)->text(), QString("Inbox"));
        QCOMPARE(rowCount(window), 0);
    }

    void columnHeadingsSort()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        clickRow(window, 0); // Cheese
        // The Ctrl click comes last, so Apples is the current row while both Cheese and Apples are
        // selected.
        clickRow(window, 2, Qt::ControlModifier); // and Apples
        clickHeading(window, TaskListView::DateColumn);
        // The column sorts by date and not by text: 1/5/2027 comes before 12/20/2026 and
        // 12/14/2026. Sorted as text in descending order, "1/5/2027" would come last.
        QCOMPARE(rowTexts(window), (QStringList{"Cheese", "Apples", "Bread"})); // latest first
        // A second click on the same heading turns the direction round; a click on another heading
        // keeps it. The list opens descending, Date keeps that, Date again makes it ascending, and
        // Priority and Task stay ascending.
        clickHeading(window, TaskListView::DateColumn);
        QCOMPARE(rowTexts(window), (QStringList{"Bread", "Apples", "Cheese"}));
        // The selection and the current row move with their tasks.
        QCOMPARE(selectedRows(window), (QModelIndexList{rowIndex(window, 1), rowIndex(window, 2)}));
        // Apples was the current row before sorting and now stands in row 1, between Bread and
        // Cheese.
        QCOMPARE(listOf(window)->currentIndex().row(), 1);
        clickHeading(window, TaskListView::PriorityColumn);
        QCOMPARE(rowTexts(window), (QStringList{"Bread", "Apples", "Cheese"})); // "2" < "High" < "Low"
        clickHeading(window, TaskListView::TaskColumn);
        QCOMPARE(rowTexts(window), (QStringList{"Apples", "Bread", "Cheese"}));
        // The file follows the order shown.
        button(window, "btn_Close")->click();
        QCOMPARE(readFile("Home/Shopping.lst").left(7), QByteArray("Apples|"));
    }

    // The rows behind the task list, checked by Qt's own model tester too:
    // rows scattered over the list go in one step, a new order keeps the
    // marks on their tasks, a tick reaches the window.
    void taskRowsModelKeepsItsRowsInStep()
    {
        TaskRowsModel rows;
        // The tester listens to the model's signals and fails the test when a change is announced
        // wrongly, for example a removal whose row count does not fit.
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<OpenTaskList::Row> shown;
        for (int i = 1; i <= 6; ++i)
            shown << OpenTaskList::Row{OpenTaskList::RowId(i), Task{QString("T%1").arg(i), "", "", i == 2}};
        rows.setRows(shown);
        QItemSelectionModel selection(&rows);
        // Row 1 is T2, the one task created as done. Its selection and its tick are followed
        // through the removal and the new order.
        selection.select(rows.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const auto texts = [&rows] {
            QStringList list;
            for (int r = 0; r < rows.rowCount(); ++r)
                list << rows.index(r, TaskRowsModel::TaskColumn).data().toString();
            return list;
        };

        rows.removeIds({1, 3, 4, 6});
        QCOMPARE(texts(), (QStringList{"T2", "T5"}));
        // No row has the id 7, so setTask appends one. The rows are then T2, T5, T7.
        rows.setTask(7, Task{"T7", "", "", false});
        // Reverses the three rows. T2 moves from row 0 to row 2, and its tick and its selection
        // must go with it.
        rows.reorder({2, 1, 0});
        QCOMPARE(texts(), (QStringList{"T7", "T5", "T2"}));
        QCOMPARE(rows.index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(selection.selectedRows(), QModelIndexList{rows.index(2, 0)});

        QList<std::pair<OpenTaskList::RowId, bool>> ticks;
        connect(&rows, &TaskRowsModel::doneChanged, this,
                [&ticks](OpenTaskList::RowId id, bool done) { ticks.append({id, done}); });
        // Ticks T7, which is in row 0 now. The signal must carry the id 7 and not the row number,
        // because rows change places and ids do not.
        QVERIFY(rows.setData(rows.index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(!rows.setData(rows.index(0, 1), "text", Qt::EditRole)); // cells are not edited
        QCOMPARE(ticks, (QList<std::pair<OpenTaskList::RowId, bool>>{{7, true}}));
        QCOMPARE(rows.rowOf(5), 1);
        // A row beyond the end gives the id 0 instead of failing. The tasks here are numbered from
        // 1, so 0 can stand for no row.
        QCOMPARE(rows.idAt(9), OpenTaskList::RowId(0));
    }

    void backAndForwardWalkTheFullOrderAndWrap()
    {
        // With a single list the full order has two places, the top node 0 and Only 1. Forward
        // from 1 wraps to 0 and Back from 0 wraps to 1. Unlike the arrow keys, the buttons also
        // open the node they reach.
        writeFile("Only.lst", "Task|12/15/2026||0|\r\n");
        Tfrm_Task* window = open();
        QCOMPARE(nodeName(treeOf(window)->currentItem()), QString("Only"));
        QCOMPARE(rowTexts(window), QStringList{"Task"});
        button(window, "btn_Forward")->click();
        QCOMPARE(treeOf(window)->currentItem(), treeOf(window)->topNode());
        QCOMPARE(rowCount(window), 0);
        button(window, "btn_Back")->click();
        QCOMPARE(nodeName(treeOf(window)->currentItem()), QString("Only"));
        QCOMPARE(rowTexts(window), QStringList{"Task"});
    }

    // ---- the task list and the panel ----

    void deleteAndEditButtons()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        clickRow(window, 1);
        // Deletes the selected Bread and writes the file at once. Apples then moves up to row 1,
        // which is why the same row is clicked again below.
        button(window, "btn_Delete")->click();
        QCOMPARE(readFile("Home/Shopping.lst"),
                 QByteArray("Cheese|1/5/2027|Low|0|\r\nApples|12/20/2026|High|1|\r\n"));

        clickRow(window, 1);
        button(window, "btn_Edit")->click();
        QVERIFY(panel(window)->isVisible());
        QCOMPARE(taskText(window)->toPlainText(), QString("Apples"));
        QCOMPARE(dateBox(window)->text(), QString("12/20/2026"));
        QCOMPARE(priorityBox(window)->currentText(), QString("High"));
        // Both characters would break the file format, where a bar separates fields and a line end
        // separates tasks. On saving, the bar becomes the broken bar, bytes C2 A6, and the line
        // break becomes a space.
        typeTask(window, "Green | apples\nand pears");
        button(window, "btn_Edit")->click(); // hides without saving
        QVERIFY(!panel(window)->isVisible());
        QCOMPARE(rowTexts(window), (QStringList{"Cheese", "Apples"}));

        // Reopening the panel must not refill it from the row. The text typed earlier is still
        // there, so Save stores it; a refill would bring back plain Apples.
        button(window, "btn_Edit")->click();
        button(window, "btn_Save")->click();
        // Stored so that the line stays one line; the done mark stays.
        QCOMPARE(readFile("Home/Shopping.lst"),
                 QByteArray("Cheese|1/5/2027|Low|0|\r\nGreen \xC2\xA6 apples and pears|12/20/2026|High|1|\r\n"));
        QVERIFY(panel(window)->isVisible());
    }

    // A synchronisation wrote the open list's file: the next change made in
    // the window keeps what arrived and shows it.
    void tasksWrittenMeanwhileSurviveTheNextSave()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        QCOMPARE(rowTexts(window), (QStringList{"Cheese", "Bread", "Apples"}));
        // The file changes behind the window, and the test acts at once without waiting for the
        // window to notice. The deletion itself must therefore take in the new line before it
        // writes.
        writeFile("Home/Shopping.lst", QByteArray(ShoppingBytes) + "Call the vet|1/20/2027|1|0|\r\n");
        clickRow(window, 1);
        button(window, "btn_Delete")->click();
        // Bread is gone and the new task has survived. It is added at the end and not sorted in:
        // by descending text, "Call the vet" would stand right after Cheese.
        QCOMPARE(readFile("Home/Shopping.lst"),
                 QByteArray("Cheese|1/5/2027|Low|0|\r\nApples|12/20/2026|High|1|\r\nCall the vet|1/20/2027|1|0|\r\n"));
        QCOMPARE(rowTexts(window), (QStringList{"Cheese", "Apples", "Call the vet"}));
    }

    // Another program (a synchronisation, an editor) wrote the open list:
    // the window shows it at once, without a save of its own, and the
    // selection stays on its task, also when that task changed there.
    void aListWrittenFromOutsideShowsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("selected"); // empty: none
        // The written file starts with Bread, yet the expected rows start with Cheese: tasks that
        // are already shown keep their places on screen, whatever the order of the lines.
        QTest::newRow("ticked there")
            << QByteArray("Bread|12/14/2026|2|1|\r\nApples|12/20/2026|High|1|\r\nCheese|1/5/2027|Low|0|\r\n")
            << QStringList{"[ ] Cheese 1/5/2027", "[x] Bread 12/14/2026", "[x] Apples 12/20/2026"} << "Bread";
        QTest::newRow("added there") << ShoppingBytes + "Call the vet|1/20/2027|1|0|\r\n"
                                     << QStringList{"[ ] Cheese 1/5/2027", "[ ] Bread 12/14/2026",
                                                    "[x] Apples 12/20/2026", "[ ] Call the vet 1/20/2027"}
                                     << "Bread";
        QTest::newRow("renamed there")
            << QByteArray("Brown bread|12/14/2026|2|0|\r\nApples|12/20/2026|High|1|\r\nCheese|1/5/2027|Low|0|\r\n")
            << QStringList{"[ ] Cheese 1/5/2027", "[ ] Brown bread 12/14/2026", "[x] Apples 12/20/2026"}
            << "Brown bread";
        // With the selected task gone, nothing is selected, and the empty text doubles as the
        // expected content of the panel.
        QTest::newRow("deleted there") << QByteArray("Apples|12/20/2026|High|1|\r\nCheese|1/5/2027|Low|0|\r\n")
                                       << QStringList{"[ ] Cheese 1/5/2027", "[x] Apples 12/20/2026"} << "";
    }

    void aListWrittenFromOutsideShowsAtOnce()
    {
        QFETCH(QByteArray, written);
        QFETCH(QStringList, rows);
        QFETCH(QString, selected);
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        clickRow(window, 1);
        // The window does not ask for this change; it learns of it through the event loop. The
        // rows are therefore polled instead of compared once.
        writeAsSynchronised("Home/Shopping.lst", written);

        QTRY_COMPARE(markedRows(window), rows);
        QCOMPARE(selectedTexts(window), selected.isEmpty() ? QStringList{} : QStringList{selected});
        // The panel shows the selected task as it now is, or starts a new one.
        QCOMPARE(taskText(window)->toPlainText(), selected);
        QCOMPARE(window->openList().panelHoldsNewTask(), selected.isEmpty());
        // Only looked at: the window writes nothing over it, also on closing.
        window->close();
        // The screen order differs from the order of the lines written, so even a save without any
        // change of content would show here as reordered lines.
        QCOMPARE(readFile("Home/Shopping.lst"), written);
    }

    // The same while the user is in the middle of changes not saved yet: a
    // tick in the list and the selected task being rewritten in the panel.
    // Both sides stay; a task changed on both keeps both versions.
    void aListWrittenFromOutsideKeepsTheChangesInProgress_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QStringList>("rows"); // at once, the panel still open
        QTest::addColumn<QByteArray>("saved");
        // The outside change touches only Bread's done mark and the panel only its text, so the
        // two fit together: one line, "Brown bread" with a 1. Cheese keeps the tick set in the
        // window.
        QTest::newRow("the task ticked there")
            << QByteArray("Bread|12/14/2026|2|1|\r\nApples|12/20/2026|High|1|\r\nCheese|1/5/2027|Low|0|\r\n")
            << QStringList{"[x] Cheese 1/5/2027", "[x] Bread 12/14/2026", "[x] Apples 12/20/2026"}
            << QByteArray("Cheese|1/5/2027|Low|1|\r\nBrown bread|12/14/2026|2|1|\r\nApples|12/20/2026|High|1|\r\n");
        // The date moved to 12/18 outside while the panel still holds 12/14 with the new text. The
        // two versions cannot be joined, so Bread keeps the new date in its place and Brown bread
        // is added at the end.
        QTest::newRow("its date changed there")
            << QByteArray("Bread|12/18/2026|2|0|\r\nApples|12/20/2026|High|1|\r\nCheese|1/5/2027|Low|0|\r\n")
            << QStringList{"[x] Cheese 1/5/2027", "[ ] Bread 12/18/2026", "[x] Apples 12/20/2026"}
            << QByteArray("Cheese|1/5/2027|Low|1|\r\nBread|12/18/2026|2|0|\r\nApples|12/20/2026|High|1|\r\n"
                          "Brown bread|12/14/2026|2|0|\r\n");
        // The task being rewritten no longer exists, so there is no row to save into. Saving adds
        // Brown bread as a new task at the end, and the typed text is not lost.
        QTest::newRow("deleted there")
            << QByteArray("Apples|12/20/2026|High|1|\r\nCheese|1/5/2027|Low|0|\r\n")
            << QStringList{"[x] Cheese 1/5/2027", "[x] Apples 12/20/2026"}
            << QByteArray("Cheese|1/5/2027|Low|1|\r\nApples|12/20/2026|High|1|\r\nBrown bread|12/14/2026|2|0|\r\n");
        // The added task has nothing to do with the edited one. Brown bread replaces Bread in its
        // place, and the new task follows after the rows already shown.
        QTest::newRow("another one added there")
            << ShoppingBytes + "Call the vet|1/20/2027|1|0|\r\n"
            << QStringList{"[x] Cheese 1/5/2027", "[ ] Bread 12/14/2026", "[x] Apples 12/20/2026",
                           "[ ] Call the vet 1/20/2027"}
            << QByteArray("Cheese|1/5/2027|Low|1|\r\nBrown bread|12/14/2026|2|0|\r\nApples|12/20/2026|High|1|\r\n"
                          "Call the vet|1/20/2027|1|0|\r\n");
    }

    void aListWrittenFromOutsideKeepsTheChangesInProgress()
    {
        QFETCH(QByteArray, written);
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, saved);
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        // Ticks Cheese through the model and leaves the file alone. This is the first of two
        // unsaved changes that the outside write must not wipe out.
        QVERIFY(listOf(window)->model()->setData(rowIndex(window, 0), Qt::Checked, Qt::CheckStateRole)); // Cheese
        clickRow(window, 1);
        button(window, "btn_Edit")->click();
        typeTask(window, "Brown bread");
        writeAsSynchronised("Home/Shopping.lst", written);

        QTRY_COMPARE(markedRows(window), rows);
        QVERIFY(panel(window)->isVisible());
        QCOMPARE(taskText(window)->toPlainText(), QString("Brown bread"));
        // Cheese's tick is on screen, but the file must still be exactly what the other side
        // wrote: taking in a change does not cause a write.
        QCOMPARE(readFile("Home/Shopping.lst"), written); // nothing of ours written yet
        button(window, "btn_Save")->click();
        QCOMPARE(readFile("Home/Shopping.lst"), saved);
        // The window's own save is no outside change: it stays as it is.
        QTest::qWait(400);
        QCOMPARE(taskText(window)->toPlainText(), QString("Brown bread"));
        // In the rows where Brown bread was added as a separate task, the selection has moved to
        // it. In the others it is still the row that was edited.
        QCOMPARE(selectedTexts(window), QStringList{"Brown bread"});
    }

    // A real synchronisation with a server on which a phone (python3-caldav)
    // ticked the selected task and added one while that task is being
    // rewritten here: both show at once, without a save, and the rewrite,
    // saved, goes back with the tick.
    void aSynchronisationShowsInTheOpenWindow()
    {
        // The test needs a running server. When the server or the calendar cannot be set up, the
        // failure message gives the reason it reports.
        RadicaleServer radicale;
        QVERIFY2(radicale.start(), qPrintable(radicale.problem()));
        const QUrl collection = radicale.createCalendar("shopping");
        QVERIFY2(!collection.isEmpty(), qPrintable(radicale.problem()));
        const SyncSettings settings{radicale.baseUrl().resolved(QUrl("/alice/")).toString(), radicale.user()};
        QVERIFY(WriteSyncSettings(settings));
        // Each call makes a new session, so nothing is carried over in memory. What the two sides
        // agreed on last time has to come from the stored state. The returned line is the summary
        // that the tests compare.
        const auto sync = [&] {
            TaskSyncSession session(settings, radicale.password());
            return RunSyncSession(session).line;
        };
        // Runs the other client as a separate process with a limit of one minute. It returns the
        // trimmed output, or "failed: " with the error output, so a comparison with "" both checks
        // for success and prints what went wrong.
        const auto phone = [&](const QStringList& arguments) {
            QProcess client;
            client.start("/usr/bin/python3", QStringList{TODO_CLIENT, collection.toString(), radicale.user(),
                                                         radicale.password()} + arguments);
            if (!client.waitForFinished(60000) || client.exitCode() != 0)
                return "failed: " + QString::fromUtf8(client.readAllStandardError());
            return QString::fromUtf8(client.readAllStandardOutput()).trimmed();
        };
        writeFixtureTree();
        // The list is linked to its calendar before the first synchronisation. Its name is the
        // path below the task root without the file ending.
        QVERIFY(LinkTaskList("Home/Shopping", collection.toString()));
        QCOMPARE(sync(), "Task lists: 3 sent, 0 received, 0 conflicts");
        QString breadUid;
        // The client needs the uid of Bread to tick it. The first synchronisation recorded it, so
        // it is looked up in the stored state by the task's text.
        for (const SyncedTask& synced : ReadSyncedTasks("Home/Shopping")) {
            if (synced.task.text == "Bread")
                breadUid = synced.uid;
        }
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        clickRow(window, 1);
        button(window, "btn_Edit")->click();
        typeTask(window, "Brown bread");

        QCOMPARE(phone({"complete", breadUid}), "");
        QCOMPARE(phone({"add", "phone-1", "Call the vet"}), "");
        // Two tasks are received, the ticked Bread and the added one. Nothing is sent, because
        // Brown bread exists only in the panel so far.
        QCOMPARE(sync(), "Task lists: 0 sent, 2 received, 0 conflicts");
        QTRY_COMPARE(markedRows(window), (QStringList{"[ ] Cheese 1/5/2027", "[x] Bread 12/14/2026",
                                                      "[x] Apples 12/20/2026", "[ ] Call the vet 1/20/2027"}));
        // The row still says Bread, now ticked, while the panel holds the new text. The two stay
        // apart until Save.
        QCOMPARE(selectedTexts(window), QStringList{"Bread"});
        QVERIFY(panel(window)->isVisible());
        QCOMPARE(taskText(window)->toPlainText(), QString("Brown bread"));

        button(window, "btn_Save")->click();
        QCOMPARE(sync(), "Task lists: 1 sent, 0 received, 0 conflicts");
        // Brown bread is COMPLETED on the server: the text from the window and the tick from the
        // other client ended up in one task, with no second Bread beside it.
        QCOMPARE(phone({"list"}), "Apples|COMPLETED\nBrown bread|COMPLETED\nCall the vet|\nCheese|NEEDS-ACTION");
        QCOMPARE(rowTexts(window), (QStringList{"Cheese", "Brown bread", "Apples", "Call the vet"}));
    }

    void aDeletedTaskNeverComesBackOverAnother()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        clickRow(window, 1);
        button(window, "btn_Edit")->click();
        typeTask(window, "Half typed");
        // Deletes Bread while its panel holds unsaved text. Apples then takes over row 1.
        button(window, "btn_Delete1")->click();
        // Back normally saves the panel. Here it must not: a panel that remembered only the row
        // number would write "Half typed" over Apples.
        button(window, "btn_Folder")->click();
        QCOMPARE(readFile("Home/Shopping.lst"), QByteArray("Cheese|1/5/2027|Low|0|\r\nApples|12/20/2026|High|1|\r\n"));
    }

    void newTaskThroughThePanel_data()
    {
        // All three buttons store the new task, so they share one test. They differ in the panel
        // afterwards: Save leaves it open and the other two close it.
        QTest::addColumn<QString>("finish"); // the panel button that ends the new task
        QTest::newRow("Back saves") << "btn_Folder";
        QTest::newRow("Save") << "btn_Save";
        QTest::newRow("Delete acts as Back") << "btn_Delete1";
    }

    void newTaskThroughThePanel()
    {
        QFETCH(QString, finish);
        writeFile("Inbox.lst", "\r\n");
        Tfrm_Task* window = open();
        QCOMPARE(nodeName(treeOf(window)->currentItem()), QString("Inbox"));
        button(window, "btn_New")->click();
        QVERIFY(panel(window)->isVisible());
        QVERIFY(window->openList().panelHoldsNewTask());
        // A new task starts with the current day as its date. The tests expect 12/15/2026
        // throughout, so they depend on a fixed day and not on the real clock.
        QCOMPARE(dateBox(window)->text(), QString("12/15/2026"));
        QVERIFY(taskText(window)->toPlainText().isEmpty());
        typeTask(window, "Ring Zoë");
        child<QPushButton>(window, qPrintable(finish))->click();
        // The text is stored as UTF-8, where "ë" is the two bytes C3 AB. The blank line of the
        // empty list is replaced and does not stay in front of the first task.
        QCOMPARE(readFile("Inbox.lst"), QByteArray("Ring Zo\xC3\xAB|12/15/2026||0|\r\n"));
        QCOMPARE(rowTexts(window), QStringList{"Ring Zoë"});
        QVERIFY(!window->openList().panelHoldsNewTask());
        QCOMPARE(panel(window)->isVisible(), finish == "btn_Save");
    }

    void newTaskWithoutTextAddsNothingUntilItHasOne()
    {
        writeFile("Inbox.lst", "\r\n");
        Tfrm_Task* window = open();
        button(window, "btn_New")->click();
        // Saving without text neither adds a row nor ends the new task. The panel stays open, so
        // text typed afterwards still becomes the task.
        button(window, "btn_Save")->click();
        QCOMPARE(rowCount(window), 0);
        QCOMPARE(readFile("Inbox.lst"), QByteArray("\r\n")); // nothing changed: not written
        QVERIFY(window->openList().panelHoldsNewTask());
        QVERIFY(panel(window)->isVisible());
        typeTask(window, "Later");
        button(window, "btn_Save")->click();
        QCOMPARE(rowTexts(window), QStringList{"Later"});
        // A second New while the panel has changes saves them first.
        button(window, "btn_New1")->click();
        typeTask(window, "Second");
        menuItem(window, "mnu_TaskNew")->trigger();
        // New tasks are added at the end in the order they were made. Sorted by descending text,
        // Second would stand before Later.
        QCOMPARE(rowTexts(window), (QStringList{"Later", "Second"}));
        QCOMPARE(readFile("Inbox.lst"), QByteArray("Later|12/15/2026||0|\r\nSecond|12/15/2026||0|\r\n"));
    }

    void newTaskWithNoListOpenOffersANewList_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("yes") << Answer::Yes;
        QTest::newRow("no") << Answer::No;
    }

    void newTaskWithNoListOpenOffersANewList()
    {
        QFETCH(Answer, answer);
        writeFixtureTree();
        Tfrm_Task* window = open(); // "Home" selected
        // The answer is put in the queue before the click, because the question is asked and
        // answered while the click is still being handled.
        env->dialogs.answers << answer;
        button(window, "btn_New")->click();
        QCOMPARE(env->dialogs.texts(), QStringList{"You currently do not have a Task List selected.\n\r Would you like "
                                               "to create a new Task List?"});
        QCOMPARE(env->dialogs.asked.first().icon, Dialogs::Icon::Question);
        const bool yes = answer == Answer::Yes;
        // The new list is made inside the selected folder. Whether it exists must match the
        // answer, so No has to leave the disk as it was.
        QCOMPARE(exists("Home/New List.lst"), yes);
        QCOMPARE(panel(window)->isVisible(), yes);
        QCOMPARE(window->openList().panelHoldsNewTask(), yes);
        // After No there is neither a list nor an open panel, so the remaining steps apply to Yes
        // only.
        if (!yes)
            return;
        QCOMPARE(nodeName(treeOf(window)->currentItem()), QString("Home/New List"));
        QCOMPARE(heading(window)->text(), QString("New List"));
        typeTask(window, "First");
        button(window, "btn_Folder")->click();
        QCOMPARE(readFile("Home/New List.lst"), QByteArray("First|12/15/2026||0|\r\n"));
    }

    void prioritiesAreAddedAndRemovedInTheirFile()
    {
        writeFile("Inbox.lst", "\r\n");
        Tfrm_Task* window = open();
        button(window, "btn_New")->click();
        typeTask(window, "Task");
        typeInto(priorityBox(window)->lineEdit(), "Medium");
        button(window, "btn_Save")->click();
        const QStringList withMedium{"1", "2", "3", "4", "5", "High", "Low", "Medium", "Top"};
        QCOMPARE(entriesOf(priorityBox(window)), withMedium);
        // Medium is put in its sorted place: the five digits take 0 to 4, High 5 and Low 6, which
        // leaves 7 for Medium, before Top.
        QCOMPARE(priorityBox(window)->findText("Medium"), 7);
        QCOMPARE(ReadPriorityList().entries, withMedium);

        // The same entry in other capitals adds nothing; Enter commits and
        // moves on to the task text.
        taskText(window)->setFocus();
        // Differs from the stored Top in capitals only. The entries must be the same afterwards,
        // so they are compared without regard to case.
        typeInto(priorityBox(window)->lineEdit(), "top");
        priorityBox(window)->setFocus();
        QTest::keyClick(priorityBox(window), Qt::Key_Return);
        QCOMPARE(entriesOf(priorityBox(window)), withMedium);
        QCOMPARE(window->focusWidget(), taskText(window));

        priorityBox(window)->setCurrentIndex(priorityBox(window)->findText("Low"));
        priorityBox(window)->setFocus();
        // The key goes to the box itself and not to its line edit. There it removes the chosen
        // entry from the list and from the priority file, and clears the text.
        QTest::keyClick(priorityBox(window), Qt::Key_Delete);
        QVERIFY(priorityBox(window)->currentText().isEmpty());
        QCOMPARE(priorityBox(window)->findText("Low"), -1);
        QVERIFY(!ReadPriorityList().entries.contains("Low"));

        // What is typed is the priority: "T" is not completed to "Top".
        button(window, "btn_New")->click();
        typeTask(window, "Another");
        // If the box completed what is typed, saving would store the existing Top and the new
        // entry T would not appear in the file.
        typeInto(priorityBox(window)->lineEdit(), "T");
        button(window, "btn_Save")->click();
        QVERIFY2(ReadPriorityList().entries.contains("T"), qPrintable(ReadPriorityList().entries.join(',')));
    }

    // ---- folders and lists ----

    void newFoldersAndListsAreNumberedAndNamedInPlace()
    {
        // The plain name "New Folder" is taken before the command runs, so the new folder has to
        // become "New Folder(1)".
        writeFile("Home/New Folder/Keep.lst", "\r\n");
        Tfrm_Task* window = open();
        clickNode(window, "Home");
        menuItem(window, "mnu_FolderNew")->trigger();
        QVERIFY(QFileInfo(taskRoot() + "/Home/New Folder(1)").isDir());
        QCOMPARE(nodeName(treeOf(window)->currentItem()), QString("Home/New Folder(1)"));
        QVERIFY(nodeEditor(window));
        // Escape ends the edit without renaming. The folder already exists on disk by then and
        // keeps its proposed name.
        QTest::keyClick(nodeEditor(window), Qt::Key_Escape);

        // Keep is a list, not a folder. A list made from here goes into the folder that holds
        // Keep.
        clickNode(window, "Home/New Folder/Keep");
        menuItem(window, "mnu_PopNewList")->trigger();
        QCOMPARE(readFile("Home/New Folder/New List.lst"), QByteArray("\r\n"));
        auto* editor = nodeEditor(window);
        QVERIFY(editor);
        typeInto(editor, "Errands");
        QTest::keyClick(editor, Qt::Key_Return);
        // The file is renamed some time after Return, so it is waited for. The old name must be
        // gone as well, or the rename would have been a copy.
        QTRY_VERIFY(exists("Home/New Folder/Errands.lst"));
        QVERIFY(!exists("Home/New Folder/New List.lst"));
        // The tree is sorted again after the rename. "New List" belongs after Keep, while
        // "Errands" belongs before it.
        QCOMPARE(node(window, "Home/New Folder")->child(0)->text(0), QString("Errands")); // before "Keep"
    }

    // An overload of the static helper above. Qt runs this one as a test because it takes no
    // arguments; the calls with three arguments go to the helper.
    void renameInPlace()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        // Synchronised lists stay synchronised under their new names.
        QVERIFY(LinkTaskList("Home/Shopping", "https://dav.example.org/shopping/"));
        // Stores the state of one synchronised task under the old list name. It has to be found
        // under each new name, or the list would lose its record of what was already exchanged.
        QVERIFY(WriteSyncedTasks("Home/Shopping", {{"uid-1", "/shopping/uid-1.ics", "\"1\"", {"Bread", "12/14/2026", "2", false}, "BEGIN:VCALENDAR"}}));
        Tfrm_Task* window = open();
        renameInPlace(window, menuItem(window, "mnu_ListEdit"), "Groceries");
        QTRY_COMPARE(nodeName(treeOf(window)->currentItem()), QString("Home/Groceries"));
        QCOMPARE(ReadTaskListLinks(), (QList<TaskListLink>{{"Home/Groceries", "https://dav.example.org/shopping/"}}));
        QCOMPARE(ReadSyncedTasks("Home/Groceries").size(), 1);
        QVERIFY(!exists("Home/Shopping.lst"));
        QCOMPARE(readFile("Home/Groceries.lst"), ShoppingBytes);
        // The list stays at index 1 in Home, after the folder Garden at 0.
        QCOMPARE(treeOf(window)->currentItem()->parent()->indexOfChild(treeOf(window)->currentItem()), 1);

        // A name that would hide the list, or one that is taken, is refused.
        writeFile("Home/Taken.lst", "\r\n");
        for (const QString name : {".hidden", "Taken"}) {
            // The record of dialogs is cleared for each name, so one message per attempt is
            // expected and an earlier one cannot stand in for it.
            env->dialogs.asked.clear();
            renameInPlace(window, menuItem(window, "mnu_PopEdit"), name);
            QTRY_COMPARE(env->dialogs.texts(), QStringList{"Unable to rename the selected list."});
            QCOMPARE(treeOf(window)->currentItem()->text(0), QString("Groceries"));
        }
        // The list that already had the name must come through the refused rename with its content
        // unchanged.
        QCOMPARE(readFile("Home/Taken.lst"), QByteArray("\r\n"));

        // The folder that holds the open list: the list is written at its new place.
        clickRow(window, 0);
        QTest::keyClick(listOf(window), Qt::Key_Space);
        // Setting the current item selects Home without opening it, so Groceries remains the open
        // list, with its new tick not saved yet.
        treeOf(window)->setCurrentItem(node(window, "Home"));
        renameInPlace(window, menuItem(window, "mnu_FolderEdit"), "House");
        QTRY_VERIFY(exists("House/Groceries.lst"));
        button(window, "btn_Close")->click();
        // The tick on Cheese was still unsaved when the folder was renamed. Closing must write it
        // to the path under House; a write to the old path would bring Home back.
        QVERIFY(readFile("House/Groceries.lst").startsWith("Cheese|1/5/2027|Low|1|"));
        QVERIFY(!exists("Home"));
        QCOMPARE(ReadTaskListLinks(), (QList<TaskListLink>{{"House/Groceries", "https://dav.example.org/shopping/"}}));
        QCOMPARE(ReadSyncedTasks("House/Groceries").first().task.text, QString("Bread"));
        QVERIFY(ReadSyncedTasks("Home/Groceries").isEmpty());
    }

    void theTopFolderKeepsItsNameAndStays()
    {
        writeFile("Loose.lst", "\r\n");
        Tfrm_Task* window = open();
        // Loose is at position 1 of 2, so Forward wraps round to the top node, and the next
        // Forward returns to Loose.
        button(window, "btn_Forward")->click(); // the top node
        menuItem(window, "mnu_FolderEdit")->trigger();
        QCOMPARE(env->dialogs.texts(), QStringList{"This Folder may not be renamed."});
        button(window, "btn_Forward")->click(); // "Loose", directly in the top folder
        // A folder command on a list acts on the folder that holds it. For Loose that is the top
        // folder, which may not be deleted.
        menuItem(window, "mnu_FolderDelete")->trigger();
        QCOMPARE(env->dialogs.texts().last(), QString("You may not delete this folder."));
        QVERIFY(exists("Loose.lst"));
    }

    void deleteCommands()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "3"); // Home/Garden/Bulbs
        Tfrm_Task* window = open();
        env->dialogs.answers << Answer::No;
        menuItem(window, "mnu_ListDelete")->trigger();
        QVERIFY(exists("Home/Garden/Bulbs.lst"));
        // All eight nodes of the fixture tree are still there after the answer No.
        QCOMPARE(treeOf(window)->fullOrder().size(), 8);

        env->dialogs.answers << Answer::Yes;
        menuItem(window, "mnu_PopDelete")->trigger();
        QVERIFY(!exists("Home/Garden/Bulbs.lst"));
        QVERIFY(!node(window, "Home/Garden/Bulbs"));
        QCOMPARE(heading(window)->text(), treeOf(window)->currentItem()->text(0)); // the next node opens

        clickNode(window, "Home/Shopping");
        env->dialogs.answers << Answer::Yes;
        // Shopping is the selected node, but the command deletes its folder Home with everything
        // in it. The open list disappears with it, hence no rows.
        menuItem(window, "mnu_FolderDelete")->trigger(); // the folder that holds the list
        QVERIFY(!exists("Home"));
        QVERIFY(!node(window, "Home"));
        QCOMPARE(rowCount(window), 0);

        // Forgets the earlier questions, so that the refusal on a folder is the only text left to
        // compare.
        env->dialogs.asked.clear();
        clickNode(window, "Work");
        menuItem(window, "mnu_ListDelete")->trigger();
        QCOMPARE(env->dialogs.texts(), QStringList{"No list selected!"});
    }

    // ---- drops ----

    void tasksMoveAndCopyToAnotherList_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<QByteArray>("target");
        // The file the tasks came from, afterwards: written as shown, in the
        // order of the heading click.
        QTest::addColumn<QByteArray>("letters");
        QTest::addColumn<QStringList>("left");
        // The moved tasks arrive from the bottom of the selection to the top, C, B, A, while
        // copies arrive from top to bottom. In both cases they go after the target's blank line,
        // and B keeps its done mark.
        QTest::newRow("move: C, B, A") << true
                                       << QByteArray("\r\nC|1/3/2027||0|\r\nB|1/2/2027||1|\r\nA|1/1/2027||0|\r\n")
                                       << QByteArray("D|1/4/2027||0|\r\n") << QStringList{"D"};
        QTest::newRow("copy: A, B, C") << false
                                       << QByteArray("\r\nA|1/1/2027||0|\r\nB|1/2/2027||1|\r\nC|1/3/2027||0|\r\n")
                                       << QByteArray("A|1/1/2027||0|\r\nB|1/2/2027||1|\r\nC|1/3/2027||0|\r\nD|1/4/2027||0|\r\n")
                                       << QStringList{"A", "B", "C", "D"};
    }

    void tasksMoveAndCopyToAnotherList()
    {
        QFETCH(bool, move);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, letters);
        QFETCH(QStringList, left);
        writeFile("Letters.lst", LettersBytes);
        writeFile("Target.lst", "\r\n");
        Tfrm_Task* window = open(); // "Letters"
        clickHeading(window, TaskListView::TaskColumn);
        QCOMPARE(rowTexts(window), (QStringList{"A", "B", "C", "D"}));
        // Selects the rows 0 to 2, which are A, B and C after the heading click. D stays out, so
        // there is a task left to check in the source list.
        clickRow(window, 0);
        clickRow(window, 2, Qt::ShiftModifier);

        int drags = 0;
        // A real drag would run its own event loop and block the test. The launcher is replaced by
        // a counter that only records when a drag would start.
        listOf(window)->setDragLauncher([&drags](TaskListView*) { ++drags; });
        const QPoint start = rowRect(window, 1).center();
        QWidget* view = listOf(window)->viewport();
        QTest::mousePress(view, Qt::LeftButton, {}, start); // on a selected row: the selection stays
        sendMouse(view, QEvent::MouseMove, start + QPoint(0, 10), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(drags, 0);
        // The threshold lies between the two moves: ten pixels from the press start nothing,
        // eleven start the drag.
        sendMouse(view, QEvent::MouseMove, start + QPoint(0, 11), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(drags, 1);
        QCOMPARE(selectedRows(window).size(), 3);

        const QTreeWidgetItem* targetNode = node(window, "Target");
        dropOnTree(window, listOf(window), treeOf(window)->visualItemRect(targetNode).center());
        // The drop has already moved the tree to the target, but the rows and the heading still
        // belong to Letters until a command is chosen.
        QCOMPARE(treeOf(window)->currentItem(), targetNode);
        QCOMPARE(heading(window)->text(), QString("Letters")); // nothing done while the menu asks
        chooseFromDropMenu(window, move ? "mnu_MoveListItems" : "mnu_CopyListItems");
        QCOMPARE(readFile("Target.lst"), target);
        // The window follows the tasks: the list they came from is written
        // first, then the target shows, with its heading.
        QCOMPARE(readFile("Letters.lst"), letters);
        QCOMPARE(treeOf(window)->currentItem(), targetNode);
        QCOMPARE(heading(window)->text(), QString("Target"));
        QCOMPARE(window->openList().path(), taskRoot() + "/Target.lst");
        QCOMPARE(rowTexts(window), (QStringList{"A", "B", "C"})); // the heading click's order stays
        clickNode(window, "Letters");
        QCOMPARE(rowTexts(window), left);
    }

    // A drop that sends no task anywhere leaves the window on the open list,
    // the selection back on its node.
    void aTaskDropThatSendsNothingStaysOnTheOpenList_data()
    {
        QTest::addColumn<QString>("dropOn");
        QTest::addColumn<QString>("choice"); // in the drop menu; empty: it is dismissed
        QTest::addColumn<bool>("targetGone");
        QTest::addColumn<QStringList>("told"); // %1: the task root folder
        QTest::newRow("on a folder") << "Work" << QString() << false << QStringList{"You may not drop an item here."};
        QTest::newRow("Cancel Menu") << "Target" << "mnu_DropCancel" << false << QStringList();
        QTest::newRow("menu dismissed") << "Target" << QString() << false << QStringList();
        QTest::newRow("target removed from outside")
            << "Target" << "mnu_MoveListItems" << true << QStringList{"Cannot open file %1/Target.lst"};
    }

    void aTaskDropThatSendsNothingStaysOnTheOpenList()
    {
        QFETCH(QString, dropOn);
        QFETCH(QString, choice);
        QFETCH(bool, targetGone);
        QFETCH(QStringList, told);
        writeFile("Letters.lst", LettersBytes);
        writeFile("Target.lst", "\r\n");
        writeFile("Work/Projects.lst", "\r\n");
        Tfrm_Task* window = open(); // "Letters": D, C, B, A
        clickRow(window, 1);
        dropOnTree(window, listOf(window), treeOf(window)->visualItemRect(node(window, dropOn)).center());
        // The file disappears while the menu is up, so the drop itself still looked valid. The
        // error can come only when the chosen command tries to open it.
        if (targetGone)
            QVERIFY(QFile::remove(taskRoot() + "/Target.lst"));
        if (!choice.isEmpty()) {
            chooseFromDropMenu(window, qPrintable(choice));
        } else if (dropOn == "Target") {
            // Only a drop on a list opens the menu, so only then is there one to dismiss. For the
            // folder the test goes on directly, with the refusal already shown.
            QTRY_VERIFY(popupMenu(window, "pop_Drop")->isVisible());
            QTest::keyClick(popupMenu(window, "pop_Drop"), Qt::Key_Escape);
        }
        QTRY_VERIFY(!popupMenu(window, "pop_Drop")->isVisible());
        // The expected texts have %1 where the task root belongs, because that path is not known
        // when the table is written.
        QCOMPARE(env->dialogs.texts(), told.replaceInStrings("%1", taskRoot()));
        QTRY_COMPARE(nodeName(treeOf(window)->currentItem()), QString("Letters"));
        QCOMPARE(heading(window)->text(), QString("Letters"));
        QCOMPARE(rowTexts(window), (QStringList{"D", "C", "B", "A"}));
        QCOMPARE(readFile("Letters.lst"), LettersBytes);
        // A target that was removed must stay missing: a failed move does not create the file
        // again.
        QCOMPARE(readFile("Target.lst"), targetGone ? QByteArray("<missing>") : QByteArray("\r\n"));
    }

    // A move whose list cannot be written afterwards keeps the window on that
    // list, less the tasks that went, as a click on another list does.
    void aMoveFromAListThatCannotBeWrittenStaysOnIt()
    {
        writeFile("Letters.lst", LettersBytes);
        writeFile("Target.lst", "\r\n");
        const QString letters = taskRoot() + "/Letters.lst";
        // The list can be read but not written. The move can therefore fill the target first and
        // fail only when it comes to writing the source.
        QVERIFY(QFile::setPermissions(letters, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        Tfrm_Task* window = open(); // "Letters": D, C, B, A
        clickRow(window, 0); // "D"
        dropOnTree(window, listOf(window), treeOf(window)->visualItemRect(node(window, "Target")).center());
        chooseFromDropMenu(window, "mnu_MoveListItems");
        // D is in the target already, although the source could not be written. For now it is in
        // both files, while the window shows Letters without it.
        QCOMPARE(readFile("Target.lst"), QByteArray("\r\nD|1/4/2027||0|\r\n"));
        QCOMPARE(env->dialogs.texts(), QStringList{"Cannot create file " + letters});
        QCOMPARE(nodeName(treeOf(window)->currentItem()), QString("Letters"));
        QCOMPARE(heading(window)->text(), QString("Letters"));
        QCOMPARE(rowTexts(window), (QStringList{"C", "B", "A"}));
        QCOMPARE(readFile("Letters.lst"), LettersBytes);

        QVERIFY(QFile::setPermissions(letters, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        clickNode(window, "Target");
        // Once the file can be written again, leaving the list saves it. Only C, B and A remain,
        // so D is no longer in both lists.
        QCOMPARE(ReadTaskList(letters).tasks.size(), 3);
        QCOMPARE(rowTexts(window), QStringList{"D"});
    }

    void taskDropOnTheOpenListItselfLosesNothing_data()
    {
        // The list shows B above A, and A is the task that is dropped. A move takes A out and adds
        // it at the end again, which gives B, A; a copy adds a second A.
        QTest::addColumn<bool>("move");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("move") << true << QStringList{"B", "A"};
        QTest::newRow("copy") << false << QStringList{"B", "A", "A"};
    }

    void taskDropOnTheOpenListItselfLosesNothing()
    {
        QFETCH(bool, move);
        QFETCH(QStringList, rows);
        writeFile("Letters.lst", "A|||0|\r\nB|||0|\r\n");
        Tfrm_Task* window = open();
        clickRow(window, 1); // "A"
        dropOnTree(window, listOf(window),
                                  treeOf(window)->visualItemRect(node(window, "Letters")).center());
        QTRY_VERIFY(popupMenu(window, "pop_Drop")->isVisible());
        (move ? menuItem(window, "mnu_MoveListItems") : menuItem(window, "mnu_CopyListItems"))->trigger();
        popupMenu(window, "pop_Drop")->close();
        QCOMPARE(rowTexts(window), rows);
        button(window, "btn_Close")->click();
        // There is one line for each task, so counting line ends shows that the file holds neither
        // a lost task nor a leftover blank line.
        QCOMPARE(readFile("Letters.lst").count('\n'), rows.size());
    }

    void taskDropOnAFolderIsRefused()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        dropOnTree(window, listOf(window), treeOf(window)->visualItemRect(node(window, "Work")).center());
        QCOMPARE(env->dialogs.texts(), QStringList{"You may not drop an item here."});
        // The menu opens from the event loop, not within the drop itself. Letting pending events
        // run first gives a wrongly opened menu the chance to show up.
        QCoreApplication::processEvents();
        QVERIFY(!popupMenu(window, "pop_Drop")->isVisible());
    }

    void nodesMoveOntoFolders()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4"); // Home/Shopping open
        Tfrm_Task* window = open();
        int drags = 0;
        treeOf(window)->setDragLauncher([&drags](TaskTree*) { ++drags; });
        // The press selects the node without opening it; a drag never ends in a click.
        const auto dragNode = [&](const QString& name) {
            QTreeWidgetItem* item = node(window, name);
            treeOf(window)->scrollToItem(item);
            QWidget* view = treeOf(window)->viewport();
            const QRect rect = treeOf(window)->visualItemRect(item);
            const QPoint start(rect.left() + 30, rect.center().y());
            sendMouse(view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
            // Four pixels are enough to start a drag in the tree, while the task list needs more
            // than ten. No release is sent, because the drop is reported separately by dropOn.
            sendMouse(view, QEvent::MouseMove, start + QPoint(0, 4), Qt::NoButton, Qt::LeftButton);
        };
        const auto dropOn = [&](const QString& name) {
            const QRect rect = treeOf(window)->visualItemRect(node(window, name));
            dropOnTree(window, treeOf(window), QPoint(rect.left() + 30, rect.center().y()));
        };

        // The folder that holds the open list moves into "Work".
        dragNode("Home");
        QCOMPARE(drags, 1);
        // Moving a folder asks for confirmation first, so the answer must be waiting before the
        // drop.
        env->dialogs.answers << Answer::Yes;
        dropOn("Work");
        QVERIFY(exists("Work/Home/Shopping.lst"));
        QVERIFY(node(window, "Work/Home/Shopping"));
        QCOMPARE(nodeName(treeOf(window)->topNode()->child(0)), QString("Inbox"));
        clickNode(window, "Work/Home/Shopping"); // the open list: written at its new place, not reloaded
        // The path of the open list has followed the folder. A path that still pointed into Home
        // would make the next save fail or go to the wrong place.
        QCOMPARE(window->openList().path(), taskRoot() + "/Work/Home/Shopping.lst");

        // A list onto a list is refused; a list onto the folder holding it stays.
        dragNode("Inbox");
        dropOn("Work/Projects");
        QCOMPARE(env->dialogs.texts().last(), QString("You may not drop an item here."));
        dragNode("Work/Projects");
        // Work already holds Projects, so this drop has nothing to move and the file stays where
        // it is.
        dropOn("Work");
        QVERIFY(exists("Work/Projects.lst"));

        // The top node does not drag.
        dragNode("");
        // Three drags were counted, for Home, Inbox and Projects. The attempt on the top node
        // added none.
        QCOMPARE(drags, 3);
    }

    // ---- closing and the other windows ----

    void closingStoresTheWindowsPreferences()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        WriteSetting(Preferences, TaskColumnPrefix + "1", "90");
        // The stored value is a zero-based index into the priorities 1, 2, 3, 4, 5, High, Low,
        // Top, so 6 selects Low.
        WriteSetting(Preferences, LastPriority, "6");
        Tfrm_Task* window = open();
        QCOMPARE(listOf(window)->columnWidth(TaskListView::DateColumn), 90);
        QCOMPARE(priorityBox(window)->currentText(), QString("Low"));
        button(window, "btn_Forward")->click();
        menuItem(window, "mnu_Float")->trigger();
        QCOMPARE(ReadSetting(Preferences, TaskListOnTop), QString("Yes"));
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        menuItem(window, "mnu_Exit")->trigger();
        // The global pointer is cleared once the window has really gone, which happens in the
        // event loop after the command. The settings are compared only after that.
        QTRY_VERIFY(!frm_Task);
        // Forward went from Shopping at 4 to Inbox at 5, and closing stores the position reached
        // last.
        QCOMPARE(ReadSetting(Preferences, LastTaskList), QString("5"));
        QCOMPARE(ReadSetting(Preferences, TaskColumnPrefix + "0"), QString("200"));
        QCOMPARE(ReadSetting(Preferences, TaskColumnPrefix + "1"), QString("90"));
        QVERIFY(!ReadSetting(TaskWindow, "Left").isEmpty());
    }

    // Closing replaces no file that already holds what it would write: each
    // replaced file is a wait for the disk.
    void closingReplacesNoUnchangedFile()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4"); // Home/Shopping
        // Gives the inode number of a file, or 0 when there is none. Replacing a file puts a new
        // one in its place with another number, so an equal number shows that it was not replaced
        // even when the bytes agree.
        const auto fileNumber = [](const QString& path) {
            struct stat status {};
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : ino_t(0);
        };
        const QString list = taskRoot() + "/Home/Shopping.lst";
        // The first round lets the window write whatever does not exist yet, such as the priority
        // file. Only the second close is measured.
        button(open(), "btn_Close")->click();
        QTRY_VERIFY(!frm_Task);
        const ino_t priorities = fileNumber(PriorityListPath());
        const ino_t shopping = fileNumber(list);
        QVERIFY(priorities != 0); // written at the first close: the built-in entries
        button(open(), "btn_Close")->click();
        QTRY_VERIFY(!frm_Task);
        QCOMPARE(fileNumber(PriorityListPath()), priorities);
        QCOMPARE(fileNumber(list), shopping);
        QCOMPARE(readFile("Home/Shopping.lst"), ShoppingBytes);
    }

    // The panel writes into the row it was filled from, however the
    // selection moved since.
    void panelNeverWritesOverAnotherTask()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4"); // Home/Shopping: Cheese, Bread, Apples
        Tfrm_Task* window = open();
        QCOMPARE(taskText(window)->toPlainText(), QString("Cheese"));

        // A right click selects Bread without filling the panel.
        const QRect bread = rowRect(window, 1);
        QTest::mouseClick(listOf(window)->viewport(), Qt::RightButton, {}, bread.center());
        popupMenu(window, "pop_Tasks")->close();
        // The panel was filled with Cheese while Bread is now the selected row. Saving by
        // selection instead of by the row it came from would put Cheese's text over Bread.
        menuItem(window, "mnu_TaskEdit")->trigger();
        QTest::mouseClick(button(window, "btn_Folder"), Qt::LeftButton); // <-Back

        // A press on Bread released on Apples is no click either.
        const QRect apples = rowRect(window, 2);
        // The press is near the lower edge of one row and the release just inside the next, only a
        // few pixels apart. That is too short a way for a drag, and no row has received a click.
        QTest::mousePress(listOf(window)->viewport(), Qt::LeftButton, {}, QPoint(bread.center().x(), bread.bottom() - 1));
        QTest::mouseRelease(listOf(window)->viewport(), Qt::LeftButton, {}, QPoint(apples.center().x(), apples.top() + 2));
        QTest::mouseClick(button(window, "btn_New"), Qt::LeftButton);
        typeTask(window, "Milk");
        QTest::mouseClick(button(window, "btn_Save"), Qt::LeftButton);
        QTest::mouseClick(button(window, "btn_Close"), Qt::LeftButton);

        const QByteArray file = readFile("Home/Shopping.lst");
        for (const char* task : {"Cheese|", "Bread|", "Apples|", "Milk|"})
            QVERIFY2(file.contains(task), file.constData());
        // Two lines for Cheese would mean that the panel had written its text into a second row as
        // well.
        QCOMPARE(file.count("Cheese|"), 1);
    }

    // A list only looked at is not written: one written by hand keeps its
    // lines, also one without "|" (it would come back as an empty task). A
    // change (here a sort) is written.
    void aListIsWrittenOnlyWhenItChanged()
    {
        writeFixtureTree();
        const QByteArray handWritten = "Zebra|1/1/2027||0|\r\njust a note\r\nApple|1/2/2027||0|\r\n";
        writeFile("Inbox.lst", handWritten);
        Tfrm_Task* window = open();
        clickNode(window, "Inbox");
        clickNode(window, "Home/Shopping");
        // The window showed this list in descending order, with the note as a task of its own.
        // Sorting it for display while opening does not count as a change, so every byte must
        // still be there.
        QCOMPARE(readFile("Inbox.lst"), handWritten);
        clickHeading(window, TaskListView::DateColumn);
        clickNode(window, "Inbox");
        QVERIFY(readFile("Home/Shopping.lst") != ShoppingBytes);
    }

    // A list its owner protected is not replaced: Save says so, and the
    // window stays on that list with the change until it can be saved.
    void aWriteProtectedListKeepsTheChangeOnScreen()
    {
        writeFixtureTree();
        const QString path = taskRoot() + "/Home/Shopping.lst";
        // The permission is taken away before the window opens. Reading works as usual and the
        // trouble starts only with the first save.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        Tfrm_Task* window = open();
        clickNode(window, "Home/Shopping");
        button(window, "btn_New")->click();
        typeTask(window, "Milk");
        button(window, "btn_Save")->click();
        QCOMPARE(env->dialogs.texts(), QStringList{"Cannot create file " + path});
        QVERIFY(panel(window)->isVisible());

        // Leaving the list tries to save again, which gives the second message. As that fails, the
        // tree must go back to Shopping, or the added Milk would be gone from the screen.
        clickNode(window, "Inbox");
        QCOMPARE(env->dialogs.texts().size(), 2);
        QCOMPARE(nodeName(treeOf(window)->currentItem()), QString("Home/Shopping"));
        QVERIFY(rowTexts(window).contains("Milk"));
        QCOMPARE(readFile("Home/Shopping.lst"), ShoppingBytes);

        // Closing asks before the change is let go; No keeps the window.
        window->close();
        QCOMPARE(env->dialogs.texts().mid(2), (QStringList{"Cannot create file " + path,
                                                       "Close the Task Lists and lose the changes to " + path + "?"}));
        QVERIFY(window->isVisible());

        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // The same click succeeds now that the file can be written: Milk is saved on the way out
        // and Inbox opens.
        clickNode(window, "Inbox");
        QCOMPARE(nodeName(treeOf(window)->currentItem()), QString("Inbox"));
        QVERIFY(readFile("Home/Shopping.lst").contains("Milk|"));
    }

    // After List > New, the new list is the open one: New makes a task in it.
    void aNewListIsTheOpenOne()
    {
        writeFixtureTree();
        Tfrm_Task* window = open();
        clickNode(window, "Work");
        menuItem(window, "mnu_ListNew")->trigger();
        // Return accepts the proposed name as it stands, so the list is called New List.
        QTest::keyClick(nodeEditor(window), Qt::Key_Return);
        QCOMPARE(heading(window)->text(), QString("New List"));
        button(window, "btn_New")->click();
        // With no list open, New would have asked whether to create one. No question means that
        // the new list is really the open one.
        QVERIFY(env->dialogs.asked.isEmpty());
        typeTask(window, "Plan");
        button(window, "btn_Save")->click();
        QCOMPARE(readFile("Work/New List.lst"), QByteArray("Plan|12/15/2026||0|\r\n"));

        // The heading follows a deleted folder to what is selected then.
        clickNode(window, "Home/Garden");
        env->dialogs.answers = {Answer::Yes};
        menuItem(window, "mnu_FolderDelete")->trigger();
        QVERIFY(heading(window)->text() != "Garden");
        QCOMPARE(heading(window)->text(), treeOf(window)->currentItem()->text(0));
    }

    void anUnreadableListIsNeverWrittenOver()
    {
        // Root can read a file whatever its permission bits say, so the refusal tested below
        // happens only to an ordinary user.
        if (RanAsOrdinaryUser())
            return;
        writeFixtureTree();
        const QString path = taskRoot() + "/Home/Shopping.lst";
        // The file may be written but not read. Nothing in the file system would stop a save, so
        // only the window's own rule keeps the unread tasks from being replaced by Milk.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        QCOMPARE(env->dialogs.texts(), QStringList{"Cannot open file " + path});
        // A task typed into it is not dropped in silence.
        button(window, "btn_New")->click();
        typeTask(window, "Milk");
        button(window, "btn_Save")->click();
        QCOMPARE(env->dialogs.texts().last(), "The task list " + path + " could not be read, so it cannot be saved.");
        QCOMPARE(taskText(window)->toPlainText(), QString("Milk"));
        clickNode(window, "Inbox");
        // Read permission is needed again for the comparison. The click before has already left
        // the list, so a wrong write would have happened by now.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner | QFileDevice::ReadOwner));
        QCOMPARE(readFile("Home/Shopping.lst"), ShoppingBytes);
    }

    // At the default size the three columns fit: no horizontal scroll bar.
    void theColumnsFitAtTheDefaultSize()
    {
        writeFixtureTree();
        Tfrm_Task* window = open();
        clickNode(window, "Home/Shopping");
        // Lets the pending layout and resize events run, so that the widths compared below are the
        // final ones.
        QCoreApplication::processEvents();
        TaskListView* view = listOf(window);
        // The length of the header is the sum of its column widths. When it equals the width of
        // the viewport, there is neither a gap nor anything to scroll.
        QCOMPARE(view->header()->length(), view->viewport()->width());
        QTRY_VERIFY(!view->horizontalScrollBar()->isVisible());
    }

    void printListPrintsTheTasksAsShown()
    {
        ScopedDocumentsFolder documents;
        writeFixtureTree();
        Tfrm_Task* window = open();
        clickNode(window, "Home/Shopping");
        // The list opens in descending order, so one click on the same column turns it round. The
        // printout has to follow this order and not that of the file.
        clickHeading(window, 0); // by task, A to Z
        menuItem(window, "mnu_ListPrint")->trigger();

        const QString pdf = SavedPdfPath(env->dialogs);
        QCOMPARE(pdf, documents.path() + "/Chronella Tasks - Shopping.pdf");
        const QString text = PdfText(pdf);
        QVERIFY2(text.contains("Shopping - December 15, 2026"), qPrintable(text));
        QVERIFY(text.contains("Priority"));
        const qsizetype apples = text.indexOf("Apples"), bread = text.indexOf("Bread"), cheese = text.indexOf("Cheese");
        // A missing task gives -1, which breaks the chain of comparisons, so this checks that all
        // three are present as well as their order.
        QVERIFY2(apples > 0 && apples < bread && bread < cheese, qPrintable(text));
    }

    void createAlarmFillsTheAlarmManager()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        // The calendar is switched off, so the main form starts without it and the test has only
        // the task and alarm windows to deal with.
        WriteSetting(Preferences, OpenCalendar, No);
        TClass_Chronella form;
        form.openTaskLists();
        QVERIFY(frm_Task);
        clickRow(frm_Task, 1); // "Bread"
        menuItem(frm_Task, "mnu_TaskCreateAlarm")->trigger();
        QVERIFY(frm_Alarms);
        QCOMPARE(child<QLineEdit>(frm_Alarms, "txt_AlarmDescription")->text(), QString("Bread"));
        QCOMPARE(child<QLineEdit>(frm_Alarms, "oph_Time")->text(), QString("10:30 AM"));
        // The description and the date come from the selected task Bread. A task has no time of
        // day, so the time field is filled from elsewhere.
        QCOMPARE(child<QLineEdit>(frm_Alarms, "oph_Date")->text(), QString("12/14/2026"));
        // The alarm would be stored under its date and time. An empty value there shows that the
        // command only fills in the form and leaves saving to the user.
        QVERIFY(ReadSetting(Alarms + "\\12/14/2026", "10:30 AM").isEmpty()); // nothing saved
    }
};

// Supplies the main function with the application object that widgets need. The moc file is
// included after it because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(TestTaskWindow)
#include "test_task_window.moc"
