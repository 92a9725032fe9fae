#include "core/calendar/event_book.h"
#include "core/calendar/event_key_formats.h"
#include "core/calendar/event_store.h"
#include "core/platform/date_format.h"
#include "core/store/preferences.h"
#include "support/test_support.h"
#include "calendar_test_helpers.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

FormatSettings formatsOf(const QString& locale)
{
    return FormatSettings::fromLocale(QLocale(locale));
}

// An event as the day list shows it, its time as a clock: comparable
// across formats.
QString shown(const EventRow& row)
{
    const std::optional<QTime> clock = TryParseShortTime(row.time);
    return QStringList{clock ? clock->toString("HH:mm") : "no time " + row.time, row.description, row.location,
                       row.type, QString::number(row.icon), row.uid, row.reminders[0], row.reminders[1],
                       row.reminders[2], row.reminders[3]}
        .join('|');
}

QStringList shownOn(const QDate& date)
{
    QStringList rows;
    for (const EventRow& row : CollectDayEvents(date))
        rows << shown(row);
    rows.sort();
    return rows;
}

// Tuesday's events of every kind, with all an event may carry, and the
// day's colour and icon.
void storeTuesday()
{
    NewEvent dentist = makeEvent(at(Tuesday, 9, 30), EventType::Day, "Dentist", "Main St", 3);
    dentist.reminders[0] = dentist.reminders[1] = true;
    QVERIFY(StoreNewEvent(dentist));
    NewEvent choir = makeEvent(at(Tuesday, 18), EventType::Weekday, "Choir");
    choir.reminders[3] = true;
    QVERIFY(StoreNewEvent(choir));
    QVERIFY(StoreNewEvent(makeEvent(at(Tuesday, 7, 5), EventType::MonthDay, "Rent")));
    QVERIFY(StoreNewEvent(makeEvent(at(Tuesday, 21, 45), EventType::YearDay, "Birthday", "", 2)));
    setEventValue(KeysOfDate(Tuesday).day, "CalColor", "255");
    // A value of the event in a subkey of someone's own making moves with it.
    QVERIFY(WriteSetting(EventKeyPath(KeysOfDate(Tuesday).day) + "\\Own Notes", FormatDateTime("t", at(Tuesday, 9, 30)),
                         "bring the card"));
    // A typed event's record names no date in a locale's format.
    QVERIFY(WriteSetting("Events\\Records", "a@chronella", "DTSTART:20261215"));
}

} // namespace

