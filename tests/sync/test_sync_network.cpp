// What a calendar server may answer that no honest one does: redirects to
// other servers, hrefs outside the calendar, answers that never end or never
// stop growing, entity bombs; and what an honest one may: a sync token
// forgotten, a listing cut short. Scripted servers on loopback (127.0.0.2 is
// another machine as far as the password is concerned); the synchronisation
// and chronella-cli sync as they run.
#include "core/calendar/event_catalog.h"
#include "core/calendar/event_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/sync/task_sync_state.h"
#include "core/tasks/task_folders.h"
#include "support/cli_run.h"
#include "support/fake_dav_server.h"
#include "support/sync_run.h"
#include "support/test_support.h"
#include "sync/sync_session.h"
#include "sync/task_sync_session.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// The password given to the sessions and to one command line run. In the last test it stands in
// the address while the password file holds another, so that the header shows which of the two was
// sent.
const QByteArray Password = "secret";

// Runs one synchronisation as alice from start to end and returns its failure and closing line.
// Each call builds a new session, so a second call in a test takes nothing over from the first
// session object; what it knows of the first run comes from what that run stored.
SyncRun synchronise(const QUrl& url, const DavLimits& limits = {})
{
    SyncSettings settings;
    settings.url = url.toString();
    settings.user = "alice";
    SyncSession session(settings, QString::fromUtf8(Password), nullptr, limits);
    return RunSyncSession(session);
}

// The uid doubles as the summary, so a test can tell events apart by either. The start is 10:00 of
// the day with no time zone: 20 December 2026 becomes DTSTART:20261220T100000.
QByteArray eventText(const QString& uid, const QDate& day)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Scripted//EN\r\nBEGIN:VEVENT\r\nUID:" + uid.toUtf8()
         + "\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:" + day.toString("yyyyMMdd").toUtf8()
         + "T100000\r\nSUMMARY:" + uid.toUtf8() + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// A calendar at /cal/ that lists `members` (href and the event's day) and
// gives each one asked for; uploads are taken.
FakeDavServer::Script calendarListing(const QList<std::pair<QString, QDate>>& members)
{
    // The members are captured by value because the script is called long after the caller's list,
    // often a temporary, is gone.
    return [members](const FakeDavServer::Request& request) {
        // Depth 0 asks about the calendar itself, any other depth about its members. This has to
        // be answered first, or the loop below would give the listing in its place.
        if (request.verb == "PROPFIND" && request.headers.value("depth") == "0")
            return FakeDavServer::multistatus(DavResponse("/cal/", CalendarProperties()));
        QByteArray responses;
        // A PROPFIND lists every member, while a REPORT gives just those whose href stands in its
        // body. The UID is the last part of the href, so /cal/mine.ics holds the event "mine.ics".
        for (const auto& [href, day] : members) {
            if (request.verb == "PROPFIND")
                responses += DavResponse(href, "<d:getetag>\"1\"</d:getetag>");
            else if (request.verb == "REPORT" && request.body.contains(href.toUtf8()))
                responses += DavResponse(href, "<d:getetag>\"1\"</d:getetag><c:calendar-data>"
                                                   + eventText(href.section('/', -1), day) + "</c:calendar-data>");
        }
        if (request.verb == "PROPFIND" || request.verb == "REPORT")
            return FakeDavServer::multistatus(responses);
        // An upload gets the new ETag "2" but is not added to the members: a later listing would
        // still show the old href with "1". Tests that need uploads kept use ForgetfulCalendar.
        return FakeDavServer::Answer{201, {{"ETag", "\"2\""}}, {}, {}, 0};
    };
}

// A calendar at /cal/ holding `members` (href to ETag and object) that
// forgets the sync tokens it gave before `forgottenBelow`; its listing may end cut short, as
// a server that gives only part of it (507) says. Uploads are kept.
struct ForgetfulCalendar {
    // When set, the calendar announces sync-collection and ends each listing with a token;
    // otherwise no token is given and a client has the ETags to go by.
    bool syncCollection = false;
    QMap<QString, std::pair<QByteArray, QByteArray>> members;
    // Counts the tokens given, and so is also the number of the latest one; the first is 1.
    int tokensGiven = 0;
    // A token numbered lower than this is refused. At 0 none is, since numbers start at 1; at
    // tokensGiven + 1 all those given so far are.
    int forgottenBelow = 0;
    bool cutShort = false;

