#include "core/sync/task_sync_state.h"
#include "core/tasks/task_folders.h"
#include "ui/calendar/events_window.h"
#include "ui/sync/sync_window.h"
#include "support/fake_sync_control.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <optional>

namespace {

const QString Server = QStringLiteral("https://dav.example.org/");

void type(QWidget* window, const char* name, const QString& text)
{
    auto* edit = child<QLineEdit>(window, name);
    // The text goes in as key presses because setText() does not emit QLineEdit::textEdited;
    // clearing first keeps a stored address from staying in front of it.
    edit->clear();
    QTest::keyClicks(edit, text);
}

QString resultText(const QWidget* window)
{
    return child<QLabel>(window, "lbl_Result")->text();
}

// Each list and what it is synchronised with, as the window shows them.
QStringList taskListRows(const QWidget* window)
{
    QStringList rows;
    auto* tree = child<QTreeWidget>(window, "tre_TaskLists");
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        rows << tree->topLevelItem(i)->text(0) + " = " + tree->topLevelItem(i)->text(1);
    return rows;
}

void clickRow(QWidget* window, const QString& list)
{
    auto* tree = child<QTreeWidget>(window, "tre_TaskLists");
    const QList<QTreeWidgetItem*> found = tree->findItems(list, Qt::MatchExactly);
    QVERIFY(found.size() == 1);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
    QCOMPARE(tree->currentItem(), found.first());
}

QStringList links()
{
    QStringList found;
    for (const TaskListLink& link : ReadTaskListLinks())
        found << link.list + " = " + link.collection;
    found.sort();
    return found;
}

// True only when both buttons are enabled, so one disabled button is enough to make it false.
bool actionsEnabled(const QWidget* window)
{
    return child<QPushButton>(window, "btn_Test")->isEnabled() && child<QPushButton>(window, "btn_SyncNow")->isEnabled();
}

} // namespace

class TestSyncWindow : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;
    std::unique_ptr<FakeSyncControl> control;

    // The window as the Tools menu opens it.
    Tfrm_Sync* open()
    {
        OpenSyncWindow();
        // The null check comes first, so the wait is not given a window that was not made.
        // qFatal() ends the whole program, which spares the callers a null check.
        if (!frm_Sync || !QTest::qWaitForWindowExposed(frm_Sync))
            qFatal("The Synchronisation window did not open");
        return frm_Sync;
    }

    void fillIn(Tfrm_Sync* window, const QString& url)
    {
        type(window, "edt_Url", url);
        type(window, "edt_User", "ann");
        type(window, "edt_Password", "secret");
        child<QSpinBox>(window, "spn_Interval")->setValue(30);
    }

