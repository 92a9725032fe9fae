// What another program wrote survives a trip through Chronella, on both
// real servers: its events arrive as what they are, an unchanged one is
// never sent, an edit goes back as the server's object with only the edit
// patched in, and the calendar is found from the server's root.
#include "core/calendar/event_book.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/sync/sync_settings.h"
#include "core/sync/sync_state.h"
#include "core/sync/task_sync_state.h"
#include "core/tasks/task_file.h"
#include "core/tasks/task_folders.h"
#include "support/any_calendar_server.h"
#include "support/fake_dav_server.h"
#include "support/sync_run.h"
#include "support/test_support.h"
#include "sync/sync_session.h"
#include "sync/task_sync_session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>


#include <ctime>
#include <optional>

namespace {

// The shared opening of the iCalendar objects below: what is appended must bring its own component
// and the closing END:VCALENDAR. Its PRODID names another program, so text naming this one can
// only come from a rewrite.
const QByteArray Head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other Phone//Calendar 9//EN\r\n";
// A zone block of the phone's own, with a mark of its own.
const QByteArray Berlin =
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nX-LIC-LOCATION:Europe/Berlin\r\n"
    "BEGIN:DAYLIGHT\r\nDTSTART:19810329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
    "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\nEND:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\nDTSTART:19961027T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
    "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
// Two VEVENTs under one UID: the weekly series from 4 January 2027, and the occurrence of 18
// January, which RECURRENCE-ID ties to its original 10:00 and DTSTART moves to 11:00. EXDATE takes
// out 11 January. It is built from Head and Berlin when the program starts, so both must be
// defined above it.
const QByteArray Standup =
    Head + Berlin
    + "BEGIN:VEVENT\r\nUID:standup-7@phone.example\r\nDTSTAMP:20261201T080000Z\r\nSEQUENCE:2\r\n"
      "DTSTART;TZID=Europe/Berlin:20270104T100000\r\nDTEND;TZID=Europe/Berlin:20270104T103000\r\n"
      "RRULE:FREQ=WEEKLY;COUNT=10\r\nEXDATE;TZID=Europe/Berlin:20270111T100000\r\nSUMMARY:Standup\r\n"
      "LOCATION:Room 4\r\nCATEGORIES:Work,Team\r\n"
      "ATTENDEE;CN=Ana Lima;PARTSTAT=ACCEPTED:mailto:ana@example.org\r\nX-PHONE-COLOR:#3366ff\r\n"
      "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Standup\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:standup-7@phone.example\r\nDTSTAMP:20261201T080000Z\r\n"
      "RECURRENCE-ID;TZID=Europe/Berlin:20270118T100000\r\nDTSTART;TZID=Europe/Berlin:20270118T110000\r\n"
      "DTEND;TZID=Europe/Berlin:20270118T113000\r\nSUMMARY:Standup\\, later\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
// DTEND of an all-day event is the first day no longer in it: 1 March to 4 March covers the 1st,
// 2nd and 3rd, hence the three days expected below.
const QByteArray Trip = Head
                      + "BEGIN:VEVENT\r\nUID:trip@phone.example\r\nDTSTAMP:20261201T080000Z\r\n"
                        "DTSTART;VALUE=DATE:20270301\r\nDTEND;VALUE=DATE:20270304\r\nSUMMARY:Trip\r\n"
                        "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

// A snapshot of the store that is open now, so of the folder chosen last. The hash keeps one event
// for each UID: two stored under the same UID would show as one here.
QHash<QString, CalendarEvent> typedEvents()
{
    QHash<QString, CalendarEvent> found;
    ForEachBookEvent([&](const BookEvent& stored) { found.insert(stored.event.uid, stored.event); });
    return found;
}

// Looks through the whole book for the UID and gives nothing if no event has it. The place is what
// SaveBookEvent takes as its second argument when a stored event is edited; new events are saved
// below without one.
std::optional<EventPlace> placeOf(const QString& uid)
{
    std::optional<EventPlace> place;
    ForEachBookEvent([&](const BookEvent& stored) {
        if (stored.event.uid == uid)
            place = stored.place;
    });
    return place;
}

// The date and hour are Berlin's wall clock. In January and February that is UTC+1, so berlin(1,
// 4, 10) is 09:00 UTC, the start of the Standup fixture.
QDateTime berlin(int month, int day, int hour)
{
    return QDateTime(QDate(2027, month, day), QTime(hour, 0), QTimeZone("Europe/Berlin"));
}

// A collection holding one object another program wrote, at `path`; its
// version counts up with each change there and each PUT, which must name
// the version it replaces (If-Match). Every PUT is kept.
class OneObjectServer {
public:
    // The fake server gets its answers from this object's own method, so changes to the object and
    // its version show in the very next reply.
    OneObjectServer(const QString& at, const QByteArray& first)
        : object(first), path(at), fake([this](const FakeDavServer::Request& request) { return answer(request); })
    {
    }
    // Drops the last part of the path and puts the slash back: "/cal/lunch.ics" gives "/cal/".
    QUrl collection() const { return fake.url(path.section('/', 0, -2) + '/'); }
    // Body and version change together. The client learns of a change by the ETag, so a new body
    // under the old version would look unchanged to it.
    void changeThere(const QByteArray& now)
    {
        object = now;
        ++version;
    }
    QList<QByteArray> updates; // the If-Match and body of each PUT
    QByteArray object;
    // The first ETag is therefore "v1", the version that a test writing the synchronisation state
    // by hand has to record for an object not yet changed.
    int version = 1;

private:
    FakeDavServer::Answer answer(const FakeDavServer::Request& request)
    {
        // Made anew for each request from the current version, before a PUT can raise it: below,
        // this is still the version that the PUT has to name.
        const QByteArray etag = "\"v" + QByteArray::number(version) + "\"";
        const QByteArray tag = "<d:getetag>" + etag + "</d:getetag>";
        const QByteArray itself = DavResponse(collection().path(), CalendarProperties());
        // Depth 0 asks about the collection alone and gets only its properties. Any other depth
        // gets the object and its ETag as well.
        if (request.verb == "PROPFIND")
            return FakeDavServer::multistatus(request.headers.value("depth") == "0" ? itself
                                                                                    : itself + DavResponse(path, tag));
        // Any REPORT is answered with the one object, its ETag and its text, whichever resources
        // the body asks for.
        if (request.verb == "REPORT")
            return FakeDavServer::multistatus(DavResponse(path, tag + "<c:calendar-data>" + object + "</c:calendar-data>"));
        if (request.verb == "GET" && request.path == path)
            return {200, {{"ETag", etag}, {"Content-Type", "text/calendar"}}, object, {}, 0};
        if (request.verb == "PUT" && request.path == path) {
            // Kept before the version is checked, so a refused PUT is counted too. The If-Match
            // value is the first line and the body starts after the line break, which is why the
            // tests look for "\"v2\"\n" at the start.
            updates << request.headers.value("if-match") + "\n" + request.body;
            // A missing If-Match differs from the ETag as well, so an upload without a condition
            // is refused like an outdated one, and the object stays as it was.
            if (request.headers.value("if-match") != etag)
                return {412, {}, {}, {}, 0};
            object = request.body;
            // The version is raised inside the answer, so the client is told the ETag of what it
            // has just stored: after a PUT over "v2" that is "v3".
            return {204, {{"ETag", "\"v" + QByteArray::number(++version) + "\""}}, {}, {}, 0};
        }
        // A PUT to any other path ends here, so a client that tried to create a second object
        // would not get it stored.
        return {404, {}, {}, {}, 0};
    }

