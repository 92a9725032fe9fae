// What a server answers decides what counts as sent and received: each
// status inside a multistatus answer counts. Against a real xandikos on
// loopback, which refuses inside a 207 what it cannot read, and against a
// scripted server for each kind of answer.
#include "core/calendar/event_catalog.h"
#include "core/calendar/event_store.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/sync/sync_state.h"
#include "support/fake_dav_server.h"
#include "support/sync_run.h"
#include "support/test_support.h"
#include "support/xandikos_server.h"
#include "sync/sync_session.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <optional>

namespace {

SyncRun synchronise(const QString& calendar)
{
    SyncSettings settings;
    settings.url = calendar;
    settings.user = "alice";
    WriteSyncSettings(settings);
    SyncSession session(settings, "secret");
    return RunSyncSession(session);
}

// The number before the words in the result line ("3 sent", "2 not sent"); 0 when absent.
int countIn(const QString& line, const QString& words)
{
    const QRegularExpressionMatch match = QRegularExpression(QString("(\\d+) %1").arg(words)).match(line);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QStringList descriptions()
{
    QStringList texts;
    const std::optional<EventCatalog> catalog = CollectAllEvents();
    for (const StoredEvent& event : catalog ? catalog->events : QList<StoredEvent>{})
        texts << event.description;
    texts.sort();
    return texts;
}

// The multistatus of a scripted server's answer around the given responses.
QByteArray multistatusOf(const QByteArray& responses)
{
    return FakeDavServer::multistatus(responses).body;
}

} // namespace

class TestSyncUploads : public QObject {
    Q_OBJECT

    std::optional<TestHome> home;
    std::optional<QTemporaryDir> folderA, folderB;

    void use(const QTemporaryDir& folder)
    {
        SettingsStore::closeInstance();
        qputenv("CHRONELLA_HOME", folder.path().toUtf8());
    }

private slots:
    void initTestCase()
    {
        // A zone with summer time, in whose rules xandikos's reader has found fault.
        StartSyncTests("Europe/Berlin");
    }
    void init()
    {
        home.emplace();
        folderA.emplace();
        folderB.emplace();
    }
    void cleanup()
    {
        SettingsStore::closeInstance();
        folderA.reset();
        folderB.reset();
        home.reset();
    }

    // The state as it has always been kept, one text of lines per event:
    // read item by item, and written back in the same form.
    void theKeptStateReadsAsWritten()
    {
        const QString address = "https://dav.example.org/cal/";
        QVERIFY(WriteSetting(StoreKeys::Sync, "Address", address));
        QVERIFY(WriteSetting(StoreKeys::Sync, "Collection", address));
        QVERIFY(WriteSetting(StoreKeys::Sync, "Changes", "etags"));
        const QString items = StoreKeys::Sync + "\\Items";
        QVERIFY(WriteSetting(items, "plain", "/cal/plain.ics\n\"7\"\nhashOfPlain\n"));
        QVERIFY(WriteSetting(items, "single-1", "/cal/r%C3%A9union.ics\n\"9\"\nhashOfSingle\nweekly"));

        SyncState state = ReadSyncState(address);
        QCOMPARE(state.items.size(), 2);
        const SyncedItem plain = state.items.value("plain");
        QCOMPARE(plain.href, QString("/cal/plain.ics"));
        QCOMPARE(plain.etag, QString("\"7\""));
        QCOMPARE(plain.hash, QByteArray("hashOfPlain"));
        QVERIFY(plain.master.isEmpty());
        const SyncedItem single = state.items.value("single-1");
        QCOMPARE(single.href, QString("/cal/r%C3%A9union.ics"));
        QCOMPARE(single.master, QString("weekly"));
        QVERIFY(!state.items.contains("other"));

        SyncStateWriter writer(state);
        QVERIFY(writer.put("new", {"/cal/n\u00e9.ics", "\"1\"", "hashOfNew", {}}));
        QVERIFY(writer.remove("plain"));
        QVERIFY(writer.finish());
        QCOMPARE(ReadSetting(items, "new"), QString("/cal/n\u00e9.ics\n\"1\"\nhashOfNew\n"));
        state = ReadSyncState(address);
        QCOMPARE(state.items.size(), 2);
        QCOMPARE(state.items.value("new").href, QString("/cal/n\u00e9.ics"));
        QCOMPARE(state.items.value("single-1").etag, QString("\"9\""));
    }

