// Event identities: made with a new event, carried by a day's rewrite (edit,
// move), fresh for a copy, gone with a deletion, through calendar files, and
// given to older events when the calendar is exported.
#include "core/calendar/day_list_model.h"
#include "core/calendar/event_book.h"
#include "core/calendar/event_catalog.h"
#include "core/calendar/event_store.h"
#include "core/files/calendar_file_reader.h"
#include "core/files/calendar_file_writer.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/sync/local_changes.h"
#include "support/test_support.h"
#include "calendar_test_helpers.h"
#include "day_list_helpers.h"

#include <QRegularExpression>
#include <QTest>

namespace {

QString uidAt(const QString& key, const QString& time)
{
    return ReadSetting("Events\\" + key + "\\UIDs", time);
}

// Tuesday 9:00 AM "Dentist" (once) and 10:00 AM "Standup" (weekly).
void storeTwoEvents()
{
    QVERIFY(StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Day, "Dentist")));
    QVERIFY(StoreNewEvent(makeEvent(at(Tuesday, 10), EventType::Weekday, "Standup")));
}

EventRow storedNamed(const QList<EventRow>& rows, const QString& description)
{
    for (const EventRow& row : rows) {
        if (row.description == description)
            return row;
    }
    return {};
}

} // namespace

class TestEventUids : public QObject {
    Q_OBJECT

    std::optional<TestHome> home;

private slots:
    void init() { home.emplace(); }
    void cleanup() { home.reset(); }

    void aNewEventGetsAFreshIdentity()
    {
        storeTwoEvents();
        static const QRegularExpression form("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}@chronella$");
        const QString dentist = uidAt("12/15/2026", "9:00 AM");
        const QString standup = uidAt("Tue", "10:00 AM");
        QVERIFY2(form.match(dentist).hasMatch(), qPrintable(dentist));
        QVERIFY2(form.match(standup).hasMatch(), qPrintable(standup));
        QVERIFY(dentist != standup);
        QCOMPARE(storedNamed(CollectDayEvents(Tuesday), "Dentist").uid, dentist);

        // One given by the caller is kept.
        NewEvent given = makeEvent(at(Tuesday, 11), EventType::Day, "Given");
        given.uid = "given@elsewhere";
        QVERIFY(StoreNewEvent(given));
        QCOMPARE(uidAt("12/15/2026", "11:00 AM"), QString("given@elsewhere"));
    }

