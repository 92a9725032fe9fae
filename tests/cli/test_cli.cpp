/*
 * Runs Chronella's command line against a fresh data folder and compares exit status, standard
 * output and standard error with what is expected. Commands go one of two ways: run() calls the
 * command code inside the test process, while runProgram() starts the built chronella-cli with its
 * own environment. Before each test or table row init() seeds the store, and tests add to it with
 * WriteSetting() or SaveBookEvent() before they ask a command to read it back. Most expectations
 * are whole strings, tabs and line ends included, so a change to a message or a column shows up
 * here.
 */
#include "cli/cli_commands.h"
#include "cli/cli_new_event.h"
#include "support/cli_run.h"

#include "core/calendar/event_book.h"
#include "core/calendar/repeat_rule_text.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

// Stays in the test process, so a command sees what the test has set up there, such as the
// ScopedClock in search() or the ScopedTimeZone in typedEventsInJson(). A child process would
// start with its own clock.
CliRun run(const QStringList& arguments)
{
    return RunCliCommand(arguments);
}

// The built chronella-cli on the test's data folder, as a script runs it:
// no display, US formats.
CliRun runProgram(const QString& home, const QStringList& arguments)
{
    // Starts from the caller's environment, so that whatever else the child needs to load is still
    // there, then takes out what could give it a display or another date format. QT_QPA_PLATFORM
    // goes too, so that a platform chosen for the test run does not help the child along.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_TIME", "LANG"})
        environment.remove(name);
    // LC_ALL overrides the other locale variables, so dates come out as 12/15/2026 and times as
    // 9:00 AM on whatever machine runs the tests.
    environment.insert("LC_ALL", "en_US.UTF-8");
    environment.insert("CHRONELLA_HOME", home);
    QProcess cli;
    cli.setProcessEnvironment(environment);
    cli.start(QCoreApplication::applicationDirPath() + "/chronella-cli", arguments);
    // False after ten seconds or when the program could not be started. The status -1 is none of
    // the 0, 1 and 2 that the tests expect, so the caller's comparison fails, and the text says
    // why.
    if (!cli.waitForFinished(10000))
        return {-1, {}, QStringLiteral("chronella-cli did not finish")};
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
            QString::fromUtf8(cli.readAllStandardError())};
}

// Lets JSON be compared by value, so that the order of an object's keys and the spacing do not
// matter. Text that does not parse, or is no array, gives a warning with the text in it and an
// empty array.
QJsonArray parsedArray(const QString& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        qWarning("not a JSON array (%s): %s", qPrintable(error.errorString()), qPrintable(json));
    return document.array();
}

} // namespace

// Table-driven tests come in pairs: the slot ending in _data fills the rows, and the slot of the
// same name runs once for each. Qt Test calls init() and cleanup() around every row, so no row
// sees what an earlier one stored, and rows can be added or reordered freely.
class TestCli : public QObject {
    Q_OBJECT

    TestHome* home = nullptr;

private slots:
    void init()
    {
        // Has to come before the writes below, which go to the store in this folder. cleanup()
        // deletes it, and Qt Test calls that after a failed test as well.
        home = new TestHome; // US formats
        // The middle part of the key decides how an event repeats: a full date is once, a weekday
        // such as Tue is weekly, and a month and day such as 12/24 is yearly. 12/15/2026 is a
        // Tuesday, so that day lists both the meeting and the choir. The five values written here
        // are the "5 values" that the import test expects, so another one changes that number.
        WriteSetting("Events\\12/15/2026\\Events", "9:00 AM", "Staff meeting");
        WriteSetting("Events\\12/15/2026\\Locations", "9:00 AM", "Room 2");
        // Holds a line break, a tab and a backslash, the characters that would break a line of
        // tab-separated columns. Listings must show them as \n, \t and \\, with the two characters
        // of the line break giving a single \n.
        WriteSetting("Events\\Tue\\Events", "6:00 PM", "Choir\r\npractice\twith a \\ in it");
        WriteSetting("Events\\12/16/2026\\Events", "8:00 AM", "Car service");
        WriteSetting("Events\\12/24\\Events", "7:00 PM", "Christmas Eve");
    }

    void cleanup() { delete home; }