    // Answers from the members as they are at the time of the request, so a test may change the
    // fields between two runs. The order matters: the calendar's own properties and uploads are
    // dealt with before the rest is told apart as a listing or a request for objects.
    FakeDavServer::Answer answer(const FakeDavServer::Request& request)
    {
        if (request.verb == "PROPFIND" && request.headers.value("depth") == "0")
            return FakeDavServer::multistatus(DavResponse("/cal/", CalendarProperties(syncCollection)));
        if (request.verb == "PUT") {
            members.insert(request.path, {"\"2\"", request.body});
            return {201, {{"ETag", "\"2\""}}, {}, {}, 0};
        }
        // A listing is asked for either by PROPFIND or by a sync-collection REPORT. Any other
        // REPORT asks for the objects themselves and gets neither a token nor the 507.
        const bool listing = request.verb == "PROPFIND" || request.body.contains("sync-collection");
        const qsizetype token = request.body.indexOf("scripted/token/");
        // "scripted/token/" is 15 characters long, so what follows up to the next "<" is the
        // number: ".../token/1</d:sync-token>" gives 1. A first request without a token finds no
        // such text and is never refused. The 403 with valid-sync-token is how a server tells the
        // client to start again with a whole listing.
        if (listing && token >= 0 && request.body.mid(token + 15).split('<').first().toInt() < forgottenBelow)
            return {403, {}, "<d:error xmlns:d=\"DAV:\"><d:valid-sync-token/></d:error>", {}, 0};
        QByteArray responses;
        // No record of changes is kept: a sync-collection request with a token still remembered
        // would get all members too, not just what changed since.
        for (const auto& [href, resource] : members.asKeyValueRange()) {
            const QByteArray etag = "<d:getetag>" + resource.first + "</d:getetag>";
            if (listing)
                responses += DavResponse(href, etag);
            else if (request.verb == "REPORT" && request.body.contains(href.toUtf8()))
                responses += DavResponse(href, etag + "<c:calendar-data>" + resource.second + "</c:calendar-data>");
        }
        // The 507 is given for the calendar's own href, after the members. A member missing above
        // it may therefore still exist, and this entry is the one sign of that in the answer.
        if (listing && cutShort)
            responses += "<d:response><d:href>/cal/</d:href>"
                         "<d:status>HTTP/1.1 507 Insufficient Storage</d:status></d:response>";
        // Counted up before use, so the first listing gives token 1 and the next token 2.
        if (listing && syncCollection)
            responses += "<d:sync-token>http://scripted/token/" + QByteArray::number(++tokensGiven) + "</d:sync-token>";
        if (request.verb == "PROPFIND" || request.verb == "REPORT")
            return FakeDavServer::multistatus(responses);
        // A DELETE ends up here as well, and leaves the members as they are.
        return {404, {}, {}, {}, 0};
    }
};

// A multistatus that never ends: a space every `interval` ms.
FakeDavServer::Answer endless(int interval)
{
    // The ready-made answer supplies the status and headers. Its body is cleared so that nothing
    // but the pieces goes out, and since no piece is ever empty the answer has no end.
    FakeDavServer::Answer answer = FakeDavServer::multistatus({});
    answer.body.clear();
    answer.pieces = [] { return QByteArray(" "); };
    answer.pieceInterval = interval;
    return answer;
}

// A multistatus beginning with `inside`, padded to about `bytes`,
// announced with its length or not.
FakeDavServer::Answer huge(qint64 bytes, bool announced, const QByteArray& inside = {})
{
    FakeDavServer::Answer answer = FakeDavServer::multistatus({});
    const QByteArray end = "</d:multistatus>";
    // The closing tag is cut off the empty multistatus and kept for the last piece, so `inside`
    // and the padding land within the root element.
    const QByteArray head = answer.body.left(answer.body.indexOf(end)) + inside;
    const QByteArray padding(1 << 20, ' ');
    // Whole pieces of 1 MB, rounded down: 20 << 20 bytes make 20 paddings, and anything below 1 MB
    // makes none. The head and the closing tag come on top.
    const qint64 paddings = bytes / padding.size();
    // The count of pieces given lives on the heap because the lambda captures by value: its own
    // copies are constant, and a copy of the lambda must go on counting where the other stopped.
    auto piece = std::make_shared<qint64>(0);
    answer.body.clear();
    answer.pieces = [=]() -> QByteArray {
        // With 20 paddings, piece 0 is the head, 1 to 20 are padding, 21 is the closing tag and
        // from 22 on the piece is empty, which ends the answer.
        const qint64 at = (*piece)++;
        return at == 0 ? head : at <= paddings ? padding : at == paddings + 1 ? end : QByteArray();
    };
    // The length has to add up to exactly what the pieces give, head, paddings and closing tag, or
    // the announced answer would be broken in another way than by its size.
    if (announced)
        answer.headers.append(
            {"Content-Length", QByteArray::number(head.size() + paddings * padding.size() + end.size())});
    return answer;
}

// A password file in the test's home holding `password`.
QString passwordFile(const TestHome& home, const QByteArray& password)
{
    const QString path = home.path() + "/password";
    QFile file(path);
    // The line break ends the line and is no part of the password: "from-the-file" is expected in
    // the header without it. A failure ends the program with qFatal, since QVERIFY cannot be used
    // in a function that returns a value. The file is closed, and so written out, when the
    // function returns.
    if (!file.open(QIODevice::WriteOnly) || file.write(password + "\n") < 0)
        qFatal("The password file could not be written.");
    return path;
}

