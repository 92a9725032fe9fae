// The iCalendar commands of chronella-cli: their messages, and a round trip
// through the real program.
#include "cli/cli_commands.h"
#include "support/shouting_translator.h"
#include "support/cli_run.h"

#include "core/calendar/event_store.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <ctime>

namespace {

// Runs the command inside the test's own process, so a translator installed here changes its
// messages. runProgram starts a separate process, which that translator could not reach.
CliRun run(const QStringList& arguments)
{
    return RunCliCommand(arguments);
}

} // namespace

class TestCliIcal : public QObject {
    Q_OBJECT

    std::optional<TestHome> home;

    // Starts the built program from the test's own directory and collects its exit code and
    // output. The child shares the calendar with the test through CHRONELLA_HOME, so what init()
    // wrote is what it reads.
    CliRun runProgram(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The commands have to work with no X display to connect to.
        environment.remove("DISPLAY");
        environment.insert("CHRONELLA_HOME", home->path());
        environment.insert("LC_ALL", "C.UTF-8");
        // The same zone as initTestCase() sets for this process, so both sides agree on local
        // times.
        environment.insert("TZ", "Asia/Tokyo");
        QProcess cli;
        cli.setProcessEnvironment(environment);
        cli.start(QCoreApplication::applicationDirPath() + "/chronella-cli", arguments);
        // False both when the program cannot start and when it runs past 30 seconds. The -1 then
        // differs from the 0, 1 and 2 the tests expect.
        if (!cli.waitForFinished(30000))
            return {-1, {}, "did not finish"};
        return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
                QString::fromUtf8(cli.readAllStandardError())};
    }

private slots:
    void initTestCase()
    {
        qputenv("TZ", "Asia/Tokyo");
        // The C library takes up the changed TZ here.
        tzset();
    }
    void init()
    {
        // Each test gets a new home, so no events or files carry over from the one before.
        home.emplace();
        WriteSetting("Events\\12/15/2028\\Events", "9:00 AM", "Staff meeting");
        WriteSetting("Events\\12/15/2028\\Locations", "9:00 AM", "Room 2");
        // Newline, tab and backslash test the escaping of text: they must survive the file and
        // still print as one line.
        WriteSetting("Events\\Tue\\Events", "6:00 PM", "Choir\npractice\twith a \\ in it");
        WriteSetting("Events\\31\\Events", "7:00 AM", "Rent");
        // Midnight on a date that exists only in leap years.
        WriteSetting("Events\\2/29\\Events", "12:00 AM", "Leap day");
        WriteSetting("Events\\12/24\\Events", "7:00 PM", "Christmas Eve");
        WriteSetting("Events\\12/24\\Reminders\\Week Before", "7:00 PM", "Yes");
    }
    void cleanup() { home.reset(); }

    // Exported and imported into an empty calendar, "events" over a year
    // prints the same lines.
    void roundTripThroughTheProgram()
    {
        const QString file = home->path() + "/calendar.ics";
        // 2028 is a leap year, so 366 days run from January 1 to December 31.
        const CliRun before = runProgram({"events", "2028-01-01", "366"});
        QCOMPARE(before.status, 0);
        // One line per occurrence: the dated meeting, 52 Tuesdays, the seven months with a 31st,
        // February 29 and December 24, 62 in all. The reminder adds no line.
        QCOMPARE(before.out.count('\n'), 1 + 52 + 7 + 1 + 1);

        CliRun result = runProgram({"export-ics", file});
        QCOMPARE(result.err, QString());
        // Counts the five stored events, not their 62 occurrences.
        QCOMPARE(result.out, "The iCalendar file " + file + " was created successfully with 5 events.\n");
        // Without this, the comparison at the end could pass on the old events even if the import
        // did nothing.
        QVERIFY(StoreKey().deleteKey(StoreKeys::EventsBranch));

        result = runProgram({"import-ics", file});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, "Imported from the iCalendar file " + file + ":\n5 events imported\n");
        QCOMPARE(runProgram({"events", "2028-01-01", "366"}).out, before.out);
    }

    void existingFilesAndFailures()
    {
        const QString file = home->path() + "/calendar.ics";
        WriteTestFile(file, "kept");
        CliRun result = run({"export-ics", file});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, file + " already exists; add --force to replace it.\n");
        {
            // Lives only in this block, so the checks after it see plain English again. The single
            // pair of brackets shows the message was translated whole, and the path keeps its
            // case.
            const ShoutingTranslator translator; // one sentence with the file in it
            QCOMPARE(run({"export-ics", file}).err, "[" + file + " ALREADY EXISTS; ADD --FORCE TO REPLACE IT.]\n");
        }
        // Neither refusal touched the file.
        QCOMPARE(ReadTestFile(file), QByteArray("kept"));
        QCOMPARE(run({"export-ics", file, "--force"}).status, 0);
        QVERIFY(ReadTestFile(file).startsWith("BEGIN:VCALENDAR\r\n"));

        // Given the wrong way: the usage line, exit 2.
        result = run({"export-ics", file, "--forse"});
        // A mistyped option is a usage error with status 2, not the status 1 of a command that was
        // understood but failed.
        QCOMPARE(result.status, 2);
        QCOMPARE(result.err, QString("Usage: chronella-cli export-ics FILE [--force]\n"));
        result = run({"import-ics"});
        QCOMPARE(result.status, 2);
        QCOMPARE(result.err, QString("Usage: chronella-cli import-ics FILE\n"));

        const QString missing = home->path() + "/missing.ics";
        result = run({"import-ics", missing});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, "The iCalendar file " + missing + " was not imported. The file " + missing
                                 + " does not exist.\n");
        // The event is closed but END:VCALENDAR is missing, as in a file cut short. The import
        // must fail and print nothing to standard output.
        WriteTestFile(file, "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:x\r\nDTSTART:20261215T090000\r\nEND:VEVENT\r\n");
        result = run({"import-ics", file});
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.contains("It is not a complete iCalendar file"), qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
    }

    void helpNamesTheCommands()
    {
        const CliRun result = run({"--help"});
        QVERIFY(result.out.contains("export-ics FILE [--force]"));
        QVERIFY(result.out.contains("import-ics FILE"));
    }
};

QTEST_MAIN(TestCliIcal)
#include "test_cli_ical.moc"
