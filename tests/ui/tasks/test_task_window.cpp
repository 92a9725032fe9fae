#include "ui/tasks/task_window.h"

#include "app/main_form.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/tasks/priority_list.h"
#include "support/print_support.h"
#include "support/window_test_support.h"
#include "ui/alarms/alarms_window.h"
#include "ui/platform/panel_label.h"
#include "ui/platform/date_edit.h"
#include "ui/tasks/priority_box.h"
#include "ui/tasks/task_list_view.h"
#include "ui/tasks/task_tree.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <unistd.h>
#include <QToolButton>

using namespace StoreKeys;

namespace {

using Answer = Dialogs::Answer;

// The lists of the fixture tree; "Home/Shopping" holds three tasks.
const QByteArray ShoppingBytes = "Bread|12/14/2026|2|0|\r\nApples|12/20/2026|High|1|\r\nCheese|1/5/2027|Low|0|\r\n";

QString taskRoot()
{
    return qEnvironmentVariable("CHRONELLA_HOME") + "/Task Folders";
}

void writeFile(const QString& relativePath, const QByteArray& bytes)
{
    const QString path = taskRoot() + "/" + relativePath;
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray readFile(const QString& relativePath)
{
    QFile file(taskRoot() + "/" + relativePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool exists(const QString& relativePath)
{
    return QFileInfo::exists(taskRoot() + "/" + relativePath);
}

// Task Folders: Home (Garden (Bulbs), Shopping), Inbox, Work (Projects).
void writeFixtureTree()
{
    writeFile("Home/Shopping.lst", ShoppingBytes);
    writeFile("Home/Garden/Bulbs.lst", "Tulips|10/1/2026|3|0|\r\n");
    writeFile("Inbox.lst", "\r\n");
    writeFile("Work/Projects.lst", "Report|12/16/2026|Top|0|\r\n");
}

QString nodeName(const QTreeWidgetItem* node)
{
    QStringList texts;
    for (const QTreeWidgetItem* up = node; up && up->parent(); up = up->parent())
        texts.prepend(up->text(0));
    return texts.join("/");
}

QStringList rowTexts(const Tfrm_Task* window)
{
    QStringList texts;
    for (const Task& task : window->ListView1->tasks())
        texts << task.text;
    return texts;
}

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The editor of an in-place edit of the tree.
QLineEdit* nodeEditor(const Tfrm_Task* window)
{
    for (QLineEdit* edit : window->TreeView1->viewport()->findChildren<QLineEdit*>()) {
        if (edit->isVisible())
            return edit;
    }
    return nullptr;
}

// Types the text key by key; accented letters too, which keyClicks refuses.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

} // namespace

class TestTaskWindow : public QObject {
    Q_OBJECT

    TestHome* home = nullptr;
    ScriptedDialogs* dialogs = nullptr;

    Tfrm_Task* open()
    {
        frm_Task = new Tfrm_Task;
        frm_Task->show();
        if (!QTest::qWaitForWindowExposed(frm_Task))
            qWarning("the Task Lists window was not shown");
        return frm_Task;
    }

    static QTreeWidgetItem* node(Tfrm_Task* window, const QString& name)
    {
        for (QTreeWidgetItem* item : window->TreeView1->fullOrder()) {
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
        window->TreeView1->scrollToItem(item);
        const QRect rect = window->TreeView1->visualItemRect(item);
        QTest::mouseClick(window->TreeView1->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 30, rect.center().y()));
    }

    static void clickRow(Tfrm_Task* window, int index, Qt::KeyboardModifiers modifiers = {})
    {
        const QRect rect = window->ListView1->visualItemRect(window->ListView1->topLevelItem(index));
        QTest::mouseClick(window->ListView1->viewport(), Qt::LeftButton, modifiers, rect.center());
    }

    static void clickHeading(Tfrm_Task* window, int column)
    {
        QHeaderView* header = window->ListView1->header();
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }

    static void typeTask(Tfrm_Task* window, const QString& text)
    {
        window->txt_Task->selectAll();
        QTest::keyClick(window->txt_Task, Qt::Key_Delete);
        const QStringList lines = text.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(window->txt_Task, Qt::Key_Return);
            typeText(window->txt_Task, lines[i]);
        }
    }

    // Ends an in-place edit of the selected node with this text.
    static void renameInPlace(Tfrm_Task* window, QAction* editCommand, const QString& text)
    {
        editCommand->trigger();
        auto* editor = nodeEditor(window);
        QVERIFY(editor);
        typeInto(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

private slots:
    void init()
    {
        home = new TestHome;
        dialogs = new ScriptedDialogs;
        QVERIFY(QDir().mkpath(taskRoot()));
    }

    void cleanup()
    {
        delete frm_Task;
        delete frm_Alarms;
        delete dialogs;
        delete home;
    }

    // ---- opening ----

    void opensTheTreeFromDiskAtTheLastNode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("nothing stored: the first node") << "" << "Home" << QStringList{};
        QTest::newRow("a list, in the full order") << "4" << "Home/Shopping" << QStringList{"Cheese", "Bread", "Apples"};
        QTest::newRow("collapsed nodes count") << "7" << "Work/Projects" << QStringList{"Report"};
        QTest::newRow("beyond the tree: the top node") << "8" << "" << QStringList{};
    }

    void opensTheTreeFromDiskAtTheLastNode()
    {
        QFETCH(QString, stored);
        QFETCH(QString, selected);
        QFETCH(QStringList, rows);
        writeFixtureTree();
        writeFile("Home/.hidden/Secret.lst", "x|||0|\r\n");
        writeFile("Home/Capitals.LST", "x|||0|\r\n");
        WriteSetting(Preferences, LastTaskList, stored);
        Tfrm_Task* window = open();

        QStringList order;
        for (const QTreeWidgetItem* item : window->TreeView1->fullOrder())
            order << nodeName(item);
        QCOMPARE(order, (QStringList{"", "Home", "Home/Garden", "Home/Garden/Bulbs", "Home/Shopping", "Inbox", "Work",
                                     "Work/Projects"}));
        QCOMPARE(window->TreeView1->topNode()->text(0), QString("Task Folders"));
        QCOMPARE(nodeName(window->TreeView1->currentItem()), selected);
        QVERIFY(window->TreeView1->currentItem()->isExpanded());
        QCOMPARE(window->lbl_List->text(), window->TreeView1->currentItem()->text(0));
        // Opened with the reverse flag: texts in descending order.
        QCOMPARE(rowTexts(window), rows);
        QVERIFY(!window->pnl_Task->isVisible());
    }

    void clickingAListShowsItsTasksAndWritesTheOneOpenBefore()
    {
        writeFixtureTree();
        Tfrm_Task* window = open();
        clickNode(window, "Home/Shopping");
        QCOMPARE(window->lbl_List->text(), QString("Shopping"));
        QCOMPARE(rowTexts(window), (QStringList{"Cheese", "Bread", "Apples"}));
        QCOMPARE(window->txt_Task->toPlainText(), QString("Cheese")); // the first row fills the panel

        // The done mark changes in the list only, until the list is written.
        clickRow(window, 1);
        QTest::keyClick(window->ListView1, Qt::Key_Space);
        QCOMPARE(readFile("Home/Shopping.lst"), ShoppingBytes);
        // The open list again: written, not reloaded.
        clickNode(window, "Home/Shopping");
        QCOMPARE(readFile("Home/Shopping.lst"),
                 QByteArray("Cheese|1/5/2027|Low|0|\r\nBread|12/14/2026|2|1|\r\nApples|12/20/2026|High|1|\r\n"));
        QCOMPARE(window->ListView1->selectedRow(), window->ListView1->topLevelItem(1));

        clickNode(window, "Work/Projects");
        QCOMPARE(rowTexts(window), QStringList{"Report"});
        clickNode(window, "Work");
        QCOMPARE(window->ListView1->topLevelItemCount(), 0);
        QVERIFY(window->openListPath.isEmpty());
    }

    void keyboardMovesDoNotOpenButEnterDoes()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        window->TreeView1->setFocus();
        QTest::keyClick(window->TreeView1, Qt::Key_Down);
        QCOMPARE(nodeName(window->TreeView1->currentItem()), QString("Inbox"));
        QCOMPARE(window->lbl_List->text(), QString("Shopping"));
        QCOMPARE(rowTexts(window).size(), 3);
        QTest::keyClick(window->TreeView1, Qt::Key_Return);
        QCOMPARE(window->lbl_List->text(), QString("Inbox"));
        QCOMPARE(window->ListView1->topLevelItemCount(), 0);
    }

    void columnHeadingsSort()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        clickHeading(window, TaskListView::DateColumn);
        QCOMPARE(rowTexts(window), (QStringList{"Cheese", "Apples", "Bread"})); // latest first
        clickHeading(window, TaskListView::DateColumn);
        QCOMPARE(rowTexts(window), (QStringList{"Bread", "Apples", "Cheese"}));
        clickHeading(window, TaskListView::PriorityColumn);
        QCOMPARE(rowTexts(window), (QStringList{"Bread", "Apples", "Cheese"})); // "2" < "High" < "Low"
        clickHeading(window, TaskListView::TaskColumn);
        QCOMPARE(rowTexts(window), (QStringList{"Apples", "Bread", "Cheese"}));
        // The file follows the order shown.
        window->btn_Close->click();
        QCOMPARE(readFile("Home/Shopping.lst").left(7), QByteArray("Apples|"));
    }

    void backAndForwardWalkTheFullOrderAndWrap()
    {
        writeFile("Only.lst", "Task|12/15/2026||0|\r\n");
        Tfrm_Task* window = open();
        QCOMPARE(nodeName(window->TreeView1->currentItem()), QString("Only"));
        QCOMPARE(rowTexts(window), QStringList{"Task"});
        window->btn_Forward->click();
        QCOMPARE(window->TreeView1->currentItem(), window->TreeView1->topNode());
        QCOMPARE(window->ListView1->topLevelItemCount(), 0);
        window->btn_Back->click();
        QCOMPARE(nodeName(window->TreeView1->currentItem()), QString("Only"));
        QCOMPARE(rowTexts(window), QStringList{"Task"});
    }

    // ---- the task list and the panel ----

    void deleteAndEditButtons()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        clickRow(window, 1);
        window->btn_Delete->click();
        QCOMPARE(readFile("Home/Shopping.lst"),
                 QByteArray("Cheese|1/5/2027|Low|0|\r\nApples|12/20/2026|High|1|\r\n"));

        clickRow(window, 1);
        window->btn_Edit->click();
        QVERIFY(window->pnl_Task->isVisible());
        QCOMPARE(window->txt_Task->toPlainText(), QString("Apples"));
        QCOMPARE(window->oph_Date->text(), QString("12/20/2026"));
        QCOMPARE(window->cmb_Priority->currentText(), QString("High"));
        typeTask(window, "Green | apples\nand pears");
        window->btn_Edit->click(); // hides without saving
        QVERIFY(!window->pnl_Task->isVisible());
        QCOMPARE(rowTexts(window), (QStringList{"Cheese", "Apples"}));

        window->btn_Edit->click();
        window->btn_Save->click();
        // Stored so that the line stays one line; the done mark stays.
        QCOMPARE(readFile("Home/Shopping.lst"),
                 QByteArray("Cheese|1/5/2027|Low|0|\r\nGreen \xC2\xA6 apples and pears|12/20/2026|High|1|\r\n"));
        QVERIFY(window->pnl_Task->isVisible());
    }

