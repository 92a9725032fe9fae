// Two data folders, khal (kept in step by vdirsyncer) and a phone's to-do
// client (python3-caldav) share one calendar and one task list of one
// account, on Radicale and on xandikos. Each run is the program's own (the
// events, then the task lists). In rounds, each of them adds, edits, ticks
// and deletes, one occurrence or all; after the rounds' runs all four show
// the same, nothing another client wrote is dropped, and nothing is moved,
// duplicated or lost.
#include "core/store/settings_store.h"
#include "core/sync/sync_settings.h"
#include "core/sync/task_sync_state.h"
#include "core/tasks/task_file.h"
#include "core/tasks/task_folders.h"
#include "support/any_calendar_server.h"
#include "support/khal_client.h"
#include "support/sync_run.h"
#include "support/test_step.h"
#include "support/test_support.h"
#include "sync/sync_service.h"

#include <QSignalSpy>
#include <QTest>

#include <ctime>
#include <optional>

namespace {

const QString ListName = QStringLiteral("Home/Shopping");

// A series and a lunch as another program writes them, imported into khal.
const QByteArray Imported =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n"
    "BEGIN:VEVENT\r\nUID:choir@other\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:20270105T190000\r\n"
    "DTEND:20270105T210000\r\nRRULE:FREQ=WEEKLY;COUNT=5\r\nSUMMARY:Choir\r\nLOCATION:Hall\r\n"
    "CATEGORIES:Music\r\nATTENDEE;CN=Ana:mailto:ana@example.org\r\nX-OTHER-COLOUR:green\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

QDateTime berlin(int month, int day, int hour)
{
    return QDateTime(QDate(2027, month, day), QTime(hour, 0), QTimeZone("Europe/Berlin"));
}

} // namespace

class TestSharedCalendar : public QObject {
    Q_OBJECT

    std::optional<TestHome> home;
    std::optional<QTemporaryDir> folderA, folderB;
    std::optional<AnyCalendarServer> server;
    std::optional<SecondClient> khal;
    SyncSettings settings;
    QUrl collection;

    void use(const QTemporaryDir& folder)
    {
        SettingsStore::closeInstance();
        qputenv("CHRONELLA_HOME", folder.path().toUtf8());
        QDir().mkpath(TaskRootFolder() + "/Home");
        WriteSyncSettings(settings);
    }

    // The program's run in the folder: its result.
    QString run(const QTemporaryDir& folder)
    {
        use(folder);
        SyncService service;
        service.setPassword("secret");
        QSignalSpy finished(&service, &SyncControl::finished);
        service.synchroniseNow();
        if (!finished.wait(60000))
            return "no end in time";
        const QString result = finished.first().at(1).toString();
        return finished.first().at(0).value<SyncFailure>() == SyncFailure::None ? result : "failed: " + result;
    }
    void runOk(const QTemporaryDir& folder)
    {
        const QString result = run(folder);
        QVERIFY2(!result.startsWith("failed") && !result.startsWith("no end"), qPrintable(result));
    }
    // What each did reaches every other.
    void round()
    {
        STEP(khalSyncs());
        STEP(runOk(*folderA));
        STEP(runOk(*folderB));
        STEP(khalSyncs());
        STEP(runOk(*folderA));
    }
    void khalSyncs()
    {
        const QString problem = khal->sync();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // "text|done" of each task of the folder's list, sorted.
    QStringList tasks(const QTemporaryDir& folder)
    {
        use(folder);
        QFile file(TaskListFile(ListName));
        if (!file.open(QIODevice::ReadOnly))
            return {"no list file"};
        QStringList lines;
        for (const QString& line : QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts)) {
            const QStringList fields = line.split('|');
            lines << fields.value(0) + "|" + fields.value(3);
        }
        lines.sort();
        return lines;
    }
    void writeList(const QTemporaryDir& folder, const QStringList& lines)
    {
        use(folder);
        WriteTestFile(TaskListFile(ListName), (lines.join("\r\n") + "\r\n").toUtf8());
    }
    QString phone(const QStringList& arguments)
    {
        QProcess client;
        client.start("/usr/bin/python3", QStringList{TODO_CLIENT, collection.toString(), "alice", "secret"} + arguments);
        if (!client.waitForFinished(60000) || client.exitCode() != 0)
            return "failed: " + QString::fromUtf8(client.readAllStandardError());
        return QString::fromUtf8(client.readAllStandardOutput()).trimmed();
    }
    QStringList phoneTasks()
    {
        QStringList lines;
        for (const QString& line : phone({"list"}).split('\n', Qt::SkipEmptyParts))
            lines << line.section('|', 0, -2) + (line.endsWith("|COMPLETED") ? "|1" : "|0");
        lines.sort();
        return lines;
    }

