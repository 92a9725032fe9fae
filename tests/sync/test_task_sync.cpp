// Two data folders and a second client (python3-caldav, as a phone) sharing
// one task list through a collection for to-dos on a real Radicale and a
// real xandikos on loopback: what any of them adds, ticks, edits or deletes
// reaches the others, a conflict keeps both, and a run cut short anywhere
// loses and duplicates nothing. The list files keep their format.
#include "core/store/settings_store.h"
#include "core/sync/task_sync_state.h"
#include "core/tasks/task_file.h"
#include "core/tasks/task_folders.h"
#include "support/cli_run.h"
#include "support/radicale_server.h"
#include "support/sync_run.h"
#include "support/test_support.h"
#include "sync/sync_service.h"
#include "sync/task_sync_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "support/xandikos_server.h"

#include <optional>

namespace {

const QString ListName = QStringLiteral("Home/Shopping");

} // namespace

class TestTaskSync : public QObject {
    Q_OBJECT

    std::optional<TestHome> home; // formats and clock; the folders below are switched
    std::optional<QTemporaryDir> folderA, folderB;
    std::optional<RadicaleServer> radicale;
    std::optional<XandikosServer> xandikos;
    SyncSettings settings;
    QString password;
    QUrl collection;

    void use(const QTemporaryDir& folder)
    {
        SettingsStore::closeInstance();
        qputenv("CHRONELLA_HOME", folder.path().toUtf8());
        QDir().mkpath(TaskRootFolder() + "/Home");
    }

    // The list file's lines as they stand on disk, CR LF checked.
    QStringList listLines(const QTemporaryDir& folder)
    {
        use(folder);
        QFile file(TaskListFile(ListName));
        if (!file.open(QIODevice::ReadOnly))
            return {"no list file"};
        const QString text = QString::fromUtf8(file.readAll());
        if (text.contains(QRegularExpression("[^\r]\n")))
            return {"a line not ended by CR LF"};
        QStringList lines = text.split("\r\n", Qt::SkipEmptyParts);
        lines.sort();
        return lines;
    }

    void writeList(const QTemporaryDir& folder, const QStringList& lines)
    {
        use(folder);
        WriteTestFile(TaskListFile(ListName), (lines.join("\r\n") + "\r\n").toUtf8());
    }