class TestEventKeyFormats : public QObject {
    Q_OBJECT

private slots:
    // After a change of LC_TIME the events written under the old formats
    // are found again, with everything they carry.
    void movesEveryKeyToTheNewFormats_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("recorded"); // else a store from before the formats were recorded
        QTest::newRow("en_US to de_DE") << "en_US" << "de_DE" << true;
        QTest::newRow("de_DE to en_US") << "de_DE" << "en_US" << true;
        QTest::newRow("en_US to de_DE, locale recorded only") << "en_US" << "de_DE" << false;
        QTest::newRow("de_DE to en_US, locale recorded only") << "de_DE" << "en_US" << false;
    }
    void movesEveryKeyToTheNewFormats()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, recorded);
        TestHome home;
        QStringList before;
        DayKeys oldKeys;
        {
            const ScopedFormats old(formatsOf(from));
            if (recorded)
                QVERIFY(MoveEventKeysToCurrentFormats()); // records them
            else
                QVERIFY(Prefs::setRecordedLocale(from));
            storeTuesday();
            before = shownOn(Tuesday);
            oldKeys = KeysOfDate(Tuesday);
        }
        QCOMPARE(before.size(), 4);
        const ScopedFormats now(formatsOf(to));
        QVERIFY(!shownOn(Tuesday).join('\n').contains("Dentist"));

        QSignalSpy commits(&SettingsStore::instance().notifier(), &StoreNotifier::changed);
        const EventKeyMove move = MoveEventKeysToCurrentFormats();
        QVERIFY2(move, qPrintable(move.failure));
        QCOMPARE(commits.size(), 1); // one transaction
        QCOMPARE(move.moved, 4);
        QCOMPARE(move.renamed, 0);
        QCOMPARE(shownOn(Tuesday), before);
        for (const EventRow& row : CollectDayEvents(Tuesday))
            QCOMPARE(row.time, FormatDateTime("t", at(Tuesday, TryParseShortTime(row.time)->hour(),
                                                          TryParseShortTime(row.time)->minute())));
        QCOMPARE(FindDayColor(Tuesday), QString("255"));
        QCOMPARE(ReadSetting(EventKeyPath(KeysOfDate(Tuesday).day) + "\\Own Notes", FormatDateTime("t", at(Tuesday, 9, 30))),
                 QString("bring the card"));
        StoreKey day;
        QVERIFY(day.openKey(StoreKeys::SettingsRoot + EventKeyPath(KeysOfDate(Tuesday).day), false));
        QVERIFY2(day.subkeyNames().contains("Own Notes"), qPrintable(day.subkeyNames().join(',')));
        QCOMPARE(FindDayIcon(Tuesday, false), QString("3"));
        QVERIFY(!eventKeyExists(oldKeys.day));
        QVERIFY(!eventKeyExists(oldKeys.weekday));
        QCOMPARE(ReadSetting("Events\\Records", "a@chronella"), QString("DTSTART:20261215"));
        // Other days are no richer for it.
        QCOMPARE(shownOn(Tuesday.addDays(1)), QStringList());

        QCOMPARE(StoredEventKeyFormats(), EventKeyFormats::of(formatsOf(to)));
        QCOMPARE(MoveEventKeysToCurrentFormats().moved, 0);
        QCOMPARE(commits.size(), 1);
    }

    // What the formats are recorded as reads back as they were, a 24-hour
    // clock's empty AM and PM texts too: no move at the next start.
    void recordedFormatsReadBack()
    {
        TestHome home;
        FormatSettings hours = formatsOf("de_DE");
        hours.amText.clear();
        hours.pmText.clear();
        const ScopedFormats formats(hours);
        QVERIFY(MoveEventKeysToCurrentFormats());
        QCOMPARE(StoredEventKeyFormats(), EventKeyFormats::of(hours));
        QSignalSpy commits(&SettingsStore::instance().notifier(), &StoreNotifier::changed);
        QVERIFY(MoveEventKeysToCurrentFormats());
        QCOMPARE(commits.size(), 0);
    }

    // Two old names that become one keep both events, each with its own
    // values; the second becomes a typed record at the same minute.
    void twoOldNamesBecomingOneLoseNoEvent()
    {
        TestHome home;
        {
            const ScopedFormats old(formatsOf("en_US"));
            QVERIFY(MoveEventKeysToCurrentFormats());
            QVERIFY(StoreNewEvent(makeEvent(at(Tuesday, 9, 30), EventType::Day, "Dentist", "Main St")));
            // Written by hand the way the old formats also read.
            QVERIFY(WriteSetting("Events\\12/15/2026\\Events", "09:30 AM", "Haircut"));
            QVERIFY(WriteSetting("Events\\12/15/2026\\Locations", "09:30 AM", "High St"));
        }
        const ScopedFormats now(formatsOf("de_DE"));
        // Written under the new formats already, by an earlier command line, say.
        QVERIFY(WriteSetting("Events\\15.12.2026\\Events", "09:30", "Call"));

        const EventKeyMove move = MoveEventKeysToCurrentFormats();
        QVERIFY2(move, qPrintable(move.failure));
        QCOMPARE(move.moved, 2);
        QCOMPARE(move.renamed, 2);
        const std::optional<QList<BookOccurrence>> shown = BookOccurrencesBetween(Tuesday, Tuesday);
        QVERIFY(shown);
        QStringList found;
        for (const BookOccurrence& occurrence : *shown) {
            QCOMPARE(occurrence.occurrence.details.start, at(Tuesday, 9, 30));
            found << occurrence.event->event.description + "|" + occurrence.event->event.location
                         + (occurrence.event->isRecord ? "|record" : "");
        }
        found.sort();
        QCOMPARE(found, (QStringList{"Call|", "Dentist|Main St|record", "Haircut|High St|record"}));
        QCOMPARE(CollectDayEvents(Tuesday).size(), 1); // the key layout holds one event a minute
    }

    // A store that cannot take the move (another instance holds its write
    // lock) keeps its keys, and this run reads them in their own formats.
    void aRefusedMoveKeepsTheStoredFormats()
    {
        TestHome home;
        {
            const ScopedFormats old(formatsOf("en_US"));
            QVERIFY(MoveEventKeysToCurrentFormats());
            QVERIFY(StoreNewEvent(makeEvent(at(Tuesday, 9, 30), EventType::Day, "Dentist")));
        }
        const ScopedFormats now(formatsOf("de_DE"));
        SettingsStore::instance().setBusyTimeout(50);
        OtherConnection other;
        QVERIFY(other.exec("BEGIN IMMEDIATE"));
        const EventKeyMove move = MoveEventKeysToCurrentFormats();
        QVERIFY(!move);
        QVERIFY2(move.failure.contains("could not move"), qPrintable(move.failure));
        QCOMPARE(FormatSettings::current().shortDateFormat, formatsOf("en_US").shortDateFormat);
        QCOMPARE(CollectDayEvents(Tuesday).size(), 1);
        QVERIFY(other.exec("ROLLBACK"));
        QCOMPARE(StoredEventKeyFormats(), EventKeyFormats::of(formatsOf("en_US")));
    }

    // The command line moves the keys at its start too: a script run under
    // the new LC_TIME before the calendar has been opened finds the events.
    void theCommandLineMovesTheKeysAtItsStart()
    {
        TestHome home;
        {
            const ScopedFormats old(formatsOf("en_US"));
            QVERIFY(MoveEventKeysToCurrentFormats());
            QVERIFY(StoreNewEvent(makeEvent(at(Tuesday, 9, 30), EventType::Day, "Dentist", "Main St")));
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_TIME", "LANG"})
            environment.remove(name);
        environment.insert("LC_ALL", "de_DE.UTF-8");
        environment.insert("CHRONELLA_HOME", home.path());
        QProcess cli;
        cli.setProcessEnvironment(environment);
        cli.start(QCoreApplication::applicationDirPath() + "/chronella-cli", {"events", "15.12.2026"});
        QVERIFY(cli.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(cli.readAllStandardError()), QString());
        QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()), QString("09:30\tDentist\tMain St\t15.12.2026\tonce\n"));
        QCOMPARE(StoredEventKeyFormats(), EventKeyFormats::of(formatsOf("de_DE")));
    }
};

QTEST_MAIN(TestEventKeyFormats)
#include "test_event_key_formats.moc"
