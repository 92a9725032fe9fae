// The Events Calendar's iCalendar menu items, clicked as a user would.
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "ui/calendar/event_editor.h"
#include "ui/calendar/event_list.h"
#include "ui/calendar/events_window.h"
#include "support/window_test_support.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

// The dialog's title and its file filter joined by a bar, the form in which the scripted dialogs
// record each file dialog; the tests compare the whole string.
const QString SaveDialog = "Enter name for new iCalendar File|iCalendar File (*.ics)";
const QString OpenDialog = "Open|iCalendar Files (*.ics)";

// Two complete events: Dentist on December 15, and Course, which recurs weekly twice from the 14th
// and so falls on December 14 and 21. The closing END:VCALENDAR line stands once, so that removing
// it leaves a truncated file with both events intact.
const QByteArray Foreign = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n"
                           "BEGIN:VEVENT\r\nUID:one\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:20261215T090000\r\n"
                           "SUMMARY:Dentist\r\nEND:VEVENT\r\n"
                           "BEGIN:VEVENT\r\nUID:two\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:20261214T180000\r\n"
                           "RRULE:FREQ=WEEKLY;COUNT=2\r\nSUMMARY:Course\r\nEND:VEVENT\r\n"
                           "END:VCALENDAR\r\n";

} // namespace

// Each test gets a new environment and a new window. A test queues file names and answers,
// triggers a menu item, then checks what the dialogs recorded, what is stored or written, and what
// the window shows.
class TestIcalMenus : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;
    // Points into env, so it is valid only from init() to cleanup().
    ScriptedDialogs* dialogs = nullptr;
    QPointer<Tfrm_Events> window;

    QString file(const char* name) const { return env->home.path() + "/" + name; }
    void trigger(const char* menuItem) { child<QAction>(window, menuItem)->trigger(); }
    int listedRows() const { return child<EventList>(window, "lsv_Events")->topLevelItemCount(); }