// Where a password went: the Authorization headers each server received.
int authorisedRequests(const FakeDavServer& server)
{
    // Header names are looked up in lower case here, as in the scripts. A request counts once
    // however its password was built; what the header holds is not looked at.
    int count = 0;
    for (const FakeDavServer::Request& request : server.requests())
        count += request.headers.contains("authorization") ? 1 : 0;
    return count;
}

} // namespace

// Each slot sets up its scripted servers, lets a real run go against them and then checks three
// sides: the run's outcome, what the store or list file holds, and which requests the servers
// received. The last matters most where something must not be sent, because a run may report
// success all the same.
class TestSyncNetwork : public QObject {
    Q_OBJECT

    std::optional<TestHome> home;

private slots:
    void initTestCase() { qRegisterMetaType<SyncFailure>(); }
    // Called by Qt Test before each test and each data row, with cleanup after it, so a row never
    // finds settings or files that an earlier row left in its home.
    void init() { home.emplace(); }
    void cleanup() { home.reset(); }

    // A redirect is followed within the server only; the password goes to
    // no other host, port or scheme (the mapped address reaches this very
    // server, but by another name).
    void redirectsStayOnTheServer_data()
    {
        // The words are read by the test below: "same", "mapped" and "https" choose an address on
        // the redirecting server, while "port" matches no branch and leaves the target at the
        // other server, on the same host with its own port.
        QTest::addColumn<QString>("target"); // where "/" is sent on to
        QTest::addColumn<bool>("followed");
        QTest::newRow("the same server") << "same" << true;
        QTest::newRow("another host") << "127.0.0.2" << false;
        QTest::newRow("another port") << "port" << false;
        QTest::newRow("IPv4 written as IPv6") << "mapped" << false;
        QTest::newRow("https on the same port") << "https" << false;
    }
    void redirectsStayOnTheServer()
    {
        QFETCH(QString, target);
        QFETCH(bool, followed);
        // A calendar without members: its properties at depth 0, an empty listing otherwise. Both
        // servers use it, so a redirect wrongly followed would find a working calendar and not
        // fail for some other reason.
        const auto calendar = [](const FakeDavServer::Request& request) {
            return FakeDavServer::multistatus(
                request.headers.value("depth") == "0" ? DavResponse("/cal/", CalendarProperties()) : QByteArray());
        };
        FakeDavServer other(calendar, QHostAddress(target == "127.0.0.2" ? "127.0.0.2" : "127.0.0.1"));
        QUrl to = other.url("/cal/");
        // The target is captured by reference because three of the rows need this server's port,
        // which is known only once the server exists. It is set below, before the first request
        // comes in.
        FakeDavServer server([&](const FakeDavServer::Request& request) {
            return request.path == "/" ? FakeDavServer::redirect(to) : calendar(request);
        });
        if (target == "same")
            to = server.url("/cal/");
        else if (target == "mapped")
            to = QUrl(QString("http://[::ffff:127.0.0.1]:%1/cal/").arg(server.serverPort()));
        else if (target == "https")
            to = QUrl(QString("https://127.0.0.1:%1/cal/").arg(server.serverPort()));

        const SyncRun outcome = synchronise(server.url("/"));
        if (followed) {
            QVERIFY2(outcome.failure == SyncFailure::None, qPrintable(outcome.line));
            QCOMPARE(authorisedRequests(server), 3); // the redirect, the calendar, its listing
            return;
        }
        // The run must stop because of the redirect itself, not because the target could not be
        // reached, hence the check of both the kind of failure and its words.
        QCOMPARE(outcome.failure, SyncFailure::Insecure);
        QVERIFY2(outcome.line.contains("another server") && outcome.line.contains("not followed"),
                 qPrintable(outcome.line));
        // Covers the rows whose target is the other server. For the mapped address the target is
        // the first server under another name, so there the count of one request on the next line
        // is what shows that the redirect was not followed.
        QCOMPARE(other.requests().size(), 0);
        QCOMPARE(server.requests().size(), 1); // the redirect only
    }

    // A calendar kept on another server by an older version is found
    // again on the server given; the other hears nothing.
    void aCalendarKeptElsewhereIsFoundAgain()
    {
        FakeDavServer other(calendarListing({}), QHostAddress("127.0.0.2"));
        FakeDavServer server(calendarListing({{"/cal/mine.ics", QDate(2026, 12, 20)}}));
        // The kept address is the very one the run is given, so the collection's host is all that
        // is wrong with what is kept.
        QVERIFY(WriteSetting(StoreKeys::Sync, "Address", server.url("/cal/").toString()));
        QVERIFY(WriteSetting(StoreKeys::Sync, "Collection", other.url("/cal/").toString()));
        const SyncRun outcome = synchronise(server.url("/cal/"));
        QVERIFY2(outcome.line.endsWith("0 sent, 1 received, 0 conflicts"), qPrintable(outcome.line));
        QCOMPARE(ReadSetting(StoreKeys::Sync, "Collection"), server.url("/cal/").toString());
        QCOMPARE(other.requests().size(), 0);
    }