private slots:
    void init()
    {
        env.emplace();
        // OpenSyncWindow() is given no control, so the fake has to exist before a window is
        // opened.
        control = std::make_unique<FakeSyncControl>();
    }
    void cleanup()
    {
        // The environment goes first, so whatever its destructor still does finds the fake alive.
        env.reset();
        control.reset();
    }

    void showsWhatIsStoredAndKept_data()
    {
        QTest::addColumn<SyncControl::PasswordPlace>("place");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("keyring, kept") << SyncControl::PasswordPlace::Keyring << true
                                       << "The password is kept in your desktop's keyring."
                                       << "A password is kept; type to replace it";
        QTest::newRow("no keyring, none kept")
            << SyncControl::PasswordPlace::Memory << false
            << "No keyring can keep it: the password is kept in memory until Chronella ends." << "No password is kept";
        QTest::newRow("keyring not answered yet") << SyncControl::PasswordPlace::Unknown << false
                                                  << "Asking your desktop's keyring..." << "No password is kept";
    }

    void showsWhatIsStoredAndKept()
    {
        QFETCH(SyncControl::PasswordPlace, place);
        QFETCH(bool, kept);
        QFETCH(QString, note);
        QFETCH(QString, placeholder);
        control->place = place;
        control->passwordKept = kept;
        control->stored = {Server, "ann", 0};
        control->last = "Synchronised 14:02: 3 sent, 5 received, 1 conflict";
        Tfrm_Sync* window = open();
        QCOMPARE(window->windowTitle(), QString("Synchronisation"));
        QCOMPARE(child<QLineEdit>(window, "edt_Url")->text(), Server);
        QCOMPARE(child<QLineEdit>(window, "edt_User")->text(), QString("ann"));
        QCOMPARE(child<QSpinBox>(window, "spn_Interval")->text(), QString("Only when asked"));
        QCOMPARE(child<QLineEdit>(window, "edt_Password")->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QLineEdit>(window, "edt_Password")->placeholderText(), placeholder);
        QCOMPARE(child<QLabel>(window, "lbl_PasswordNote")->text(), note);
        QCOMPARE(resultText(window), control->last);
        QVERIFY(!child<QComboBox>(window, "cmb_Calendars")->isVisible());
        // Opened again: the same window, brought forward.
        OpenSyncWindow();
        QCOMPARE(frm_Sync.data(), window);
        QCOMPARE(QApplication::topLevelWidgets().count(window), 1);
    }

    // A typed password is said to be in the keyring only once the keyring
    // has kept it; a keyring that cannot is told as such. Opening the window
    // asks the keyring again, which may have been unlocked since.
    void wherePasswordIsKeptShowsOnceTheKeyringAnswers()
    {
        Tfrm_Sync* window = open();
        QCOMPARE(control->keyringAsked, 1);
        fillIn(window, Server);
        QTest::mouseClick(child<QPushButton>(window, "btn_SyncNow"), Qt::LeftButton);
        auto* note = child<QLabel>(window, "lbl_PasswordNote");
        QCOMPARE(note->text(), QString("Asking your desktop's keyring..."));
        control->keyringAnswers(SyncControl::PasswordPlace::Memory);
        QCOMPARE(note->text(), QString("No keyring can keep it: the password is kept in memory until Chronella ends."));
        control->keyringAnswers(SyncControl::PasswordPlace::Keyring);
        QCOMPARE(note->text(), QString("The password is kept in your desktop's keyring."));
    }

    void testListsCalendarsAndOneIsPicked()
    {
        Tfrm_Sync* window = open();
        fillIn(window, Server);
        QTest::mouseClick(child<QPushButton>(window, "btn_Test"), Qt::LeftButton);
        QCOMPARE(control->calls, QStringList{"test https://dav.example.org/|ann|secret"});
        QVERIFY(!actionsEnabled(window));

        emit control->connectionTested(true, "Found 2 calendars.",
                                       {{Server + "home/", "Home"}, {Server + "work/", "Work"}});
        QCOMPARE(resultText(window), QString("Found 2 calendars."));
        QVERIFY(actionsEnabled(window));
        // A test that worked keeps what it was given.
        QCOMPARE(control->calls.mid(1), (QStringList{"settings https://dav.example.org/|ann|30", "password secret"}));
        auto* calendars = child<QComboBox>(window, "cmb_Calendars");
        QVERIFY(calendars->isVisible());
        QCOMPARE(calendars->count(), 2);
        calendars->setFocus();
        // Key presses are a user's choice and emit QComboBox::activated, which setCurrentIndex()
        // does not. Two of them reach the second entry whether the box starts on the first or on
        // none.
        QTest::keyClick(calendars, Qt::Key_Down);
        QTest::keyClick(calendars, Qt::Key_Down);
        QCOMPARE(child<QLineEdit>(window, "edt_Url")->text(), Server + "work/");

        // A failed test keeps nothing and shows no list.
        control->calls.clear();
        QTest::mouseClick(child<QPushButton>(window, "btn_Test"), Qt::LeftButton);
        emit control->connectionTested(false, "The server refused the user name or password.", {});
        QCOMPARE(resultText(window), QString("The server refused the user name or password."));
        // The last part is empty because the password was kept after the first test and its field
        // cleared. A "settings" line would be here too if the failed test had stored the picked
        // address.
        QCOMPARE(control->calls, QStringList{"test https://dav.example.org/work/|ann|"});
        QVERIFY(!calendars->isVisible());
    }

    void insecureAddressIsRefusedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("url");
        for (const auto& [address, url] : {std::pair{"plain http", "http://dav.example.org/"},
                                           std::pair{"a password in it", "https://ann:secret@dav.example.org/"}}) {
            QTest::addRow("Test Connection, %s", address) << "btn_Test" << url;
            QTest::addRow("Synchronise Now, %s", address) << "btn_SyncNow" << url;
            QTest::addRow("Close, %s", address) << "btn_Close" << url;
        }
    }

    void insecureAddressIsRefusedBeforeAnythingIsSent()
    {
        QFETCH(QString, button);
        QFETCH(QString, url);
        Tfrm_Sync* window = open();
        fillIn(window, url);
        QTest::mouseClick(child<QPushButton>(window, button.toLatin1()), Qt::LeftButton);
        QCOMPARE(env->dialogs.texts(), QStringList{InsecureAddressProblem(url)});
        QCOMPARE(control->calls, QStringList{});
        QVERIFY(frm_Sync && window->isVisible()); // what was typed stays to be corrected
    }

    void synchroniseNowKeepsWhatWasTyped_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("button") << false;
        QTest::newRow("Enter") << true;
    }

    void synchroniseNowKeepsWhatWasTyped()
    {
        Tfrm_Sync* window = open();
        fillIn(window, Server);
        QFETCH(bool, byEnter);
        if (byEnter)
            QTest::keyClick(child<QLineEdit>(window, "edt_User"), Qt::Key_Return);
        else
            QTest::mouseClick(child<QPushButton>(window, "btn_SyncNow"), Qt::LeftButton);
        // The order counts: settings and password are stored before the run that needs them.
        QCOMPARE(control->calls,
                 (QStringList{"settings https://dav.example.org/|ann|30", "password secret", "synchronise"}));
        QCOMPARE(child<QLineEdit>(window, "edt_Password")->text(), QString());
        QCOMPARE(child<QLineEdit>(window, "edt_Password")->placeholderText(),
                 QString("A password is kept; type to replace it"));
        // Unchanged settings are not stored again.
        control->calls.clear();
        QTest::mouseClick(child<QPushButton>(window, "btn_SyncNow"), Qt::LeftButton);
        QCOMPARE(control->calls, QStringList{"synchronise"});
    }

    void closingKeepsWhatWasTyped()
    {
        Tfrm_Sync* window = open();
        fillIn(window, Server);
        // The refusal is reported but does not hold the window open, unlike an insecure address;
        // both saves are still attempted.
        control->refusal = "the disk is full";
        QTest::keyClick(child<QLineEdit>(window, "edt_Url"), Qt::Key_Escape);
        QCOMPARE(control->calls, (QStringList{"settings https://dav.example.org/|ann|30", "password secret"}));
        QCOMPARE(env->dialogs.texts(),
                 QStringList{"The synchronisation settings could not be saved: the disk is full"});
        // The deletion after closing is deferred and no event loop runs here, so it is delivered
        // by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frm_Sync);
    }

    void runsShowInTheLastResult()
    {
        Tfrm_Sync* window = open();
        control->start();
        QCOMPARE(resultText(window), QString("Synchronising..."));
        QVERIFY(!actionsEnabled(window));
        QVERIFY(child<QPushButton>(window, "btn_Close")->isEnabled());

        // Has to be set before finish(), because the result text is expected to carry the waiting
        // line at once.
        control->paused = true;
        control->finish(SyncFailure::WrongPassword, "The server refused the user name or password.");
        QCOMPARE(resultText(window), QString("The server refused the user name or password.\n"
                                             "Automatic synchronisation waits until the password is corrected."));
        QVERIFY(actionsEnabled(window));
    }

    // The lists of the Task Folders beside the server's task collections:
    // one chosen is linked at once, one made for a list on the server is
    // linked to it, and "Not synchronised" unlinks.
    void taskListsAreLinkedToCollections()
    {
        QDir().mkpath(TaskRootFolder() + "/Home");
        for (const char* list : {"Home/Shopping", "Work"}) {
            QFile file(TaskListFile(list));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        Tfrm_Sync* window = open();
        QCOMPARE(taskListRows(window), (QStringList{"Home/Shopping = Not synchronised", "Work = Not synchronised"}));

        // The server is asked with what the boxes hold.
        fillIn(window, Server);
        QTest::mouseClick(child<QPushButton>(window, "btn_FindCollections"), Qt::LeftButton);
        QCOMPARE(control->calls, (QStringList{"settings https://dav.example.org/|ann|30", "password secret",
                                              "find task collections"}));
        QCOMPARE(resultText(window), QString("Looking for task collections..."));
        emit control->taskCollectionsFound(true, "2 task collections found.",
                                           {{Server + "chores/", "Chores"}, {Server + "errands/", "Errands"}});
        QCOMPARE(resultText(window), QString("2 task collections found."));
        auto* collections = child<QComboBox>(window, "cmb_TaskCollection");
        QCOMPARE(collections->count(), 3);
        QCOMPARE(collections->currentText(), QString("Not synchronised"));

        clickRow(window, "Work");
        collections->setFocus();
        QTest::keyClick(collections, Qt::Key_Down);
        QCOMPARE(links(), QStringList{"Work = " + Server + "chores/"});
        QCOMPARE(taskListRows(window), (QStringList{"Home/Shopping = Not synchronised", "Work = Chores"}));

        clickRow(window, "Home/Shopping");
        auto* make = child<QPushButton>(window, "btn_CreateCollection");
        QTest::mouseClick(make, Qt::LeftButton);
        QCOMPARE(control->calls.last(), QString("create task collection Shopping"));
        QVERIFY(!make->isEnabled()); // one at a time
        emit control->taskCollectionCreated(true, "The task collection \"Shopping\" is made.", {Server + "new/", "Shopping"});
        QVERIFY(make->isEnabled());
        QCOMPARE(resultText(window), QString("The task collection \"Shopping\" is made."));
        QCOMPARE(links(), (QStringList{"Home/Shopping = " + Server + "new/", "Work = " + Server + "chores/"}));
        QCOMPARE(taskListRows(window), (QStringList{"Home/Shopping = Shopping", "Work = Chores"}));
        QCOMPARE(collections->currentText(), QString("Shopping"));

        // A failure links nothing.
        clickRow(window, "Work");
        QTest::mouseClick(make, Qt::LeftButton);
        emit control->taskCollectionCreated(false, "The task collection could not be made: 403 Forbidden", {});
        QCOMPARE(links(), (QStringList{"Home/Shopping = " + Server + "new/", "Work = " + Server + "chores/"}));

        collections->setFocus();
        QTest::keyClick(collections, Qt::Key_Home);
        QCOMPARE(links(), QStringList{"Home/Shopping = " + Server + "new/"});
        QCOMPARE(taskListRows(window), (QStringList{"Home/Shopping = Shopping", "Work = Not synchronised"}));

        // Opened again, before any search, a linked list still shows its
        // collection by name.
        window->reject();
        QTRY_VERIFY(!frm_Sync);
        window = open();
        QCOMPARE(taskListRows(window), (QStringList{"Home/Shopping = Shopping", "Work = Not synchronised"}));
        QCOMPARE(child<QComboBox>(window, "cmb_TaskCollection")->currentText(), QString("Shopping"));
        // A collection renamed on the server: found again, it is kept by its new name.
        emit control->taskCollectionsFound(true, "1 task collection found.", {{Server + "new/", "Groceries"}});
        window->reject();
        QTRY_VERIFY(!frm_Sync);
        QCOMPARE(taskListRows(open()), (QStringList{"Home/Shopping = Groceries", "Work = Not synchronised"}));
    }

    void toolsMenuOpensOneWindow()
    {
        Tfrm_Events calendar;
        calendar.show();
        QAction* item = child<QAction>(&calendar, "mnu_Sync");
        QCOMPARE(item->text(), QString("&Synchronisation..."));
        item->trigger();
        // A QPointer copy turns null with its window, so a window deleted and replaced by the
        // second trigger would not compare equal.
        QPointer<Tfrm_Sync> first = frm_Sync;
        QVERIFY(first && first->isVisible());
        item->trigger();
        QCOMPARE(frm_Sync, first);
    }
};

QTEST_MAIN(TestSyncWindow)
#include "test_sync_window.moc"
