/*
 * Drives the calendar window's menu commands for saving, importing and deleting events, and checks
 * the store, the files and the messages each leaves behind. A test writes events to the settings
 * store, gives the scripted dialogs their answers and file names, and then triggers a menu item,
 * which runs the whole command. What the user would have seen is read back from the dialogs'
 * records, which grow through a test unless it clears them. The failure tests lock or damage the
 * store, or block a path, and then check that no event or file was lost. The environment must
 * exist before the window and is made anew for each test.
 */
#include "core/files/calendar_backup.h"
#include "core/files/calendar_file_writer.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "ui/calendar/event_list.h"
#include "ui/calendar/events_window.h"
#include "support/shouting_translator.h"
#include "support/window_test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include <optional>

#include <sqlite3.h>

namespace {

// Names hold the time with the year first, so sorting by name also sorts by age: first() is the
// oldest and last() the newest. A folder that does not exist gives an empty list.
QStringList backups()
{
    return QDir(CalendarBackupFolder()).entryList(QDir::Files, QDir::Name);
}

// File dialogs are recorded as title and filter with a bar between them.
const QString SaveDialog = "Enter name for new Calendar Events File|Calendar File (*.kal)";
const QString ImportQuestion = "This will overwrite any matching Calendar events.\n\r\n\r"
                               "To continue, click Yes below, and select the Calendar file you wish to import.";
const QString DeleteQuestion = "Delete all Calendar Events? Click Yes to confirm.";

} // namespace

class TestCalendarFiles : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;
    // Points into env, so it is valid only until cleanup resets env; init sets it again for the
    // next test.
    ScriptedDialogs* dialogs = nullptr;
    // Turns null when the window is destroyed, which matters where a test closes the window and
    // makes another.
    QPointer<Tfrm_Events> window;

    QString calendarFile() const { return env->home.path() + "/saved.kal"; }
    // Finds the action by its object name. The action's slots run inside this call, so answers and
    // file names must be set before it.
    void trigger(const char* menuItem) { child<QAction>(window, menuItem)->trigger(); }

    // Today (12/15/2026) has an event, a colour and an icon.
    void storeToday()
    {
        // The event and its icon are tied together by the same time, 9:00 AM, under two subkeys.
        // The colour and its index belong to the day itself and carry no time.
        WriteSetting("Events\\12/15/2026\\Events", "9:00 AM", "Dentist");
        WriteSetting("Events\\12/15/2026\\Icons", "9:00 AM", "2");
        WriteSetting("Events\\12/15/2026", "CalColor", "65535");
        WriteSetting("Events\\12/15/2026", "CalIndex", "4");
    }

    // Counts what the list shows, not what is stored. The list follows a change of the store
    // through the event loop, so tests wait with QTRY_COMPARE after writing.
    int listedRows() const { return child<EventList>(window, "lsv_Events")->topLevelItemCount(); }

