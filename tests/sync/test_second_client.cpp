// A second, independent client on the same calendar: vdirsyncer keeps a
// folder of khal's in step with the server, khal reads and writes it. On
// Radicale and on xandikos, every kind of event made in Chronella reads
// right in khal, khal's read right here, and edits, deletions, one-occurrence
// deletions and conflicts on either side lose nothing.
#include "core/calendar/event_book.h"
#include "core/files/ical_values.h"
#include "core/store/settings_store.h"
#include "core/sync/sync_settings.h"
#include "support/any_calendar_server.h"
#include "support/khal_client.h"
#include "support/sync_run.h"
#include "support/test_step.h"
#include "support/test_support.h"
#include "sync/sync_session.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <optional>

namespace {

QDateTime zoned(const QDate& date, int hour, const char* zone)
{
    return QDateTime(date, QTime(hour, 0), QTimeZone(zone));
}

// What khal makes by its own commands and by importing another program's file.
const QByteArray KhalImport =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n"
    "BEGIN:VEVENT\r\nUID:count@other\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:20270104T070000\r\n"
    "DTEND:20270104T073000\r\nRRULE:FREQ=DAILY;COUNT=5\r\nSUMMARY:Five mornings\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:interval@other\r\nDTSTAMP:20261201T000000Z\r\nDTSTART;VALUE=DATE:20270115\r\n"
    "RRULE:FREQ=MONTHLY;INTERVAL=3;COUNT=4\r\nSUMMARY:Quarterly review\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:until@other\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:20270301T200000Z\r\n"
    "DTEND:20270301T210000Z\r\nRRULE:FREQ=WEEKLY;INTERVAL=2;UNTIL=20270426T200000Z\r\nSUMMARY:Choir\r\n"
    "LOCATION:Hall\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

} // namespace

class TestSecondClient : public QObject {
    Q_OBJECT

    std::optional<TestHome> home;
    std::optional<QTemporaryDir> folderA;
    std::optional<AnyCalendarServer> server;
    std::optional<SecondClient> khal;

