// Two data folders on this machine sharing one calendar on a real Radicale
// server on loopback: what one adds, edits or deletes reaches the other, a
// conflict keeps both versions, and a server killed mid-run loses nothing.
// Events travel typed both ways: nothing unrolled, nothing moved.
#include "core/calendar/event_book.h"
#include "core/calendar/event_catalog.h"
#include "core/calendar/event_store.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/sync/sync_state.h"
#include "support/cli_run.h"
#include "support/radicale_server.h"
#include "support/sync_run.h"
#include "support/test_support.h"
#include "sync/sync_service.h"
#include "sync/sync_session.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <functional>
#include <optional>

namespace {

// Every occurrence in the open data folder from December 2026 to the end of
// 2027, one line each, sorted: its start here, text, location, icon, the
// reminder a day ahead and its event's identity.
QStringList events()
{
    QStringList lines;
    const std::optional<QList<BookOccurrence>> found = BookOccurrencesBetween(QDate(2026, 12, 1), QDate(2027, 12, 31));
    if (!found)
        return {"unreadable store"};
    for (const BookOccurrence& occurrence : *found) {
        const EventDetails& details = occurrence.occurrence.details;
        lines << QStringList{details.start.toLocalTime().toString("yyyy-MM-dd HH:mm"), details.description,
                             details.location, QString::number(details.icon),
                             details.reminders.dayBefore ? "day" : "", occurrence.event->event.uid}
                     .join('|');
    }
    lines.sort();
    return lines;
}

// Where the event of the identity is kept.
EventPlace PlaceOfUid(const QString& uid)
{
    EventPlace place;
    ForEachBookEvent([&](const BookEvent& stored) {
        if (stored.event.uid == uid)
            place = stored.place;
    });
    return place;
}

// Every event of the open data folder as it is kept, by identity.
QHash<QString, CalendarEvent> typedEvents()
{
    QHash<QString, CalendarEvent> found;
    ForEachBookEvent([&](const BookEvent& stored) { found.insert(stored.event.uid, stored.event); });
    return found;
}

} // namespace

class TestCaldavSync : public QObject {
    Q_OBJECT

    std::optional<TestHome> home; // formats and clock; the folders below are switched
    std::optional<QTemporaryDir> folderA, folderB;
    std::optional<RadicaleServer> server;
    QUrl calendar;

    void use(const QTemporaryDir& folder)
    {
        SettingsStore::closeInstance();
        qputenv("CHRONELLA_HOME", folder.path().toUtf8());
    }

    // Runs a synchronisation of the folder; `watch` sees it as it goes.
    SyncRun sync(const QTemporaryDir& folder, const QString& password = "secret",
                 const std::function<void(const SyncSession&)>& watch = {})
    {
        use(folder);
        SyncSettings settings;
        settings.url = calendar.toString();
        settings.user = "alice";
        WriteSyncSettings(settings);
        SyncSession session(settings, password);
        QTimer watching;
        if (watch) {
            connect(&watching, &QTimer::timeout, &session, [&] { watch(session); });
            watching.start(1);
        }
        return RunSyncSession(session);
    }

    void syncOk(const QTemporaryDir& folder, const QString& expectedCounts)
    {
        const SyncRun outcome = sync(folder);
        VerifySyncedWith(outcome, expectedCounts);
    }

private slots:
    void initTestCase()
    {
        // A zone without summer time, unlike the foreign event's.
        StartSyncTests("Asia/Tokyo");
    }
    void init()
    {
        home.emplace();
        folderA.emplace();
        folderB.emplace();
        server.emplace();
        QVERIFY2(server->start(), qPrintable(server->problem()));
        calendar = server->createCalendar("calendar");
        QVERIFY2(!calendar.isEmpty(), qPrintable(server->problem()));
    }
    void cleanup()
    {
        server.reset();
        SettingsStore::closeInstance();
        folderA.reset();
        folderB.reset();
        home.reset();
    }