private slots:
    // The dialogs live in the environment and the window uses the store, so the environment comes
    // first. The window is already open when a test starts storing events.
    void init()
    {
        env.emplace();
        dialogs = &env->dialogs;
        dialogs->runsEventLoop = true;
        window = new Tfrm_Events;
        frm_Events = window;
        window->show();
    }
    void cleanup() { env.reset(); }

    // A full round trip: what is saved, deleted and imported again must give the same text as at
    // the start. The colour and the icon are part of that text, so losing either would show.
    void saveDeleteAndImportRestoreTheCalendar()
    {
        storeToday();
        QTRY_COMPARE(listedRows(), 1);
        // The measure for the rest of the test: the saved file must equal it, and so must the
        // store after the import.
        const std::optional<QString> before = CalendarFileText(StoreKeys::EventsBranch);

        dialogs->fileNames = {calendarFile()};
        trigger("mnu_SaveEvents");
        QCOMPARE(dialogs->fileDialogs, QStringList{SaveDialog});
        QCOMPARE(dialogs->texts(), QStringList{"The Calendar Events file " + calendarFile() + " was created successfully."});
        QCOMPARE(QString::fromUtf8(ReadTestFile(calendarFile())), *before);

        dialogs->answers = {Dialogs::Answer::Yes};
        trigger("mnu_DeleteAllEvents");
        // The whole branch must be gone, not just emptied of its values.
        QVERIFY(!SettingsStore::instance().findKey(StoreKeys::EventsBranch));
        // Compared without waiting: the list must be empty as soon as the command returns.
        QCOMPARE(listedRows(), 0);
        QCOMPARE(backups().size(), 1);
        // The name comes from the environment's clock, which stands at 10:30:00 on December 15,
        // 2026.
        QCOMPARE(backups().first(), QString("Calendar Events 2026-12-15 10-30-00.kal"));
        // Afterwards the user is told where the deleted events are kept.
        const QString backup = CalendarBackupFolder() + "/" + backups().first();
        // The first text is still the message from saving, so mid(1) leaves the delete question
        // and the notice after it.
        QCOMPARE(dialogs->texts().mid(1), (QStringList{DeleteQuestion, "All Calendar Events were deleted. A copy of "
                                                       "them was saved to " + backup + "; to get them back, import "
                                                       "that file with Import Calendar Events."}));
        QCOMPARE(dialogs->asked.last().icon, Dialogs::Icon::Information);
        // The backup is byte for byte what saving by hand wrote, so it can be imported in the same
        // way.
        QCOMPARE(ReadTestFile(CalendarBackupFolder() + "/" + backups().first()), ReadTestFile(calendarFile()));

        dialogs->answers = {Dialogs::Answer::Yes};
        dialogs->fileNames = {calendarFile()};
        trigger("mnu_ImportEvents");
        QCOMPARE(dialogs->texts().last(), ImportQuestion);
        QCOMPARE(dialogs->fileDialogs.last(), QString("Open|Calendar Files (*.kal)"));
        QCOMPARE(CalendarFileText(StoreKeys::EventsBranch), before);
        QTRY_COMPARE(listedRows(), 1); // shown at once
        // The save message, the delete question, the backup notice and the import question make
        // four. An import that works adds no message, so a fifth would be an error.
        QCOMPARE(dialogs->asked.size(), 4); // no error
        // Null means that no wait cursor was left on after the commands.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Goes through the overwrite question three times: No, No under a translation, then Yes. Only
    // the last may change the file.
    void savingOverAFileAsksFirst()
    {
        WriteTestFile(calendarFile(), "old");
        dialogs->fileNames = {calendarFile()};
        trigger("mnu_SaveEvents"); // the scripted answer is No
        QCOMPARE(dialogs->texts(), QStringList{calendarFile() + " already exists. Do you want to overwrite it?"});
        QCOMPARE(ReadTestFile(calendarFile()), QByteArray("old"));
        {
            // The file's name stands where the translation puts it.
            const ShoutingTranslator translator;
            dialogs->fileNames = {calendarFile()};
            trigger("mnu_SaveEvents");
            // value(1) gives an empty string if the second question never came, so the comparison
            // fails instead of reading past the end of the list.
            QCOMPARE(dialogs->texts().value(1), "[" + calendarFile() + " ALREADY EXISTS. DO YOU WANT TO OVERWRITE IT?]");
        }
        QVERIFY(!QGuiApplication::overrideCursor());

        dialogs->fileNames = {calendarFile()};
        dialogs->answers = {Dialogs::Answer::Yes};
        trigger("mnu_SaveEvents");
        // The old content is gone: the file now starts with the header line of the registry export
        // format.
        QVERIFY(ReadTestFile(calendarFile()).startsWith("REGEDIT4\r\n"));
    }

    void failuresAreTold()
    {
        // The folder is missing, so the same path fails for saving, which cannot create the file,
        // and for importing, which cannot find it.
        const QString nowhere = env->home.path() + "/no such folder/saved.kal";
        dialogs->fileNames = {nowhere};
        trigger("mnu_SaveEvents");
        QCOMPARE(dialogs->texts(), QStringList{"An error occurred while trying to write to " + nowhere
                                               + ". Make sure the disk is not full or write protected. The folder "
                                               + env->home.path() + "/no such folder does not exist."});
        QCOMPARE(dialogs->asked.last().icon, Dialogs::Icon::Warning);

        // texts() is drawn from this list, so clearing it keeps the save failure out of the checks
        // that follow.
        dialogs->asked.clear();
        dialogs->answers = {Dialogs::Answer::Yes};
        dialogs->fileNames = {nowhere};
        trigger("mnu_ImportEvents");
        // The import question comes first and needs its Yes, so the error is the last text, not
        // the only one.
        QCOMPARE(dialogs->texts().last(), "An error occurred trying to import the specified file. The file " + nowhere
                                              + " does not exist.");
        QCOMPARE(dialogs->asked.last().icon, Dialogs::Icon::Information);
        QVERIFY(!QGuiApplication::overrideCursor());

        // A file of another kind is refused as the command line refuses it.
        const QString services = env->home.path() + "/services";
        WriteTestFile(services, "# Network services\nftp\t\t21/tcp\n");
        dialogs->answers = {Dialogs::Answer::Yes};
        dialogs->fileNames = {services};
        trigger("mnu_ImportEvents");
        QCOMPARE(dialogs->texts().last(), "An error occurred trying to import the specified file. The file " + services
                                              + " is not a calendar file.");
    }

    // Another program holds the store: the import's own message says so, and
    // only it (the store's general warning would say the same again).
    void anImportIntoALockedStoreIsToldOnce()
    {
        WriteSetting("Events\\12/16/2026\\Events", "8:00 AM", "Car service");
        // The file is written while the store is still free, so the lock below can only affect the
        // import.
        QVERIFY(WriteCalendarFile(StoreKeys::EventsBranch, calendarFile()));
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(SettingsStore::instance().filePath().toUtf8().constData(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything. The
        // calendar's own writes then find the database busy until the rollback.
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        // A short wait for the lock, so that the import gives up soon and the test does not stall.
        SettingsStore::instance().setBusyTimeout(100);
        dialogs->answers = {Dialogs::Answer::Yes};
        dialogs->fileNames = {calendarFile()};
        trigger("mnu_ImportEvents");
        // Lets a warning that was only queued appear now. Without this, a second message could
        // come after the comparison and go unnoticed.
        QCoreApplication::processEvents();
        // The lock is released before anything is compared, because a failing QCOMPARE leaves the
        // test at once and would keep the connection open and the store locked.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QCOMPARE(dialogs->texts(), (QStringList{ImportQuestion, "An error occurred trying to import the specified "
                                                                "file. Another program holds the settings store locked."}));
    }

    // Backed up but not deleted (another program holds the store): the user
    // is told that nothing was deleted, never that everything was.
    void aDeleteTheStoreRefusesIsNotToldAsDone()
    {
        // The event must be stored and listed before the lock is taken; afterwards this write
        // would be refused as well.
        storeToday();
        QTRY_COMPARE(listedRows(), 1);
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(SettingsStore::instance().filePath().toUtf8().constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        SettingsStore::instance().setBusyTimeout(100);
        dialogs->answers = {Dialogs::Answer::Yes};
        trigger("mnu_DeleteAllEvents");
        QCoreApplication::processEvents();
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "9:00 AM"), QString("Dentist"));
        // Just the question and the store's own warning: the notice that the events were deleted
        // must not appear.
        QCOMPARE(dialogs->texts(), (QStringList{DeleteQuestion, "Chronella could not save your changes to its "
                                                                "settings store (another program holds the settings "
                                                                "store locked)."}));
        // The list must still show the event, in step with the store that kept it.
        QCOMPARE(listedRows(), 1);
    }

    // A calendar the store cannot give whole is neither saved nor deleted,
    // and each command says why, once.
    void anUnreadableCalendarIsNeitherSavedNorDeleted()
    {
        storeToday();
        window->close();
        // Deferred deletion normally waits for the event loop. Sending it here destroys the old
        // window before the store under it is closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A long run of one letter, which DamageLongValue is told to look for in the database
        // file. It belongs to the 16th, so the event of the 15th stays readable for the last
        // check.
        WriteSetting("Events\\12/16/2026\\Events", "8:00 AM", QString(20000, 'Q'));
        // The store is closed before its file is changed from outside, so that the new window
        // reads the damaged file afresh.
        SettingsStore::closeInstance();
        QVERIFY(DamageLongValue(env->home.path() + "/settings.db", 'Q'));
        window = new Tfrm_Events;
        frm_Events = window;
        window->show();
        // The month's marks read the whole month: the grid tells first that what it shows may be incomplete.
        QVERIFY(QTest::qWaitFor([this] { return !dialogs->texts().isEmpty(); }));
        QCOMPARE(dialogs->texts(), QStringList{"Chronella could not read its settings store (the settings file is "
                                               "damaged). What it shows may be incomplete."});
        // The grid's warning has been checked. Removing it lets the save and the delete below be
        // judged by their own messages.
        dialogs->asked.clear();
        const QString damaged = "The calendar could not be read from the settings store (the settings file is damaged).";

        dialogs->fileNames = {calendarFile()};
        trigger("mnu_SaveEvents");
        QCoreApplication::processEvents();
        QCOMPARE(dialogs->texts(), QStringList{"An error occurred while trying to write to " + calendarFile()
                                               + ". Make sure the disk is not full or write protected. " + damaged});
        // The failed save must not leave an empty or partial file behind.
        QVERIFY(!QFile::exists(calendarFile()));

        dialogs->asked.clear();
        dialogs->answers = {Dialogs::Answer::Yes};
        trigger("mnu_DeleteAllEvents");
        QCoreApplication::processEvents();
        // The question and one refusal: the store's general warning must not repeat the reason.
        QCOMPARE(dialogs->texts().size(), 2);
        // Only the end is compared, because the message begins with the backup it could not make.
        QVERIFY2(dialogs->texts().last().endsWith(". Nothing was deleted. " + damaged), qPrintable(dialogs->texts().last()));
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "9:00 AM"), QString("Dentist"));
    }

    // Saving beside and renaming would replace a protected file without a word.
    void aWriteProtectedFileIsNotReplaced()
    {
        WriteTestFile(calendarFile(), "kept");
        // Takes away the write permission for everyone. The folder stays writable, so a rename
        // over the file would still succeed.
        QVERIFY(QFile::setPermissions(calendarFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        dialogs->fileNames = {calendarFile()};
        dialogs->answers = {Dialogs::Answer::Yes};
        trigger("mnu_SaveEvents");
        QCOMPARE(dialogs->texts().last(), "An error occurred while trying to write to " + calendarFile()
                                              + ". Make sure the disk is not full or write protected. The file "
                                              + calendarFile() + " is write protected.");
        QCOMPARE(ReadTestFile(calendarFile()), QByteArray("kept"));
    }

    // No answers are scripted, so both questions get No. The import must stop before its file
    // dialog, and the delete before it makes a backup.
    void nothingHappensWithoutYes()
    {
        storeToday();
        dialogs->fileNames = {calendarFile()};
        trigger("mnu_ImportEvents");
        QCOMPARE(dialogs->fileDialogs, QStringList{}); // asked first, No stops
        trigger("mnu_DeleteAllEvents");
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "9:00 AM"), QString("Dentist"));
        QVERIFY(backups().isEmpty());
    }

    void deleteAllKeepsTheTenNewestBackups()
    {
        QVERIFY(QDir().mkpath(CalendarBackupFolder()));
        // The day is padded to two digits, 01 to 11, so that the order of the names matches the
        // order of the dates.
        for (int day = 1; day <= 11; ++day)
            WriteTestFile(CalendarBackupFolder() + QString("/Calendar Events 2026-01-%1 08-00-00.kal").arg(day, 2, 10, QChar('0')), "x");
        storeToday();
        dialogs->answers = {Dialogs::Answer::Yes};
        trigger("mnu_DeleteAllEvents");
        // Eleven old files and the new backup make twelve. Ten are kept, so those of January 1 and
        // 2 go and January 3 becomes the oldest.
        QCOMPARE(backups().size(), 10);
        QCOMPARE(backups().first(), QString("Calendar Events 2026-01-03 08-00-00.kal"));
        QCOMPARE(backups().last(), QString("Calendar Events 2026-12-15 10-30-00.kal"));

        // An empty calendar needs no backup, and deleting it tells nothing.
        dialogs->answers = {Dialogs::Answer::Yes};
        trigger("mnu_DeleteAllEvents");
        QCOMPARE(backups().size(), 10);
        QCOMPARE(dialogs->asked.size(), 3); // the two questions and the first one's backup
    }

    void theNewBackupStaysEvenWhenOthersAreNamedLater()
    {
        // Made while the clock was a year ahead: their names sort after today's.
        QVERIFY(QDir().mkpath(CalendarBackupFolder()));
        // Ten files already fill the limit, so the new backup is the eleventh and one has to go.
        for (int day = 1; day <= 10; ++day)
            WriteTestFile(CalendarBackupFolder() + QString("/Calendar Events 2027-12-%1 08-00-00.kal").arg(day, 2, 10, QChar('0')), "x");
        storeToday();
        dialogs->answers = {Dialogs::Answer::Yes};
        trigger("mnu_DeleteAllEvents");
        QCOMPARE(backups().size(), 10);
        // By name the new backup sorts first and would be the one dropped. It must stay, and the
        // earliest of the others, 2027-12-01, goes in its place.
        QVERIFY(backups().contains("Calendar Events 2026-12-15 10-30-00.kal"));
        QVERIFY(!backups().contains("Calendar Events 2027-12-01 08-00-00.kal"));
    }

    void noBackupNoDelete()
    {
        // A plain file under the folder's name keeps the folder from being made, so the backup
        // fails before anything is written.
        WriteTestFile(CalendarBackupFolder(), "a file where the folder should be");
        storeToday();
        dialogs->answers = {Dialogs::Answer::Yes};
        trigger("mnu_DeleteAllEvents");
        const QString path = CalendarBackupFolder() + "/Calendar Events 2026-12-15 10-30-00.kal";
        QCOMPARE(dialogs->texts().last(), "The calendar could not be backed up to " + path
                                              + ". Nothing was deleted. The folder " + CalendarBackupFolder()
                                              + " could not be made.");
        QCOMPARE(dialogs->asked.last().icon, Dialogs::Icon::Warning);
        // The delete depends on the backup: after a Yes and a failed backup, the event must still
        // be there.
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "9:00 AM"), QString("Dentist"));
    }
};

QTEST_MAIN(TestCalendarFiles)

#include "test_calendar_files.moc"