    // All four show the same: `occurrences` of events, and the tasks.
    void everyoneShows(int occurrences, const QStringList& expectedTasks)
    {
        use(*folderA);
        const QStringList a = ourOccurrences();
        use(*folderB);
        QCOMPARE(ourOccurrences(), a);
        QCOMPARE(WithEndsAsOurs(khal->occurrences(), a), a);
        QCOMPARE(a.size(), occurrences);
        QCOMPARE(tasks(*folderA), expectedTasks);
        QCOMPARE(tasks(*folderB), expectedTasks);
        QCOMPARE(phoneTasks(), expectedTasks);
    }

private slots:
    void initTestCase()
    {
        StartSyncTests("Asia/Tokyo");
    }
    void cleanup()
    {
        khal.reset();
        server.reset();
        SettingsStore::closeInstance();
        folderA.reset();
        folderB.reset();
        home.reset();
    }

    void everyoneSeesEveryChange_data() { AddServerKindRows(); }
    void everyoneSeesEveryChange()
    {
        QFETCH(ServerKind, kind);
        home.emplace();
        folderA.emplace();
        folderB.emplace();
        server.emplace();
        const QString problem = server->start(kind);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        khal.emplace(server->calendar);
        // As a new user sets it up: the calendar's address, and from it a
        // task collection made for the list.
        settings.url = server->calendar.toString();
        settings.user = "alice";
        use(*folderA);
        {
            SyncService service;
            service.setPassword("secret");
            QSignalSpy made(&service, &SyncControl::taskCollectionCreated);
            service.createTaskCollection("Shopping");
            QVERIFY(made.wait(20000));
            QVERIFY2(made.first().at(0).toBool(), qPrintable(made.first().at(1).toString()));
            collection = QUrl(made.first().at(2).value<CalendarChoice>().url);
        }

        // Made here: a zoned weekly series, a two-day holiday, two tasks; B
        // links an empty list; khal makes a lunch and imports a series; the
        // phone adds a to-do.
        CalendarEvent standup;
        standup.uid = "standup@chronella";
        standup.description = "Standup";
        standup.start = berlin(1, 4, 10);
        standup.seconds = 1800;
        standup.repeat.kind = EventRepeat::Kind::Rule;
        standup.repeat.rule.frequency = RepeatRule::Frequency::Weekly;
        standup.repeat.rule.count = 6;
        CalendarEvent holiday;
        holiday.uid = "holiday@chronella";
        holiday.description = "Holiday";
        holiday.allDay = true;
        holiday.start = QDateTime(QDate(2027, 1, 11), QTime(0, 0));
        holiday.days = 2;
        use(*folderA);
        QVERIFY(SaveBookEvent(standup));
        QVERIFY(SaveBookEvent(holiday));
        STEP(writeList(*folderA, {"Milk|||0|", "Bread|1/9/2027|High|0|"}));
        QVERIFY(LinkTaskList(ListName, collection.toString()));
        STEP(writeList(*folderB, {}));
        QVERIFY(LinkTaskList(ListName, collection.toString()));
        QVERIFY(khal->khal({"new", "2027-01-06", "12:00", "13:00", "Lunch", "::", "With Ana"}).second.isEmpty());
        QTemporaryDir importFolder;
        QFile imported(importFolder.filePath("other.ics"));
        QVERIFY(imported.open(QIODevice::WriteOnly) && imported.write(Imported) == Imported.size());
        imported.close();
        QVERIFY(khal->khal({"import", "--batch", "-a", "cal", imported.fileName()}).second.isEmpty());
        QCOMPARE(phone({"add", "phone-1", "Call the vet"}), "");
        STEP(round());
        // 6 standups, the holiday, the lunch, 5 choir evenings.
        STEP(everyoneShows(13, {"Bread|0", "Call the vet|0", "Milk|0"}));

        // Edits, ticks and one-occurrence deletions, from each: khal deletes
        // a standup and retitles the lunch; B moves the choir to the church,
        // deletes one of its evenings and ticks the milk; A renames the
        // phone's to-do; the phone ticks the bread.
        QVERIFY(SecondClient::replaceIn(khal->fileWith("UID:standup@chronella"), "RRULE:",
                                        "EXDATE;TZID=Europe/Berlin:20270111T100000\r\nRRULE:"));
        QVERIFY(SecondClient::replaceIn(khal->fileWith("SUMMARY:Lunch"), "SUMMARY:Lunch", "SUMMARY:Lunch in town"));
        use(*folderB);
        BookEvent choir = *BookEventNamed("Choir");
        choir.event.location = "Church";
        choir.event.exceptions << choir.event.start.addDays(14);
        QVERIFY(SaveBookEvent(choir.event, choir.place));
        STEP(writeList(*folderB, {"Milk|||1|", "Bread|1/9/2027|High|0|", "Call the vet|1/20/2027|1|0|"}));
        STEP(writeList(*folderA, {"Milk|||0|", "Bread|1/9/2027|High|0|", "Call the vet at nine|1/20/2027|1|0|"}));
        QCOMPARE(phone({"complete", phone({"uid", "Bread"})}), "");
        STEP(round());
        STEP(everyoneShows(11, {"Bread|1", "Call the vet at nine|0", "Milk|1"}));
        const QByteArray choirThere = khal->files().value(QFileInfo(khal->fileWith("UID:choir@other")).fileName());
        for (const char* kept : {"LOCATION:Church", "CATEGORIES:Music", "mailto:ana@example.org", "X-OTHER-COLOUR:green",
                                 "EXDATE"})
            QVERIFY2(choirThere.contains(kept), kept);
        QVERIFY(khal->fileWith("SUMMARY:Lunch in town").endsWith(".ics"));
        QVERIFY(!khal->fileWith("DESCRIPTION:With Ana").isEmpty());
        const QString vet = phone({"show", "phone-1"});
        for (const char* kept : {"SUMMARY:Call the vet at nine", "CATEGORIES:Errands", "X-PHONE-COLOUR:red"})
            QVERIFY2(vet.contains(kept), qPrintable(vet));

        // Deletions from each: khal the holiday, A khal's lunch, B the whole
        // standup series and the milk, the phone the bread; A adds tea.
        QVERIFY(QFile::remove(khal->fileWith("UID:holiday@chronella")));
        use(*folderA);
        QVERIFY(RemoveBookEvent(BookEventNamed("Lunch in town")->place));
        STEP(writeList(*folderA, {"Milk|||1|", "Bread|1/9/2027|High|1|", "Call the vet at nine|1/20/2027|1|0|", "Tea|||0|"}));
        use(*folderB);
        QVERIFY(RemoveBookEvent(BookEventNamed("Standup")->place));
        STEP(writeList(*folderB, {"Bread|1/9/2027|High|1|", "Call the vet at nine|1/20/2027|1|0|"}));
        QCOMPARE(phone({"delete", phone({"uid", "Bread"})}), "");
        STEP(round());
        STEP(everyoneShows(4, {"Call the vet at nine|0", "Tea|0"}));
        QCOMPARE(server->members(), 1);

        // Nothing is left to send, and nothing changes there.
        const QMap<QString, QByteArray> files = khal->files();
        for (const std::optional<QTemporaryDir>* folder : {&folderA, &folderB}) {
            const QString result = run(**folder);
            QVERIFY2(result.section('\n', 0, 0).endsWith(": 0 sent, 0 received, 0 conflicts")
                         && result.section('\n', 1) == "Task lists: 0 sent, 0 received, 0 conflicts",
                     qPrintable(result));
        }
        STEP(khalSyncs());
        QCOMPARE(khal->files(), files);
    }
};

QTEST_GUILESS_MAIN(TestSharedCalendar)
#include "test_shared_calendar.moc"