    void syncOk(const QString& expectedCounts)
    {
        SettingsStore::closeInstance();
        qputenv("CHRONELLA_HOME", folderA->path().toUtf8());
        SyncSettings settings;
        settings.url = server->calendar.toString();
        settings.user = "alice";
        WriteSyncSettings(settings);
        SyncSession session(settings, "secret");
        const SyncRun outcome = RunSyncSession(session);
        VerifySyncedWith(outcome, expectedCounts);
    }
    void khalSyncs()
    {
        const QString problem = khal->sync();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    void khal_(const QStringList& arguments)
    {
        const QString problem = khal->khal(arguments).second;
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // Both list the same occurrences.
    void bothShowTheSame(int expected)
    {
        const QStringList ours = ourOccurrences();
        const QStringList theirs = WithEndsAsOurs(khal->occurrences(), ours);
        if (ours != theirs) {
            for (const QString& line : ours)
                if (!theirs.contains(line))
                    qWarning("only here:  %s", qPrintable(line));
            for (const QString& line : theirs)
                if (!ours.contains(line))
                    qWarning("only there: %s", qPrintable(line));
        }
        QCOMPARE(theirs, ours);
        QCOMPARE(ours.size(), expected);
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
    }
    void cleanup()
    {
        khal.reset();
        server.reset();
        SettingsStore::closeInstance();
        folderA.reset();
        home.reset();
    }

    void bothWays_data() { AddServerKindRows(); }
    void bothWays()
    {
        QFETCH(ServerKind, kind);
        server.emplace();
        const QString problem = server->start(kind);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        khal.emplace(server->calendar);
        qputenv("CHRONELLA_HOME", folderA->path().toUtf8());

        // Every kind made here: floating, the calendar's own weekly kind, all
        // day, several days, zoned in a daylight-saving zone (repeating across
        // its change of the clocks), a rule with an interval, an end, an
        // exception and a moved occurrence.
        CalendarEvent dentist;
        dentist.uid = "dentist@chronella";
        dentist.description = "Dentist\nBring the card";
        dentist.location = "Main Street 4";
        dentist.start = QDateTime(QDate(2027, 1, 5), QTime(10, 0));
        dentist.seconds = 45 * 60;
        dentist.reminders.leadMinutes = {30};
        CalendarEvent holiday;
        holiday.uid = "holiday@chronella";
        holiday.description = "Holiday";
        holiday.allDay = true;
        holiday.start = QDateTime(QDate(2027, 1, 11), QTime(0, 0));
        CalendarEvent trip = holiday;
        trip.uid = "trip@chronella";
        trip.description = "Trip";
        trip.start = QDateTime(QDate(2027, 2, 1), QTime(0, 0));
        trip.days = 3;
        CalendarEvent call;
        call.uid = "call@chronella";
        call.description = "Call New York";
        call.start = zoned(QDate(2027, 3, 1), 9, "America/New_York");
        call.seconds = 3600;
        call.repeat.kind = EventRepeat::Kind::Rule;
        call.repeat.rule.frequency = RepeatRule::Frequency::Weekly;
        call.repeat.rule.count = 4;
        CalendarEvent fortnightly;
        fortnightly.uid = "fortnightly@chronella";
        fortnightly.description = "Fortnightly";
        fortnightly.start = zoned(QDate(2027, 1, 4), 18, "Europe/Berlin");
        fortnightly.seconds = 3600;
        fortnightly.repeat.kind = EventRepeat::Kind::Rule;
        fortnightly.repeat.rule.interval = 2;
        fortnightly.repeat.rule.until = zoned(QDate(2027, 3, 1), 18, "Europe/Berlin");
        fortnightly.exceptions = {zoned(QDate(2027, 1, 18), 18, "Europe/Berlin")};
        ChangedOccurrence later{zoned(QDate(2027, 2, 1), 18, "Europe/Berlin"), fortnightly};
        later.details.start = zoned(QDate(2027, 2, 1), 19, "Europe/Berlin");
        later.details.description = "Fortnightly, later";
        fortnightly.changes = {later};
        for (const CalendarEvent& event : {dentist, holiday, trip, call, fortnightly})
            QVERIFY(SaveBookEvent(event));
        QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2027, 1, 7), QTime(8, 30)), EventType::Weekday, "Standup")));
        STEP(syncOk("6 sent, 0 received, 0 conflicts"));
        STEP(khalSyncs());
        // 1 + 1 + 1 + 4 + 4 (five less one) + 57 Thursdays.
        STEP(bothShowTheSame(68));

        // Every kind khal makes, and the rules of a file it imports.
        STEP(khal_({"new", "2027-01-06", "12:00", "13:00", "Lunch", "::", "With Ana"}));
        STEP(khal_({"new", "2027-01-20", "Day off"}));
        STEP(khal_({"new", "2027-02-10", "2027-02-12", "Conference", "-l", "Porto"}));
        STEP(khal_({"new", "2027-01-08", "09:00", "10:00", "America/New_York", "Standup NY"}));
        STEP(khal_({"new", "-r", "weekly", "-u", "2027-02-01", "2027-01-07", "07:00", "08:00", "Gym"}));
        QTemporaryDir importFolder;
        QFile imported(importFolder.filePath("other.ics"));
        QVERIFY(imported.open(QIODevice::WriteOnly) && imported.write(KhalImport) == KhalImport.size());
        imported.close();
        STEP(khal_({"import", "--batch", "-a", "cal", imported.fileName()}));
        STEP(khalSyncs());
        STEP(syncOk("0 sent, 8 received, 0 conflicts"));
        // 68 + 1 + 1 + 1 + 1 + 4 Thursdays + 5 + 4 + 5.
        STEP(bothShowTheSame(90));
        // Nothing read is sent back, and nothing changes there.
        const QMap<QString, QByteArray> files = khal->files();
        STEP(syncOk("0 sent, 0 received, 0 conflicts"));
        STEP(khalSyncs());
        QCOMPARE(khal->files(), files);

        // Edited here: khal's lunch moved an hour, one Gym and one choir
        // evening deleted, the day off deleted.
        BookEvent lunch = *BookEventNamed("Lunch");
        lunch.event.start = lunch.event.start.addSecs(3600);
        lunch.event.location = "Canteen";
        QVERIFY(SaveBookEvent(lunch.event, lunch.place));
        for (const char* title : {"Gym", "Choir"}) {
            BookEvent series = *BookEventNamed(title);
            series.event.exceptions << series.event.start.addDays(title == QLatin1String("Gym") ? 14 : 28);
            QVERIFY(SaveBookEvent(series.event, series.place));
        }
        QVERIFY(RemoveBookEvent(BookEventNamed("Day off")->place));
        STEP(syncOk("4 sent, 0 received, 0 conflicts"));
        STEP(khalSyncs());
        STEP(bothShowTheSame(87));
        // khal's own file of the lunch, its notes and identity with it.
        const QString lunchFile = khal->fileWith("SUMMARY:Lunch");
        QVERIFY(files.contains(QFileInfo(lunchFile).fileName()));
        QVERIFY(khal->files().value(QFileInfo(lunchFile).fileName()).contains("DESCRIPTION:With Ana"));

        // Edited in khal's folder: our dentist moved to another street, one
        // fortnightly evening deleted, the holiday deleted.
        QVERIFY(SecondClient::replaceIn(khal->fileWith("UID:dentist@chronella"), "LOCATION:Main Street 4",
                                        "LOCATION:Main Street 6"));
        QVERIFY(SecondClient::replaceIn(khal->fileWith("UID:fortnightly@chronella"), "RRULE:FREQ=WEEKLY",
                                        "EXDATE;TZID=Europe/Berlin:20270215T180000\r\nRRULE:FREQ=WEEKLY"));
        QVERIFY(QFile::remove(khal->fileWith("UID:holiday@chronella")));
        STEP(khalSyncs());
        STEP(syncOk("0 sent, 3 received, 0 conflicts"));
        STEP(bothShowTheSame(85));
        QCOMPARE(BookEventNamed("Fortnightly")->event.exceptions.size(), 2);

        // Both edit the trip: ours stays as a conflicting copy beside theirs.
        // Deleted here but edited there, the conference comes back.
        BookEvent ourTrip = *BookEventNamed("Trip");
        ourTrip.event.description = "Trip to Porto";
        QVERIFY(SaveBookEvent(ourTrip.event, ourTrip.place));
        QVERIFY(RemoveBookEvent(BookEventNamed("Conference")->place));
        QVERIFY(SecondClient::replaceIn(khal->fileWith("UID:trip@chronella"), "SUMMARY:Trip", "SUMMARY:Trip to Lisbon"));
        QVERIFY(SecondClient::replaceIn(khal->fileWith("SUMMARY:Conference"), "LOCATION:Porto", "LOCATION:Porto\\, room 2"));
        STEP(khalSyncs());
        STEP(syncOk("1 sent, 2 received, 1 conflict"));
        STEP(khalSyncs());
        STEP(bothShowTheSame(86));
        const QStringList ours = ourOccurrences();
        QCOMPARE(ours.filter("|Trip to Lisbon|").size(), 1);
        QCOMPARE(ours.filter("|Trip to Porto (conflicting copy)|").size(), 1);
        QCOMPARE(ours.filter("|Conference|Porto, room 2").size(), 1);
        STEP(syncOk("0 sent, 0 received, 0 conflicts"));
    }
};

QTEST_GUILESS_MAIN(TestSecondClient)
#include "test_second_client.moc"