    const QString path;
    // Declared last because members are initialised in this order and destroyed in reverse: what
    // the handler reads through its captured pointer exists before the server does and outlives
    // it.
    FakeDavServer fake;
};

// An event with no UID line. X-PHONE-NOTE is the mark that shows later whether an upload was
// patched into this object or written afresh.
QByteArray uidlessLunch(const QByteArray& summary)
{
    return Head + "BEGIN:VEVENT\r\nDTSTAMP:20261201T080000Z\r\nDTSTART:20270105T120000\r\nSUMMARY:" + summary
         + "\r\nX-PHONE-NOTE:kept\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// One "description|location" text for each event. They are sorted because a hash gives its entries
// in no fixed order; an event without a location ends in the bare bar.
QStringList eventTexts()
{
    QStringList texts;
    for (const CalendarEvent& event : typedEvents())
        texts << event.description + "|" + event.location;
    texts.sort();
    return texts;
}

} // namespace

// The tests act on one current data folder: use() chooses it, sync() chooses it and runs a session
// there, and the store helpers above then read and write in that same folder. After a sync of
// folder B, typedEvents() therefore shows B until another folder is chosen.
class TestSyncLossless : public QObject {
    Q_OBJECT

    std::optional<TestHome> home;
    // Optional so that init() can make new, empty folders for every test and data row, and
    // cleanup() can decide when they go.
    std::optional<QTemporaryDir> folderA, folderB;
    std::optional<AnyCalendarServer> server;