    // Three events made here. What xandikos refuses is told with its reason
    // and stays here to be sent again; what it keeps is counted as sent and
    // reaches another device; nothing is lost on either side, also when
    // the calendar is then read without sync-collection.
    void xandikosKeepsOrRefusesEachUpload()
    {
        XandikosServer server;
        QVERIFY2(server.start(), qPrintable(server.problem()));
        const QString calendar = server.calendarUrl().toString();
        use(*folderA);
        for (int day = 0; day < 3; ++day)
            QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2026, 12, 14 + day), QTime(9, 0)), EventType::Day,
                                               QString("Event %1").arg(day))));
        const QStringList made = descriptions();

        const SyncRun first = synchronise(calendar);
        const int sent = countIn(first.line, "sent,");
        const int refused = countIn(first.line, "not sent");
        QCOMPARE(sent + refused, 3);
        if (refused > 0) {
            QCOMPARE(first.failure, SyncFailure::Refused);
            QVERIFY2(first.line.contains("the server refused: Not a valid calendar file"), qPrintable(first.line));
        } else {
            QCOMPARE(first.failure, SyncFailure::None);
        }
        QCOMPARE(descriptions(), made);
        const LoopbackReply listing =
            server.send("PROPFIND", calendar, "<propfind xmlns=\"DAV:\"><prop><getetag/></prop></propfind>",
                        {{"Depth", "1"}, {"Content-Type", "application/xml"}});
        QCOMPARE(listing.status, 207);
        QCOMPARE(int(listing.body.count("<ns0:getetag>")) - 1, sent); // the calendar's own, then each event's

        QVERIFY(WriteSetting(StoreKeys::Sync, "Changes", "etags"));
        const SyncRun again = synchronise(calendar);
        QCOMPARE(countIn(again.line, "received"), 0);
        QCOMPARE(countIn(again.line, "not sent"), refused);
        QCOMPARE(descriptions(), made);

        use(*folderB);
        const SyncRun other = synchronise(calendar);
        QCOMPARE(countIn(other.line, "received"), sent);
    }

    // Each answer to a PUT of a new event, and what it leaves: the result
    // line, the version recorded (none: the event is still new here), and
    // that the next run, whose listing shows nothing, sends it again rather
    // than taking it as deleted there.
    void eachAnswerToAnUpload_data()
    {
        QTest::addColumn<int>("putStatus");
        QTest::addColumn<QByteArray>("putEtag");
        QTest::addColumn<QByteArray>("putBody");
        QTest::addColumn<QByteArray>("versionFound"); // the ETag a PROPFIND of the event finds; empty: none
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("recorded");

        const QByteArray refusedInside =
            multistatusOf("<d:response><d:href>/cal/x.ics</d:href><d:status>HTTP/1.1 412 Precondition Failed"
                          "</d:status><d:error><c:valid-calendar-data/></d:error><d:responsedescription>Not a valid "
                          "calendar file: broken zone</d:responsedescription></d:response>");
        QTest::newRow("207 refusing inside") << 207 << QByteArray() << refusedInside
                                             << QByteArray("\"never\"")
                                             << "0 sent, 0 received, 0 conflicts, 1 not sent "
                                                "(the server refused: Not a valid calendar file: broken zone)"
                                             << "";
        const QByteArray keptInside = multistatusOf("<d:response><d:href>/cal/x.ics</d:href><d:propstat><d:prop>"
                                                    "<d:getetag>\"inside\"</d:getetag></d:prop><d:status>HTTP/1.1 "
                                                    "201 Created</d:status></d:propstat></d:response>");
        QTest::newRow("207 keeping it, its version inside")
            << 207 << QByteArray() << keptInside << QByteArray()
            << "1 sent, 0 received, 0 conflicts" << "\"inside\"";
        QTest::newRow("201 with its version") << 201 << QByteArray("\"v1\"") << QByteArray()
                                              << QByteArray() << "1 sent, 0 received, 0 conflicts" << "\"v1\"";
        QTest::newRow("201 without a version, asked for")
            << 201 << QByteArray() << QByteArray() << QByteArray("\"asked\"")
            << "1 sent, 0 received, 0 conflicts" << "\"asked\"";
        QTest::newRow("201 without a version, none there")
            << 201 << QByteArray() << QByteArray() << QByteArray()
            << "0 sent, 0 received, 0 conflicts, 1 not sent (the server refused: the server took it but shows no "
               "version of it)"
            << "";
        QTest::newRow("403 naming its rule")
            << 403 << QByteArray()
            << QByteArray("<d:error xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
                          "<c:supported-calendar-component/></d:error>")
            << QByteArray()
            << "0 sent, 0 received, 0 conflicts, 1 not sent (the server refused: HTTP 403, supported-calendar-component)"
            << "";
    }

    void eachAnswerToAnUpload()
    {
        QFETCH(int, putStatus);
        QFETCH(QByteArray, putEtag);
        QFETCH(QByteArray, putBody);
        QFETCH(QByteArray, versionFound);
        QFETCH(QString, line);
        QFETCH(QString, recorded);
        FakeDavServer server([&](const FakeDavServer::Request& request) -> FakeDavServer::Answer {
            if (request.verb == "PROPFIND" && request.path == "/cal/") // the listing: nothing there
                return FakeDavServer::multistatus({});
            if (request.verb == "PUT") {
                QList<std::pair<QByteArray, QByteArray>> headers;
                if (!putEtag.isEmpty())
                    headers.append({"ETag", putEtag});
                return {putStatus, headers, putBody, {}, 0};
            }
            if (request.verb == "PROPFIND" && !versionFound.isEmpty())
                return FakeDavServer::multistatus(
                    DavResponse(request.path, "<d:getetag>" + versionFound + "</d:getetag>"));
            return {404, {}, {}, {}, 0};
        });
        const QString collection = server.url("/cal/").toString();
        use(*folderA);
        QVERIFY(WriteSetting(StoreKeys::Sync, "Address", collection));
        QVERIFY(WriteSetting(StoreKeys::Sync, "Collection", collection));
        QVERIFY(WriteSetting(StoreKeys::Sync, "Changes", "etags"));
        QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2026, 12, 20), QTime(10, 0)), EventType::Day, "Mine")));

        const SyncRun outcome = synchronise(collection);
        QVERIFY2(outcome.line.endsWith(line), qPrintable(outcome.line));
        QCOMPARE(outcome.failure, recorded.isEmpty() ? SyncFailure::Refused : SyncFailure::None);
        const SyncState state = ReadSyncState(collection);
        QCOMPARE(state.items.size(), recorded.isEmpty() ? 0 : 1);
        state.items.forEach([&](const QString&, const SyncedItem& item) { QCOMPARE(item.etag, recorded); });

        if (recorded.isEmpty()) {
            const qsizetype before = server.requests().size();
            synchronise(collection);
            QCOMPARE(descriptions(), QStringList{"Mine"});
            QCOMPARE(std::count_if(server.requests().cbegin() + before, server.requests().cend(),
                                   [](const FakeDavServer::Request& request) { return request.verb == "PUT"; }),
                     1);
        }
    }

    void aBusyServerIsAskedAgainOneAtATime_data()
    {
        QTest::addColumn<int>("busyStatus"); // 0: the connection closed unanswered
        QTest::newRow("503 with a wait") << 503;
        QTest::newRow("429 with a wait") << 429;
        QTest::newRow("closed unanswered") << 0;
    }

    // A server that takes one upload at a time and turns away those that
    // come meanwhile: each is sent again after the wait it names, then one
    // at a time, and everything arrives.
    void aBusyServerIsAskedAgainOneAtATime()
    {
        QFETCH(int, busyStatus);
        int answering = 0, turnedAway = 0;
        FakeDavServer server([&](const FakeDavServer::Request& request) -> FakeDavServer::Answer {
            if (request.verb == "PROPFIND" && request.path == "/cal/") // the listing: nothing there
                return FakeDavServer::multistatus({});
            if (request.verb != "PUT")
                return {404, {}, {}, {}, 0};
            if (answering > 0) {
                ++turnedAway;
                return {busyStatus, {{"Retry-After", "0"}}, {}, {}, 0};
            }
            // Stored, answered slowly enough for the others to come meanwhile.
            ++answering;
            FakeDavServer::Answer stored{201, {{"ETag", "\"1\""}}, {}, {}, 20};
            stored.pieces = [&answering, piece = 0]() mutable -> QByteArray {
                if (piece++ == 0)
                    return " ";
                --answering;
                return {};
            };
            return stored;
        });
        server.forgetRequests();
        const QString collection = server.url("/cal/").toString();
        use(*folderA);
        QVERIFY(WriteSetting(StoreKeys::Sync, "Address", collection));
        QVERIFY(WriteSetting(StoreKeys::Sync, "Collection", collection));
        QVERIFY(WriteSetting(StoreKeys::Sync, "Changes", "etags"));
        for (int i = 0; i < 12; ++i)
            QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2026, 12, 20), QTime(8 + i, 0)), EventType::Day,
                                               QString("Event %1").arg(i))));

        const SyncRun outcome = synchronise(collection);
        QVERIFY2(outcome.line.endsWith("12 sent, 0 received, 0 conflicts"), qPrintable(outcome.line));
        QCOMPARE(ReadSyncState(collection).items.size(), 12);
        // Only the first few, sent together, were turned away (Qt itself
        // sends once more what a closed connection left unanswered).
        QVERIFY2(turnedAway > 0 && turnedAway <= (busyStatus == 0 ? 10 : 5), qPrintable(QString::number(turnedAway)));
    }

    // A change the server lists but then does not give (an error inside
    // the multistatus of the fetch) is not passed over: the token stays
    // where it was, so the next run asks for it again.
    void aChangeNotGivenIsAskedForAgain()
    {
        FakeDavServer server([](const FakeDavServer::Request& request) -> FakeDavServer::Answer {
            if (request.body.contains("sync-collection"))
                return FakeDavServer::multistatus(DavResponse("/cal/theirs.ics", "<d:getetag>\"1\"</d:getetag>")
                                                  + "<d:sync-token>http://example.org/sync/2</d:sync-token>");
            if (request.body.contains("calendar-multiget"))
                return FakeDavServer::multistatus("<d:response><d:href>/cal/theirs.ics</d:href><d:status>HTTP/1.1 "
                                                  "500 Internal Server Error</d:status></d:response>");
            return {404, {}, {}, {}, 0};
        });
        const QString collection = server.url("/cal/").toString();
        use(*folderA);
        QVERIFY(WriteSetting(StoreKeys::Sync, "Address", collection));
        QVERIFY(WriteSetting(StoreKeys::Sync, "Collection", collection));
        QVERIFY(WriteSetting(StoreKeys::Sync, "Changes", "sync-collection"));
        QVERIFY(WriteSetting(StoreKeys::Sync, "Token", "http://example.org/sync/1"));
        const SyncRun outcome = synchronise(collection);
        QVERIFY2(outcome.failure == SyncFailure::None, qPrintable(outcome.line));
        QCOMPARE(ReadSyncState(collection).token, QString("http://example.org/sync/1"));
    }
};

QTEST_GUILESS_MAIN(TestSyncUploads)
#include "test_sync_uploads.moc"