    // Added on A, it reaches B; edited on B, it reaches A; deleted on A, it
    // goes from B. A run with nothing to do sends and receives nothing.
    void changesTravelBothWays()
    {
        use(*folderA);
        NewEvent dentist = MakeNewEvent(QDateTime(QDate(2026, 12, 20), QTime(10, 0)), EventType::Day, "Dentist");
        dentist.location = "Main Street 4";
        dentist.reminders[0] = true;
        dentist.icon = 7;
        QVERIFY(StoreNewEvent(dentist));
        QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2026, 12, 21), QTime(9, 0)), EventType::Weekday, "Standup")));
        const QStringList made = events();
        syncOk(*folderA, "2 sent, 0 received, 0 conflicts");
        syncOk(*folderB, "0 sent, 2 received, 0 conflicts");
        QCOMPARE(events(), made);
        // The weekly event is the calendar's own kind there too, in its key layout.
        ForEachBookEvent([](const BookEvent& stored) {
            QVERIFY(!stored.isRecord);
            QCOMPARE(int(stored.event.repeat.kind),
                     int(stored.event.description == "Standup" ? EventRepeat::Kind::Weekly : EventRepeat::Kind::None));
        });
        syncOk(*folderB, "0 sent, 0 received, 0 conflicts");

        QVERIFY(WriteSetting("Events\\12/20/2026\\Events", "10:00 AM", "Dentist, moved to the new practice"));
        const QStringList edited = events();
        syncOk(*folderB, "1 sent, 0 received, 0 conflicts");
        syncOk(*folderA, "0 sent, 1 received, 0 conflicts");
        QCOMPARE(events(), edited);

        QVERIFY(DeleteEvent(QDateTime(QDate(2026, 12, 21), QTime(9, 0)), EventType::Weekday));
        syncOk(*folderA, "1 sent, 0 received, 0 conflicts");
        syncOk(*folderB, "0 sent, 1 received, 0 conflicts");
        QCOMPARE(events().size(), 1);
        QVERIFY(events().first().contains("moved to the new practice"));
    }

    // Both edit the same event: after two runs each, both hold the server's
    // version and the other as a conflicting copy, at the same minute.
    void bothEditTheSameEvent()
    {
        use(*folderA);
        QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2026, 12, 20), QTime(10, 0)), EventType::Day, "Lunch")));
        syncOk(*folderA, "1 sent, 0 received, 0 conflicts");
        syncOk(*folderB, "0 sent, 1 received, 0 conflicts");

        QVERIFY(WriteSetting("Events\\12/20/2026\\Events", "10:00 AM", "Lunch with Ana"));
        use(*folderA);
        QVERIFY(WriteSetting("Events\\12/20/2026\\Events", "10:00 AM", "Lunch at noon"));
        syncOk(*folderA, "1 sent, 0 received, 0 conflicts");
        syncOk(*folderB, "1 sent, 1 received, 1 conflict");
        syncOk(*folderA, "0 sent, 1 received, 0 conflicts");
        syncOk(*folderB, "0 sent, 0 received, 0 conflicts");

        const auto texts = [] {
            QStringList lines;
            for (const QString& line : events())
                lines << line.section('|', 0, 1);
            return lines;
        };
        const QStringList expected{"2026-12-20 10:00|Lunch at noon",
                                   "2026-12-20 10:00|Lunch with Ana (conflicting copy)"};
        QCOMPARE(texts(), expected);
        use(*folderA);
        QCOMPARE(texts(), expected);
    }

    // A deletion here loses to an edit there; an edit here survives a
    // deletion there, sent again as new.
    void deletionAgainstEdit()
    {
        use(*folderA);
        QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2026, 12, 20), QTime(10, 0)), EventType::Day, "Keep me")));
        QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2026, 12, 22), QTime(8, 0)), EventType::Day, "Edit me")));
        syncOk(*folderA, "2 sent, 0 received, 0 conflicts");
        syncOk(*folderB, "0 sent, 2 received, 0 conflicts");
        // B deletes the first and edits the second; A edits the first and deletes the second.
        QVERIFY(DeleteEvent(QDateTime(QDate(2026, 12, 20), QTime(10, 0)), EventType::Day));
        QVERIFY(WriteSetting("Events\\12/22/2026\\Events", "8:00 AM", "Edited on B"));
        use(*folderA);
        QVERIFY(WriteSetting("Events\\12/20/2026\\Events", "10:00 AM", "Kept, edited on A"));
        QVERIFY(DeleteEvent(QDateTime(QDate(2026, 12, 22), QTime(8, 0)), EventType::Day));
        syncOk(*folderA, "2 sent, 0 received, 0 conflicts");
        syncOk(*folderB, "1 sent, 1 received, 0 conflicts");
        syncOk(*folderA, "0 sent, 1 received, 0 conflicts");
        QStringList texts;
        for (const QString& line : events())
            texts << line.section('|', 1, 1);
        QCOMPARE(texts, (QStringList{"Kept, edited on A", "Edited on B"}));
    }

    // A thousand events travel; the server killed in the middle of the
    // upload loses nothing, and the next run completes it (what was sent
    // without its answer comes back as 412 and is found the same).
    void aThousandEventsAndAKilledServer()
    {
        // Only the reason is told: no internal complaint of Qt's before it.
        QTest::failOnWarning(QRegularExpression("."));
        use(*folderA);
        {
            StoreTransaction transaction;
            for (int i = 0; i < 1000; ++i)
                QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2027, 1, 1).addDays(i / 4), QTime(8 + i % 4, 0)),
                                               EventType::Day, QString("Event %1").arg(i))));
            QVERIFY(transaction.commit());
        }
        const QStringList made = events();
        const SyncRun interrupted = sync(*folderA, "secret", [this](const SyncSession& session) {
            if (session.counts().sent >= 300 && server->isRunning())
                server->kill();
        });
        QCOMPARE(interrupted.failure, SyncFailure::Unreachable);
        QCOMPARE(events(), made);
        QVERIFY2(server->restart(), qPrintable(server->problem()));
        const SyncRun resumed = sync(*folderA);
        QVERIFY2(resumed.failure == SyncFailure::None, qPrintable(resumed.line));
        QCOMPARE(events(), made);
        syncOk(*folderB, "0 sent, 1000 received, 0 conflicts");
        QCOMPARE(events(), made);
        syncOk(*folderA, "0 sent, 0 received, 0 conflicts");
    }

    // Another client's repeating events in New York's zone arrive as they
    // are, rule and zone, and fall on the right days and hours here across
    // New York's change of the clocks; they are never sent back.
    void anotherClientsEventsArriveRight()
    {
        const QByteArray newYork =
            "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\nBEGIN:STANDARD\r\nDTSTART:19701101T020000\r\n"
            "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\n"
            "BEGIN:DAYLIGHT\r\nDTSTART:19700308T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
            "TZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
        const auto calendarOf = [&](const QByteArray& vevent) {
            return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n" + newYork + "BEGIN:VEVENT\r\n"
                 + vevent + "END:VEVENT\r\nEND:VCALENDAR\r\n";
        };
        // Tuesdays 20:00 in New York (winter) are Wednesdays 10:00 in Tokyo.
        QCOMPARE(server->put(calendar.path() + "weekly.ics",
                             calendarOf("UID:weekly-ny\r\nDTSTAMP:20261201T000000Z\r\n"
                                        "DTSTART;TZID=America/New_York:20261215T200000\r\n"
                                        "RRULE:FREQ=WEEKLY;BYDAY=TU\r\nSUMMARY:Book club\r\n"))
                     .status,
                 201);
        QCOMPARE(server->put(calendar.path() + "fortnight.ics",
                             calendarOf("UID:every-other\r\nDTSTAMP:20261201T000000Z\r\n"
                                        "DTSTART;TZID=America/New_York:20261216T200000\r\n"
                                        "RRULE:FREQ=WEEKLY;INTERVAL=2;COUNT=3\r\nSUMMARY:Fortnightly\r\n"))
                     .status,
                 201);
        syncOk(*folderB, "0 sent, 2 received, 0 conflicts");
        const QHash<QString, CalendarEvent> kept = typedEvents();
        QCOMPARE(kept.size(), 2);
        const CalendarEvent club = kept.value("weekly-ny");
        QVERIFY(SameMoment(club.start, QDateTime(QDate(2026, 12, 15), QTime(20, 0), QTimeZone("America/New_York"))));
        QCOMPARE(int(club.repeat.kind), int(EventRepeat::Kind::Rule));
        QCOMPARE(club.repeat.rule.weekdays, (QList<RuleWeekday>{{0, Qt::Tuesday}}));
        QCOMPARE(kept.value("every-other").repeat.rule.count, 3);
        const QStringList got = events();
        // Tuesdays 20:00 in New York are Wednesdays 10:00 in Tokyo, 09:00 in New York's summer.
        QVERIFY(got.first().startsWith("2026-12-16 10:00|Book club|"));
        QVERIFY(got.filter("2027-03-10 10:00|Book club|").size() == 1);
        QVERIFY(got.filter("2027-03-17 09:00|Book club|").size() == 1);
        QVERIFY(got.filter("2027-11-10 10:00|Book club|").size() == 1);
        QCOMPARE(got.filter("|Book club|").size(), 55);
        QCOMPARE(got.filter("|Fortnightly|").size(), 3);
        for (const char* date : {"2026-12-17 10:00|Fortnightly|", "2026-12-31 10:00|Fortnightly|",
                                 "2027-01-14 10:00|Fortnightly|"})
            QCOMPARE(got.filter(date).size(), 1);
        const QByteArray before = server->get(calendar.path() + "fortnight.ics").body;
        syncOk(*folderB, "0 sent, 0 received, 0 conflicts");
        QCOMPARE(server->get(calendar.path() + "fortnight.ics").body, before);
    }

    // Events the key layout cannot hold travel whole both ways (zone, end,
    // rule, exceptions, changed occurrences, lead times, carried lines), and
    // two events at one minute stay two; then nothing moves until one
    // changes.
    void typedEventsTravelWhole()
    {
        use(*folderA);
        const QTimeZone newYork("America/New_York");
        CalendarEvent call;
        call.uid = "call@example.org";
        call.description = "Call";
        call.start = QDateTime(QDate(2026, 12, 16), QTime(9, 0), newYork);
        call.seconds = 1800;
        call.repeat.kind = EventRepeat::Kind::Rule;
        call.repeat.rule.frequency = RepeatRule::Frequency::Weekly;
        call.repeat.rule.count = 20;
        call.exceptions = {QDateTime(QDate(2026, 12, 30), QTime(9, 0), newYork)};
        ChangedOccurrence moved{QDateTime(QDate(2027, 1, 6), QTime(9, 0), newYork), call};
        moved.details.start = QDateTime(QDate(2027, 1, 6), QTime(11, 0), newYork);
        moved.details.description = "Call, later";
        call.changes = {moved};
        call.reminders.leadMinutes = {10};
        call.carried = "CATEGORIES:Work\r\n";
        CalendarEvent trip;
        trip.uid = "trip@example.org";
        trip.description = "Trip";
        trip.allDay = true;
        trip.start = QDateTime(QDate(2026, 12, 27), QTime(0, 0));
        trip.days = 4;
        CalendarEvent first;
        first.uid = "first@example.org";
        first.description = "First at ten";
        first.start = QDateTime(QDate(2026, 12, 20), QTime(10, 0));
        CalendarEvent second = first;
        second.uid = "second@example.org";
        second.description = "Second at ten";
        for (const CalendarEvent& event : {call, trip, first, second})
            QVERIFY(SaveBookEvent(event));
        const QHash<QString, CalendarEvent> made = typedEvents();
        syncOk(*folderA, "4 sent, 0 received, 0 conflicts");
        syncOk(*folderB, "0 sent, 4 received, 0 conflicts");
        const QHash<QString, CalendarEvent> got = typedEvents();
        QCOMPARE(got.size(), 4);
        for (const CalendarEvent& event : made)
            QVERIFY2(SameEvent(got.value(event.uid), event), qPrintable(event.uid));
        syncOk(*folderB, "0 sent, 0 received, 0 conflicts");
        syncOk(*folderA, "0 sent, 0 received, 0 conflicts");

        use(*folderB);
        CalendarEvent edited = got.value(call.uid);
        edited.exceptions << QDateTime(QDate(2027, 1, 13), QTime(9, 0), newYork);
        QVERIFY(SaveBookEvent(edited, BookEventAt(PlaceOfUid(call.uid))->place));
        syncOk(*folderB, "1 sent, 0 received, 0 conflicts");
        syncOk(*folderA, "0 sent, 1 received, 0 conflicts");
        QVERIFY(SameEvent(typedEvents().value(call.uid), edited));
        QCOMPARE(typedEvents().size(), 4);
    }

    // A state an earlier version kept still reads, and loses nothing: its
    // hash of a keyed event still says "unchanged", and a server event it
    // unrolled into single events comes back whole in their place (one the
    // user changed here stays, and goes to the server as an event of its
    // own); one this version cannot keep either stays unrolled.
    void anEarlierVersionsStateStillReads()
    {
        use(*folderA);
        QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2026, 12, 20), QTime(10, 0)), EventType::Day, "Dentist")));
        syncOk(*folderA, "1 sent, 0 received, 0 conflicts");
        QCOMPARE(server->put(calendar.path() + "fortnight.ics",
                             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nBEGIN:VEVENT\r\n"
                             "UID:every-other\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:20261216T200000\r\n"
                             "RRULE:FREQ=WEEKLY;INTERVAL=2;COUNT=3\r\nSUMMARY:Fortnightly\r\nEND:VEVENT\r\n"
                             "END:VCALENDAR\r\n")
                     .status,
                 201);
        QCOMPARE(server->put(calendar.path() + "on-dates.ics",
                             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nBEGIN:VEVENT\r\n"
                             "UID:on-dates\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:20261218T070000\r\n"
                             "RDATE:20261222T070000\r\nSUMMARY:On dates\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
                     .status,
                 201);
        syncOk(*folderA, "0 sent, 1 received, 0 conflicts, 1 not taken (unreadable, or of a kind the calendar cannot keep)");

        // What the earlier version kept: the old hash, and the series as three
        // single events of its own, one of them since changed here.
        const SyncState current = ReadSyncState(calendar.toString());
        const SyncedItem series = current.items.value("every-other");
        QVERIFY(RemoveBookEvent(PlaceOfUid("every-other")));
        {
            StoreTransaction transaction;
            SyncStateWriter writer(current);
            QVERIFY(writer.remove("every-other"));
            const BookEvent dentist = *BookEventAt(PlaceOfUid(typedEvents().keys().first()));
            SyncedItem item = current.items.value(dentist.event.uid);
            item.hash = LegacyEventHash(dentist.place, dentist.event);
            QVERIFY(writer.put(dentist.event.uid, item));
            const SyncedItem onDates = current.items.value("on-dates");
            QVERIFY(writer.remove("on-dates"));
            const auto unrolled = [&](const QString& uid, const QDateTime& start, const QString& text,
                                      const SyncedItem& master, const QString& masterUid) {
                NewEvent single = MakeNewEvent(start, EventType::Day, text);
                single.uid = uid;
                QVERIFY(StoreNewEvent(single));
                const BookEvent stored = *BookEventAt(PlaceOfUid(single.uid));
                QVERIFY(writer.put(single.uid, {master.href, master.etag, LegacyEventHash(stored.place, stored.event),
                                                masterUid}));
            };
            for (int i = 0; i < 3; ++i)
                unrolled(QString("single-%1@chronella").arg(i), QDateTime(QDate(2026, 12, 16).addDays(14 * i), QTime(20, 0)),
                         "Fortnightly", series, "every-other");
            unrolled("dated-1@chronella", QDateTime(QDate(2026, 12, 18), QTime(7, 0)), "On dates", onDates, "on-dates");
            unrolled("dated-2@chronella", QDateTime(QDate(2026, 12, 22), QTime(7, 0)), "On dates", onDates, "on-dates");
            QVERIFY(writer.finish());
            QVERIFY(transaction.commit());
        }
        QVERIFY(WriteSetting("Events\\12/30/2026\\Events", "8:00 PM", "Fortnightly, with Ana"));

        syncOk(*folderA, "1 sent, 1 received, 0 conflicts, 1 not taken (unreadable, or of a kind the calendar cannot keep)");
        const QStringList got = events();
        QCOMPARE(got.size(), 7);
        QCOMPARE(got.filter("|On dates|").size(), 2);
        QCOMPARE(got.filter("|Fortnightly||0||every-other").size(), 3);
        QCOMPARE(got.filter("2026-12-30 20:00|Fortnightly, with Ana||0||single-1@chronella").size(), 1);
        QCOMPARE(got.filter("|Dentist|").size(), 1);
        const SyncState after = ReadSyncState(calendar.toString());
        // The dentist, the series, the changed single, the event not taken and its two single events.
        QCOMPARE(after.items.size(), 6);
        const BookEvent dentist = *BookEventAt(PlaceOfUid(got.filter("|Dentist|").first().section('|', 5)));
        QCOMPARE(after.items.value(dentist.event.uid).hash, EventHash(dentist.event));
        syncOk(*folderA, "0 sent, 0 received, 0 conflicts");
    }

    // What the calendar cannot keep stays on the server, counted; an event
    // cancelled there goes here.
    void whatIsNotTakenIsTold()
    {
        const auto object = [](const QByteArray& uid, const QByteArray& properties) {
            return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nBEGIN:VEVENT\r\nUID:" + uid
                 + "\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:20261216T200000\r\nSUMMARY:" + uid + "\r\n" + properties
                 + "END:VEVENT\r\nEND:VCALENDAR\r\n";
        };
        QCOMPARE(server->put(calendar.path() + "hourly.ics", object("hourly", "RRULE:FREQ=HOURLY\r\n")).status, 201);
        QCOMPARE(server->put(calendar.path() + "party.ics", object("party", "")).status, 201);
        syncOk(*folderB, "0 sent, 1 received, 0 conflicts, 1 not taken (unreadable, or of a kind the calendar cannot keep)");
        syncOk(*folderB, "0 sent, 0 received, 0 conflicts"); // not fetched again until it changes
        QCOMPARE(typedEvents().keys(), QList<QString>{"party"});

        QCOMPARE(server->put(calendar.path() + "party.ics", object("party", "STATUS:CANCELLED\r\n")).status, 201);
        syncOk(*folderB, "0 sent, 1 received, 0 conflicts");
        QVERIFY(typedEvents().isEmpty());
        syncOk(*folderB, "0 sent, 0 received, 0 conflicts");
        QVERIFY(server->get(calendar.path() + "party.ics").body.contains("STATUS:CANCELLED"));
    }

    // A calendar without sync-collection is compared ETag by ETag.
    void withoutSyncCollection()
    {
        use(*folderA);
        QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2026, 12, 20), QTime(10, 0)), EventType::Day, "First")));
        syncOk(*folderA, "1 sent, 0 received, 0 conflicts");
        syncOk(*folderB, "0 sent, 1 received, 0 conflicts");
        for (const QTemporaryDir* folder : {&*folderA, &*folderB}) {
            use(*folder);
            QVERIFY(WriteSetting(StoreKeys::Sync, "Changes", "etags"));
        }
        QVERIFY(WriteSetting("Events\\12/20/2026\\Events", "10:00 AM", "First, edited"));
        QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2026, 12, 21), QTime(11, 0)), EventType::Day, "Second")));
        syncOk(*folderB, "2 sent, 0 received, 0 conflicts");
        syncOk(*folderA, "0 sent, 2 received, 0 conflicts");
        QVERIFY(DeleteEvent(QDateTime(QDate(2026, 12, 21), QTime(11, 0)), EventType::Day));
        syncOk(*folderA, "1 sent, 0 received, 0 conflicts");
        syncOk(*folderB, "0 sent, 1 received, 0 conflicts");
        QCOMPARE(events().size(), 1);
        QVERIFY(events().first().contains("First, edited"));
    }

    // A missing password is asked for; a refused one is told, and the
    // automatic runs wait for the user.
    void aWrongPasswordStopsAutomaticRuns()
    {
        const SyncRun refused = sync(*folderA, "not the password");
        QCOMPARE(refused.failure, SyncFailure::WrongPassword);
        QVERIFY2(refused.line.contains("refused the user name or password"), qPrintable(refused.line));

        SyncService service;
        QSignalSpy finished(&service, &SyncControl::finished);
        QSignalSpy needed(&service, &SyncControl::passwordNeeded);
        service.synchroniseNow(); // no password kept: told, and asked for
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.takeFirst().at(0).value<SyncFailure>(), SyncFailure::NoPassword);
        QCOMPARE(needed.size(), 1);

        service.setPassword("not the password");
        service.synchroniseNow();
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.first().at(0).value<SyncFailure>(), SyncFailure::WrongPassword);
        QVERIFY(service.automaticPaused());
        QVERIFY(service.lastResult().contains("refused the user name or password"));
        service.setPassword("secret");
        QVERIFY(!service.automaticPaused());
    }

    // The command line: a run with its result line, and its refusals.
    void theCommandLine()
    {
        use(*folderA);
        QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2026, 12, 20), QTime(10, 0)), EventType::Day, "From the CLI")));
        const QString passwordFile = folderA->filePath("password");
        QFile file(passwordFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("secret\n");
        file.close();
        const CliRun run = RunCliCommand({"sync", "--url", calendar.toString(), "--user", "alice",
                                          "--password-file", passwordFile});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.endsWith("1 sent, 0 received, 0 conflicts\n"), qPrintable(run.out));
        QCOMPARE(ReadSyncSettings().user, QString("alice"));

        const struct {
            QStringList arguments;
            QString error;
        } refusals[] = {
            {{"sync", "--url", "http://calendar.example.org/dav/"}, "Plain http:// to calendar.example.org"},
            {{"sync"}, "No password"},
            {{"sync", "--password-file", folderA->filePath("missing")}, "missing"},
        };
        for (const auto& refusal : refusals) {
            const CliRun refused = RunCliCommand(refusal.arguments);
            QCOMPARE(refused.status, 1);
            QVERIFY2(refused.err.contains(refusal.error), qPrintable(refused.err));
        }
        const QString wrong = folderA->filePath("wrong");
        QFile wrongFile(wrong);
        QVERIFY(wrongFile.open(QIODevice::WriteOnly));
        wrongFile.write("nope\n");
        wrongFile.close();
        const CliRun refused = RunCliCommand({"sync", "--password-file", wrong});
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.err.contains("refused the user name or password"), qPrintable(refused.err));
    }
};

QTEST_GUILESS_MAIN(TestCaldavSync)
#include "test_caldav_sync.moc"