    // A new, empty list (as the Task Lists window makes one) linked to the collection.
    void linkNewList(const QTemporaryDir& folder)
    {
        use(folder);
        QFile file(TaskListFile(ListName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(NewTaskListBytes);
        file.close();
        QVERIFY(LinkTaskList(ListName, collection.toString()));
    }

    SyncRun sync(const QTemporaryDir& folder)
    {
        use(folder);
        WriteSyncSettings(settings);
        TaskSyncSession session(settings, password);
        return RunSyncSession(session);
    }

    void syncOk(const QTemporaryDir& folder, const QString& counts)
    {
        const SyncRun run = sync(folder);
        QVERIFY2(run.failure == SyncFailure::None, qPrintable(run.line));
        QCOMPARE(run.line, counts);
    }

    // The second client: its output, its failure told.
    QString phone(const QStringList& arguments)
    {
        QProcess client;
        client.start("/usr/bin/python3", QStringList{TODO_CLIENT, collection.toString(), settings.user, password} + arguments);
        if (!client.waitForFinished(60000) || client.exitCode() != 0)
            return "failed: " + QString::fromUtf8(client.readAllStandardError());
        return QString::fromUtf8(client.readAllStandardOutput()).trimmed();
    }

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<bool>("onXandikos");
        QTest::newRow("Radicale") << false;
        QTest::newRow("xandikos") << true;
    }
    void initTestCase() { qRegisterMetaType<SyncFailure>(); }

    // The collection is made as the Synchronisation window makes it, from
    // the server address the calendar uses: Radicale's calendar home, and
    // xandikos's calendar (whose home holds the new collection).
    void init()
    {
        QFETCH_GLOBAL(bool, onXandikos);
        home.emplace();
        folderA.emplace();
        folderB.emplace();
        if (onXandikos) {
            xandikos.emplace();
            QVERIFY2(xandikos->start(), qPrintable(xandikos->problem()));
            settings.url = xandikos->calendarUrl().toString();
            settings.user.clear();
            password.clear();
        } else {
            radicale.emplace();
            QVERIFY2(radicale->start(), qPrintable(radicale->problem()));
            // An event calendar beside it, which is no task collection.
            QVERIFY(!radicale->createCalendar("calendar").isEmpty());
            settings.url = radicale->baseUrl().resolved(QUrl("/alice/")).toString();
            settings.user = radicale->user();
            password = radicale->password();
        }
        use(*folderA);
        WriteSyncSettings(settings);
        SyncService service;
        service.setPassword(password);
        QSignalSpy made(&service, &SyncControl::taskCollectionCreated);
        service.createTaskCollection("Shopping");
        QVERIFY(made.wait(20000));
        QVERIFY2(made.first().at(0).toBool(), qPrintable(made.first().at(1).toString()));
        collection = QUrl(made.first().at(2).value<CalendarChoice>().url);

        QSignalSpy found(&service, &SyncControl::taskCollectionsFound);
        service.findTaskCollections();
        QVERIFY(found.wait(20000));
        QVERIFY2(found.first().at(0).toBool(), qPrintable(found.first().at(1).toString()));
        QStringList names;
        for (const CalendarChoice& choice : found.first().at(2).value<QList<CalendarChoice>>())
            names << choice.name + " " + choice.url;
        QVERIFY2(names.contains("Shopping " + collection.toString()), qPrintable(names.join('\n')));
        if (!onXandikos)
            QCOMPARE(names.size(), 1); // the event calendar is not listed
    }
    void cleanup()
    {
        radicale.reset();
        xandikos.reset();
        SettingsStore::closeInstance();
        folderA.reset();
        folderB.reset();
        home.reset();
    }

    // Made on A, the list reaches B whole; what B ticks, edits and deletes
    // reaches A, and the other way round. A run with nothing to do changes
    // nothing.
    void aListTravelsBothWays()
    {
        writeList(*folderA, {"Milk|12/20/2026|High|0|", "Bread|||1|", "Stamps||Someday|0|"});
        QVERIFY(LinkTaskList(ListName, collection.toString()));
        syncOk(*folderA, "Task lists: 3 sent, 0 received, 0 conflicts");
        linkNewList(*folderB);
        syncOk(*folderB, "Task lists: 0 sent, 3 received, 0 conflicts");
        QCOMPARE(listLines(*folderB), listLines(*folderA));
        syncOk(*folderB, "Task lists: 0 sent, 0 received, 0 conflicts");

        writeList(*folderB, {"Oat milk|12/20/2026|High|0|", "Bread|||0|", "Stamps||Someday|1|"});
        syncOk(*folderB, "Task lists: 3 sent, 0 received, 0 conflicts");
        syncOk(*folderA, "Task lists: 0 sent, 3 received, 0 conflicts");
        QCOMPARE(listLines(*folderA), (QStringList{"Bread|||0|", "Oat milk|12/20/2026|High|0|", "Stamps||Someday|1|"}));

        writeList(*folderA, {"Oat milk|12/20/2026|High|1|", "Stamps||Someday|1|", "Tea|1/3/2027|2|0|"});
        syncOk(*folderA, "Task lists: 3 sent, 0 received, 0 conflicts");
        syncOk(*folderB, "Task lists: 0 sent, 3 received, 0 conflicts");
        QCOMPARE(listLines(*folderB), (QStringList{"Oat milk|12/20/2026|High|1|", "Stamps||Someday|1|", "Tea|1/3/2027|2|0|"}));
        QCOMPARE(phone({"list"}), "Oat milk|COMPLETED\nStamps|COMPLETED\nTea|NEEDS-ACTION");

        // A list deleted here deletes nothing there and is no longer synchronised.
        QVERIFY(QFile::remove(TaskListFile(ListName)));
        const SyncRun run = sync(*folderB);
        QCOMPARE(run.line, "Task lists: 0 sent, 0 received, 0 conflicts; Home/Shopping is no longer synchronised: "
                           "the list was deleted");
        QVERIFY(ReadTaskListLinks().isEmpty());
        QCOMPARE(phone({"list"}).split('\n').size(), 3);
    }

    // The phone's to-do arrives; ticked here, it goes back with what the
    // phone wrote kept; ticked, renamed or deleted there, it follows in one run.
    void anotherClientsTodos()
    {
        writeList(*folderA, {"Bread|||0|"});
        QVERIFY(LinkTaskList(ListName, collection.toString()));
        syncOk(*folderA, "Task lists: 1 sent, 0 received, 0 conflicts");
        QCOMPARE(phone({"add", "phone-1", "Call the vet"}), "");
        QCOMPARE(phone({"add", "phone-2", "Water plants"}), "");
        syncOk(*folderA, "Task lists: 0 sent, 2 received, 0 conflicts");
        QCOMPARE(listLines(*folderA), (QStringList{"Bread|||0|", "Call the vet|1/20/2027|1|0|", "Water plants|1/20/2027|1|0|"}));

        writeList(*folderA, {"Bread|||0|", "Call the vet|1/20/2027|1|1|", "Water plants|1/20/2027|1|0|"});
        syncOk(*folderA, "Task lists: 1 sent, 0 received, 0 conflicts");
        const QString kept = phone({"show", "phone-1"});
        for (const char* line : {"STATUS:COMPLETED", "CATEGORIES:Errands", "X-PHONE-COLOUR:red", "PRIORITY:1",
                                    "DUE;VALUE=DATE:20270120", "UID:phone-1"})
            QVERIFY2(kept.contains(line), qPrintable(kept));

        QCOMPARE(phone({"complete", "phone-2"}), "");
        syncOk(*folderA, "Task lists: 0 sent, 1 received, 0 conflicts");
        QVERIFY(listLines(*folderA).contains("Water plants|1/20/2027|1|1|"));
        QCOMPARE(phone({"rename", "phone-2", "Water the plants"}), "");
        syncOk(*folderA, "Task lists: 0 sent, 1 received, 0 conflicts");
        QVERIFY(listLines(*folderA).contains("Water the plants|1/20/2027|1|1|"));
        QCOMPARE(phone({"delete", "phone-1"}), "");
        syncOk(*folderA, "Task lists: 0 sent, 1 received, 0 conflicts");
        QCOMPARE(listLines(*folderA), (QStringList{"Bread|||0|", "Water the plants|1/20/2027|1|1|"}));
    }

    // A collection deleted on the server empties no list: the list waits,
    // told in the result line.
    void aCollectionGoneLeavesTheListAsItIs()
    {
        writeList(*folderA, {"Bread|||0|", "Milk|||1|"});
        QVERIFY(LinkTaskList(ListName, collection.toString()));
        syncOk(*folderA, "Task lists: 2 sent, 0 received, 0 conflicts");
        const LoopbackReply gone = radicale ? radicale->send("DELETE", collection.toString())
                                            : xandikos->send("DELETE", collection.toString());
        QVERIFY2(gone.status / 100 == 2, qPrintable(QString::number(gone.status)));
        const SyncRun run = sync(*folderA);
        QVERIFY2(run.failure == SyncFailure::Refused, qPrintable(run.line));
        QVERIFY2(run.line.startsWith("Task lists: 0 sent, 0 received, 0 conflicts; not synchronised: Home/Shopping ("),
                 qPrintable(run.line));
        QCOMPARE(listLines(*folderA), (QStringList{"Bread|||0|", "Milk|||1|"}));
    }

    // chronella-cli killed (SIGKILL) at moments through its run, again and
    // again, while it sends new tasks and then their ticks: a run to the end
    // then finds every task once, ticked, here and on the server.
    void aKilledProgramLosesNothing()
    {
        QStringList lines;
        for (int i = 1; i <= 20; ++i)
            lines << QStringLiteral("Task %1|||0|").arg(i);
        writeList(*folderA, lines);
        QVERIFY(LinkTaskList(ListName, collection.toString()));
        WriteSyncSettings(settings);
        const QString passwordFile = folderA->filePath("password");
        QFile file(passwordFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(password.toUtf8() + "\n");
        file.close();
        SettingsStore::closeInstance();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("CHRONELLA_HOME", folderA->path());
        const auto killedRuns = [&] {
            for (const int ms : {20, 40, 60, 90, 120, 160, 200, 260}) {
                QProcess cli;
                cli.setProcessEnvironment(environment);
                cli.start(QCoreApplication::applicationDirPath() + "/chronella-cli",
                          {"sync", "--password-file", passwordFile});
                QVERIFY(cli.waitForStarted());
                QTest::qWait(ms);
                cli.kill();
                cli.waitForFinished();
            }
        };
        killedRuns();
        QStringList ticked;
        for (const QString& line : listLines(*folderA))
            ticked << QString(line).replace("|0|", "|1|");
        QCOMPARE(ticked.size(), 20);
        writeList(*folderA, ticked);
        SettingsStore::closeInstance();
        killedRuns();

        const SyncRun last = sync(*folderA);
        QVERIFY2(last.failure == SyncFailure::None, qPrintable(last.line));
        const QStringList here = listLines(*folderA);
        QCOMPARE(here.size(), 20);
        QVERIFY2(std::all_of(here.cbegin(), here.cend(), [](const QString& line) { return line.endsWith("|1|"); }),
                 qPrintable(here.join('\n')));
        const QStringList there = phone({"list"}).split('\n');
        QCOMPARE(there.size(), 20);
        QVERIFY2(std::all_of(there.cbegin(), there.cend(), [](const QString& line) { return line.endsWith("|COMPLETED"); }),
                 qPrintable(there.join('\n')));
        linkNewList(*folderB);
        syncOk(*folderB, "Task lists: 0 sent, 20 received, 0 conflicts");
        QCOMPARE(listLines(*folderB), listLines(*folderA));
    }

    // The program's runs and chronella-cli's take the task lists after the events.
    void runsTakeTheTaskListsAfterTheEvents()
    {
        writeList(*folderA, {"Bread|||0|"});
        QVERIFY(LinkTaskList(ListName, collection.toString()));
        WriteSyncSettings(settings);
        {
            SyncService service;
            service.setPassword(password);
            QSignalSpy finished(&service, &SyncControl::finished);
            service.synchroniseNow();
            QVERIFY(finished.wait(30000));
            const QString result = finished.first().at(1).toString();
            QVERIFY2(result.startsWith("Synchronised ") && result.endsWith("\nTask lists: 1 sent, 0 received, 0 conflicts"),
                     qPrintable(result));
        }
        writeList(*folderA, {"Bread|||1|"});
        const QString passwordFile = folderA->filePath("password");
        QFile file(passwordFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(password.toUtf8() + "\n");
        file.close();
        SettingsStore::closeInstance();
        const CliRun run = RunCliCommand({"sync", "--password-file", passwordFile});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.endsWith("\nTask lists: 1 sent, 0 received, 0 conflicts\n"), qPrintable(run.out + run.err));
        QCOMPARE(phone({"list"}), "Bread|COMPLETED");
    }

    // The same task's text changed in both folders: the server's stays as it
    // is, and ours comes beside it as a copy, in both folders. Changes of
    // different fields merge.
    void conflictsKeepBoth()
    {
        writeList(*folderA, {"Milk|||0|", "Eggs|||0|"});
        QVERIFY(LinkTaskList(ListName, collection.toString()));
        syncOk(*folderA, "Task lists: 2 sent, 0 received, 0 conflicts");
        linkNewList(*folderB);
        syncOk(*folderB, "Task lists: 0 sent, 2 received, 0 conflicts");

        writeList(*folderA, {"Milk from the farm|||0|", "Eggs|1/9/2027||0|"});
        writeList(*folderB, {"Oat milk|||0|", "Eggs|||1|"});
        syncOk(*folderA, "Task lists: 2 sent, 0 received, 0 conflicts");
        syncOk(*folderB, "Task lists: 2 sent, 2 received, 1 conflict");
        const QStringList both{"Eggs|1/9/2027||1|", "Milk from the farm|||0|", "Oat milk (conflicting copy)|||0|"};
        QCOMPARE(listLines(*folderB), both);
        syncOk(*folderA, "Task lists: 0 sent, 2 received, 0 conflicts");
        QCOMPARE(listLines(*folderA), both);
    }

    // Runs ended after each request in turn, as a crash or a closed laptop
    // ends them, then one to the end: every task once in both folders and
    // on the server, none lost. Then a run whose state was never kept after
    // it wrote the list (the crash between the two): the same.
    void aRunCutShortLosesNothing()
    {
        QStringList lines;
        for (int i = 1; i <= 12; ++i)
            lines << QStringLiteral("Task %1|||%2|").arg(i).arg(i % 2);
        writeList(*folderA, lines);
        QVERIFY(LinkTaskList(ListName, collection.toString()));
        linkNewList(*folderB);
        for (int cut = 1; cut <= 6; ++cut) {
            use(*folderA);
            WriteSyncSettings(settings);
            auto* session = new TaskSyncSession(settings, password);
            QSignalSpy finished(session, &TaskSyncSession::finished);
            session->start();
            QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || session->counts().sent >= cut, 30000);
            delete session; // its requests in flight go unanswered
            QCOMPARE(listLines(*folderA).size(), 12);
        }
        const SyncRun finished = sync(*folderA);
        QVERIFY2(finished.failure == SyncFailure::None, qPrintable(finished.line));
        QCOMPARE(phone({"list"}).split('\n').size(), 12);

        // B's list written, its state lost.
        use(*folderB);
        const QString store = QDir(folderB->path()).filePath("settings.db");
        SettingsStore::closeInstance();
        QVERIFY(QFile::copy(store, store + ".before"));
        syncOk(*folderB, "Task lists: 0 sent, 12 received, 0 conflicts");
        SettingsStore::closeInstance();
        QVERIFY(QFile::remove(store));
        QVERIFY(QFile::rename(store + ".before", store));
        syncOk(*folderB, "Task lists: 0 sent, 0 received, 0 conflicts");
        QCOMPARE(listLines(*folderB), listLines(*folderA));
        QCOMPARE(phone({"list"}).split('\n').size(), 12);
    }
};

QTEST_GUILESS_MAIN(TestTaskSync)
#include "test_task_sync.moc"
