#include "cli/cli_commands.h"

#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

struct CliRun {
    int status;
    QString out;
    QString err;
};

CliRun run(const QStringList& arguments)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = RunCli(arguments, outStream, errStream);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT

    TestHome* home = nullptr;

private slots:
    void init()
    {
        home = new TestHome; // US formats
        WriteSetting("Events\\12/15/2026\\Events", "9:00 AM", "Staff meeting");
        WriteSetting("Events\\12/15/2026\\Locations", "9:00 AM", "Room 2");
        WriteSetting("Events\\Tue\\Events", "6:00 PM", "Choir\r\npractice\twith a \\ in it");
        WriteSetting("Events\\12/16/2026\\Events", "8:00 AM", "Car service");
        WriteSetting("Events\\12/24\\Events", "7:00 PM", "Christmas Eve");
    }

    void cleanup() { delete home; }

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
        QTest::newRow("days from a date")
            << QStringList{"events", "2026-12-16", "2"}
            << "12/16/2026\t8:00 AM\tCar service\t\t12/16/2026\tonce\n";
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

    void alarms()
    {
        WriteSetting("Alarms\\Daily", "6:45 AM", "Wake up|Bell.wav");
        const CliRun result = run({"alarms"});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QString("6:45 AM\tDaily\tWake up\tBell.wav\n"));
    }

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
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, file + " already exists; add --force to replace it.\n");
        QCOMPARE(run({"export", file, "--force"}).status, 0);

        StoreKey root;
        QVERIFY(root.deleteKey(StoreKeys::EventsBranch));
        QVERIFY(run({"events", "12/15/2026"}).out.isEmpty());
        result = run({"import", file});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, "Imported 5 values from " + file + ".\n");
        QCOMPARE(run({"events", "12/15/2026"}).out,
                 QString("9:00 AM\tStaff meeting\tRoom 2\t12/15/2026\tonce\n"
                         "6:00 PM\tChoir practice\\twith a \\\\ in it\t\tTue\tweekly\n"));

    }

    // Every failure says why; a file with nothing to import says so by its count.
    void fileFailuresSayWhy()
    {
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
        for (int i = 0; i < 4096; ++i)
            file.write(QByteArray(1, char((i * 7919) % 251)));
        file.close();
        result = run({"import", noise});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, "Imported 0 values from " + noise + ".\n");

        const QString nowhere = home->path() + "/no/such/folder/x.kal";
        result = run({"export", nowhere});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, "An error occurred while trying to write to " + nowhere
                                 + ". Make sure the disk is not full or write protected. The folder "
                                 + home->path() + "/no/such/folder does not exist.\n");

        // --force replaces a file, but not one its owner protected.
        QVERIFY(QFile::setPermissions(noise, QFile::ReadOwner));
        result = run({"export", noise, "--force"});
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.endsWith("The file " + noise + " is write protected.\n"), qPrintable(result.err));
    }

    // A list with a value the store failed to give is no list: exit 1 with
    // the reason, and nothing on standard output.
    void aFailedReadFailsTheCommand()
    {
        WriteSetting("Events\\12/15/2026\\Events", "11:00 AM", QString(20000, 'Q'));
        SettingsStore::closeInstance();
        QVERIFY(DamageLongValue(home->path() + "/settings.db", 'Q'));
        const CliRun result = run({"events", "12/15/2026"});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.out, QString());
        QCOMPARE(result.err, QString("Chronella's settings store could not be read: the settings file is damaged.\n"));
    }

    void failuresSayWhyOnOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");
        QTest::newRow("no date") << QStringList{"events", "13/45/2026"}
                                 << "'13/45/2026' is not a date; give it as 12/24/2026 or yyyy-mm-dd.\n";
        QTest::newRow("impossible iso date") << QStringList{"events", "2026-02-30"}
                                             << "'2026-02-30' is not a date; give it as 12/24/2026 or yyyy-mm-dd.\n";
        QTest::newRow("bad days") << QStringList{"events", "2026-12-15", "0"}
                                  << "'0' is not a number of days from 1 to 3660.\n";
        QTest::newRow("missing date") << QStringList{"events"} << "Usage: chronella-cli events DATE [DAYS]\n";
        QTest::newRow("extra argument") << QStringList{"alarms", "x"} << "Usage: chronella-cli alarms\n";
        QTest::newRow("unknown") << QStringList{"party"} << "Unknown command 'party'; see chronella-cli --help.\n";
        QTest::newRow("no year") << QStringList{"holidays", "next"} << "'next' is not a year.\n";
        QTest::newRow("export option") << QStringList{"export", "a.kal", "--forse"}
                                       << "Usage: chronella-cli export FILE [--force]\n";
    }

    void failuresSayWhyOnOneLine()
    {
        QFETCH(QStringList, arguments);
        const CliRun result = run(arguments);
        QCOMPARE(result.status, 1);
        QTEST(result.err, "err");
        QVERIFY(result.out.isEmpty());
    }

    void helpNamesEveryCommand()
    {
        const CliRun result = run({"--help"});
        QCOMPARE(result.status, 0);
        for (const char* command : {"events DATE [DAYS]", "holidays YEAR", "alarms", "export FILE [--force]",
                                    "import FILE", "--version"})
            QVERIFY2(result.out.contains(command), command);
    }

    // The real program, as cron runs it: no display; the dates are those of
    // LC_ALL, else LC_TIME, else LANG, else those of the locale Chronella
    // recorded.
    void runsWithoutADisplayInTheUsersLocale_data()
    {
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<QString>("date");
        QTest::newRow("recorded") << QStringList{} << "24/12/2026";
        QTest::newRow("LC_TIME alone") << QStringList{"LC_TIME=de_DE.UTF-8"} << "24.12.2026";
        QTest::newRow("LC_ALL first") << QStringList{"LC_ALL=de_DE.UTF-8", "LC_TIME=en_US.UTF-8"} << "24.12.2026";
        QTest::newRow("LC_TIME before LANG") << QStringList{"LC_TIME=en_GB.UTF-8", "LANG=de_DE.UTF-8"}
                                             << "24/12/2026";
    }

    void runsWithoutADisplayInTheUsersLocale()
    {
        QFETCH(QStringList, locale);
        QFETCH(QString, date);
        WriteSetting(StoreKeys::Preferences, "Locale", "en_GB");
        WriteSetting("Events\\" + date + "\\Events", "19:00", "Carols");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_TIME", "LANG"})
            environment.remove(name);
        for (const QString& setting : locale)
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        environment.insert("CHRONELLA_HOME", home->path());
        QProcess cli;
        cli.setProcessEnvironment(environment);
        cli.start(QCoreApplication::applicationDirPath() + "/chronella-cli", {"events", date});
        QVERIFY(cli.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(cli.readAllStandardError()), QString());
        QCOMPARE(cli.exitCode(), 0);
        const QString out = QString::fromUtf8(cli.readAllStandardOutput());
        QVERIFY2(out.startsWith("19:00\tCarols\t\t" + date + "\tonce\n"), qPrintable(out));
    }
};

QTEST_MAIN(TestCli)
#include "test_cli.moc"