    // Hrefs of the listing above the calendar, on another server or
    // climbing out encoded are not fetched, kept or written to.
    void onlyTheCalendarsOwnMembersAreUsed()
    {
        FakeDavServer other(calendarListing({}), QHostAddress("127.0.0.2"));
        const QDate day(2026, 12, 20);
        // Two members belong to the calendar and three do not. "../other/above.ics" resolves to
        // /other/above.ics, and "%2e%2e" is ".." encoded, so that href begins with /cal/ as
        // written and still leads out of it. The name with encoded spaces shows that encoding
        // alone is no reason to leave a member out. Each has a day of its own.
        FakeDavServer server(calendarListing({{"/cal/mine.ics", day},
                                              {"/cal/with%20a%20space.ics", day.addDays(4)},
                                              {"../other/above.ics", day.addDays(1)},
                                              {other.url("/cal/elsewhere.ics").toString(), day.addDays(2)},
                                              {"/cal/%2e%2e/encoded.ics", day.addDays(3)}}));
        const SyncRun first = synchronise(server.url("/cal/"));
        QVERIFY2(first.line.endsWith("0 sent, 2 received, 0 conflicts"), qPrintable(first.line));

        // Every event changed here goes back to the calendar, nowhere else.
        const std::optional<EventCatalog> catalog = CollectAllEvents();
        QVERIFY(catalog);
        // Changing the description under the event's own key and time is what an edit here looks
        // like to the next run. Just the two events taken exist, hence the "2 sent" below.
        for (const StoredEvent& event : catalog->events)
            QVERIFY(WriteSetting("Events\\" + event.key + "\\Events", event.time, event.description + ", edited"));
        const SyncRun second = synchronise(server.url("/cal/"));
        QVERIFY2(second.line.endsWith("2 sent, 0 received, 0 conflicts"), qPrintable(second.line));
        // Looks at the requests of both runs. The path shows where something was read or written;
        // the body would show an outside href asked for in a REPORT sent to /cal/ itself. The href
        // on the other server is covered by that server's count.
        for (const FakeDavServer::Request& request : server.requests()) {
            QVERIFY2(request.path.startsWith("/cal/") && !request.path.contains("%2e"), qPrintable(request.path));
            QVERIFY2(!request.body.contains("above") && !request.body.contains("encoded"), request.body.constData());
        }
        QCOMPARE(other.requests().size(), 0);
    }

    // An event deleted there is deleted here once the whole calendar is
    // listed: after the server forgot the last sync token, or by ETags. A
    // listing cut short deletes nothing, and one changed here meanwhile
    // goes back as new; nothing else is sent back.
    void aWholeListingFindsDeletionsThere_data()
    {
        QTest::addColumn<bool>("syncCollection");
        QTest::addColumn<bool>("cutShort");
        QTest::addColumn<bool>("changedHere");
        // The events expected here after the second run, by uid, which eventText is given the same
        // as the file name; "uploads" counts what that run may send.
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<int>("uploads");
        const QStringList one{"a.ics"}, both{"a.ics", "b.ics"};
        QTest::newRow("token lost") << true << false << false << one << 0;
        QTest::newRow("token lost, changed here") << true << false << true << both << 1;
        QTest::newRow("token lost, cut short") << true << true << false << both << 0;
        QTest::newRow("by ETags") << false << false << false << one << 0;
        QTest::newRow("by ETags, changed here") << false << false << true << both << 1;
        QTest::newRow("by ETags, cut short") << false << true << false << both << 0;
    }
    void aWholeListingFindsDeletionsThere()
    {
        QFETCH(bool, syncCollection);
        QFETCH(bool, cutShort);
        QFETCH(bool, changedHere);
        QFETCH(QStringList, kept);
        QFETCH(int, uploads);
        ForgetfulCalendar calendar;
        calendar.syncCollection = syncCollection;
        calendar.members = {{"/cal/a.ics", {"\"1\"", eventText("a.ics", QDate(2026, 12, 20))}},
                            {"/cal/b.ics", {"\"1\"", eventText("b.ics", QDate(2026, 12, 21))}}};
        // The script refers to the calendar and does not copy it, so the changes made below
        // between the runs reach the server.
        FakeDavServer server([&](const FakeDavServer::Request& request) { return calendar.answer(request); });
        const SyncRun first = synchronise(server.url("/cal/"));
        QVERIFY2(first.line.endsWith("0 sent, 2 received, 0 conflicts"), qPrintable(first.line));

        // Only b.ics, the event about to vanish there, is edited. An edit of a.ics would be an
        // upload of its own and spoil the count.
        if (changedHere) {
            const std::optional<EventCatalog> catalog = CollectAllEvents();
            QVERIFY(catalog);
            for (const StoredEvent& event : catalog->events) {
                if (event.uid == "b.ics")
                    QVERIFY(WriteSetting("Events\\" + event.key + "\\Events", event.time, "b, edited"));
            }
        }
        // Done after the first run, which has to take both events from a whole listing. If that
        // run was given one token, the limit becomes 2: token 1 is refused, while token 2, given
        // next, would still be known. Without sync-collection no token exists and the limit has no
        // effect.
        calendar.members.remove("/cal/b.ics");
        calendar.forgottenBelow = calendar.tokensGiven + 1;
        calendar.cutShort = cutShort;
        // Marks where the second run's requests begin; the first run's are left out of the counts
        // below.
        const qsizetype before = server.requests().size();
        const SyncRun second = synchronise(server.url("/cal/"));
        QVERIFY2(second.failure == SyncFailure::None, qPrintable(second.line));

        const std::optional<EventCatalog> catalog = CollectAllEvents();
        QVERIFY(catalog);
        QStringList here;
        for (const StoredEvent& event : catalog->events)
            here << event.uid;
        // Sorted so that the comparison does not depend on the order of the catalog.
        here.sort();
        QCOMPARE(here, kept);
        QList<FakeDavServer::Request> sent;
        for (const FakeDavServer::Request& request : server.requests().mid(before)) {
            if (request.verb == "PUT" || request.verb == "DELETE")
                sent << request;
        }
        QCOMPARE(sent.size(), uploads);
        for (const FakeDavServer::Request& request : sent) {
            QCOMPARE(request.verb, QByteArray("PUT"));
            // "If-None-Match: *" lets the upload succeed only where nothing exists, which is what
            // sending the event as new means. A condition on the old ETag could not hold, as the
            // event is gone there.
            QCOMPARE(request.headers.value("if-none-match"), QByteArray("*"));
        }
    }