    // What each change of a day's list does to the identities.
    void aDaysRewriteCarriesIdentities_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("dentistKey");  // where Dentist's identity is afterwards; empty: gone
        QTest::addColumn<QString>("dentistTime");
        QTest::newRow("another row deleted") << "delete standup" << "12/15/2026" << "9:00 AM";
        QTest::newRow("edited in place") << "edit" << "12/15/2026" << "9:00 AM";
        QTest::newRow("moved to another day and time") << "move" << "12/20/2026" << "2:00 PM";
        QTest::newRow("deleted") << "delete dentist" << "" << "";
    }
    void aDaysRewriteCarriesIdentities()
    {
        QFETCH(QString, change);
        QFETCH(QString, dentistKey);
        QFETCH(QString, dentistTime);
        storeTwoEvents();
        const QString dentist = uidAt("12/15/2026", "9:00 AM");
        const QString standup = uidAt("Tue", "10:00 AM");

        DayListModel list;
        list.fill(Tuesday);
        const DayRow row = *rowNamed(list.rows(), "Dentist");
        if (change == "delete standup" || change == "delete dentist") {
            list.removeRow(int(list.rows().indexOf(*rowNamed(list.rows(), change == "delete standup" ? "Standup" : "Dentist"))));
        } else {
            // The editor saves the event it was given in place of itself.
            CalendarEvent edited = row.event->event;
            edited.description = "Dentist, new time";
            if (change == "move")
                edited.start = at(QDate(2026, 12, 20), 14);
            QVERIFY(SaveBookEvent(edited, row.place()));
            list.fill(Tuesday);
        }
        QCOMPARE(rewriteDay(list, Tuesday), RewriteResult::Saved);

        if (dentistKey.isEmpty()) {
            QVERIFY(!EventUidPlaces().contains(dentist));
        } else {
            QCOMPARE(uidAt(dentistKey, dentistTime), dentist);
            QCOMPARE(EventUidPlaces().size(), change == "delete standup" ? 1 : 2);
        }
        if (change == "move")
            QVERIFY(uidAt("12/15/2026", "9:00 AM").isEmpty());
        if (change != "delete standup")
            QCOMPARE(uidAt("Tue", "10:00 AM"), standup);
    }

    // A copy is stored as a new event: an identity of its own.
    void aCopyGetsAnIdentityOfItsOwn()
    {
        storeTwoEvents();
        const EventRow original = storedNamed(CollectDayEvents(Tuesday), "Dentist");
        QVERIFY(StoreNewEvent(makeEvent(at(QDate(2026, 12, 22), 9), EventType::Day, original.description)));
        const QString copy = uidAt("12/22/2026", "9:00 AM");
        QVERIFY(!copy.isEmpty());
        QVERIFY(copy != original.uid);
        QCOMPARE(uidAt("12/15/2026", "9:00 AM"), original.uid);
    }

    // Events stored before identities existed list and rewrite as before,
    // and get none until the calendar is exported.
    void olderEventsWithoutIdentities()
    {
        QVERIFY(WriteSetting("Events\\12/15/2026\\Events", "9:00 AM", "Old"));
        QVERIFY(WriteSetting("Events\\12/15/2026\\Events", "10:00 AM", "Older"));
        DayListModel list;
        list.fill(Tuesday);
        QCOMPARE(list.rows().size(), 2);
        QVERIFY(list.rows()[0].event->event.uid.isEmpty());
        list.removeRow(1);
        QCOMPARE(rewriteDay(list, Tuesday), RewriteResult::Saved);
        QCOMPARE(dump(StoreKeys::SettingsRoot + "Events\\12/15/2026\\UIDs"), QStringList());

        QVERIFY(GiveEventsUids());
        const QString given = uidAt("12/15/2026", "9:00 AM");
        QVERIFY(given.endsWith("@chronella"));
        QVERIFY(GiveEventsUids()); // once given, kept
        QCOMPARE(uidAt("12/15/2026", "9:00 AM"), given);
    }

    // A synchronisation gives older events an identity and takes them as
    // made here; a synced event counts as changed only when it differs,
    // and a synced one no longer here as deleted here.
    void aSyncGivesOlderEventsIdentities()
    {
        QVERIFY(WriteSetting("Events\\12/15/2026\\Events", "8:00 AM", "Old"));
        storeTwoEvents();
        const std::optional<EventCatalog> before = CollectAllEvents();
        QVERIFY(before);
        SyncState state;
        for (const StoredEvent& event : before->events) {
            if (!event.uid.isEmpty())
                state.items.insert(event.uid, {event.uid + ".ics", "\"1\"", EventHash(TypedEvent(event)), {}});
        }
        state.items.insert("gone", {"gone.ics", "\"1\"", "hash", {}});

        const std::optional<LocalChanges> local = FindLocalChanges(state);
        QVERIFY(local);
        const QString given = uidAt("12/15/2026", "8:00 AM");
        QVERIFY(given.endsWith("@chronella"));
        QCOMPARE(local->added, QSet<QString>{given});
        QCOMPARE(local->changed, QSet<QString>{});
        QCOMPARE(local->deleted, QSet<QString>{"gone"});
        QCOMPARE(local->hashes.size(), 3);
        QCOMPARE(local->events.keys(), QList<QString>{given}); // only what may be sent is held whole
        QCOMPARE(local->events.value(given).description, QString("Old"));
    }

    // A calendar file carries the identities like every other value.
    void calendarFilesCarryIdentities()
    {
        storeTwoEvents();
        const QList<EventRow> before = CollectDayEvents(Tuesday);
        const QString file = home->path() + "/calendar.kal";
        QVERIFY(WriteCalendarFile(StoreKeys::EventsBranch, file));
        const QByteArray text = ReadTestFile(file);
        QVERIFY(text.contains("[HKEY_CURRENT_USER\\Software\\Velmora\\Chronella\\Events\\12/15/2026\\UIDs]\r\n"
                              "\"9:00 AM\"=\"" + uidAt("12/15/2026", "9:00 AM").toUtf8() + "\"\r\n"));
        QVERIFY(StoreKey().deleteKey(StoreKeys::EventsBranch));
        QVERIFY(ReadCalendarFile(StoreKeys::EventsBranch, file));
        QCOMPARE(CollectDayEvents(Tuesday), before);
        QVERIFY(!before[0].uid.isEmpty());
    }
};

QTEST_MAIN(TestEventUids)
#include "test_event_uids.moc"