private slots:
    void init()
    {
        // The environment comes first: the dialogs pointer is taken from it, and the window is
        // built inside it.
        env.emplace();
        dialogs = &env->dialogs;
        dialogs->runsEventLoop = true;
        window = new Tfrm_Events;
        frm_Events = window;
        window->show();
    }
    void cleanup() { env.reset(); }

    // Right under the calendar file commands.
    void theItemsFollowTheCalendarFileCommands()
    {
        QStringList names;
        // Every action of the first menu counts, separators too, so anything placed between the
        // three items breaks the run compared below.
        for (QAction* item : window->menuBar()->actions().first()->menu()->actions())
            names << item->objectName();
        // Without the import item this is -1, and mid(-1, 3) yields at most two names, so the
        // comparison fails all the same.
        const qsizetype import = names.indexOf("mnu_ImportEvents");
        QCOMPARE(names.mid(import, 3), (QStringList{"mnu_ImportEvents", "mnu_ExportIcal", "mnu_ImportIcal"}));
        QCOMPARE(child<QAction>(window, "mnu_ExportIcal")->text(), QString("&Export iCalendar File..."));
        QCOMPARE(child<QAction>(window, "mnu_ImportIcal")->text(), QString("Imp&ort iCalendar File..."));
    }

    void importShowsTheReportAndTheEvents()
    {
        WriteTestFile(file("other.ics"), Foreign);
        dialogs->fileNames = {file("other.ics")};
        trigger("mnu_ImportIcal");
        QCOMPARE(dialogs->fileDialogs, QStringList{OpenDialog});
        // The report counts events, not occurrences: Course falls on two days but adds one, which
        // makes 2 and not 3.
        QCOMPARE(dialogs->texts(),
                 QStringList{"Imported from the iCalendar file " + file("other.ics")
                             + ":\n2 events imported"});
        QCOMPARE(dialogs->asked.last().icon, Dialogs::Icon::Information);
        QTRY_COMPARE(listedRows(), 1); // today's Dentist, shown at once
        // A busy cursor left on the override stack would still be returned here.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The window goes on painting during a large import, which shows how far
    // it is, and the import's window goes when it is done.
    void aLargeImportShowsItsProgress()
    {
        QByteArray body;
        // Each event has its own UID, so none repeats another. The days wrap after 365: event 364
        // falls on December 31, event 365 on January 1 again.
        for (int i = 0; i < 20000; ++i)
            body += "BEGIN:VEVENT\r\nUID:big-" + QByteArray::number(i) + "\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:2027"
                    + QDate(2027, 1, 1).addDays(i % 365).toString("MMdd").toLatin1() + "T090000Z\r\nSUMMARY:Event "
                    + QByteArray::number(i) + "\r\nEND:VEVENT\r\n";
        WriteTestFile(file("large.ics"), "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n" + body
                                             + "END:VCALENDAR\r\n");
        dialogs->fileNames = {file("large.ics")};
        QList<int> seen; // the progress, each time the event loop turned
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // The dialog is looked up anew on each tick, because it exists for only part of the
            // import.
            if (auto* progress = window->findChild<QProgressDialog*>("dlg_ImportProgress"))
                seen << progress->value();
        });
        // A zero interval fires whenever the event loop turns. The ticks come while trigger() is
        // still running, so samples gather only if the import lets events through.
        watch.start(0);
        trigger("mnu_ImportIcal");
        watch.stop();
        QVERIFY2(seen.size() > 2, qPrintable(QString::number(seen.size())));
        // Equal neighbours pass, since several ticks may see the same value; only a step backwards
        // fails.
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        // The size check above has already left the test if nothing was seen, so last() has an
        // element.
        QVERIFY(seen.last() > 0);
        // A dialog that was merely hidden would still be found as the window's child.
        QVERIFY(!window->findChild<QProgressDialog*>("dlg_ImportProgress"));
        QCOMPARE(dialogs->texts(), QStringList{"Imported from the iCalendar file " + file("large.ics")
                                               + ":\n20000 events imported"});
    }

    void aBrokenFileIsRefusedWithItsReason()
    {
        // Works on a copy, as replace() changes the array it is called on.
        WriteTestFile(file("broken.ics"), QByteArray(Foreign).replace("END:VCALENDAR\r\n", ""));
        dialogs->fileNames = {file("broken.ics")};
        trigger("mnu_ImportIcal");
        QCOMPARE(dialogs->texts(), QStringList{"The iCalendar file " + file("broken.ics")
                                               + " was not imported. It is not a complete iCalendar file: libical "
                                                 "found no calendar from BEGIN:VCALENDAR to END:VCALENDAR in it."});
        QCOMPARE(dialogs->asked.last().icon, Dialogs::Icon::Warning);
        // Both events in the file are whole, yet none may be stored: a refused import leaves not
        // even the events branch behind.
        QVERIFY(!SettingsStore::instance().findKey(StoreKeys::EventsBranch));
    }

    // The day list keeps each row's identity, so that an edit or a move
    // saved from it keeps the event's.
    void theDayListCarriesIdentities()
    {
        // An event is spread over parallel keys under its date. The shared value name, here 9:00
        // AM, ties its title, UID and location together.
        WriteSetting("Events\\12/15/2026\\Events", "9:00 AM", "Dentist");
        WriteSetting("Events\\12/15/2026\\UIDs", "9:00 AM", "dentist@chronella");
        QTRY_COMPARE(listedRows(), 1);
        // Edit works on the selected row, so the selection comes before the click.
        child<EventList>(window, "lsv_Events")->selectIndex(0);
        // The first function fills in and saves the editor that the second one opens.
        QVERIFY(answerModal(
            [&] {
                child<QLineEdit>(frm_NewEvent, "txt_Location")->setText("Main St");
                child<QPushButton>(frm_NewEvent, "btn_Save")->click();
            },
            [&] { child<QPushButton>(window, "btn_Edit")->click(); }));
        // Shows that the save took place; without it the UID check below would pass even if
        // nothing had been written.
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Locations", "9:00 AM"), QString("Main St"));
        QCOMPARE(ReadSetting("Events\\12/15/2026\\UIDs", "9:00 AM"), QString("dentist@chronella"));
    }

    void exportWritesTheFileAndAsksBeforeReplacing()
    {
        WriteSetting("Events\\12/15/2026\\Events", "9:00 AM", "Dentist");
        dialogs->fileNames = {file("mine.ics")};
        trigger("mnu_ExportIcal");
        QCOMPARE(dialogs->fileDialogs, QStringList{SaveDialog});
        QCOMPARE(dialogs->texts(), QStringList{"The iCalendar file " + file("mine.ics")
                                               + " was created successfully with 1 event."});
        QVERIFY(ReadTestFile(file("mine.ics")).contains("SUMMARY:Dentist\r\n"));

        // Drops the first export's message, so that the exact comparison below sees only the new
        // question.
        dialogs->asked.clear();
        // Content no export would produce, so an unwanted overwrite shows.
        WriteTestFile(file("mine.ics"), "old");
        dialogs->fileNames = {file("mine.ics")};
        trigger("mnu_ExportIcal"); // the scripted answer is No
        QCOMPARE(dialogs->texts(), QStringList{file("mine.ics") + " already exists. Do you want to overwrite it?"});
        QCOMPARE(ReadTestFile(file("mine.ics")), QByteArray("old"));
        QVERIFY(!QGuiApplication::overrideCursor());

        // A file its owner protected is not replaced.
        QVERIFY(QFile::setPermissions(file("mine.ics"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        dialogs->fileNames = {file("mine.ics")};
        // Yes gets past the overwrite question, so what stops the export is the file's read-only
        // permission.
        dialogs->answers = {Dialogs::Answer::Yes};
        trigger("mnu_ExportIcal");
        // Only the last text is compared, because the earlier question was not cleared from the
        // record.
        QCOMPARE(dialogs->texts().last(), "An error occurred while trying to write to " + file("mine.ics")
                                              + ". Make sure the disk is not full or write protected. The file "
                                              + file("mine.ics") + " is write protected.");
        QCOMPARE(ReadTestFile(file("mine.ics")), QByteArray("old"));
    }
};

QTEST_MAIN(TestIcalMenus)
#include "test_ical_menus.moc"