    // A to-do synchronised before that the server lists as changed but then
    // does not give (an error for it, data that cannot be read, or nothing)
    // is not taken as deleted there: the list keeps the task, and the state
    // its last version, for the next run.
    void aToDoNotGivenStaysInTheList_data()
    {
        // The answer to the request for the object. The three rows are an error for the href, a
        // calendar that begins but never ends, and a multistatus that does not mention the href at
        // all.
        QTest::addColumn<QByteArray>("given");
        QTest::newRow("refused") << QByteArray("<d:response><d:href>/tasks/bread.ics</d:href>"
                                               "<d:status>HTTP/1.1 500 Internal Server Error</d:status></d:response>");
        QTest::newRow("unreadable") << DavResponse("/tasks/bread.ics", "<d:getetag>\"2\"</d:getetag>"
                                                                       "<c:calendar-data>BEGIN:VCALENDAR</c:calendar-data>");
        QTest::newRow("left out") << QByteArray();
    }
    void aToDoNotGivenStaysInTheList()
    {
        QFETCH(QByteArray, given);
        // The listing shows ETag "2" where the state below has "1", so the to-do counts as changed
        // and is asked for; whatever is then requested gets the row's answer.
        FakeDavServer server([&](const FakeDavServer::Request& request) {
            if (request.verb == "PROPFIND")
                return FakeDavServer::multistatus(DavResponse("/tasks/", CalendarProperties())
                                                  + DavResponse("/tasks/bread.ics", "<d:getetag>\"2\"</d:getetag>"));
            return FakeDavServer::multistatus(given);
        });
        const QString list = "Shopping";
        QDir().mkpath(TaskRootFolder());
        QFile file(TaskListFile(list));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Says the same as the task in the state below: Bread, two empty fields and 0 for false.
        // The list therefore shows no change made here, and the difference lies with the server
        // alone.
        file.write("Bread|||0|\r\n");
        file.close();
        QVERIFY(LinkTaskList(list, server.url("/tasks/").toString()));
        const SyncedTask bread{"bread", "/tasks/bread.ics", "\"1\"", {"Bread", "", "", false},
                               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VTODO\r\nUID:bread\r\n"
                               "DTSTAMP:20270101T090000Z\r\nSUMMARY:Bread\r\nEND:VTODO\r\nEND:VCALENDAR\r\n"};
        QVERIFY(WriteSyncedTasks(list, {bread}));
        SyncSettings settings;
        settings.url = server.url("/tasks/").toString();
        TaskSyncSession session(settings, {});
        RunSyncSession(session);
        QCOMPARE(ReadTestFile(TaskListFile(list)), QByteArray("Bread|||0|\r\n"));
        // The state has to keep ETag "1" as well as the object. With "2" noted, the next run would
        // see no difference from the listing and have no reason to ask for the to-do again.
        QCOMPARE(ReadSyncedTasks(list), QList<SyncedTask>{bread});
    }