    void aDeletedTaskNeverComesBackOverAnother()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        clickRow(window, 1);
        window->btn_Edit->click();
        typeTask(window, "Half typed");
        window->btn_Delete1->click();
        window->btn_Folder->click();
        QCOMPARE(readFile("Home/Shopping.lst"), QByteArray("Cheese|1/5/2027|Low|0|\r\nApples|12/20/2026|High|1|\r\n"));
    }

    void newTaskThroughThePanel_data()
    {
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
        QCOMPARE(nodeName(window->TreeView1->currentItem()), QString("Inbox"));
        window->btn_New->click();
        QVERIFY(window->pnl_Task->isVisible());
        QVERIFY(window->newTaskMode);
        QCOMPARE(window->oph_Date->text(), QString("12/15/2026"));
        QVERIFY(window->txt_Task->toPlainText().isEmpty());
        typeTask(window, "Ring Zoë");
        window->findChild<QPushButton*>(finish)->click();
        QCOMPARE(readFile("Inbox.lst"), QByteArray("Ring Zo\xC3\xAB|12/15/2026||0|\r\n"));
        QCOMPARE(rowTexts(window), QStringList{"Ring Zoë"});
        QVERIFY(!window->newTaskMode);
        QCOMPARE(window->pnl_Task->isVisible(), finish == "btn_Save");
    }

    void newTaskWithoutTextAddsNothingUntilItHasOne()
    {
        writeFile("Inbox.lst", "\r\n");
        Tfrm_Task* window = open();
        window->btn_New->click();
        window->btn_Save->click();
        QCOMPARE(window->ListView1->topLevelItemCount(), 0);
        QCOMPARE(readFile("Inbox.lst"), QByteArray("\r\n")); // nothing changed: not written
        QVERIFY(window->newTaskMode);
        QVERIFY(window->pnl_Task->isVisible());
        typeTask(window, "Later");
        window->btn_Save->click();
        QCOMPARE(rowTexts(window), QStringList{"Later"});
        // A second New while the panel has changes saves them first.
        window->btn_New1->click();
        typeTask(window, "Second");
        window->mnu_TaskNew->trigger();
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
        dialogs->answers << answer;
        window->btn_New->click();
        QCOMPARE(dialogs->texts(), QStringList{"You currently do not have a Task List selected.\n\r Would you like "
                                               "to create a new Task List?"});
        QCOMPARE(dialogs->asked.first().icon, Dialogs::Icon::Question);
        const bool yes = answer == Answer::Yes;
        QCOMPARE(exists("Home/New List.lst"), yes);
        QCOMPARE(window->pnl_Task->isVisible(), yes);
        QCOMPARE(window->newTaskMode, yes);
        if (!yes)
            return;
        QCOMPARE(nodeName(window->TreeView1->currentItem()), QString("Home/New List"));
        QCOMPARE(window->lbl_List->text(), QString("New List"));
        typeTask(window, "First");
        window->btn_Folder->click();
        QCOMPARE(readFile("Home/New List.lst"), QByteArray("First|12/15/2026||0|\r\n"));
    }

    void prioritiesAreAddedAndRemovedInTheirFile()
    {
        writeFile("Inbox.lst", "\r\n");
        Tfrm_Task* window = open();
        window->btn_New->click();
        typeTask(window, "Task");
        typeInto(window->cmb_Priority->lineEdit(), "Medium");
        window->btn_Save->click();
        const QStringList withMedium{"1", "2", "3", "4", "5", "High", "Low", "Medium", "Top"};
        QCOMPARE(window->priorities, withMedium);
        QCOMPARE(window->cmb_Priority->findText("Medium"), 7);
        QCOMPARE(ReadPriorityList(), withMedium);

        // The same entry in other capitals adds nothing; Enter commits and
        // moves on to the task text.
        window->txt_Task->setFocus();
        typeInto(window->cmb_Priority->lineEdit(), "top");
        window->cmb_Priority->setFocus();
        QTest::keyClick(window->cmb_Priority, Qt::Key_Return);
        QCOMPARE(window->priorities, withMedium);
        QCOMPARE(window->focusWidget(), window->txt_Task);

        window->cmb_Priority->setCurrentIndex(window->cmb_Priority->findText("Low"));
        window->cmb_Priority->setFocus();
        QTest::keyClick(window->cmb_Priority, Qt::Key_Delete);
        QVERIFY(window->cmb_Priority->currentText().isEmpty());
        QCOMPARE(window->cmb_Priority->findText("Low"), -1);
        QVERIFY(!ReadPriorityList().contains("Low"));

        // What is typed is the priority: "T" is not completed to "Top".
        window->btn_New->click();
        typeTask(window, "Another");
        typeInto(window->cmb_Priority->lineEdit(), "T");
        window->btn_Save->click();
        QVERIFY2(ReadPriorityList().contains("T"), qPrintable(ReadPriorityList().join(',')));
    }

    // ---- folders and lists ----

    void newFoldersAndListsAreNumberedAndNamedInPlace()
    {
        writeFile("Home/New Folder/Keep.lst", "\r\n");
        Tfrm_Task* window = open();
        clickNode(window, "Home");
        window->mnu_FolderNew->trigger();
        QVERIFY(QFileInfo(taskRoot() + "/Home/New Folder(1)").isDir());
        QCOMPARE(nodeName(window->TreeView1->currentItem()), QString("Home/New Folder(1)"));
        QVERIFY(nodeEditor(window));
        QTest::keyClick(nodeEditor(window), Qt::Key_Escape);

        clickNode(window, "Home/New Folder/Keep");
        window->mnu_PopNewList->trigger();
        QCOMPARE(readFile("Home/New Folder/New List.lst"), QByteArray("\r\n"));
        auto* editor = nodeEditor(window);
        QVERIFY(editor);
        typeInto(editor, "Errands");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(exists("Home/New Folder/Errands.lst"));
        QVERIFY(!exists("Home/New Folder/New List.lst"));
        QCOMPARE(node(window, "Home/New Folder")->child(0)->text(0), QString("Errands")); // before "Keep"
    }

    void renameInPlace()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        renameInPlace(window, window->mnu_ListEdit, "Groceries");
        QTRY_COMPARE(nodeName(window->TreeView1->currentItem()), QString("Home/Groceries"));
        QVERIFY(!exists("Home/Shopping.lst"));
        QCOMPARE(readFile("Home/Groceries.lst"), ShoppingBytes);
        QCOMPARE(window->TreeView1->currentItem()->parent()->indexOfChild(window->TreeView1->currentItem()), 1);

        // A name that would hide the list, or one that is taken, is refused.
        writeFile("Home/Taken.lst", "\r\n");
        for (const QString name : {".hidden", "Taken"}) {
            dialogs->asked.clear();
            renameInPlace(window, window->mnu_PopEdit, name);
            QTRY_COMPARE(dialogs->texts(), QStringList{"Unable to rename the selected list."});
            QCOMPARE(window->TreeView1->currentItem()->text(0), QString("Groceries"));
        }
        QCOMPARE(readFile("Home/Taken.lst"), QByteArray("\r\n"));

        // The folder that holds the open list: the list is written at its new place.
        clickRow(window, 0);
        QTest::keyClick(window->ListView1, Qt::Key_Space);
        window->TreeView1->setCurrentItem(node(window, "Home"));
        renameInPlace(window, window->mnu_FolderEdit, "House");
        QTRY_VERIFY(exists("House/Groceries.lst"));
        window->btn_Close->click();
        QVERIFY(readFile("House/Groceries.lst").startsWith("Cheese|1/5/2027|Low|1|"));
        QVERIFY(!exists("Home"));
    }

    void theTopFolderKeepsItsNameAndStays()
    {
        writeFile("Loose.lst", "\r\n");
        Tfrm_Task* window = open();
        window->btn_Forward->click(); // the top node
        window->mnu_FolderEdit->trigger();
        QCOMPARE(dialogs->texts(), QStringList{"This Folder may not be renamed."});
        window->btn_Forward->click(); // "Loose", directly in the top folder
        window->mnu_FolderDelete->trigger();
        QCOMPARE(dialogs->texts().last(), QString("You may not delete this folder."));
        QVERIFY(exists("Loose.lst"));
    }

    void deleteCommands()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "3"); // Home/Garden/Bulbs
        Tfrm_Task* window = open();
        dialogs->answers << Answer::No;
        window->mnu_ListDelete->trigger();
        QVERIFY(exists("Home/Garden/Bulbs.lst"));
        QCOMPARE(window->TreeView1->fullOrder().size(), 8);

        dialogs->answers << Answer::Yes;
        window->mnu_PopDelete->trigger();
        QVERIFY(!exists("Home/Garden/Bulbs.lst"));
        QVERIFY(!node(window, "Home/Garden/Bulbs"));
        QCOMPARE(window->lbl_List->text(), window->TreeView1->currentItem()->text(0)); // the next node opens

        clickNode(window, "Home/Shopping");
        dialogs->answers << Answer::Yes;
        window->mnu_FolderDelete->trigger(); // the folder that holds the list
        QVERIFY(!exists("Home"));
        QVERIFY(!node(window, "Home"));
        QCOMPARE(window->ListView1->topLevelItemCount(), 0);

        dialogs->asked.clear();
        clickNode(window, "Work");
        window->mnu_ListDelete->trigger();
        QCOMPARE(dialogs->texts(), QStringList{"No list selected!"});
    }

    // ---- drops ----

    void tasksMoveAndCopyToAnotherList_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("move: C, B, A") << true
                                       << QByteArray("\r\nC|1/3/2027||0|\r\nB|1/2/2027||1|\r\nA|1/1/2027||0|\r\n")
                                       << QStringList{"D"};
        QTest::newRow("copy: A, B, C") << false
                                       << QByteArray("\r\nA|1/1/2027||0|\r\nB|1/2/2027||1|\r\nC|1/3/2027||0|\r\n")
                                       << QStringList{"A", "B", "C", "D"};
    }

    void tasksMoveAndCopyToAnotherList()
    {
        QFETCH(bool, move);
        QFETCH(QByteArray, target);
        QFETCH(QStringList, left);
        const QByteArray source = "D|1/4/2027||0|\r\nC|1/3/2027||0|\r\nB|1/2/2027||1|\r\nA|1/1/2027||0|\r\n";
        writeFile("Letters.lst", source);
        writeFile("Target.lst", "\r\n");
        Tfrm_Task* window = open(); // "Letters"
        clickHeading(window, TaskListView::TaskColumn);
        QCOMPARE(rowTexts(window), (QStringList{"A", "B", "C", "D"}));
        clickRow(window, 0);
        clickRow(window, 2, Qt::ShiftModifier);

        int drags = 0;
        window->ListView1->launchDrag = [&drags](TaskListView*) { ++drags; };
        const QPoint start = window->ListView1->visualItemRect(window->ListView1->topLevelItem(1)).center();
        QWidget* view = window->ListView1->viewport();
        QTest::mousePress(view, Qt::LeftButton, {}, start); // on a selected row: the selection stays
        sendMouse(view, QEvent::MouseMove, start + QPoint(0, 10), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(drags, 0);
        sendMouse(view, QEvent::MouseMove, start + QPoint(0, 11), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(drags, 1);
        QCOMPARE(window->ListView1->selectedRows().size(), 3);

        // A drop arrives through QDrag::exec, which offscreen input cannot drive.
        const QTreeWidgetItem* targetNode = node(window, "Target");
        window->TreeView1DragDrop(window->ListView1, window->TreeView1->visualItemRect(targetNode).center());
        QCOMPARE(window->TreeView1->currentItem(), targetNode);
        QCOMPARE(window->lbl_List->text(), QString("Letters")); // the open list stays
        QTRY_VERIFY(window->pop_Drop->isVisible());
        (move ? window->mnu_MoveListItems : window->mnu_CopyListItems)->trigger();
        window->pop_Drop->close();
        QCOMPARE(readFile("Target.lst"), target);
        QCOMPARE(rowTexts(window), left);
        QCOMPARE(readFile("Letters.lst"), source); // written at its next save only
    }

    void taskDropOnTheOpenListItselfLosesNothing_data()
    {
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
        window->TreeView1DragDrop(window->ListView1,
                                  window->TreeView1->visualItemRect(node(window, "Letters")).center());
        QTRY_VERIFY(window->pop_Drop->isVisible());
        (move ? window->mnu_MoveListItems : window->mnu_CopyListItems)->trigger();
        window->pop_Drop->close();
        QCOMPARE(rowTexts(window), rows);
        window->btn_Close->click();
        QCOMPARE(readFile("Letters.lst").count('\n'), rows.size());
    }

    void taskDropOnAFolderIsRefused()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        window->TreeView1DragDrop(window->ListView1, window->TreeView1->visualItemRect(node(window, "Work")).center());
        QCOMPARE(dialogs->texts(), QStringList{"You may not drop an item here."});
        QCoreApplication::processEvents();
        QVERIFY(!window->pop_Drop->isVisible());
    }

    void nodesMoveOntoFolders()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4"); // Home/Shopping open
        Tfrm_Task* window = open();
        int drags = 0;
        window->TreeView1->launchDrag = [&drags](TaskTree*) { ++drags; };
        // The press selects the node without opening it; a drag never ends in a click.
        const auto dragNode = [&](const QString& name) {
            QTreeWidgetItem* item = node(window, name);
            window->TreeView1->scrollToItem(item);
            QWidget* view = window->TreeView1->viewport();
            const QRect rect = window->TreeView1->visualItemRect(item);
            const QPoint start(rect.left() + 30, rect.center().y());
            sendMouse(view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
            sendMouse(view, QEvent::MouseMove, start + QPoint(0, 4), Qt::NoButton, Qt::LeftButton);
        };
        const auto dropOn = [&](const QString& name) {
            const QRect rect = window->TreeView1->visualItemRect(node(window, name));
            window->TreeView1DragDrop(window->TreeView1, QPoint(rect.left() + 30, rect.center().y()));
        };

        // The folder that holds the open list moves into "Work".
        dragNode("Home");
        QCOMPARE(drags, 1);
        dialogs->answers << Answer::Yes;
        dropOn("Work");
        QVERIFY(exists("Work/Home/Shopping.lst"));
        QVERIFY(node(window, "Work/Home/Shopping"));
        QCOMPARE(nodeName(window->TreeView1->topNode()->child(0)), QString("Inbox"));
        clickNode(window, "Work/Home/Shopping"); // the open list: written at its new place, not reloaded
        QCOMPARE(window->openListPath, taskRoot() + "/Work/Home/Shopping.lst");

        // A list onto a list is refused; a list onto the folder holding it stays.
        dragNode("Inbox");
        dropOn("Work/Projects");
        QCOMPARE(dialogs->texts().last(), QString("You may not drop an item here."));
        dragNode("Work/Projects");
        dropOn("Work");
        QVERIFY(exists("Work/Projects.lst"));

        // The top node does not drag.
        dragNode("");
        QCOMPARE(drags, 3);
    }

    // ---- closing and the other windows ----

    void closingStoresTheWindowsPreferences()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        WriteSetting(Preferences, TaskColumnPrefix + "1", "90");
        WriteSetting(Preferences, LastPriority, "6");
        Tfrm_Task* window = open();
        QCOMPARE(window->ListView1->columnWidth(TaskListView::DateColumn), 90);
        QCOMPARE(window->cmb_Priority->currentText(), QString("Low"));
        window->btn_Forward->click();
        window->mnu_Float->trigger();
        QCOMPARE(ReadSetting(Preferences, TaskListOnTop), QString("Yes"));
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        window->mnu_Exit->trigger();
        QTRY_VERIFY(!frm_Task);
        QCOMPARE(ReadSetting(Preferences, LastTaskList), QString("5"));
        QCOMPARE(ReadSetting(Preferences, TaskColumnPrefix + "0"), QString("200"));
        QCOMPARE(ReadSetting(Preferences, TaskColumnPrefix + "1"), QString("90"));
        QVERIFY(!ReadSetting(TaskWindow, "Left").isEmpty());
    }

    // The panel writes into the row it was filled from, however the
    // selection moved since.
    void panelNeverWritesOverAnotherTask()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4"); // Home/Shopping: Cheese, Bread, Apples
        Tfrm_Task* window = open();
        QCOMPARE(window->txt_Task->toPlainText(), QString("Cheese"));

        // A right click selects Bread without filling the panel.
        const QRect bread = window->ListView1->visualItemRect(window->ListView1->topLevelItem(1));
        QTest::mouseClick(window->ListView1->viewport(), Qt::RightButton, {}, bread.center());
        window->pop_Tasks->close();
        window->mnu_TaskEdit->trigger();
        QTest::mouseClick(window->btn_Folder, Qt::LeftButton); // <-Back

        // A press on Bread released on Apples is no click either.
        const QRect apples = window->ListView1->visualItemRect(window->ListView1->topLevelItem(2));
        QTest::mousePress(window->ListView1->viewport(), Qt::LeftButton, {}, QPoint(bread.center().x(), bread.bottom() - 1));
        QTest::mouseRelease(window->ListView1->viewport(), Qt::LeftButton, {}, QPoint(apples.center().x(), apples.top() + 2));
        QTest::mouseClick(window->btn_New, Qt::LeftButton);
        typeTask(window, "Milk");
        QTest::mouseClick(window->btn_Save, Qt::LeftButton);
        QTest::mouseClick(window->btn_Close, Qt::LeftButton);

        const QByteArray file = readFile("Home/Shopping.lst");
        for (const char* task : {"Cheese|", "Bread|", "Apples|", "Milk|"})
            QVERIFY2(file.contains(task), file.constData());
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
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        Tfrm_Task* window = open();
        clickNode(window, "Home/Shopping");
        window->btn_New->click();
        typeTask(window, "Milk");
        window->btn_Save->click();
        QCOMPARE(dialogs->texts(), QStringList{"Cannot create file " + path});
        QVERIFY(window->pnl_Task->isVisible());

        clickNode(window, "Inbox");
        QCOMPARE(dialogs->texts().size(), 2);
        QCOMPARE(nodeName(window->TreeView1->currentItem()), QString("Home/Shopping"));
        QVERIFY(rowTexts(window).contains("Milk"));
        QCOMPARE(readFile("Home/Shopping.lst"), ShoppingBytes);

        // Closing asks before the change is let go; No keeps the window.
        window->close();
        QCOMPARE(dialogs->texts().mid(2), (QStringList{"Cannot create file " + path,
                                                       "Close the Task Lists and lose the changes to " + path + "?"}));
        QVERIFY(window->isVisible());

        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        clickNode(window, "Inbox");
        QCOMPARE(nodeName(window->TreeView1->currentItem()), QString("Inbox"));
        QVERIFY(readFile("Home/Shopping.lst").contains("Milk|"));
    }

    // After List > New, the new list is the open one: New makes a task in it.
    void aNewListIsTheOpenOne()
    {
        writeFixtureTree();
        Tfrm_Task* window = open();
        clickNode(window, "Work");
        window->mnu_ListNew->trigger();
        QTest::keyClick(nodeEditor(window), Qt::Key_Return);
        QCOMPARE(window->lbl_List->text(), QString("New List"));
        window->btn_New->click();
        QVERIFY(dialogs->asked.isEmpty());
        typeTask(window, "Plan");
        window->btn_Save->click();
        QCOMPARE(readFile("Work/New List.lst"), QByteArray("Plan|12/15/2026||0|\r\n"));

        // The heading follows a deleted folder to what is selected then.
        clickNode(window, "Home/Garden");
        dialogs->answers = {Answer::Yes};
        window->mnu_FolderDelete->trigger();
        QVERIFY(window->lbl_List->text() != "Garden");
        QCOMPARE(window->lbl_List->text(), window->TreeView1->currentItem()->text(0));
    }

    void anUnreadableListIsNeverWrittenOver()
    {
        if (RanAsOrdinaryUser())
            return;
        writeFixtureTree();
        const QString path = taskRoot() + "/Home/Shopping.lst";
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        WriteSetting(Preferences, LastTaskList, "4");
        Tfrm_Task* window = open();
        QCOMPARE(dialogs->texts(), QStringList{"Cannot open file " + path});
        // A task typed into it is not dropped in silence.
        window->btn_New->click();
        typeTask(window, "Milk");
        window->btn_Save->click();
        QCOMPARE(dialogs->texts().last(), "The task list " + path + " could not be read, so it cannot be saved.");
        QCOMPARE(window->txt_Task->toPlainText(), QString("Milk"));
        clickNode(window, "Inbox");
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner | QFileDevice::ReadOwner));
        QCOMPARE(readFile("Home/Shopping.lst"), ShoppingBytes);
    }

    // At the default size the three columns fit: no horizontal scroll bar.
    void theColumnsFitAtTheDefaultSize()
    {
        writeFixtureTree();
        Tfrm_Task* window = open();
        clickNode(window, "Home/Shopping");
        QCoreApplication::processEvents();
        TaskListView* list = window->ListView1;
        QCOMPARE(list->header()->length(), list->viewport()->width());
        QTRY_VERIFY(!list->horizontalScrollBar()->isVisible());
    }

    void printListPrintsTheTasksAsShown()
    {
        ScopedDocumentsFolder documents;
        writeFixtureTree();
        Tfrm_Task* window = open();
        clickNode(window, "Home/Shopping");
        clickHeading(window, 0); // by task, A to Z
        window->mnu_ListPrint->trigger();

        const QString pdf = SavedPdfPath(*dialogs);
        QCOMPARE(pdf, documents.path() + "/Chronella Tasks - Shopping.pdf");
        const QString text = PdfText(pdf);
        QVERIFY2(text.contains("Shopping - December 15, 2026"), qPrintable(text));
        QVERIFY(text.contains("Priority"));
        const qsizetype apples = text.indexOf("Apples"), bread = text.indexOf("Bread"), cheese = text.indexOf("Cheese");
        QVERIFY2(apples > 0 && apples < bread && bread < cheese, qPrintable(text));
    }

    void createAlarmFillsTheAlarmManager()
    {
        writeFixtureTree();
        WriteSetting(Preferences, LastTaskList, "4");
        WriteSetting(Preferences, OpenCalendar, No);
        TClass_Chronella form;
        form.openTaskLists();
        QVERIFY(frm_Task);
        clickRow(frm_Task, 1); // "Bread"
        frm_Task->mnu_TaskCreateAlarm->trigger();
        QVERIFY(frm_Alarms);
        QCOMPARE(child<QLineEdit>(frm_Alarms, "txt_AlarmDescription")->text(), QString("Bread"));
        QCOMPARE(child<QLineEdit>(frm_Alarms, "oph_Time")->text(), QString("10:30 AM"));
        QCOMPARE(child<QLineEdit>(frm_Alarms, "oph_Date")->text(), QString("12/14/2026"));
        QVERIFY(ReadSetting(Alarms + "\\12/14/2026", "10:30 AM").isEmpty()); // nothing saved
    }
};

QTEST_MAIN(TestTaskWindow)
#include "test_task_window.moc"