    void use(const QTemporaryDir& folder)
    {
        // The open store belongs to the folder used before. It is closed first so that the next
        // access opens the store of the folder the variable names.
        SettingsStore::closeInstance();
        qputenv("CHRONELLA_HOME", folder.path().toUtf8());
    }

    // Hands back the run whether it succeeded or not, so a test can check failures and conflicts
    // itself. The settings are written after use(), as they belong in the chosen folder's store.
    SyncRun sync(const QTemporaryDir& folder, const QUrl& address)
    {
        use(folder);
        SyncSettings settings;
        settings.url = address.toString();
        settings.user = "alice";
        WriteSyncSettings(settings);
        SyncSession session(settings, "secret");
        return RunSyncSession(session);
    }

    // Needs a started server. The counts are seen from the folder: "2 sent" are its own changes
    // uploaded, "2 received" are the server's taken in.
    void syncOk(const QTemporaryDir& folder, const QString& expectedCounts)
    {
        const SyncRun outcome = sync(folder, server->calendar);
        VerifySyncedWith(outcome, expectedCounts);
    }

    void startServer()
    {
        // Reads the column of the data row now running, so this can only be called from a test
        // whose _data function adds the server kinds.
        QFETCH(ServerKind, kind);
        server.emplace();
        const QString problem = server->start(kind);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

private slots:
    void initTestCase()
    {
        StartSyncTests("Asia/Tokyo");
    }
    void init()
    {
        home.emplace();
        folderA.emplace();
        folderB.emplace();
    }
    void cleanup()
    {
        // The server stops first, then the store is closed, and only then are the folders deleted,
        // since the open store keeps its file in one of them.
        server.reset();
        SettingsStore::closeInstance();
        folderA.reset();
        folderB.reset();
        home.reset();
    }

    // The phone's series and trip arrive as what they are and are not sent
    // back; edited here (a location, one occurrence deleted, a title), each
    // goes back as the phone's object with the edit in it, at its own
    // resource, and reaches another data folder as it was made.
    void anEditKeepsWhatTheOtherProgramWrote_data() { AddServerKindRows(); }
    void anEditKeepsWhatTheOtherProgramWrote()
    {
        startServer();
        QVERIFY(server->put("standup.ics", Standup));
        QVERIFY(server->put("trip.ics", Trip));
        // Read back instead of using the fixture, because a server may store the text in its own
        // form (xandikos quotes a name). The later comparison then asks only whether this program
        // changed anything.
        const QByteArray standupThere = server->get("standup.ics");
        const QByteArray tripThere = server->get("trip.ics");
        syncOk(*folderA, "0 sent, 2 received, 0 conflicts");
        QHash<QString, CalendarEvent> got = typedEvents();
        const CalendarEvent trip = got.value("trip@phone.example");
        QVERIFY(trip.allDay);
        QCOMPARE(trip.days, 3);
        QCOMPARE(trip.start.date(), QDate(2027, 3, 1));
        CalendarEvent standup = got.value("standup-7@phone.example");
        QVERIFY(SameMoment(standup.start, berlin(1, 4, 10)));
        QCOMPARE(standup.repeat.rule.count, 10);
        QCOMPARE(standup.exceptions.size(), 1);
        QCOMPARE(standup.changes.size(), 1);
        QCOMPARE(standup.reminders.leadMinutes, QList<int>{15});
        // Nothing was edited since the first run, so taking an event in must not by itself make it
        // count as changed here.
        syncOk(*folderA, "0 sent, 0 received, 0 conflicts");
        QCOMPARE(server->get("standup.ics"), standupThere);
        QCOMPARE(server->get("trip.ics"), tripThere);

        const std::optional<EventPlace> standupPlace = placeOf(standup.uid);
        standup.location = "Room 5";
        // The fifth evening of the count by weeks from 4 January: 28 days later is 1 February. An
        // exception has to match a start of the series, here 10:00 in Berlin.
        standup.exceptions << berlin(2, 1, 10);
        QVERIFY(SaveBookEvent(standup, standupPlace));
        CalendarEvent retitled = trip;
        retitled.description = "Trip to Porto";
        QVERIFY(SaveBookEvent(retitled, placeOf(trip.uid)));
        syncOk(*folderA, "2 sent, 0 received, 0 conflicts");
        // Still two members: each edit replaced the object it came from and made no new resource.
        QCOMPARE(server->members(), 2);
        const QByteArray standupNow = server->get("standup.ics");
        // Most of these come unchanged from the fixture. The last three are the edit: the location
        // went from Room 4 to Room 5, SEQUENCE from 2 to 3, and 1 February was added to the
        // exceptions.
        for (const char* kept : {"UID:standup-7@phone.example", "X-LIC-LOCATION:Europe/Berlin", "CATEGORIES:Work,Team",
                                 "PARTSTAT=ACCEPTED:mailto:ana@example.org", // (xandikos quotes the name)
                                 "X-PHONE-COLOR:#3366ff", "RECURRENCE-ID;TZID=Europe/Berlin:20270118T100000",
                                 "LOCATION:Room 5", "SEQUENCE:3", "EXDATE;TZID=Europe/Berlin:20270201T100000"})
            QVERIFY2(standupNow.contains(kept), kept);
        QVERIFY(!standupNow.contains("Chronella"));
        QVERIFY(server->get("trip.ics").contains("TRANSP:TRANSPARENT"));
        syncOk(*folderA, "0 sent, 0 received, 0 conflicts");

        // Folder B has never synchronised, so it takes both objects from the server as they are
        // after the edits, and typedEvents() now reads B's store.
        syncOk(*folderB, "0 sent, 2 received, 0 conflicts");
        got = typedEvents();
        QCOMPARE(got.size(), 2);
        QCOMPARE(got.value(standup.uid).location, "Room 5");
        // The phone's own exception of 11 January and the one added in folder A for 1 February.
        QCOMPARE(got.value(standup.uid).exceptions.size(), 2);
        QCOMPARE(got.value(standup.uid).changes, standup.changes);
        QCOMPARE(got.value(trip.uid).description, "Trip to Porto");
        QCOMPARE(got.value(trip.uid).days, 3);
    }

    // The server's root is address enough: the one calendar is found there,
    // and synchronises with sync-collection and, as a calendar without it
    // would, ETag by ETag.
    void foundFromTheRoot_data() { AddServerKindRows(); }
    void foundFromTheRoot()
    {
        startServer();
        const QUrl root = server->root;
        // No sync has chosen a folder yet in this test, so it must be done before the event is
        // saved.
        use(*folderA);
        QVERIFY(SaveBookEvent([] {
            CalendarEvent event;
            event.uid = "lunch@chronella";
            event.description = "Lunch";
            event.start = berlin(1, 5, 12);
            event.seconds = 3600;
            return event;
        }()));
        // The first pass sends the lunch and receives one trip. The second runs after the setting
        // below is changed, has nothing left to send and receives the other trip.
        for (const bool bySyncReport : {true, false}) {
            // Trip is copied because replace() changes the array it is called on. Each pass needs
            // its own UID, a@ or b@, or the second object would be the same event again.
            QVERIFY(server->put(QString("phone-%1.ics").arg(bySyncReport), QByteArray(Trip).replace("trip@", bySyncReport ? "a@" : "b@")));
            const SyncRun run = sync(*folderA, root);
            QVERIFY2(run.failure == SyncFailure::None, qPrintable(run.line));
            // The state is looked up by the address the user gave, the root, while its collection
            // is the calendar that was found from it.
            const SyncState state = ReadSyncState(root.toString());
            QCOMPARE(QUrl(state.collection).path(), server->calendar.path());
            QCOMPARE(state.syncCollection, bySyncReport);
            QVERIFY2(run.line.endsWith(bySyncReport ? "1 sent, 1 received, 0 conflicts" : "0 sent, 1 received, 0 conflicts"),
                     qPrintable(run.line));
            // Makes the next pass read syncCollection as false and compare ETags. Written after
            // the checks, it does not touch the pass just made.
            QVERIFY(WriteSetting(StoreKeys::Sync, "Changes", "etags"));
        }
        QCOMPARE(typedEvents().size(), 3);
        QCOMPARE(server->members(), 3);
    }

    // A data folder an earlier version synchronised with a phone's calendar
    // (tests/data/earlier-sync: it kept an all-day event as one at 12:00 AM,
    // unrolled a series into single events, moved a second event at a taken
    // minute and sent the move) meets the same calendar: each event becomes
    // the server's own, once, and nothing is sent.
    void anEarlierVersionsFolderBecomesTheServers()
    {
        server.emplace();
        const QString problem = server->start(ServerKind::Xandikos); // the one the folder was synchronised with
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QDir objects(EARLIER_SYNC_FIXTURE "/server");
        QMap<QString, QByteArray> held;
        for (const QString& name : objects.entryList({"*.ics"}, QDir::Files)) {
            held.insert(name, ReadTestFile(objects.filePath(name)));
            // The file names are taken as already percent-encoded, so they are not encoded a
            // second time. Status 201 means created: each name was new on the server.
            QVERIFY(server->send("PUT", server->calendar.resolved(QUrl::fromEncoded(name.toUtf8())).toString(),
                                 held.value(name), {{"Content-Type", "text/calendar; charset=utf-8"}})
                        .status
                    == 201);
        }
        // Done by hand because the stored data has to be loaded into settings.db before anything
        // opens the store in this folder.
        SettingsStore::closeInstance();
        qputenv("CHRONELLA_HOME", folderA->path().toUtf8());
        // The saved data holds a placeholder for the server, replaced by the address of this run.
        // The slash is part of what is replaced, so the root has to end in one.
        const QByteArray sql = ReadTestFile(EARLIER_SYNC_FIXTURE "/settings.sql")
                                   .replace("http://SERVER/", server->root.toString().toUtf8());
        const QString why = LoadStoreFile(folderA->filePath("settings.db"), sql);
        QVERIFY2(why.isEmpty(), qPrintable(why));

        syncOk(*folderA, "0 sent, 3 received, 0 conflicts");
        const QHash<QString, CalendarEvent> got = typedEvents();
        QStringList uids = got.keys();
        uids.sort();
        // The list is exact: a single event left over from the unrolled series would show up as
        // one UID too many.
        QCOMPARE(uids, (QStringList{"a538ad8b-28d6-476b-9850-7d1029903ce0@chronella", "first@phone", "holiday@phone",
                                    "second@phone", "series@phone", "trip@phone"}));
        const CalendarEvent holiday = got.value("holiday@phone");
        QVERIFY(holiday.allDay);
        QCOMPARE(holiday.days, 1);
        QCOMPARE(got.value("trip@phone").days, 3);
        const CalendarEvent series = got.value("series@phone");
        QCOMPARE(series.repeat.rule.count, 4);
        QCOMPARE(series.exceptions.size(), 1);
        QCOMPARE(series.changes.size(), 1);
        QVERIFY(series.carried.contains("CATEGORIES:Learning"));
        // The move the earlier version sent is what the server holds now.
        QCOMPARE(got.value("second@phone").start.time(), QTime(10, 1));
        QCOMPARE(got.value("first@phone").start.time(), QTime(10, 0));
        syncOk(*folderA, "0 sent, 0 received, 0 conflicts");
        // Compares the bodies with the uploaded bytes, which shows that neither run wrote to any
        // of these objects, beyond what the counts say.
        for (const auto& [name, text] : held.asKeyValueRange())
            QCOMPARE(server->send("GET", server->calendar.resolved(QUrl::fromEncoded(name.toUtf8())).toString()).body, text);
    }

    // The server's object changed between its listing and the fetch for the
    // patch: the edit, patched into the newer object, still names the
    // version last synchronised (If-Match), so the server refuses it, and
    // both versions stay, as in any conflict.
    void anEditNeverOverwritesANewerObject()
    {
        const QByteArray newer = Head
                               + "BEGIN:VEVENT\r\nUID:meeting@phone.example\r\nDTSTAMP:20261202T080000Z\r\n"
                                 "DTSTART:20270105T100000\r\nSUMMARY:Meeting\\, moved by Ana\r\nX-PHONE-NOTE:kept\r\n"
                                 "END:VEVENT\r\nEND:VCALENDAR\r\n";
        QList<QByteArray> updates; // the If-Match and body of each PUT of the meeting
        int listings = 0;
        // The handler uses the list, the counter and the newer text by reference, so they are
        // declared before the server and outlive it.
        FakeDavServer fake([&](const FakeDavServer::Request& request) -> FakeDavServer::Answer {
            if (request.verb == "PROPFIND") // the first listing still shows the version synchronised
                return FakeDavServer::multistatus(DavResponse(
                    "/cal/meeting.ics", listings++ == 0 ? "<d:getetag>\"v1\"</d:getetag>" : "<d:getetag>\"v2\"</d:getetag>"));
            // The fetch already gives "v2" while the first listing said "v1": this is the change
            // in between. A REPORT gets 404 here, so the newer text can only arrive through this
            // GET.
            if (request.verb == "GET" && request.path == "/cal/meeting.ics")
                return {200, {{"ETag", "\"v2\""}, {"Content-Type", "text/calendar"}}, newer, {}, 0};
            if (request.verb == "PUT" && request.path == "/cal/meeting.ics") {
                updates << request.headers.value("if-match") + "\n" + request.body;
                return {412, {}, {}, {}, 0};
            }
            if (request.verb == "PUT") // the conflicting copy, as new
                return {201, {{"ETag", "\"c1\""}}, {}, {}, 0};
            return {404, {}, {}, {}, 0};
        });
        const QString collection = fake.url("/cal/").toString();
        use(*folderA);
        CalendarEvent meeting;
        meeting.uid = "meeting@phone.example";
        meeting.description = "Meeting";
        meeting.start = QDateTime(QDate(2027, 1, 5), QTime(10, 0));
        QVERIFY(SaveBookEvent(meeting));
        // Writes by hand what an earlier synchronisation would have left, so the run starts from a
        // known version and goes by ETags.
        for (const auto& [name, value] : {std::pair("Address", collection), std::pair("Collection", collection),
                                          std::pair("Changes", QString("etags"))})
            QVERIFY(WriteSetting(StoreKeys::Sync, name, value));
        {
            const SyncState synced = ReadSyncState(collection);
            SyncStateWriter writer(synced);
            // The hash is taken from the event as read back from the store, not from the local
            // variable, so that it matches what a run will read.
            QVERIFY(writer.put(meeting.uid, {"/cal/meeting.ics", "\"v1\"", EventHash(typedEvents().value(meeting.uid)), {}}));
            QVERIFY(writer.finish());
        }
        // Edited only after the state was recorded: the stored hash no longer fits, and that marks
        // the event as changed here.
        CalendarEvent edited = typedEvents().value(meeting.uid);
        edited.location = "Room 2";
        QVERIFY(SaveBookEvent(edited, placeOf(meeting.uid)));

        const SyncRun run = sync(*folderA, QUrl(collection));
        // Sent is the conflicting copy, received is the newer object. The refused PUT of the
        // meeting is the conflict.
        QVERIFY2(run.line.endsWith("1 sent, 1 received, 1 conflict"), qPrintable(run.line));
        QCOMPARE(updates.size(), 1);
        // The condition names "v1", the version last synchronised, although the GET before it
        // returned "v2". With "v2" a real server would accept the PUT and lose Ana's change.
        QVERIFY(updates.first().startsWith("\"v1\"\n"));
        // This line exists only in the newer object and the location only in the edit, so finding
        // both shows that the edit was patched into the fetched text.
        QVERIFY(updates.first().contains("X-PHONE-NOTE:kept\r\n"));
        QVERIFY(updates.first().contains("LOCATION:Room 2\r\n"));
        QStringList texts;
        for (const CalendarEvent& event : typedEvents())
            texts << event.description + "|" + event.location;
        texts.sort();
        QCOMPARE(texts, (QStringList{"Meeting (conflicting copy)|Room 2", "Meeting, moved by Ana|"}));
    }
    // An event another program wrote without a UID is known by its
    // resource: changed there it replaces what it was here, and edited here
    // it goes back to that resource, patched, with the identity it is known
    // by here as its UID, so that no sync ever makes a second event of it.
    void anEventWithoutIdentityStaysOne()
    {
        OneObjectServer phone("/cal/lunch.ics", uidlessLunch("Lunch"));
        const auto syncs = [&](const QString& counts) {
            const SyncRun run = sync(*folderA, phone.collection());
            QVERIFY2(run.failure == SyncFailure::None && run.line.endsWith(counts), qPrintable(run.line));
        };

        syncs("0 sent, 1 received, 0 conflicts");
        QCOMPARE(eventTexts(), QStringList{"Lunch|"});
        // The test does not fix what identity is given, only that it stays the same from here on.
        const QString uid = typedEvents().cbegin().key();
        phone.changeThere(uidlessLunch("Lunch with Ana"));
        syncs("0 sent, 1 received, 0 conflicts");
        QCOMPARE(eventTexts(), QStringList{"Lunch with Ana|"});
        QCOMPARE(typedEvents().cbegin().key(), uid);
        // One entry in the state as well: a second one for the same resource would be a second
        // event to a later run.
        QCOMPARE(ReadSyncState(phone.collection().toString()).items.size(), 1);

        CalendarEvent edited = typedEvents().value(uid);
        edited.location = "Canteen";
        QVERIFY(SaveBookEvent(edited, placeOf(uid)));
        syncs("1 sent, 0 received, 0 conflicts");
        QCOMPARE(phone.updates.size(), 1);
        const QByteArray& put = phone.updates.first();
        // One change there raised the version from 1 to 2, and the run before took that in, so the
        // edit replaces "v2".
        QVERIFY(put.startsWith("\"v2\"\n"));
        for (const QByteArray& line : {QByteArray("X-PHONE-NOTE:kept\r\n"), QByteArray("LOCATION:Canteen\r\n"),
                                       "UID:" + uid.toUtf8() + "\r\n"})
            QVERIFY2(put.contains(line), put.constData());
        // The object on the server now has a UID it lacked before. The run must still recognise it
        // as the same event and neither send nor fetch it.
        syncs("0 sent, 0 received, 0 conflicts");
        QCOMPARE(eventTexts(), QStringList{"Lunch with Ana|Canteen"});
        QCOMPARE(ReadSyncState(phone.collection().toString()).items.size(), 1);
    }

    // Synchronised by an earlier version, such an event was given a new
    // identity on each reading: changed there, it replaces the one the
    // state knows at its href, not added beside it; edited here, it goes
    // back patched, the identity it is known by here as its UID.
    void anEarlierIdentityWithoutUidStaysOne_data()
    {
        QTest::addColumn<bool>("changedThere");
        QTest::newRow("changed there") << true;
        QTest::newRow("edited here") << false;
    }
    void anEarlierIdentityWithoutUidStaysOne()
    {
        QFETCH(bool, changedThere);
        OneObjectServer phone("/cal/lunch.ics", uidlessLunch("Lunch"));
        const QString collection = phone.collection().toString();
        use(*folderA);
        CalendarEvent lunch;
        // An identity that cannot be worked out from the resource's path, so only the recorded
        // state connects this event with the object there.
        lunch.uid = "4f0e7d64-earlier@chronella";
        lunch.description = "Lunch";
        lunch.start = QDateTime(QDate(2027, 1, 5), QTime(12, 0));
        QVERIFY(SaveBookEvent(lunch));
        for (const auto& [name, value] : {std::pair("Address", collection), std::pair("Collection", collection),
                                          std::pair("Changes", QString("etags"))})
            QVERIFY(WriteSetting(StoreKeys::Sync, name, value));
        {
            const SyncState synced = ReadSyncState(collection);
            SyncStateWriter writer(synced);
            // Ties the old identity to the path, with "v1" as the server's first version: until
            // one side changes, a run finds both in step.
            QVERIFY(writer.put(lunch.uid, {"/cal/lunch.ics", "\"v1\"", EventHash(typedEvents().value(lunch.uid)), {}}));
            QVERIFY(writer.finish());
        }
        if (changedThere) {
            phone.changeThere(uidlessLunch("Lunch with Ana"));
            const SyncRun run = sync(*folderA, phone.collection());
            QVERIFY2(run.line.endsWith("0 sent, 1 received, 0 conflicts"), qPrintable(run.line));
            QCOMPARE(eventTexts(), QStringList{"Lunch with Ana|"});
            QVERIFY(phone.updates.isEmpty());
        } else {
            CalendarEvent edited = typedEvents().value(lunch.uid);
            edited.location = "Canteen";
            QVERIFY(SaveBookEvent(edited, placeOf(lunch.uid)));
            const SyncRun run = sync(*folderA, phone.collection());
            QVERIFY2(run.line.endsWith("1 sent, 0 received, 0 conflicts"), qPrintable(run.line));
            QCOMPARE(phone.updates.size(), 1);
            const QByteArray& put = phone.updates.first();
            for (const QByteArray& line : {QByteArray("X-PHONE-NOTE:kept\r\n"), QByteArray("LOCATION:Canteen\r\n"),
                                           "UID:" + lunch.uid.toUtf8() + "\r\n"})
                QVERIFY2(put.contains(line), put.constData());
            QCOMPARE(eventTexts(), QStringList{"Lunch|Canteen"});
        }
        // Run for both rows: whichever side changed, the next run finds nothing to do, and one
        // event and one state entry remain.
        const SyncRun again = sync(*folderA, phone.collection());
        QVERIFY2(again.line.endsWith("0 sent, 0 received, 0 conflicts"), qPrintable(again.line));
        QCOMPARE(eventTexts().size(), 1);
        QCOMPARE(ReadSyncState(collection).items.size(), 1);
    }

    // The same for a to-do without a UID: known by its resource, changed
    // there it replaces the task, and ticked here it goes back there, given
    // that identity as its UID.
    void aTodoWithoutIdentityStaysOne()
    {
        const auto vet = [](const QByteArray& summary) {
            return Head + "BEGIN:VTODO\r\nDTSTAMP:20261201T080000Z\r\nSUMMARY:" + summary
                 + "\r\nX-PHONE-NOTE:kept\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
        };
        OneObjectServer phone("/tasks/vet.ics", vet("Call the vet"));
        const QString list = QStringLiteral("Home/Errands");
        use(*folderA);
        // Opening a file for writing does not create its folder, so it must exist before the list
        // is first written.
        QVERIFY(QDir().mkpath(TaskRootFolder() + "/Home"));
        // Replaces the whole file, as opening for writing empties it, in whichever data folder is
        // chosen at that moment.
        const auto writeList = [&](const QByteArray& bytes) {
            QFile file(TaskListFile(list));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        writeList(NewTaskListBytes);
        QVERIFY(LinkTaskList(list, phone.collection().toString()));
        const auto listed = [&] {
            use(*folderA);
            QStringList lines;
            for (const Task& task : ReadTaskList(TaskListFile(list)).tasks)
                lines << task.text + "|" + (task.done ? "done" : "open");
            return lines;
        };
        const auto syncs = [&](const QString& counts) {
            use(*folderA);
            SyncSettings settings;
            settings.url = phone.collection().toString();
            settings.user = "alice";
            WriteSyncSettings(settings);
            TaskSyncSession session(settings, "secret");
            const SyncRun run = RunSyncSession(session);
            // The task session's line is compared in full, while the event runs above check only
            // how their line ends.
            QVERIFY2(run.failure == SyncFailure::None && run.line == counts, qPrintable(run.line));
        };

        syncs("Task lists: 0 sent, 1 received, 0 conflicts");
        QCOMPARE(listed(), QStringList{"Call the vet|open"});
        phone.changeThere(vet("Call the vet at nine"));
        syncs("Task lists: 0 sent, 1 received, 0 conflicts");
        QCOMPARE(listed(), QStringList{"Call the vet at nine|open"});

        // The fourth field is the done mark: 1 ticks the task, with the two fields between left
        // empty. The text must stay as received, as the tick is meant to be the only change.
        writeList("Call the vet at nine|||1|\r\n");
        syncs("Task lists: 1 sent, 0 received, 0 conflicts");
        QCOMPARE(phone.updates.size(), 1);
        const QByteArray& put = phone.updates.first();
        QVERIFY(put.startsWith("\"v2\"\n"));
        for (const QByteArray& line : {QByteArray("X-PHONE-NOTE:kept\r\n"), QByteArray("STATUS:COMPLETED\r\n"),
                                       QByteArray("UID:/tasks/vet.ics\r\n")})
            QVERIFY2(put.contains(line), put.constData());
        syncs("Task lists: 0 sent, 0 received, 0 conflicts");
        QCOMPARE(listed(), QStringList{"Call the vet at nine|done"});
    }
};

QTEST_GUILESS_MAIN(TestSyncLossless)
#include "test_sync_lossless.moc"
