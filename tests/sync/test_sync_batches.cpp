// A big first synchronisation is saved batch by batch, and the user (or
// another program) may change the calendar between two batches: what they
// did stays, and every event of the server arrives at its own minute, beside
// theirs. A scripted server on
// loopback, which lets the test act while the run waits for the next batch.
#include "core/calendar/event_book.h"
#include "core/calendar/event_catalog.h"
#include "core/calendar/event_store.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"
#include "support/fake_dav_server.h"
#include "support/sync_run.h"
#include "support/test_support.h"
#include "sync/sync_session.h"

#include <QTest>

#include <functional>
#include <optional>

namespace {

// More than one batch of saved events.
constexpr int Members = 1500;
// The first fetch of the second batch.
const QByteArray SecondBatch = "/cal/e1000.ics";

QDateTime startOf(int i)
{
    return QDateTime(QDate(2026, 12, 1).addDays(i / 600), QTime(8, 0)).addSecs(60 * (i % 600));
}

EventPlace placeOf(int i)
{
    return PlaceOf(EventType::Day, startOf(i));
}

QByteArray member(int i)
{
    const QByteArray uid = "e" + QByteArray::number(i);
    return DavResponse("/cal/" + uid + ".ics",
                       "<d:getetag>\"1\"</d:getetag><c:calendar-data>BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
                       "PRODID:-//Scripted//EN\r\nBEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20261201T000000Z\r\n"
                       "DTSTART:" + startOf(i).toString("yyyyMMdd'T'HHmmss").toUtf8() + "\r\nSUMMARY:Server "
                       + uid + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n</c:calendar-data>");
}

// A calendar of `Members` events that runs `between` once, when the second
// batch is asked for; uploads are taken.
FakeDavServer::Script calendarActingBetweenBatches(const std::function<void()>& between)
{
    auto acted = std::make_shared<bool>(false);
    return [between, acted](const FakeDavServer::Request& request) {
        if (request.verb == "PROPFIND" && request.headers.value("depth") == "0")
            return FakeDavServer::multistatus(DavResponse("/cal/", CalendarProperties()));
        if (request.verb == "PROPFIND") {
            QByteArray listing;
            for (int i = 0; i < Members; ++i)
                listing += DavResponse(QString("/cal/e%1.ics").arg(i), "<d:getetag>\"1\"</d:getetag>");
            return FakeDavServer::multistatus(listing);
        }
        if (request.verb == "REPORT") {
            if (request.body.contains(SecondBatch) && !*acted) {
                *acted = true;
                between();
            }
            QByteArray responses;
            for (int i = 0; i < Members; ++i) {
                if (request.body.contains("/cal/e" + QByteArray::number(i) + ".ics"))
                    responses += member(i);
            }
            return FakeDavServer::multistatus(responses);
        }
        return FakeDavServer::Answer{201, {{"ETag", "\"2\""}}, {}, {}, 0};
    };
}

// The calendar's events, however stored, by identity: their start and description.
QHash<QString, std::pair<QDateTime, QString>> eventsByUid()
{
    QHash<QString, std::pair<QDateTime, QString>> found;
    ForEachBookEvent([&](const BookEvent& stored) {
        found.insert(stored.event.uid, {stored.event.start, stored.event.description});
    });
    return found;
}

} // namespace

class TestSyncBatches : public QObject {
    Q_OBJECT

    std::optional<TestHome> home;

private slots:
    void initTestCase() { qRegisterMetaType<SyncFailure>(); }
    void init() { home.emplace(); }
    void cleanup() { home.reset(); }

    // Between the batches, at a minute a server event of the second batch
    // takes: an event made here, one made by another program (its own
    // connection to the store), and an event of the first batch moved there.
    void whatChangesBetweenBatchesStays_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("made here") << "made here";
        QTest::newRow("made by another program") << "made by another program";
        QTest::newRow("moved here") << "moved here";
    }

    void whatChangesBetweenBatchesStays()
    {
        QFETCH(QString, change);
        const EventPlace wanted = placeOf(1200);
        const auto between = [&] {
            if (change == "made here") {
                QVERIFY(StoreNewEvent(MakeNewEvent(startOf(1200), EventType::Day, "Mine")));
            } else if (change == "made by another program") {
                SettingsStore other(SettingsStore::instance().filePath());
                QVERIFY(other.write(StoreKeys::SettingsRoot + EventKeyPath(wanted.key) + "\\Events", wanted.time,
                                    "Mine"));
            } else {
                const std::optional<EventCatalog> catalog = CollectAllEvents();
                QVERIFY(catalog);
                const auto received = std::find_if(catalog->events.cbegin(), catalog->events.cend(),
                                                   [](const StoredEvent& event) { return event.uid == "e5"; });
                QVERIFY(received != catalog->events.cend());
                StoredEvent moved = *received;
                moved.key = wanted.key;
                moved.time = wanted.time;
                moved.clock = startOf(1200).time();
                moved.description = "Mine";
                StoreTransaction transaction(SettingsStore::instance());
                StoredEventWriter writer;
                QVERIFY(writer.remove({received->key, received->time}) && writer.write(moved) && writer.finish());
                QVERIFY(transaction.commit());
            }
        };
        FakeDavServer server(calendarActingBetweenBatches(between));
        SyncSettings settings;
        settings.url = server.url("/cal/").toString();
        settings.user = "alice";
        SyncSession session(settings, "secret");
        const SyncRun run = RunSyncSession(session);
        QVERIFY2(run.failure == SyncFailure::None, qPrintable(run.line));

        const auto events = eventsByUid();
        QStringList atThatMinute;
        for (const auto& [start, description] : events) {
            if (start == startOf(1200))
                atThatMinute << description;
        }
        atThatMinute.sort();
        QCOMPARE(atThatMinute, (QStringList{"Mine", "Server e1200"}));
        for (int i = 0; i < Members; ++i) {
            const QString uid = QString("e%1").arg(i);
            QVERIFY2(events.contains(uid), qPrintable(uid + " is missing"));
            if (!(change == "moved here" && i == 5))
                QCOMPARE(events.value(uid).first, startOf(i)); // none moved
        }
        QCOMPARE(events.size(), change == "moved here" ? Members : Members + 1);
        // The server's event there is kept beside ours, not in its place.
        QCOMPARE(BookEventAt(wanted)->event.description, QString("Mine"));
    }
};

QTEST_GUILESS_MAIN(TestSyncBatches)
#include "test_sync_batches.moc"