    // A to-do deleted there is deleted from the list once the whole
    // collection is listed; a listing cut short (507) deletes nothing,
    // neither here nor there.
    void aWholeTaskListingFindsDeletionsThere_data()
    {
        // "kept" is the whole list file as expected after the second run, Milk being the to-do
        // removed on the server.
        QTest::addColumn<bool>("cutShort");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("whole") << false << QByteArray("Bread|||0|\r\n");
        QTest::newRow("cut short") << true << QByteArray("Bread|||0|\r\nMilk|||0|\r\n");
    }
    void aWholeTaskListingFindsDeletionsThere()
    {
        QFETCH(bool, cutShort);
        QFETCH(QByteArray, kept);
        const auto todo = [](const QByteArray& uid, const QByteArray& summary) {
            return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VTODO\r\nUID:" + uid
                   + "\r\nDTSTAMP:20270101T090000Z\r\nSUMMARY:" + summary + "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
        };
        QMap<QString, QByteArray> members{{"/tasks/bread.ics", todo("bread", "Bread")},
                                          {"/tasks/milk.ics", todo("milk", "Milk")}};
        // Separate from the row's cutShort because the first run needs a whole listing in both
        // rows; it is set only before the second.
        bool truncated = false;
        FakeDavServer server([&](const FakeDavServer::Request& request) {
            // An upload or deletion is answered as a success, so one sent by mistake would not
            // stop the run; the check of the verbs at the end finds it.
            if (request.verb != "PROPFIND" && request.verb != "REPORT")
                return FakeDavServer::Answer{204, {}, {}, {}, 0};
            QByteArray responses = request.verb == "PROPFIND" ? DavResponse("/tasks/", CalendarProperties()) : QByteArray();
            for (const auto& [href, object] : members.asKeyValueRange()) {
                if (request.verb == "PROPFIND")
                    responses += DavResponse(href, "<d:getetag>\"1\"</d:getetag>");
                else if (request.body.contains(href.toUtf8()))
                    responses += DavResponse(href, "<d:getetag>\"1\"</d:getetag><c:calendar-data>" + object
                                                       + "</c:calendar-data>");
            }
            if (request.verb == "PROPFIND" && truncated)
                responses += "<d:response><d:href>/tasks/</d:href>"
                             "<d:status>HTTP/1.1 507 Insufficient Storage</d:status></d:response>";
            return FakeDavServer::multistatus(responses);
        });
        const QString list = "Shopping";
        QDir().mkpath(TaskRootFolder());
        // The list starts as an empty file, so both to-dos in it after the first run must have
        // come from the server.
        QFile file(TaskListFile(list));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(LinkTaskList(list, server.url("/tasks/").toString()));
        SyncSettings settings;
        settings.url = server.url("/tasks/").toString();
        {
            // The block destroys the first session before the collection changes; the second has
            // the store and the list file to go by.
            TaskSyncSession first(settings, {});
            RunSyncSession(first);
        }
        QCOMPARE(ReadTestFile(TaskListFile(list)), QByteArray("Bread|||0|\r\nMilk|||0|\r\n"));
        QCOMPARE(ReadSyncedTasks(list).size(), 2);

        members.remove("/tasks/milk.ics");
        truncated = cutShort;
        const qsizetype before = server.requests().size();
        TaskSyncSession second(settings, {});
        RunSyncSession(second);
        QCOMPARE(ReadTestFile(TaskListFile(list)), kept);
        // Cut short, the state must keep Milk along with the list. A task in the list with no
        // state would look like one newly added here.
        QCOMPARE(ReadSyncedTasks(list).size(), cutShort ? 2 : 1);
        for (const FakeDavServer::Request& request : server.requests().mid(before))
            QVERIFY2(request.verb == "PROPFIND" || request.verb == "REPORT", request.verb.constData());
    }