    // A line for a single day has the time, description, location, the date part of the key, and
    // the kind. When a number of days is given, each line begins with its date as well. An empty
    // location still takes its column, which is why two tabs stand together.
    void events_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        QTest::newRow("a day, short date")
            << QStringList{"events", "12/15/2026"}
            << "9:00 AM\tStaff meeting\tRoom 2\t12/15/2026\tonce\n"
               "6:00 PM\tChoir\\npractice\\twith a \\\\ in it\t\tTue\tweekly\n";
        QTest::newRow("a day, yyyy-mm-dd") << QStringList{"events", "2026-12-24"}
                                           << "7:00 PM\tChristmas Eve\t\t12/24\tyearly\n";
        // Covers the 16th and the 17th. The 17th has no events and gives no line, not even an
        // empty one.
        QTest::newRow("days from a date")
            << QStringList{"events", "2026-12-16", "2"}
            << "12/16/2026\t8:00 AM\tCar service\t\t12/16/2026\tonce\n";
        // A day with nothing on it is a success: events() expects status 0 and no message for this
        // row too.
        QTest::newRow("a day without events") << QStringList{"events", "2026-12-18"} << "";
    }

    void events()
    {
        QFETCH(QStringList, arguments);
        const CliRun result = run(arguments);
        QCOMPARE(result.status, 0);
        QTEST(result.out, "out");
        QVERIFY(result.err.isEmpty());
    }

    // The stored value is the description and the sound with a bar between them, and the command
    // prints the two as separate columns. The time comes from the value's name and "Daily" from
    // the key.
    void alarms()
    {
        WriteSetting("Alarms\\Daily", "6:45 AM", "Wake up|Bell.wav");
        const CliRun result = run({"alarms"});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QString("6:45 AM\tDaily\tWake up\tBell.wav\n"));
    }

    // Written with December first, so the expected order cannot come from the order of writing.
    // The year comes from the branch and the day from the key below it, and the holiday of 2027
    // must stay out of the list for 2026.
    void holidaysByDate()
    {
        WriteSetting("Holidays\\2026\\12/25", "", "Christmas Day");
        WriteSetting("Holidays\\2026\\1/1", "", "New Year's Day");
        WriteSetting("Holidays\\2027\\1/1", "", "Next year");
        const CliRun result = run({"holidays", "2026"});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QString("1/1/2026\tNew Year's Day\n12/25/2026\tChristmas Day\n"));
    }

    void exportThenImportGivesTheCalendarBack()
    {
        const QString file = home->path() + "/calendar.kal";
        CliRun result = run({"export", file});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, "The Calendar Events file " + file + " was created successfully.\n");

        // No one is asked: an existing file stays unless --force says so.
        result = run({"export", file});
        // The refusal is status 1, not 2: the command was well formed but could not be carried
        // out. With --force the same command then succeeds.
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, file + " already exists; add --force to replace it.\n");
        QCOMPARE(run({"export", file, "--force"}).status, 0);

        // Empties the calendar, and the listing after it proves that it is empty. Without this the
        // last comparison would pass on the events of init() even if the import did nothing.
        StoreKey root;
        QVERIFY(root.deleteKey(StoreKeys::EventsBranch));
        QVERIFY(run({"events", "12/15/2026"}).out.isEmpty());
        result = run({"import", file});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, "Imported 5 values from " + file + ".\n");
        // The line break inside a description comes back as one.
        QCOMPARE(run({"events", "12/15/2026"}).out,
                 QString("9:00 AM\tStaff meeting\tRoom 2\t12/15/2026\tonce\n"
                         "6:00 PM\tChoir\\npractice\\twith a \\\\ in it\t\tTue\tweekly\n"));

    }

    // Every failure says why; a file that is no calendar file is refused as one.
    void fileFailuresSayWhy()
    {
        // Walks through the ways a file can be unusable, from the plainest on: not there, a
        // folder, bytes that are no text, text of another kind, a target folder that is missing,
        // and a protected target. Each has its own last sentence in the message, which is what the
        // comparisons pin down.
        const QString missing = home->path() + "/missing.kal";
        CliRun result = run({"import", missing});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, "An error occurred trying to import the specified file. The file " + missing
                                 + " does not exist.\n");
        result = run({"import", home->path()});
        QCOMPARE(result.err, "An error occurred trying to import the specified file. " + home->path()
                                 + " is a folder, not a file.\n");

        const QString noise = home->path() + "/noise.kal";
        QFile file(noise);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Steps through byte values from 0 to 250 in a fixed, scattered order: 0, 138, 25, 163 and
        // so on. The file is binary noise with zero bytes in it, yet the same on every run, so a
        // failure can be repeated.
        for (int i = 0; i < 4096; ++i)
            file.write(QByteArray(1, char((i * 7919) % 251)));
        // Closed before the import, so that the bytes still in the buffer are in the file when the
        // command opens it.
        file.close();
        result = run({"import", noise});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.out, QString());
        QCOMPARE(result.err, "An error occurred trying to import the specified file. The file " + noise
                                 + " is not a calendar file.\n");
        // Readable text with tabs and comment lines must be refused just as the noise is: being
        // text is not enough to count as a calendar file.
        const QString services = home->path() + "/services";
        WriteTestFile(services, "# Network services\nftp\t\t21/tcp\nssh\t\t22/tcp\t\t# SSH Remote Login Protocol\n");
        result = run({"import", services});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, "An error occurred trying to import the specified file. The file " + services
                                 + " is not a calendar file.\n");

        // Several levels of the path are missing. The message names the folder that should hold
        // the file, not the first level that is absent.
        const QString nowhere = home->path() + "/no/such/folder/x.kal";
        result = run({"export", nowhere});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, "An error occurred while trying to write to " + nowhere
                                 + ". Make sure the disk is not full or write protected. The folder "
                                 + home->path() + "/no/such/folder does not exist.\n");

        // --force replaces a file, but not one its owner protected.
        QVERIFY(QFile::setPermissions(noise, QFile::ReadOwner));
        // Uses the noise file made above, now readable by its owner and nothing more. Just the end
        // of the message is compared, since the reason is what this case is about.
        result = run({"export", noise, "--force"});
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.endsWith("The file " + noise + " is write protected.\n"), qPrintable(result.err));
    }

    // A list with a value the store failed to give is no list: exit 1 with
    // the reason, and nothing on standard output.
    void aFailedReadFailsTheCommand()
    {
        // Adds a third event to a day that has two readable ones. Those two must not be printed
        // either: a list that leaves something out would look complete to a script.
        WriteSetting("Events\\12/15/2026\\Events", "11:00 AM", QString(20000, 'Q'));
        // The store is closed before its file is changed underneath it, so that the command after
        // this has to read the damaged file instead of using a store that is already open. The
        // 20000 equal letters are what DamageLongValue() is told to look for.
        SettingsStore::closeInstance();
        QVERIFY(DamageLongValue(home->path() + "/settings.db", 'Q'));
        const CliRun result = run({"events", "12/15/2026"});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.out, QString());
        QCOMPARE(result.err, QString("Chronella's settings store could not be read: the settings file is damaged.\n"));
    }

    // The two failing statuses differ by what is wrong. A value that cannot be used, such as day
    // 45 or a count of 0, is 1 and the message quotes it; a missing or surplus argument, an
    // unknown option or an unknown command is 2 and points to the usage or the help.
    void failuresSayWhyOnOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("status"); // 1 failed, 2 used the wrong way
        QTest::newRow("no date") << QStringList{"events", "13/45/2026"}
                                 << "'13/45/2026' is not a date; give it as 12/24/2026 or yyyy-mm-dd.\n" << 1;
        // Has the right shape but names a day that does not exist, so checking the pattern alone
        // would let it through.
        QTest::newRow("impossible iso date") << QStringList{"events", "2026-02-30"}
                                             << "'2026-02-30' is not a date; give it as 12/24/2026 or yyyy-mm-dd.\n"
                                             << 1;
        QTest::newRow("bad days") << QStringList{"events", "2026-12-15", "0"}
                                  << "'0' is not a number of days from 1 to 3660.\n" << 1;
        QTest::newRow("missing date") << QStringList{"events"} << "Usage: chronella-cli events DATE [DAYS]\n" << 2;
        QTest::newRow("extra argument") << QStringList{"alarms", "x"} << "Usage: chronella-cli alarms\n" << 2;
        QTest::newRow("unknown") << QStringList{"party"} << "Unknown command 'party'; see chronella-cli --help.\n"
                                 << 2;
        QTest::newRow("no year") << QStringList{"holidays", "next"} << "'next' is not a year.\n" << 1;
        // A misspelled option must not be taken for a plain export: it is refused with the usage
        // line.
        QTest::newRow("export option") << QStringList{"export", "a.kal", "--forse"}
                                       << "Usage: chronella-cli export FILE [--force]\n" << 2;
    }

    // Standard output has to be empty for each row, so that a script that saves or pipes the
    // output never takes a message for data.
    void failuresSayWhyOnOneLine()
    {
        QFETCH(QStringList, arguments);
        const CliRun result = run(arguments);
        QTEST(result.status, "status");
        QTEST(result.err, "err");
        QVERIFY(result.out.isEmpty());
    }

    // Looks for each form of a command, and for a few of its examples, anywhere in the help text.
    // A missing one is named in the failure, because the text looked for is also the failure
    // message.
    void helpNamesEveryCommand()
    {
        const CliRun result = run({"--help"});
        QCOMPARE(result.status, 0);
        for (const char* command :
             {"events DATE [DAYS]", "holidays YEAR", "alarms", "next [N]", "add-event DATE (TIME|--all-day) DESCRIPTION",
              "add-alarm (DATE|daily) TIME DESCRIPTION", "delete-event DATE (TIME|--all-day)", "--json", "export FILE [--force]",
              "import FILE", "--version", "chronella-cli next 3 --json", "search TEXT", "chronella-cli add-event 2026-12-24"})
            QVERIFY2(result.out.contains(command), command);
    }

    // Changes through the real program, each seen by a listing after it. The
    // store holds the events of init() and a daily alarm at 6:45 AM.
    void changes_data()
    {
        // The first four columns are the change and what it must answer; listing and listed are a
        // second command and its output. Rows that are refused have a listing too, which proves
        // that nothing was stored or removed on the way to the error.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QStringList>("listing");
        QTest::addColumn<QString>("listed");
        // The usage text of add-event is taken from the program's own constant, so adding an
        // option does not break these rows. The two usages below are spelled out and have to be
        // changed along with the program.
        const QString addEventUsage = "Usage: chronella-cli " + AddEventUsage + "\n";
        const QString addAlarmUsage =
            "Usage: chronella-cli add-alarm (DATE|daily) TIME DESCRIPTION [--sound FILE] [--replace]\n";
        const QString deleteUsage =
            "Usage: chronella-cli delete-event DATE (TIME|--all-day) [--kind once|weekly|monthly|yearly|repeating]\n";
        // 12/17/2026 is a Thursday with none of the seeded events on it, so what a row lists there
        // is its own doing. The 15th is for rows that meet an existing event, and dec15Before is
        // its listing when nothing changed.
        const QStringList dec17{"events", "2026-12-17"};
        const QStringList dec15{"events", "2026-12-15"};
        const QString dec15Before = "9:00 AM\tStaff meeting\tRoom 2\t12/15/2026\tonce\n"
                                    "6:00 PM\tChoir\\npractice\\twith a \\\\ in it\t\tTue\tweekly\n";
        const QString dailyOnly = "6:45 AM\tDaily\tWake up\tBell.wav\n";

        QTest::newRow("add-event, ISO date and time")
            << QStringList{"add-event", "2026-12-17", "14:30", "Dentist", "--location", "Main St"} << 0
            << "Saved the event at 2:30 PM on 12/17/2026.\n" << "" << dec17
            << "2:30 PM\tDentist\tMain St\t12/17/2026\tonce\n";
        // The yearly event lists 12/17 without a year, as its key holds it. The reminders day and
        // 2weeks do not show, and the line keeps its five columns: they fit the key layout, unlike
        // the 15m further down.
        QTest::newRow("add-event, the user's formats, options before the words")
            << QStringList{"add-event", "--yearly", "--remind", "day,2weeks", "12/17/2026", "2:30 pm", "Anniversary"}
            << 0 << "Saved the event at 2:30 PM on 12/17/2026 (yearly).\n" << "" << dec17
            << "2:30 PM\tAnniversary\t\t12/17\tyearly\n";
        // An event is in the way just when its kind matches too. The one-off is kept under
        // 12/15/2026 and this one under Tue, so both can be at 9:00 AM. The expected listing puts
        // it last, after the choir at 6:00 PM: these lines are not sorted by time.
        QTest::newRow("add-event weekly beside a one-off at the same minute")
            << QStringList{"add-event", "2026-12-15", "09:00", "Standup", "--weekly"} << 0
            << "Saved the event at 9:00 AM on 12/15/2026 (weekly).\n" << "" << dec15
            << dec15Before + "9:00 AM\tStandup\t\tTue\tweekly\n";
        QTest::newRow("add-event over an event")
            << QStringList{"add-event", "2026-12-15", "09:00", "Other"} << 1 << ""
            << "An event already exists at 9:00 AM on 12/15/2026.\n" << dec15 << dec15Before;
        // The new event has no location, and the "Room 2" of the old one is gone with it.
        // Replacing does not merge the fields of the two.
        QTest::newRow("add-event --replace")
            << QStringList{"add-event", "2026-12-15", "9:00 AM", "Board meeting", "--replace"} << 0
            << "Saved the event at 9:00 AM on 12/15/2026.\n" << "" << dec15
            << "9:00 AM\tBoard meeting\t\t12/15/2026\tonce\n"
               "6:00 PM\tChoir\\npractice\\twith a \\\\ in it\t\tTue\tweekly\n";
        // The bare -- ends the options, so what follows is a description even though it begins
        // with two dashes.
        QTest::newRow("add-event, a description starting with --")
            << QStringList{"add-event", "2026-12-17", "08:00", "--", "--verbose day"} << 0
            << "Saved the event at 8:00 AM on 12/17/2026.\n" << "" << dec17
            << "8:00 AM\t--verbose day\t\t12/17/2026\tonce\n";
        // An empty description is an argument that was given, so this is a refused value with
        // status 1. Leaving the argument out, as a later row does, is wrong usage with status 2.
        QTest::newRow("add-event without a description")
            << QStringList{"add-event", "2026-12-17", "08:00", ""} << 1 << ""
            << "You must enter a description before saving this new event.\n" << dec17 << "";
        QTest::newRow("add-event, no time") << QStringList{"add-event", "2026-12-17", "25:00", "x"} << 1 << ""
                                            << "'25:00' is not a time; give it as 2:30 PM or HH:MM.\n" << dec17 << "";
        // Events and alarms keep minutes: seconds would be dropped without a word.
        for (const QString& time : QStringList{"10:00:30", "10:00:00", "10:00:30 AM", "2:30:05 pm"})
            QTest::addRow("add-event, seconds %s", qPrintable(time))
                << QStringList{"add-event", "2026-12-17", time, "x"} << 1 << ""
                << "'" + time + "' is not a time in hours and minutes; give it as 2:30 PM or HH:MM.\n" << dec17 << "";
        // The first reminder in the list is good and the second is not. The whole command fails
        // and the event is not saved with the good one alone.
        QTest::newRow("add-event, an unknown reminder")
            << QStringList{"add-event", "2026-12-17", "08:00", "x", "--remind", "day,year"} << 1 << ""
            << "'year' is not a reminder; give day, week, 2weeks or month, or a time before the start such as "
               "15m, 2h or 1d (at most 366 days), separated by commas.\n"
            << dec17 << "";
        QTest::newRow("add-event, no icon number")
            << QStringList{"add-event", "2026-12-17", "08:00", "x", "--icon", "star"} << 1 << ""
            << "'star' is not an icon number; give one from 0 to 47.\n" << dec17 << "";
        QTest::newRow("add-event, two frequencies")
            << QStringList{"add-event", "2026-12-17", "08:00", "x", "--weekly", "--yearly"} << 2 << ""
            << addEventUsage << dec17 << "";
        QTest::newRow("add-event, missing description") << QStringList{"add-event", "2026-12-17", "08:00"} << 2
                                                        << "" << addEventUsage << dec17 << "";
        QTest::newRow("add-event, unknown option")
            << QStringList{"add-event", "2026-12-17", "08:00", "x", "--hourly"} << 2 << "" << addEventUsage << dec17
            << "";
        QTest::newRow("add-event, option without its value")
            << QStringList{"add-event", "2026-12-17", "08:00", "x", "--location"} << 2 << "" << addEventUsage << dec17
            << "";

        // Events the key layout cannot hold: their lines carry end, repeat and zone.
        const QString staffMeeting = "9:00 AM\tStaff meeting\tRoom 2\t12/15/2026\tonce\n";
        const QString choir = "6:00 PM\tChoir\\npractice\\twith a \\\\ in it\t\tTue\tweekly\n";
        // An end time is enough to take an event out of the key layout. Its line then has three
        // more columns, end, repeat and zone, and the last two stay as empty columns here.
        QTest::newRow("add-event --end")
            << QStringList{"add-event", "2026-12-17", "14:30", "Dentist", "--end", "15:15"} << 0
            << "Saved the event at 2:30 PM on 12/17/2026.\n" << "" << dec17
            << "2:30 PM\tDentist\t\t12/17/2026\tonce\t3:15 PM\t\t\n";
        // 6:00 AM is earlier than the start at 10:00 PM, so it is read as the next day's. The
        // event then lists on the 17th and the 18th; both lines give its own start date, and the
        // end carries a date because it falls on another day.
        QTest::newRow("add-event --end before the start: the next morning, on both dates")
            << QStringList{"add-event", "2026-12-17", "22:00", "Night shift", "--end", "06:00"} << 0
            << "Saved the event at 10:00 PM on 12/17/2026.\n" << "" << QStringList{"events", "2026-12-17", "2"}
            << "12/17/2026\t10:00 PM\tNight shift\t\t12/17/2026\tonce\t12/18/2026 6:00 AM\t\t\n"
               "12/18/2026\t10:00 PM\tNight shift\t\t12/17/2026\tonce\t12/18/2026 6:00 AM\t\t\n";
        // For an all-day event --end is a date, and the last day of the event, not the day after
        // it. The car service stays a single line on the 16th, after the all-day one.
        QTest::newRow("add-event --all-day over two days, first on each")
            << QStringList{"add-event", "2026-12-16", "--all-day", "Conference", "--end", "2026-12-17"} << 0
            << "Saved the all-day event on 12/16/2026 to 12/17/2026.\n" << "" << QStringList{"events", "2026-12-16", "2"}
            << "12/16/2026\tAll day\tConference\t\t12/16/2026\tonce\t12/17/2026\t\t\n"
               "12/16/2026\t8:00 AM\tCar service\t\t12/16/2026\tonce\n"
               "12/17/2026\tAll day\tConference\t\t12/16/2026\tonce\t12/17/2026\t\t\n";
        // Unlike the row that is refused over an event at this minute, the end makes this an event
        // outside the key layout, and it is saved next to the other without --replace. It must
        // come before the choir, so it is not simply added at the end.
        QTest::newRow("add-event at a taken minute with an end: beside it, in time order")
            << QStringList{"add-event", "2026-12-15", "09:00", "Overlap", "--end", "09:30"} << 0
            << "Saved the event at 9:00 AM on 12/15/2026.\n" << "" << dec15
            << staffMeeting + "9:00 AM\tOverlap\t\t12/15/2026\tonce\t9:30 AM\t\t\n" + choir;
        // A lead time in minutes also takes an event out of the key layout, so the line has the
        // three further columns although all of them are empty.
        QTest::newRow("add-event before the layout's events")
            << QStringList{"add-event", "2026-12-15", "07:00", "Early", "--remind", "15m"} << 0
            << "Saved the event at 7:00 AM on 12/15/2026.\n" << "" << dec15
            << "7:00 AM\tEarly\t\t12/15/2026\tonce\t\t\t\n" + dec15Before;
        // The old event is in the key layout and the new one is not. The old one must still go, or
        // the day would list two events at 9:00 AM.
        QTest::newRow("add-event --replace, now with an end")
            << QStringList{"add-event", "2026-12-15", "09:00", "Board meeting", "--end", "10:00", "--replace"} << 0
            << "Saved the event at 9:00 AM on 12/15/2026.\n" << "" << dec15
            << "9:00 AM\tBoard meeting\t\t12/15/2026\tonce\t10:00 AM\t\t\n" + choir;
        // Asks for the 16th to the 19th. Run shows on the 17th and 18th and not on the 19th, so
        // the --until date is the last on which it happens. Each line gives the date of that
        // occurrence, not the date on which the series began.
        QTest::newRow("add-event --daily --until")
            << QStringList{"add-event", "2026-12-17", "07:30", "Run", "--daily", "--until", "2026-12-18"} << 0
            << "Saved the event at 7:30 AM on 12/17/2026 (every day, until 12/18/2026).\n" << ""
            << QStringList{"events", "2026-12-16", "4"}
            << "12/16/2026\t8:00 AM\tCar service\t\t12/16/2026\tonce\n"
               "12/17/2026\t7:30 AM\tRun\t\t12/17/2026\trepeating\t\tevery day, until 12/18/2026\t\n"
               "12/18/2026\t7:30 AM\tRun\t\t12/18/2026\trepeating\t\tevery day, until 12/18/2026\t\n";
        const QString notDec17 = "";
        QTest::newRow("add-event --until before the date")
            << QStringList{"add-event", "2026-12-17", "08:00", "x", "--weekly", "--until", "2026-12-01"} << 1 << ""
            << "--until is before the date.\n" << dec17 << notDec17;
        QTest::newRow("add-event --every without a frequency")
            << QStringList{"add-event", "2026-12-17", "08:00", "x", "--every", "2"} << 1 << ""
            << "--every, --until and --count need --daily, --weekly, --monthly or --yearly.\n" << dec17 << notDec17;
        QTest::newRow("add-event --count 0")
            << QStringList{"add-event", "2026-12-17", "08:00", "x", "--daily", "--count", "0"} << 1 << ""
            << "--count takes a number from 1 to 9999, not '0'.\n" << dec17 << notDec17;
        QTest::newRow("add-event --every, no number")
            << QStringList{"add-event", "2026-12-17", "08:00", "x", "--weekly", "--every", "two"} << 1 << ""
            << "--every takes a number from 1 to 999, not 'two'.\n" << dec17 << notDec17;
        // Each option is valid alone, so this contradiction gets a message of its own and status
        // 1. Two frequencies together, as in --daily --weekly, get the usage line and status 2
        // instead.
        QTest::newRow("add-event --until and --count")
            << QStringList{"add-event", "2026-12-17", "08:00", "x", "--daily", "--until", "2026-12-31", "--count", "3"}
            << 1 << "" << "Give --until or --count, not both.\n" << dec17 << notDec17;
        // Equal times have to be told apart from an earlier end, which means the next morning.
        // Without a rule of their own they could be read as no length at all or as a full day.
        QTest::newRow("add-event --end at the start")
            << QStringList{"add-event", "2026-12-17", "08:00", "x", "--end", "8:00 AM"} << 1 << ""
            << "--end is the start time; leave it out for an event without an end.\n" << dec17 << notDec17;
        QTest::newRow("add-event --end, no time")
            << QStringList{"add-event", "2026-12-17", "08:00", "x", "--end", "later"} << 1 << ""
            << "'later' is not a time; give it as 2:30 PM or HH:MM.\n" << dec17 << notDec17;
        QTest::newRow("add-event --all-day, --end before the date")
            << QStringList{"add-event", "2026-12-17", "--all-day", "x", "--end", "2026-12-16"} << 1 << ""
            << "--end is before the date.\n" << dec17 << notDec17;
        // One for each way a lead time can be wrong: an unknown unit, no unit, no number, one day
        // above the limit of 366, and a negative number. Each stands after a valid "day", and the
        // message must quote the bad part alone.
        for (const QString lead : {"5x", "15", "m", "367d", "-1h"})
            QTest::addRow("add-event, no lead time %s", qPrintable(lead))
                << QStringList{"add-event", "2026-12-17", "08:00", "x", "--remind", "day," + lead} << 1 << ""
                << "'" + lead + "' is not a reminder; give day, week, 2weeks or month, or a time before the start "
                               "such as 15m, 2h or 1d (at most 366 days), separated by commas.\n"
                << dec17 << notDec17;
        // With --all-day the word after the date is already the description, so "08:00" and "x"
        // are one word too many.
        QTest::newRow("add-event --all-day with a time")
            << QStringList{"add-event", "2026-12-17", "--all-day", "08:00", "x"} << 2 << "" << addEventUsage << dec17
            << notDec17;
        QTest::newRow("add-event --daily and --weekly")
            << QStringList{"add-event", "2026-12-17", "08:00", "x", "--daily", "--weekly"} << 2 << "" << addEventUsage
            << dec17 << notDec17;

        QTest::newRow("add-alarm daily") << QStringList{"add-alarm", "daily", "07:15", "Stretch", "--sound", "Chimes.wav"}
                                         << 0 << "Saved the daily alarm at 7:15 AM.\n" << ""
                                         << QStringList{"alarms"} << dailyOnly + "7:15 AM\tDaily\tStretch\tChimes.wav\n";
        // An empty description is allowed for an alarm, unlike for an event, and is replaced by
        // one made from the date and time. The dated alarm lists before the daily one although
        // 7:00 AM is later than 6:45 AM.
        QTest::newRow("add-alarm once, made-up description, the program's sound")
            << QStringList{"add-alarm", "12/20/2099", "7:00 AM", ""} << 0
            << "Saved the alarm at 7:00 AM on 12/20/2099.\n" << "" << QStringList{"alarms"}
            << "7:00 AM\t12/20/2099\tAlarm set for 12/20/2099 7:00 AM\tChronella Alarm.wav\n" + dailyOnly;
        // A one-time alarm in the past is not refused: it is stored, the status is 0, and the
        // answer says what will happen. The daily alarm in the next row gets no such remark, since
        // its time comes round again.
        QTest::newRow("add-alarm once, a time already passed")
            << QStringList{"add-alarm", "2026-12-15", "09:00", "Call back"} << 0
            << "Saved the alarm at 9:00 AM on 12/15/2026, which has already passed: it rings now as missed.\n" << ""
            << QStringList{"alarms"} << "9:00 AM\t12/15/2026\tCall back\tChronella Alarm.wav\n" + dailyOnly;
        QTest::newRow("add-alarm daily, a time already passed today")
            << QStringList{"add-alarm", "daily", "09:00", "Stretch"} << 0 << "Saved the daily alarm at 9:00 AM.\n" << ""
            << QStringList{"alarms"} << dailyOnly + "9:00 AM\tDaily\tStretch\tChronella Alarm.wav\n";
        QTest::newRow("add-alarm at a daily alarm's minute")
            << QStringList{"add-alarm", "Daily", "06:45", "Again"} << 1 << ""
            << "You already have an alarm set for the selected date and time.\n" << QStringList{"alarms"} << dailyOnly;
        // Without --sound the replaced alarm gets the program's sound, not the Bell.wav of the
        // alarm it replaces.
        QTest::newRow("add-alarm --replace") << QStringList{"add-alarm", "daily", "06:45", "Up", "--replace"} << 0
                                             << "Saved the daily alarm at 6:45 AM.\n" << "" << QStringList{"alarms"}
                                             << "6:45 AM\tDaily\tUp\tChronella Alarm.wav\n";
        // Bell.wav is one of the sounds, but a path that ends in it is not. Sounds are given by
        // name from the fixed list.
        QTest::newRow("add-alarm, no such sound")
            << QStringList{"add-alarm", "daily", "07:15", "x", "--sound", "/tmp/Bell.wav"} << 1 << ""
            << "'/tmp/Bell.wav' is not an alarm sound; give one of: Beeps.wav, Bell.wav, Chimes.wav, "
               "Chronella Alarm.wav, Rising Tone.wav.\n"
            << QStringList{"alarms"} << dailyOnly;
        QTest::newRow("add-alarm, no date") << QStringList{"add-alarm", "dialy", "07:15", "x"} << 1 << ""
                                            << "'dialy' is not a date; give it as 12/24/2026 or yyyy-mm-dd.\n"
                                            << QStringList{"alarms"} << dailyOnly;
        QTest::newRow("add-alarm, seconds") << QStringList{"add-alarm", "daily", "07:15:30", "x"} << 1 << ""
                                            << "'07:15:30' is not a time in hours and minutes; give it as 2:30 PM or "
                                               "HH:MM.\n"
                                            << QStringList{"alarms"} << dailyOnly;
        // The description has to be a single argument: words that are not quoted are not joined.
        QTest::newRow("add-alarm, too many words") << QStringList{"add-alarm", "daily", "07:15", "x", "y"} << 2 << ""
                                                   << addAlarmUsage << QStringList{"alarms"} << dailyOnly;

        QTest::newRow("delete-event") << QStringList{"delete-event", "2026-12-15", "09:00"} << 0
                                      << "Deleted the event at 9:00 AM on 12/15/2026.\n" << "" << dec15
                                      << "6:00 PM\tChoir\\npractice\\twith a \\\\ in it\t\tTue\tweekly\n";
        // The 22nd is the Tuesday after, and serves as well as any other to name the weekly event.
        // The whole event goes, not that one date, which is why the listing of the 15th has lost
        // the choir.
        QTest::newRow("delete-event --kind weekly")
            << QStringList{"delete-event", "12/22/2026", "6:00 PM", "--kind", "weekly"} << 0
            << "Deleted the event at 6:00 PM on 12/22/2026 (weekly).\n" << "" << dec15
            << "9:00 AM\tStaff meeting\tRoom 2\t12/15/2026\tonce\n";
        // The choir is at 6:00 PM that day, but it is weekly, and without --kind a one-off event
        // is meant. Nothing is deleted by a guess.
        QTest::newRow("delete-event of another kind")
            << QStringList{"delete-event", "2026-12-15", "18:00"} << 1 << "" << "No event at 6:00 PM on 12/15/2026.\n"
            << dec15 << dec15Before;
        // An event made with --daily is of the kind "repeating", so "daily" is no valid value here
        // although add-event has an option of that name.
        QTest::newRow("delete-event, no such kind")
            << QStringList{"delete-event", "2026-12-15", "18:00", "--kind", "daily"} << 1 << ""
            << "'daily' is not a kind of event; give once, weekly, monthly, yearly or repeating.\n" << dec15
            << dec15Before;
        QTest::newRow("delete-event, no time") << QStringList{"delete-event", "2026-12-15"} << 2 << "" << deleteUsage
                                               << dec15 << dec15Before;

        QTest::newRow("next, no number") << QStringList{"next", "soon"} << 1 << ""
                                         << "'soon' is not a number of items from 1 to 10000.\n" << dec15
                                         << dec15Before;
        QTest::newRow("next, two numbers") << QStringList{"next", "1", "2"} << 2 << ""
                                           << "Usage: chronella-cli next [N]\n" << dec15 << dec15Before;
        // With no command at all the usage and more goes to standard error. The err column is left
        // empty because changes() checks just how that text begins.
        QTest::newRow("no command") << QStringList{} << 2 << "" << "" << dec15 << dec15Before;
    }

    void changes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, listing);
        WriteSetting("Alarms\\Daily", "6:45 AM", "Wake up|Bell.wav");
        // The change and the listing run in two separate processes, so the listing can see a
        // change only if the first one wrote it to the data folder before it ended.
        const CliRun result = runProgram(home->path(), arguments);
        QTEST(result.out, "out");
        if (arguments.isEmpty())
            QVERIFY(result.err.startsWith("Usage: chronella-cli COMMAND [ARGUMENTS]\n"));
        else
            QTEST(result.err, "err");
        QTEST(result.status, "status");
        const CliRun listed = runProgram(home->path(), listing);
        QCOMPARE(listed.status, 0);
        QTEST(listed.out, "listed");
    }

    // --json gives one array that parses back to what is stored, each
    // string whole, whatever it holds.
    void json_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        // Dates and times in JSON have one form, 2026-12-15 and 18:00, whatever the user's formats
        // are. A missing uid is null but a missing location is an empty string. The text is whole
        // here: the line break keeps both its characters, where the plain listing shows a single
        // \n.
        QTest::newRow("events")
            << QStringList{"events", "2026-12-15", "--json"}
            << "[{\"date\":\"2026-12-15\",\"time\":\"09:00\",\"kind\":\"once\",\"description\":\"Staff meeting\","
               "\"location\":\"Room 2\",\"uid\":\"20261215-0900@chronella\",\"reminders\":[\"day\",\"month\"],\"icon\":4},"
               "{\"date\":\"2026-12-15\",\"time\":\"18:00\",\"kind\":\"weekly\","
               "\"description\":\"Choir\\r\\npractice\\twith a \\\\ in it\",\"location\":\"\\\"Hall\\\" <B>\",\"uid\":null,"
               "\"reminders\":[],\"icon\":0}]";
        // Here --json stands before the date, so the option is accepted in more than one place. Of
        // the two days asked for, the 23rd has nothing and leaves no trace in the array.
        QTest::newRow("events over days") << QStringList{"events", "--json", "2026-12-23", "2"}
                                          << "[{\"date\":\"2026-12-24\",\"time\":\"19:00\",\"kind\":\"yearly\","
               "\"description\":\"Christmas Eve\",\"location\":\"\",\"uid\":null,"
               "\"reminders\":[],\"icon\":0}]";
        QTest::newRow("no events") << QStringList{"events", "2026-12-18", "--json"} << "[]";
        // The yearly holiday is stored in a branch of its own, yet it takes its place by date
        // between the two of 2026, with the year asked for filled in. everyYear tells which branch
        // an entry came from.
        QTest::newRow("holidays") << QStringList{"holidays", "2026", "--json"}
                                  << "[{\"date\":\"2026-01-01\",\"name\":\"New Year's Day\",\"everyYear\":false},"
               "{\"date\":\"2026-07-04\",\"name\":\"Independence Day\",\"everyYear\":true},"
               "{\"date\":\"2026-12-25\",\"name\":\"Christmas \\\"Day\\\"\",\"everyYear\":false}]";
        // A daily alarm has no date, which is null here and not an empty string, and it comes
        // after the dated one as in the plain listing.
        QTest::newRow("alarms") << QStringList{"alarms", "--json"}
                                << "[{\"date\":\"2026-12-20\",\"time\":\"19:30\",\"kind\":\"alarm\","
               "\"description\":\"Pay \\\"rent\\\" \\\\ now\",\"sound\":\"Bell.wav\"},"
               "{\"date\":null,\"time\":\"06:45\",\"kind\":\"daily alarm\",\"description\":\"Wake up\","
               "\"sound\":\"Chimes.wav\"}]";
    }

    void json()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        // These values add to the events of init(). The parts of an event lie in parallel branches
        // and belong together by the name of the value, the time, so "9:00 AM" has to be spelled
        // as it is there.
        WriteSetting("Events\\12/15/2026\\UIDs", "9:00 AM", "20261215-0900@chronella");
        WriteSetting("Events\\12/15/2026\\Icons", "9:00 AM", "4");
        WriteSetting("Events\\12/15/2026\\Reminders\\Day Before", "9:00 AM", "Yes");
        WriteSetting("Events\\12/15/2026\\Reminders\\Month Before", "9:00 AM", "Yes");
        // A reminder that is stored as "No" counts as not set: the choir's reminders are expected
        // to be empty.
        WriteSetting("Events\\Tue\\Reminders\\Week Before", "6:00 PM", "No");
        WriteSetting("Events\\Tue\\Locations", "6:00 PM", "\"Hall\" <B>");
        WriteSetting("Holidays\\2026\\12/25", "", "Christmas \"Day\"");
        WriteSetting("Holidays\\2026\\1/1", "", "New Year's Day");
        WriteSetting("Holidays\\Every Year\\7/4", "", "Independence Day");
        WriteSetting("Alarms\\12/20/2026", "7:30 PM", "Pay \"rent\" \\ now|Bell.wav");
        WriteSetting("Alarms\\Daily", "6:45 AM", "Wake up|Chimes.wav");
        const CliRun result = runProgram(home->path(), arguments);
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        // The one line break in the output is the one at its end. The break inside the choir's
        // description must therefore be escaped, and a script can read the array as a single line.
        QVERIFY2(result.out.endsWith("]\n") && result.out.count('\n') == 1, qPrintable(result.out));
        QCOMPARE(parsedArray(result.out), parsedArray(expected));
    }

    // "--every 2 --weekly" is every other week from the date on, never before
    // it; --count counts the first.
    void repeatsFromTheDate()
    {
        const CliRun saved = run({"add-event", "2026-12-16", "19:00", "Evening class", "--every", "2", "--weekly",
                                  "--count", "3", "--end", "20:30"});
        QCOMPARE(saved.err, QString());
        QCOMPARE(saved.out, QString("Saved the event at 7:00 PM on 12/16/2026 (every 2 weeks on Wednesday, 3 times).\n"));
        QStringList listed;
        // Looks at each Wednesday from two weeks before the first to four weeks after the last.
        // The 16th, the 30th and January 13 must have the class; December 23 and January 6 lie
        // between and must not, and January 27 would be a fourth.
        for (QDate date(2026, 12, 2); date <= QDate(2027, 2, 10); date = date.addDays(7)) {
            const QString out = run({"events", date.toString(Qt::ISODate)}).out;
            if (out.contains("Evening class"))
                listed << out;
        }
        // Placeholder for the date: the three lines differ in nothing else. The first day also has
        // the car service of init(), which comes before it.
        const QString line = "7:00 PM\tEvening class\t\t%1\trepeating\t8:30 PM\tevery 2 weeks on Wednesday, 3 times\t\n";
        QCOMPARE(listed, (QStringList{"8:00 AM\tCar service\t\t12/16/2026\tonce\n" + line.arg("12/16/2026"),
                                      line.arg("12/30/2026"), line.arg("1/13/2027")}));
    }

    // delete-event takes an event the key layout does not hold whole, by the
    // minute one of its occurrences starts and its kind.
    void deletesATypedEvent()
    {
        QCOMPARE(run({"add-event", "2026-12-15", "09:00", "Overlap", "--end", "09:30"}).status, 0);
        QCOMPARE(run({"add-event", "2026-12-16", "19:00", "Class", "--weekly", "--count", "3"}).status, 0);
        // The 30th is the third and last occurrence, after the 16th and 23rd. Without --kind the
        // command looks for a one-off and finds none, though the class does start at that minute.
        CliRun deleted = run({"delete-event", "2026-12-30", "19:00"});
        QCOMPARE(deleted.err, QString("No event at 7:00 PM on 12/30/2026.\n"));
        deleted = run({"delete-event", "2026-12-30", "19:00", "--kind", "repeating"});
        QCOMPARE(deleted.out, QString("Deleted the event at 7:00 PM on 12/30/2026 (every week on Wednesday, 3 times).\n"));
        // Naming one occurrence removed the series, so the 23rd, which was never named, is empty
        // as well.
        QCOMPARE(run({"events", "2026-12-23"}).out, QString());
        // The layout's event at the same minute goes first, then the other.
        QCOMPARE(run({"delete-event", "2026-12-15", "09:00"}).out, QString("Deleted the event at 9:00 AM on 12/15/2026.\n"));
        QCOMPARE(run({"events", "2026-12-15"}).out,
                 QString("9:00 AM\tOverlap\t\t12/15/2026\tonce\t9:30 AM\t\t\n"
                         "6:00 PM\tChoir\\npractice\\twith a \\\\ in it\t\tTue\tweekly\n"));
        // The very same command again now reaches the second event. One call deletes one event, so
        // two at the same minute need two calls.
        QCOMPARE(run({"delete-event", "2026-12-15", "09:00"}).out, QString("Deleted the event at 9:00 AM on 12/15/2026.\n"));
        QCOMPARE(run({"events", "2026-12-15"}).out, QString("6:00 PM\tChoir\\npractice\\twith a \\\\ in it\t\tTue\tweekly\n"));
    }

    // An all-day event, which has no time, is deleted by a date it starts on
    // and --all-day, as add-event makes one; a timed event then is not it.
    void deletesAnAllDayEvent()
    {
        QCOMPARE(run({"add-event", "2026-12-21", "--all-day", "Trip", "--end", "2026-12-23"}).status, 0);
        QCOMPARE(run({"add-event", "2026-12-28", "--all-day", "Gym", "--weekly", "--count", "2"}).status, 0);
        // The trip covers the 22nd but does not start on it, so that date does not name it.
        CliRun deleted = run({"delete-event", "2026-12-22", "--all-day"});
        QCOMPARE(deleted.err, QString("No all-day event on 12/22/2026.\n"));
        // Midnight is a time like any other and must not match an event that has none.
        QCOMPARE(run({"delete-event", "2026-12-21", "00:00"}).status, 1);
        deleted = run({"delete-event", "2026-12-21", "--all-day"});
        QCOMPARE(deleted.out, QString("Deleted the all-day event on 12/21/2026.\n"));
        QCOMPARE(run({"events", "2026-12-23"}).out, QString());
        // January 4 is the second of the two Mondays. Any start of the series will do, and the
        // first one, on December 28, is gone too.
        deleted = run({"delete-event", "2027-01-04", "--all-day", "--kind", "repeating"});
        QCOMPARE(deleted.out, QString("Deleted the all-day event on 1/4/2027 (every week on Monday, 2 times).\n"));
        QCOMPARE(run({"events", "2026-12-28"}).out, QString());
        QCOMPARE(run({"delete-event", "2026-12-21", "09:00", "--all-day"}).status, 2);
    }

    // Every field of an event from another calendar: zone, rule, lead times,
    // an all-day span; the time is the system zone's.
    void typedEventsInJson()
    {
        // Fixes the system zone for this test, so that 9:00 in New York is 15:00 here on any
        // machine. Both places are on winter time in December, six hours apart.
        ScopedTimeZone berlin("Europe/Berlin");
        CalendarEvent call;
        call.uid = "call@example.org";
        call.description = "New York call";
        call.location = "Video";
        // The start keeps its own zone. Output about the event itself, start and end, stays in New
        // York time with -05:00, while the date and time columns are converted to Berlin.
        call.start = QDateTime(QDate(2026, 12, 15), QTime(9, 0), QTimeZone("America/New_York"));
        call.seconds = 45 * 60;
        call.repeat.kind = EventRepeat::Kind::Rule;
        call.repeat.rule.frequency = RepeatRule::Frequency::Weekly;
        // Tuesday and Thursday, four times from the 15th on: the 15th, 17th, 22nd and 24th. The
        // checks below rely on these dates.
        call.repeat.rule.weekdays = {{0, Qt::Tuesday}, {0, Qt::Thursday}};
        call.repeat.rule.count = 4;
        call.reminders.dayBefore = true;
        // Minutes are kept apart from the named reminders, and the JSON shows them apart too:
        // "day" under reminders, and 15 and 60 under remindMinutes.
        call.reminders.leadMinutes = {15, 60};
        QVERIFY(SaveBookEvent(call));
        CalendarEvent trip;
        trip.uid = "trip@example.org";
        trip.description = "Trip";
        trip.allDay = true;
        trip.start = QDateTime(QDate(2026, 12, 16), QTime(0, 0));
        // Two days from the 16th, so the trip lists on the 16th and 17th.
        trip.days = 2;
        QVERIFY(SaveBookEvent(trip));

        const CliRun result = run({"events", "2026-12-16", "2", "--json"});
        QCOMPARE(result.err, QString());
        // In JSON the end of an all-day event is the day after its last, 2026-12-18, while the
        // text lines below give the last day, 12/17/2026. The car service fits the key layout and
        // has none of the further fields. The rrule text is built by the same function the rule is
        // written with, so what is checked is that the command passes it on.
        const QJsonArray expected = parsedArray(
            "[{\"date\":\"2026-12-16\",\"time\":null,\"kind\":\"once\",\"description\":\"Trip\",\"location\":\"\","
            "\"uid\":\"trip@example.org\",\"reminders\":[],\"icon\":0,\"allDay\":true,\"start\":\"2026-12-16\","
            "\"end\":\"2026-12-18\",\"zone\":null,\"repeat\":null,\"rrule\":null,\"remindMinutes\":[]},"
            "{\"date\":\"2026-12-16\",\"time\":\"08:00\",\"kind\":\"once\",\"description\":\"Car service\","
            "\"location\":\"\",\"uid\":null,\"reminders\":[],\"icon\":0},"
            "{\"date\":\"2026-12-17\",\"time\":null,\"kind\":\"once\",\"description\":\"Trip\",\"location\":\"\","
            "\"uid\":\"trip@example.org\",\"reminders\":[],\"icon\":0,\"allDay\":true,\"start\":\"2026-12-16\","
            "\"end\":\"2026-12-18\",\"zone\":null,\"repeat\":null,\"rrule\":null,\"remindMinutes\":[]},"
            "{\"date\":\"2026-12-17\",\"time\":\"15:00\",\"kind\":\"repeating\",\"description\":\"New York call\","
            "\"location\":\"Video\",\"uid\":\"call@example.org\",\"reminders\":[\"day\"],\"icon\":0,"
            "\"allDay\":false,\"start\":\"2026-12-17T09:00:00-05:00\",\"end\":\"2026-12-17T09:45:00-05:00\","
            "\"zone\":\"America/New_York\",\"repeat\":\"every week on Tuesday and Thursday, 4 times\","
            "\"rrule\":\"" + RepeatRuleText(call.repeat.rule, call.start, false) + "\",\"remindMinutes\":[15,60]}]");
        QCOMPARE(parsedArray(result.out), expected);

        // The text lines: the end in the system's zone, the zone by its name.
        QCOMPARE(run({"events", "2026-12-17"}).out,
                 QString("All day\tTrip\t\t12/16/2026\tonce\t12/17/2026\t\t\n"
                         "3:00 PM\tNew York call\tVideo\t12/17/2026\trepeating\t3:45 PM\t"
                         "every week on Tuesday and Thursday, 4 times\tAmerica/New_York\n"));

        // next: today's all-day event first, then by start, each occurrence
        // once; the car service of this morning is past.
        ScopedClock now(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
        // The trip is one line although it covers today and tomorrow. The call of the 15th is
        // past, so those of the 17th and 22nd fill the three, and the one on the 24th no longer
        // fits.
        QCOMPARE(run({"next", "3"}).out,
                 QString("12/16/2026\tAll day\tonce\tTrip\t12/17/2026\t\t\n"
                         "12/17/2026\t3:00 PM\trepeating\tNew York call\t3:45 PM\t"
                         "every week on Tuesday and Thursday, 4 times\tAmerica/New_York\n"
                         "12/22/2026\t3:00 PM\trepeating\tNew York call\t3:45 PM\t"
                         "every week on Tuesday and Thursday, 4 times\tAmerica/New_York\n"));
    }

    // search: every date of a one-off event, a repeating one's within a year
    // back and two ahead, whatever the case and accents typed.
    void search()
    {
        // The range for repeating events is counted from this clock: 12/15/2025 to 12/15/2028.
        // Christmas Eve falls in it in 2025, 2026 and 2027; that of 2028 is nine days too late.
        ScopedClock now(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        CalendarEvent brunch;
        brunch.uid = "brunch@example.org";
        brunch.description = "Brunch";
        brunch.location = "Café Mozart";
        // More than seven years before the clock, far outside that range. It must be found all the
        // same, because it happens once.
        brunch.start = QDateTime(QDate(2019, 3, 3), QTime(11, 0), QTimeZone("Europe/Vienna"));
        brunch.seconds = 3600;
        QVERIFY(SaveBookEvent(brunch));

        // Two arguments make one search, so the words need no quotes. They are found in the
        // location, not in the description.
        QCOMPARE(run({"search", "room", "2"}).out, QString("12/15/2026\t9:00 AM\tonce\tStaff meeting\tRoom 2\n"));
        QCOMPARE(run({"search", "CHRISTMAS"}).out, QString("12/24/2025\t7:00 PM\tyearly\tChristmas Eve\t\n"
                                                            "12/24/2026\t7:00 PM\tyearly\tChristmas Eve\t\n"
                                                            "12/24/2027\t7:00 PM\tyearly\tChristmas Eve\t\n"));
        QCOMPARE(run({"search", "nothing like it"}).out, QString());
        // Typed without capital and accent, it still finds the "Café" of the location, and the
        // result has the text as stored. The start has +01:00, since early March is before summer
        // time.
        const QJsonArray found = parsedArray(run({"search", "cafe", "--json"}).out);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0]["date"], QJsonValue("2019-03-03"));
        QCOMPARE(found[0]["location"], QJsonValue("Café Mozart"));
        QCOMPARE(found[0]["uid"], QJsonValue("brunch@example.org"));
        QCOMPARE(found[0]["start"], QJsonValue("2019-03-03T11:00:00+01:00"));

        // Blanks alone count as no text. Otherwise they could match a great many events instead of
        // showing the usage.
        for (const QStringList& wrong : {QStringList{"search"}, QStringList{"search", "  "}}) {
            const CliRun refused = run(wrong);
            QCOMPARE(refused.status, 2);
            QCOMPARE(refused.err, QString("Usage: chronella-cli search TEXT [--json]\n"));
        }
    }

    // Replacing an event is editing it: other calendars (a synchronised
    // server) must see the same event changed, not a deletion and a new one.
    void replacedEventKeepsItsIdentity()
    {
        // A uid in the form of another calendar's, so that one newly made by the program could not
        // pass for it.
        WriteSetting("Events\\12/15/2026\\UIDs", "9:00 AM", "staff@other.example");
        const CliRun replaced = runProgram(home->path(), {"add-event", "2026-12-15", "09:00", "Board meeting", "--replace"});
        QCOMPARE(replaced.status, 0);
        // Read back as JSON because the plain listing has no column for the uid.
        const QJsonArray listed = parsedArray(runProgram(home->path(), {"events", "2026-12-15", "--json"}).out);
        QCOMPARE(listed.first()["description"], QJsonValue("Board meeting"));
        QCOMPARE(listed.first()["uid"], QJsonValue("staff@other.example"));
    }

    // What add-event stores, the calendar lists and next counts among what is
    // due; next runs on the real clock, so the event is tomorrow's.
    void addedEventIsListedAndDue()
    {
        // Takes away the events of init(), since the weekly and yearly ones could be due soon on
        // the real clock and take places among the three asked for.
        StoreKey root;
        QVERIFY(root.deleteKey(StoreKeys::EventsBranch));
        const QDate tomorrow = QDate::currentDate().addDays(1);
        const QString iso = tomorrow.toString(Qt::ISODate);
        // The form of a US date without leading zeros, as runProgram() sets the locale to en_US.
        // The ISO form is what goes in and this is what must come out.
        const QString shortDate = tomorrow.toString("M/d/yyyy");
        QCOMPARE(runProgram(home->path(), {"add-event", iso, "09:05", "Vet \"Rex\"", "--location", "Elm St"}).status,
                 0);
        // A daily alarm never runs out, so it fills whatever places the single event leaves and
        // next can be expected to give exactly three items.
        QCOMPARE(runProgram(home->path(), {"add-alarm", "daily", "23:59", "Bedtime"}).status, 0);

        QCOMPARE(runProgram(home->path(), {"events", shortDate}).out,
                 "9:05 AM\tVet \"Rex\"\tElm St\t" + shortDate + "\tonce\n");
        const CliRun next = runProgram(home->path(), {"next", "3"});
        QCOMPARE(next.status, 0);
        // Looked for anywhere in the output, since its place depends on the time of day: an alarm
        // still to ring today comes before it. The line ends after the description, as next does
        // not print the location in text.
        QVERIFY2(next.out.contains(shortDate + "\t9:05 AM\tonce\tVet \"Rex\"\n"), qPrintable(next.out));
        QCOMPARE(next.out.count('\n'), 3);

        const QJsonArray due = parsedArray(runProgram(home->path(), {"next", "--json", "3"}).out);
        QCOMPARE(due.size(), 3);
        // Has no uid, because that is made when the event is saved and cannot be known here. The
        // location, which the text line lacks, is expected in the JSON.
        const QJsonObject expected{{"date", iso},       {"time", "09:05"},       {"kind", "once"},
                                   {"description", "Vet \"Rex\""}, {"location", "Elm St"}};
        // A new event has an identity of its own (event_store.h).
        bool listed = false;
        for (const QJsonValue& item : due) {
            QJsonObject object = item.toObject();
            // take() also removes the uid from the copy, so what is left can be compared with
            // expected as a whole and a surplus field would be noticed.
            const QString uid = object.take("uid").toString();
            if (object == expected) {
                listed = true;
                QVERIFY2(uid.endsWith("@chronella"), qPrintable(uid));
            }
        }
        QVERIFY2(listed, QJsonDocument(due).toJson().constData());
        for (const QJsonValue& item : due) {
            if (item["kind"].toString() == "daily alarm")
                QCOMPARE(item["time"], QJsonValue("23:59"));
        }
    }

    // The real program, as cron runs it: no display; the dates are those of
    // LC_ALL, else LC_TIME, else LANG, else those of the locale Chronella
    // recorded.
    void runsWithoutADisplayInTheUsersLocale_data()
    {
        // Each locale entry is one variable written NAME=value, and an empty list leaves all three
        // unset. The date is 24 December as that locale writes it, and is used for the stored key,
        // the argument and the expected output.
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<QString>("date");
        QTest::newRow("recorded") << QStringList{} << "24/12/2026";
        QTest::newRow("LC_TIME alone") << QStringList{"LC_TIME=de_DE.UTF-8"} << "24.12.2026";
        QTest::newRow("LC_ALL first") << QStringList{"LC_ALL=de_DE.UTF-8", "LC_TIME=en_US.UTF-8"} << "24.12.2026";
        // LANG would give 24.12.2026, so a British date shows that LC_TIME was asked first.
        QTest::newRow("LC_TIME before LANG") << QStringList{"LC_TIME=en_GB.UTF-8", "LANG=de_DE.UTF-8"}
                                             << "24/12/2026";
    }

    void runsWithoutADisplayInTheUsersLocale()
    {
        QFETCH(QStringList, locale);
        QFETCH(QString, date);
        // Recorded for every row, so the rows that expect a German date also prove that the
        // environment goes before the recorded locale.
        WriteSetting(StoreKeys::Preferences, "Locale", "en_GB");
        // The key is written in the format of the row. The program finds the event only if it
        // settles on that same format, both for reading its argument and for forming the key.
        WriteSetting("Events\\" + date + "\\Events", "19:00", "Carols");
        // Builds the environment itself because runProgram() sets LC_ALL, which would decide every
        // row.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_TIME", "LANG"})
            environment.remove(name);
        // Splits at the first equals sign: the name is before it and everything after it is the
        // value.
        for (const QString& setting : locale)
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        environment.insert("CHRONELLA_HOME", home->path());
        QProcess cli;
        cli.setProcessEnvironment(environment);
        cli.start(QCoreApplication::applicationDirPath() + "/chronella-cli", {"events", date});
        QVERIFY(cli.waitForFinished(10000));
        // Must be empty, so that cron has no warning about a missing display or an unknown locale
        // to send on.
        QCOMPARE(QString::fromUtf8(cli.readAllStandardError()), QString());
        QCOMPARE(cli.exitCode(), 0);
        const QString out = QString::fromUtf8(cli.readAllStandardOutput());
        QVERIFY2(out.startsWith("19:00\tCarols\t\t" + date + "\tonce\n"), qPrintable(out));
    }
};

// Also makes the application object, which applicationDirPath() needs to find chronella-cli next
// to this test.
QTEST_MAIN(TestCli)
#include "test_cli.moc"