    // "&#13;" and "&#10;" are XML character references, which the parser turns into a carriage
    // return and a line feed, so the break ends up inside the value itself. The second row's event
    // has no DTSTART and is counted as not taken; the member with the broken href is not counted
    // at all.
    void versionsAndHrefsNoServerMaySend_data()
    {
        QTest::addColumn<QByteArray>("href");
        QTest::addColumn<QByteArray>("etag");
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<QString>("firstLine");
        const QByteArray noStart = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Scripted//EN\r\nBEGIN:VEVENT\r\nUID:mine"
                                   "\r\nSUMMARY:No start\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        QTest::newRow("a version with a line break") << QByteArray("/cal/mine.ics") << QByteArray("\"1&#13;&#10;2\"")
                                                     << eventText("mine", QDate(2026, 12, 20))
                                                     << "0 sent, 1 received, 0 conflicts";
        QTest::newRow("a version with a line break, of an event not taken")
            << QByteArray("/cal/mine.ics") << QByteArray("\"1&#10;2\"") << noStart
            << "0 sent, 0 received, 0 conflicts, 1 not taken";
        QTest::newRow("an href with a line break") << QByteArray("/cal/mi&#10;ne.ics") << QByteArray("\"1\"")
                                                   << eventText("mine", QDate(2026, 12, 20))
                                                   << "0 sent, 0 received, 0 conflicts";
    }

    // A version or href with a line break (which no HTTP header may hold)
    // is taken as none: the state kept of it reads back as written, and the
    // next run neither sends the event back nor deletes it there.
    void versionsAndHrefsNoServerMaySend()
    {
        QFETCH(QByteArray, href);
        QFETCH(QByteArray, etag);
        QFETCH(QByteArray, event);
        QFETCH(QString, firstLine);
        // Changes listed by sync-collection: the member once, then nothing new.
        FakeDavServer server([&](const FakeDavServer::Request& request) {
            // Announces sync-collection, so the second run asks with the token of the first and a
            // member is not listed to it again.
            if (request.verb == "PROPFIND" && request.headers.value("depth") == "0")
                return FakeDavServer::multistatus(DavResponse("/cal/", CalendarProperties(true)));
            const QByteArray properties = "<d:getetag>" + etag + "</d:getetag>";
            const QByteArray token = "<d:sync-token>http://example.org/sync/1</d:sync-token>";
            // The token is the same each time. A request that brings it back gets no members, one
            // without it gets the single member.
            if (request.body.contains("sync-collection"))
                return FakeDavServer::multistatus(
                    (request.body.contains("sync/1") ? QByteArray() : DavResponse(QString::fromUtf8(href), properties))
                    + token);
            if (request.verb == "REPORT")
                return FakeDavServer::multistatus(DavResponse(
                    QString::fromUtf8(href),
                    properties + "<c:calendar-data>" + event + "</c:calendar-data>"));
            // Any upload or deletion would succeed here and be seen by the check of the verbs at
            // the end.
            return FakeDavServer::Answer{204, {}, {}, {}, 0};
        });
        const SyncRun first = synchronise(server.url("/cal/"));
        QVERIFY2(first.line.contains(firstLine), qPrintable(first.line));
        const SyncRun second = synchronise(server.url("/cal/"));
        // Searched for within the line, not at its end, so that a count of events not taken may
        // follow.
        QVERIFY2(second.line.contains("0 sent, 0 received, 0 conflicts"), qPrintable(second.line));
        for (const FakeDavServer::Request& request : server.requests())
            QVERIFY2(request.verb == "PROPFIND" || request.verb == "REPORT", request.verb.constData());
    }

    // A slow server is given up after the request's time or the run's,
    // whichever ends first, though a byte comes often enough each time.
    void endlessAnswersEnd_data()
    {
        // In each row one limit is short and the other a minute long, so it is clear which of them
        // ended the run. The 1500 ms are reported as 2 seconds: the message gives whole seconds,
        // rounded.
        QTest::addColumn<int>("requestMs");
        QTest::addColumn<int>("sessionMs");
        QTest::addColumn<QString>("reason");
        QTest::newRow("one request") << 1500 << 60000 << "did not finish answering for /cal/ within 2 seconds";
        QTest::newRow("the whole run") << 60000 << 2000 << "was stopped after 2 seconds";
    }
    void endlessAnswersEnd()
    {
        QFETCH(int, requestMs);
        QFETCH(int, sessionMs);
        QFETCH(QString, reason);
        // Even the first question about the calendar gets the endless answer, so the run never
        // comes as far as a listing.
        FakeDavServer server([](const FakeDavServer::Request&) { return endless(200); });
        DavLimits limits;
        limits.idleMs = 1000; // never reached: a byte comes every 200 ms
        limits.requestMs = requestMs;
        limits.sessionMs = sessionMs;
        const SyncRun outcome = synchronise(server.url("/cal/"), limits);
        QCOMPARE(outcome.failure, SyncFailure::Unreachable);
        QVERIFY2(outcome.line.contains(reason), qPrintable(outcome.line));
    }

    // An answer, announced or not, or one event past 16 MB is refused as such.
    void oversizeAnswersAreRefused_data()
    {
        // In the first two rows the answer about the calendar itself is too long. In the third
        // that answer and the listing are short, and it is the request for the event that goes on
        // too far.
        QTest::addColumn<QString>("what");
        QTest::newRow("a listing announced") << "announced";
        QTest::newRow("a listing that goes on") << "unannounced";
        QTest::newRow("one event") << "event";
    }
    void oversizeAnswersAreRefused()
    {
        QFETCH(QString, what);
        // 20 MB, clearly more than the 16 MB named in the message; the closing tag would come only
        // after the limit is passed.
        constexpr qint64 TooMuch = 20 << 20;
        FakeDavServer server([&](const FakeDavServer::Request& request) {
            if (request.verb == "PROPFIND" && request.headers.value("depth") == "0")
                return what == "event" ? FakeDavServer::multistatus(DavResponse("/cal/", CalendarProperties()))
                                       : huge(TooMuch, what == "announced", DavResponse("/cal/", CalendarProperties()));
            if (request.verb == "PROPFIND")
                return FakeDavServer::multistatus(DavResponse("/cal/big.ics", "<d:getetag>\"1\"</d:getetag>"));
            // The elements are left open on purpose of the row: the padding that follows counts as
            // text of the calendar-data, so it is the one event that grows.
            return huge(TooMuch, false,
                        "<d:response><d:href>/cal/big.ics</d:href><d:propstat><d:prop><c:calendar-data>"
                            + eventText("big", QDate(2026, 12, 20)).replace("SUMMARY:big", "DESCRIPTION:"));
        });
        const SyncRun outcome = synchronise(server.url("/cal/"));
        QCOMPARE(outcome.failure, SyncFailure::ServerError);
        // The event's row names /cal/ too, because objects are asked for with a REPORT sent to the
        // calendar and not to the event's own href.
        QVERIFY2(outcome.line.contains("sent more than 16 MB for /cal/"), qPrintable(outcome.line));
    }

    // Each answer that cannot be used says why, from the command line too,
    // and nothing else comes before the reason.
    void unusableAnswersSayWhy_data()
    {
        QTest::addColumn<QByteArray>("discovery"); // the calendar's answer; empty: a calendar
        QTest::addColumn<QString>("reason");
        // Small on purpose of the check: a is 10 characters, b ten times that and c 1000 in all.
        // No size limit is near, so the refusal has to come from the declared document type.
        QTest::newRow("an entity bomb")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE d:multistatus [<!ENTITY a \"aaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                          "<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>&c;</d:href></d:response></d:multistatus>")
            << "could not be read: the answer declares a document type of its own";
        // The port is not known until the server runs, so "%1" holds its place and is filled in by
        // the test. The redirect stays on the same server and is refused even so: unlike the first
        // question about the calendar, a listing is not followed elsewhere.
        QTest::newRow("a redirect of the listing") << QByteArray()
                                                   << "sent /cal/ on to http://127.0.0.1:%1/moved/, which is not followed";
    }
    void unusableAnswersSayWhy()
    {
        QFETCH(QByteArray, discovery);
        QFETCH(QString, reason);
        FakeDavServer server([&](const FakeDavServer::Request& request) {
            // Everything but the depth 0 question is sent on, including requests that carry no
            // depth. The bomb's row fails before it gets here.
            if (request.headers.value("depth") != "0")
                return FakeDavServer::redirect(QUrl("/moved/"));
            if (!discovery.isEmpty())
                return FakeDavServer::Answer{207, {}, discovery, {}, 0};
            return FakeDavServer::multistatus(DavResponse("/cal/", CalendarProperties()));
        });
        const CliRun run = RunCliCommand({"sync", "--url", server.url("/cal/").toString(), "--user", "alice",
                                          "--password-file", passwordFile(*home, Password)});
        QCOMPARE(run.status, 1);
        // A reason without "%1", as the bomb's, is left unchanged by the replacement.
        QVERIFY2(run.err.contains(QString(reason).replace("%1", QString::number(server.serverPort()))),
                 qPrintable(run.err));
    }

    // A password in the address is refused before anything is kept or sent;
    // one kept by an older version leaves the store and is never sent.
    void aPasswordInTheAddressIsNeverKept()
    {
        FakeDavServer server(calendarListing({}));
        QUrl withPassword = server.url("/cal/");
        withPassword.setUserInfo("bar:" + QString::fromUtf8(Password));
        // Differs from the password in the address, so the header received tells where the
        // password sent was taken from.
        const QString fromFile = passwordFile(*home, "from-the-file");

        const CliRun refused = RunCliCommand({"sync", "--url", withPassword.toString(), "--password-file", fromFile});
        QCOMPARE(refused.status, 1);
        // The message must name the way to give a password instead, and must not repeat the one in
        // the address, since error output may end up in logs.
        QVERIFY2(refused.err.contains("holds a user name or password") && refused.err.contains("--password-file")
                     && !refused.err.contains(Password),
                 qPrintable(refused.err));
        QCOMPARE(ReadSetting(StoreKeys::Sync, "URL"), QString());
        QCOMPARE(server.requests().size(), 0);

        // Puts the password in all three places where an address is kept, as if the store had been
        // written before such addresses were refused. The run that follows gets no --url and has
        // to use these.
        for (const char* value : {"URL", "Address", "Collection"})
            QVERIFY(WriteSetting(StoreKeys::Sync, value, withPassword.toString()));
        const CliRun run = RunCliCommand({"sync", "--password-file", fromFile});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        for (const char* value : {"URL", "Address", "Collection"})
            QCOMPARE(ReadSetting(StoreKeys::Sync, value), server.url("/cal/").toString());
        // The user name is not lost with the password: it moves from the address to a setting of
        // its own, and no --user was given that could have supplied it.
        QCOMPARE(ReadSetting(StoreKeys::Sync, "User"), QString("bar"));
        // Without this the loop below would pass with no request at all.
        QVERIFY(authorisedRequests(server) > 0);
        // "Basic " is 6 characters long; the rest is user and password in Base64. A request
        // without the header would compare as empty and fail, so each one has to carry the
        // password from the file.
        for (const FakeDavServer::Request& request : server.requests())
            QCOMPARE(QByteArray::fromBase64(request.headers.value("authorization").mid(6)), QByteArray("bar:from-the-file"));
    }
};

// Runs the tests with an event loop but no GUI, so no display is needed. The .moc file is included
// after it because the class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSyncNetwork)
#include "test_sync_network.moc"
