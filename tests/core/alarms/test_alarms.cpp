/*
 * Drives the alarm logic with moments passed in by hand, so no test waits for a clock. A test that
 * uses the store first makes a TestHome and counts on starting with no alarms or events, then
 * writes settings or calendar events and calls AlarmTick::run with one tick after another. An
 * AlarmTick remembers what it has shown between ticks, so the order of the ticks and whether a
 * test reuses one object or makes a new one are part of what is tested. The checks cover both what
 * a tick returns and what it leaves in the store. Further tests cover saving and rewriting alarms
 * and the snooze state that windows share.
 */
#include "core/alarms/alarm_store.h"
#include "core/alarms/alarm_tick.h"
#include "core/alarms/last_run.h"
#include "core/alarms/reminder_scan.h"
#include "core/alarms/snooze_state.h"
#include "core/calendar/event_book.h"
#include "core/calendar/event_store.h"
#include "core/platform/date_format.h"
#include "core/store/preferences.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/shouting_translator.h"
#include "support/test_support.h"

#include <QTest>

#include <sqlite3.h>

using StoreKeys::SettingsRoot;

// QTest stores column values in a QVariant, so NewAlarm has to be a metatype before
// savedAlarmText_data can use it as a column. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(NewAlarm)

namespace {

// Gives a local time, which means London time inside the test class. The year comes last, after
// the seconds, so a test in 2027 has to spell out the seconds too, as in at(3, 9, 12, 45, 5,
// 2027).
QDateTime at(int month, int day, int hour, int minute, int second = 0, int year = 2026)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// The value has the form description, bar, sound file. A failing QVERIFY marks the test as failed
// but returns only from this helper, so the calling test still runs on.
void storeAlarm(const QString& keyName, const QString& time, const QString& value)
{
    QVERIFY(WriteSetting(AlarmKeyPath(keyName), time, value));
}

// The tests read an empty result as "this alarm is no longer stored".
QString alarmValue(const QString& keyName, const QString& time)
{
    return ReadSetting(AlarmKeyPath(keyName), time);
}

// Every key and value below "Alarms", one line each.
QStringList dumpAlarms()
{
    // A day key gets its line even when it holds no values, so a date with no indented line below
    // it is a key whose alarms have gone. If the Alarms key cannot be opened, the list is empty.
    QStringList lines;
    StoreKey alarms;
    if (!alarms.openKey(SettingsRoot + StoreKeys::Alarms, false))
        return lines;
    StoreKey day;
    for (const QString& keyName : alarms.subkeyNames()) {
        lines << keyName;
        day.openKey(SettingsRoot + AlarmKeyPath(keyName), false);
        for (const QString& name : day.valueNames())
            lines << "  " + name + " = " + day.readValue(name);
    }
    return lines;
}

// What the windows of a tick would say: status and description.
QStringList shown(const QList<DueAlarm>& alarms)
{
    QStringList lines;
    for (const DueAlarm& alarm : alarms)
        lines << alarm.status + " " + alarm.description;
    return lines;
}

// The trailing space is the one shown() puts between status and description, so Expired +
// "Standup" equals a whole line of its output.
const QString Expired = "The Following Alarm has Expired: ";

// What reminder windows would say: heading, date, time and caption.
QStringList reminderLines(const QList<Reminder>& found)
{
    // The date is written in ISO form so that expected lines do not depend on the program's own
    // date formats.
    QStringList lines;
    for (const Reminder& r : found)
        lines << r.heading() + " " + r.date.toString(Qt::ISODate) + " " + r.time + " " + r.caption();
    return lines;
}

// An event of the kind the key layout cannot hold beside others, floating
// unless the start says otherwise.
CalendarEvent typedEvent(const QString& description, const QDateTime& start)
{
    // The uid is made from the description alone, so two events with the same description in one
    // test would have the same identity. BookEventAtUid relies on the uid to find an event again.
    CalendarEvent event;
    event.uid = description.toLower() + "@example.org";
    event.description = description;
    event.start = start;
    return event;
}

// Where the event with that identity is stored.
std::optional<EventPlace> BookEventAtUid(const QString& uid)
{
    // Visits the whole book and keeps the last match; the result is empty if no event has the uid.
    // A test hands the place to SaveBookEvent to save over the stored event instead of adding
    // another.
    std::optional<EventPlace> place;
    ForEachBookEvent([&](const BookEvent& stored) {
        if (stored.event.uid == uid)
            place = stored.place;
    });
    return place;
}

// The timer's ticks, every ten seconds of real time from `from` until `to`,
// in local time.
QList<QDateTime> tenSecondTicks(const QDateTime& from, const QDateTime& to)
{
    // Stepping is done before the conversion to local time, so with UTC arguments the ticks stay
    // ten real seconds apart while the wall clock jumps. On March 28, 2027 the tick at 00:59:55
    // GMT is followed by 02:00:05 BST. The end itself is not a tick.
    QList<QDateTime> ticks;
    for (QDateTime tick = from; tick < to; tick = tick.addSecs(10))
        ticks << tick.toLocalTime();
    return ticks;
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows for it from the slot of the same
// name with "_data" added. The time zone is a member, so it is in force for as long as the test
// object lives and at() and toLocalTime() agree in all tests.
class TestAlarms : public QObject {
    Q_OBJECT

    // A zone with daylight saving, for the changes of the clock.
    ScopedTimeZone london{"Europe/London"};

private slots:
    // ---- the tick ----

    // A one-off alarm rings as due in its minute or, for a program too busy
    // to tick then, in the minute after; one still stored later than that has
    // not rung, and rings as missed.
    void oneOffTick_data()
    {
        QTest::addColumn<QString>("dayKey");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QDateTime>("tick");
        QTest::addColumn<QString>("rings"); // "due", "missed", or empty: it stays for later
        QTest::newRow("at its minute") << "12/15/2026" << "9:30 AM" << at(12, 15, 9, 30) << "due";
        QTest::newRow("end of its minute") << "12/15/2026" << "9:30 AM" << at(12, 15, 9, 30, 59) << "due";
        // Whole minutes are compared, not seconds: 9:31:50 is 110 seconds after 9:30:00 and still
        // counts as the minute after, while in the next row 9:31:00 is two minutes after 9:29 and
        // the alarm is missed.
        QTest::newRow("look-back one minute") << "12/15/2026" << "9:30 AM" << at(12, 15, 9, 31, 50) << "due";
        QTest::newRow("two minutes late") << "12/15/2026" << "9:29 AM" << at(12, 15, 9, 31) << "missed";
        QTest::newRow("days late") << "12/1/2026" << "9:29 AM" << at(12, 15, 9, 31) << "missed";
        QTest::newRow("before its minute") << "12/15/2026" << "9:30 AM" << at(12, 15, 9, 29, 50) << "";
        // One minute before 12/15 0:00 lies under the day key 12/14, so looking back has to change
        // the date as well as the time. The next row has the same time under 12/15, which is
        // almost a day ahead and must stay.
        QTest::newRow("look-back across midnight") << "12/14/2026" << "11:59 PM" << at(12, 15, 0, 0, 5) << "due";
        QTest::newRow("same time of another day") << "12/15/2026" << "11:59 PM" << at(12, 15, 0, 0, 5) << "";
        QTest::newRow("a later day") << "12/16/2026" << "9:00 AM" << at(12, 15, 9, 30) << "";
    }
    void oneOffTick()
    {
        QFETCH(QString, dayKey);
        QFETCH(QString, time);
        QFETCH(QDateTime, tick);
        QFETCH(QString, rings);
        TestHome home;
        storeAlarm(dayKey, time, "Standup|chime.wav");

        AlarmTick ticks;
        const QList<DueAlarm> due = ticks.run(tick).alarms;
        if (rings.isEmpty()) {
            QVERIFY(due.isEmpty());
            // An alarm that is not yet due must stay stored unchanged, or it could not ring later.
            QCOMPARE(alarmValue(dayKey, time), QString("Standup|chime.wav"));
        } else {
            // The expected moment is rebuilt from the same texts that were stored. Both parsers
            // return an optional, and dereferencing it is right only because the rows that ring
            // hold well-formed dates and times.
            const QDateTime moment(*TryParseShortDate(dayKey), *TryParseShortTime(time));
            // missedAt is set only for a missed alarm; a null value is what marks an alarm as due.
            const QDateTime missedAt = rings == "missed" ? moment : QDateTime();
            const QString status = rings == "missed" ? MissedStatus(moment) : ExpiredStatus();
            QCOMPARE(due, (QList<DueAlarm>{{status, "Standup", "chime.wav", missedAt}}));
            // dueAt is checked on its own because the expected value above does not give it.
            // Unlike missedAt it is filled for due and missed alarms alike.
            QCOMPARE(due.first().dueAt, moment);
            // Ringing takes a one-off alarm out of the store, which is what keeps a later run from
            // finding it and calling it missed.
            QVERIFY(alarmValue(dayKey, time).isEmpty());
        }
        // Later ticks of the same minute find nothing more.
        QVERIFY(ticks.run(tick.addSecs(5)).alarms.isEmpty());
    }

    void dailyRingsOncePerDate()
    {
        TestHome home;
        storeAlarm(DailyKeyName, "8:00 AM", "Wake up|beep.wav");
        AlarmTick ticks;
        QStringList rang;
        // The tick at 8:01:00 is the telling one: 8:00 is then the minute before and would count
        // as due again if the tick did not remember that the alarm has rung on this date.
        for (const QDateTime& tick : {at(12, 15, 8, 0, 0), at(12, 15, 8, 0, 10), at(12, 15, 8, 0, 50),
                                      at(12, 15, 8, 1, 0), at(12, 16, 8, 0, 5), at(12, 16, 8, 0, 15)}) {
            if (!ticks.run(tick).alarms.isEmpty())
                rang << tick.toString(Qt::ISODate);
        }
        QCOMPARE(rang, (QStringList{"2026-12-15T08:00:00", "2026-12-16T08:00:05"}));
        // A daily alarm stays stored after it rings; only the memory of the date keeps it quiet
        // until the next day.
        QCOMPARE(alarmValue(DailyKeyName, "8:00 AM"), QString("Wake up|beep.wav"));
    }

    void oneOffAndDailyInOneTickBothRing()
    {
        TestHome home;
        storeAlarm("12/15/2026", "9:30 AM", "Dentist|chime.wav");
        storeAlarm(DailyKeyName, "9:30 AM", "Pills|beep.wav");
        AlarmTick ticks;
        // One-off alarms come before daily ones within a tick. The expected values leave missedAt
        // at its default, which is null, so both must ring as due.
        QCOMPARE(ticks.run(at(12, 15, 9, 30, 20)).alarms,
                 (QList<DueAlarm>{{ExpiredStatus(), "Dentist", "chime.wav"}, {ExpiredStatus(), "Pills", "beep.wav"}}));
        // The one-off value is gone but its day key remains, hence the date with no line below it.
        QCOMPARE(dumpAlarms(), (QStringList{"12/15/2026", "Daily", "  9:30 AM = Pills|beep.wav"}));
    }

    void valueWithoutBarShowsNothing()
    {
        TestHome home;
        // Without a bar there is no telling the description from the sound, so no window is shown.
        // The one-off is still taken out of the store, or it would be looked at again on later
        // ticks, while the daily one stays.
        storeAlarm("12/15/2026", "9:30 AM", "no bar");
        storeAlarm(DailyKeyName, "9:30 AM", "no bar either");
        AlarmTick ticks;
        QVERIFY(ticks.run(at(12, 15, 9, 30)).alarms.isEmpty());
        QVERIFY(alarmValue("12/15/2026", "9:30 AM").isEmpty());
        QCOMPARE(alarmValue(DailyKeyName, "9:30 AM"), QString("no bar either"));
    }

    // Another instance holds the write lock: the alarm rings, stays in the
    // store, and the later ticks leave it alone.
    void oneOffRingsOnceWhenItsRemovalIsRefused()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        storeAlarm("12/15/2026", "9:30 AM", "Standup|chime.wav");
        // Each refused removal waits for the lock as long as the busy timeout allows, so a short
        // one keeps the test quick.
        SettingsStore::instance().setBusyTimeout(50);
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(SettingsStore::instance().filePath().toUtf8(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything. Reads still
        // work, so the ticks can see the alarm but cannot remove it.
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

        AlarmTick ticks;
        QCOMPARE(shown(ticks.run(at(12, 15, 9, 30, 0)).alarms), QStringList{Expired + "Standup"});
        // The three quiet ticks cover the ways it could ring twice: 9:30:10 is in the same minute,
        // 9:31:00 has it in the minute before, and at 9:35:00 an alarm still stored would
        // otherwise count as missed.
        QVERIFY(ticks.run(at(12, 15, 9, 30, 10)).alarms.isEmpty());
        QVERIFY(ticks.run(at(12, 15, 9, 31, 0)).alarms.isEmpty());
        QVERIFY(ticks.run(at(12, 15, 9, 35, 0)).alarms.isEmpty());
        // The value still being there shows that the quiet ticks come from the tick's memory and
        // not from a removal that worked after all.
        QCOMPARE(alarmValue("12/15/2026", "9:30 AM"), QString("Standup|chime.wav"));
        // The lock is given up and the second connection closed before the test's home goes away.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }

    // Every one-off alarm still stored after its minute has not rung, however
    // it got there: in a store that never ran, stored while Chronella was
    // stopped (before or after "Last Run"), or missed in a gap between ticks.
    // Fixture: 12/14 11:00 PM, 12/15 6:00 AM, 9:00 AM and 10:30 AM.
    void missedAlarms_data()
    {
        QTest::addColumn<QDateTime>("lastRun");
        QTest::addColumn<QList<QDateTime>>("ticks");
        QTest::addColumn<QStringList>("rang");
        // The text before the moment in a missed alarm's status. The rows add the stored date and
        // time and a colon, then the description.
        const QString missed = "The Following Alarm Expired at ";
        const QStringList allThree{missed + "12/14/2026 11:00 PM: Late", missed + "12/15/2026 6:00 AM: Early",
                                   missed + "12/15/2026 9:00 AM: Nine"};
        QTest::newRow("a store that never ran")
            << QDateTime() << QList<QDateTime>{at(12, 15, 10, 30, 5)} << allThree + QStringList{Expired + "Now"};
        QTest::newRow("after a start")
            << at(12, 15, 5, 0) << QList<QDateTime>{at(12, 15, 10, 30, 5)} << allThree + QStringList{Expired + "Now"};
        QTest::newRow("stored before the last run")
            << at(12, 15, 9, 30) << QList<QDateTime>{at(12, 15, 10, 30, 5)} << allThree + QStringList{Expired + "Now"};
        // At 9:01:05 the 9:00 alarm lies only one minute back, so it is due, although it was
        // stored before this run's first tick just like the two missed ones.
        QTest::newRow("in the minute before the first tick")
            << at(12, 15, 5, 0) << QList<QDateTime>{at(12, 15, 9, 1, 5)}
            << QStringList{missed + "12/14/2026 11:00 PM: Late", missed + "12/15/2026 6:00 AM: Early",
                           Expired + "Nine"};
        // The last run reached 7:00:20, inside the alarm's minute, so that run is taken to have
        // rung it. The new run at 7:00:45 stays quiet about it even though its own memory is
        // empty.
        QTest::newRow("a daily alarm after a restart within its minute")
            << at(12, 15, 7, 0, 20) << QList<QDateTime>{at(12, 15, 7, 0, 45)}
            << QStringList{missed + "12/14/2026 11:00 PM: Late", missed + "12/15/2026 6:00 AM: Early"};
        // Here the last run ended ten seconds before 7:00, so nothing has rung the daily alarm yet
        // and the tick at 7:00:05 must.
        QTest::newRow("a daily alarm after a restart before its minute")
            << at(12, 15, 6, 59, 50) << QList<QDateTime>{at(12, 15, 7, 0, 5)}
            << QStringList{missed + "12/14/2026 11:00 PM: Late", missed + "12/15/2026 6:00 AM: Early",
                           Expired + "Daily"};
        QTest::newRow("only once")
            << at(12, 15, 5, 0) << QList<QDateTime>{at(12, 15, 8, 0), at(12, 15, 8, 0, 10)}
            << QStringList{missed + "12/14/2026 11:00 PM: Late", missed + "12/15/2026 6:00 AM: Early"};
        // The first tick clears the two old alarms. The second comes 90 minutes later, so 9:00 is
        // far outside the look-back of one minute and rings as missed, while 10:30 is due.
        QTest::newRow("after a gap")
            << QDateTime() << QList<QDateTime>{at(12, 15, 8, 59, 55), at(12, 15, 10, 30, 5)}
            << QStringList{missed + "12/14/2026 11:00 PM: Late", missed + "12/15/2026 6:00 AM: Early",
                           missed + "12/15/2026 9:00 AM: Nine", Expired + "Now"};
        QTest::newRow("ten-second ticks leave no gap")
            << QDateTime() << QList<QDateTime>{at(12, 15, 8, 59, 55), at(12, 15, 9, 0, 5)}
            << QStringList{missed + "12/14/2026 11:00 PM: Late", missed + "12/15/2026 6:00 AM: Early",
                           Expired + "Nine"};
    }
    void missedAlarms()
    {
        QFETCH(QDateTime, lastRun);
        QFETCH(QList<QDateTime>, ticks);
        QFETCH(QStringList, rang);
        TestHome home;
        storeAlarm("12/14/2026", "11:00 PM", "Late|a.wav");
        storeAlarm("12/15/2026", "6:00 AM", "Early|a.wav");
        storeAlarm("12/15/2026", "9:00 AM", "Nine|a.wav");
        storeAlarm("12/15/2026", "10:30 AM", "Now|a.wav");
        storeAlarm(DailyKeyName, "7:00 AM", "Daily|a.wav"); // daily alarms are never "missed"
        // Last Run is written before the AlarmTick is made, as a program that starts would find
        // it. An invalid value stands for a store without one.
        if (lastRun.isValid())
            QVERIFY(Prefs::setLastRun(lastRun));

        AlarmTick tick;
        QStringList seen;
        // One AlarmTick takes all the ticks of a row, because what it remembers between them
        // decides that an alarm rings only once.
        for (const QDateTime& now : ticks)
            seen << shown(tick.run(now).alarms);
        QCOMPARE(seen, rang);
        // The daily alarm must survive in all rows, whether it rang, was passed over, or had its
        // minute fall into a gap.
        QCOMPARE(alarmValue(DailyKeyName, "7:00 AM"), QString("Daily|a.wav"));
    }

    // Stored while Chronella runs for a minute already passed (the Alarm
    // Manager and the command line accept one): it rings at the next tick.
    void alarmStoredForAPassedMinuteRingsAtTheNextTick()
    {
        TestHome home;
        AlarmTick tick;
        // This first tick finds nothing but moves the tick's own record of time to 10:30:05, so
        // the alarm stored next lies well before the last tick.
        QVERIFY(tick.run(at(12, 15, 10, 30, 5)).alarms.isEmpty());
        storeAlarm("12/15/2026", "9:00 AM", "Late|a.wav");
        // The second tick falls in the same minute as the first. The alarm must be found all the
        // same, so a minute already looked at cannot simply be skipped.
        QCOMPARE(tick.run(at(12, 15, 10, 30, 15)).alarms,
                 (QList<DueAlarm>{{MissedStatus(at(12, 15, 9, 0)), "Late", "a.wav", at(12, 15, 9, 0)}}));
        QVERIFY(alarmValue("12/15/2026", "9:00 AM").isEmpty());
        QVERIFY(tick.run(at(12, 15, 10, 30, 25)).alarms.isEmpty());
    }

    // Another program (chronella-cli) stores one within the minute of the
    // last tick: the next tick rings it once the store's check has seen the
    // change, as the main form checks before each tick.
    void alarmStoredByAnotherProgramRingsAtTheNextTick()
    {
        TestHome home;
        AlarmTick tick;
        QVERIFY(tick.run(at(12, 15, 10, 30, 5)).alarms.isEmpty());
        {
            // A second SettingsStore on the same file plays the other program. The key is bound to
            // it, so the write does not go through the store object the tick reads from, and the
            // block closes both before the tick.
            SettingsStore other(SettingsStore::instance().filePath());
            StoreKey day(other);
            QVERIFY(day.openKey(SettingsRoot + AlarmKeyPath("12/15/2026"), true));
            QVERIFY(day.writeValue("10:30 AM", "From a script|a.wav"));
        }
        // The check must report a change here, and it has to come before the tick: the running
        // store learns of the other connection's write through it.
        QVERIFY(SettingsStore::instance().checkOutsideChanges());
        QCOMPARE(shown(tick.run(at(12, 15, 10, 30, 15)).alarms), QStringList{Expired + "From a script"});
        QVERIFY(tick.run(at(12, 15, 10, 30, 25)).alarms.isEmpty());
    }

    // The real tick through changes of the clock in London: the spring change
    // of daylight saving (1:00 AM GMT becomes 2:00 AM BST), the autumn one
    // (2:00 AM BST becomes 1:00 AM GMT again), the clock set by hand, and a
    // stall. Each alarm: key, time and value; each ring: the tick's date and
    // time, status and description.
    void clockChanges_data()
    {
        QTest::addColumn<QStringList>("alarms");
        QTest::addColumn<QDateTime>("lastRun"); // invalid: none
        QTest::addColumn<QList<QDateTime>>("ticks");
        QTest::addColumn<QStringList>("rang");
        QTest::addColumn<QStringList>("left"); // one-off alarms still stored
        const QString missed = "The Following Alarm Expired at ";
        // Ticks near a change of the clock are given in UTC, because a local time such as 1:30 AM
        // on October 25, 2026 names two different moments.
        const auto utc = [](int year, int month, int day, int hour, int minute, int second) {
            return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
        };

        // The minutes from 1:00 to 1:59 do not exist on this day, so the 1:30 and 1:45 alarms ring
        // together with the 2:00 one at 2:00:05 BST, as due and not as missed. The ticks stop
        // before 2:02 BST, which leaves the 2:30 alarm stored.
        QTest::newRow("spring: a skipped minute rings at the first minute after the gap")
            << QStringList{"3/28/2027|12:59 AM|Before|a.wav", "3/28/2027|1:30 AM|Skipped|a.wav",
                           "3/28/2027|2:00 AM|Two|a.wav", "Daily|1:45 AM|Pills|a.wav", "3/28/2027|2:30 AM|Later|a.wav"}
            << QDateTime() << tenSecondTicks(utc(2027, 3, 28, 0, 58, 5), utc(2027, 3, 28, 1, 2, 0))
            << QStringList{"3/28 00:59:05 GMT " + Expired + "Before", "3/28 02:00:05 BST " + Expired + "Skipped",
                           "3/28 02:00:05 BST " + Expired + "Two", "3/28 02:00:05 BST " + Expired + "Pills"}
            << QStringList{"3/28/2027 2:30 AM"};
        // 2:00:05 UTC is 3:00:05 BST, an hour after the gap, so the alarm is too late to be due.
        // Its status still names the stored 1:30 AM, a time the clock never showed that day.
        QTest::newRow("spring: a skipped minute while stopped rings as missed")
            << QStringList{"3/28/2027|1:30 AM|Skipped|a.wav"} << utc(2027, 3, 27, 23, 0, 0)
            << QList<QDateTime>{utc(2027, 3, 28, 2, 0, 5).toLocalTime()}
            << QStringList{"3/28 03:00:05 BST " + missed + "3/28/2027 1:30 AM: Skipped"} << QStringList{};
        // The ticks run from 0:55:05 BST to just before 2:15 GMT and so pass 1:15 and 1:30 twice,
        // at first in BST and an hour later in GMT. The one-off is gone after its first ring, and
        // the daily alarm is held back by its date.
        QTest::newRow("autumn: the repeated hour rings each alarm once")
            << QStringList{"Daily|1:15 AM|Daily|a.wav", "10/25/2026|1:30 AM|Once|a.wav",
                           "10/25/2026|2:10 AM|After|a.wav"}
            << QDateTime() << tenSecondTicks(utc(2026, 10, 24, 23, 55, 5), utc(2026, 10, 25, 2, 15, 0))
            << QStringList{"10/25 01:15:05 BST " + Expired + "Daily", "10/25 01:30:05 BST " + Expired + "Once",
                           "10/25 02:10:05 GMT " + Expired + "After"}
            << QStringList{};
        // The last run at 1:20 AM BST had already passed 1:15, so the daily alarm stays quiet when
        // 1:15 comes round again in GMT. The 1:40 alarm was still ahead of that run and rings as
        // due in the second pass.
        QTest::newRow("autumn: started again in the repeated hour")
            << QStringList{"Daily|1:15 AM|Daily|a.wav", "10/25/2026|1:40 AM|Second time|a.wav"}
            << utc(2026, 10, 25, 0, 20, 0) // 1:20 AM BST
            << tenSecondTicks(utc(2026, 10, 25, 1, 10, 5), utc(2026, 10, 25, 1, 45, 0))
            << QStringList{"10/25 01:40:05 GMT " + Expired + "Second time"} << QStringList{};
        // Going back to 12/15 after 12/16 has rung must ring neither date again, so the alarm is
        // quiet until 12/17. Comparing only with the date of the tick before would not be enough.
        QTest::newRow("set back a day: a daily alarm rings once per date")
            << QStringList{"Daily|8:00 AM|Wake up|a.wav"} << QDateTime()
            << QList<QDateTime>{at(12, 15, 8, 0, 5), at(12, 16, 8, 0, 5), at(12, 15, 8, 0, 15), at(12, 15, 8, 0, 25),
                                at(12, 16, 8, 0, 35), at(12, 17, 8, 0, 5)}
            << QStringList{"12/15 08:00:05 GMT " + Expired + "Wake up", "12/16 08:00:05 GMT " + Expired + "Wake up",
                           "12/17 08:00:05 GMT " + Expired + "Wake up"}
            << QStringList{};
        // The jump to 10:30 rings the 9:00 alarm as missed and removes it, so nothing is left to
        // ring when the clock, set back, reaches 9:00 for real. The 11:00 alarm was never passed
        // and rings as due.
        QTest::newRow("set forward and back: the skipped alarms ring once, as missed")
            << QStringList{"12/15/2026|9:00 AM|Nine|a.wav", "12/15/2026|11:00 AM|Eleven|a.wav"} << QDateTime()
            << QList<QDateTime>{at(12, 15, 8, 30, 5), at(12, 15, 10, 30, 5), at(12, 15, 8, 30, 15),
                                at(12, 15, 9, 0, 5), at(12, 15, 11, 0, 5)}
            << QStringList{"12/15 10:30:05 GMT " + missed + "12/15/2026 9:00 AM: Nine",
                           "12/15 11:00:05 GMT " + Expired + "Eleven"}
            << QStringList{};
        // The tick at 9:02:05 looks back one minute, to 9:01. The 9:00 alarm is a minute too old
        // for that and becomes missed, and the 9:03 one is still ahead.
        QTest::newRow("a stall: the minute before rings as due, earlier ones as missed")
            << QStringList{"12/15/2026|9:00 AM|Nine|a.wav", "12/15/2026|9:01 AM|Nine one|a.wav",
                           "12/15/2026|9:03 AM|Nine three|a.wav"}
            << QDateTime() << QList<QDateTime>{at(12, 15, 8, 59, 55), at(12, 15, 9, 2, 5)}
            << QStringList{"12/15 09:02:05 GMT " + missed + "12/15/2026 9:00 AM: Nine",
                           "12/15 09:02:05 GMT " + Expired + "Nine one"}
            << QStringList{"12/15/2026 9:03 AM"};
    }
    void clockChanges()
    {
        QFETCH(QStringList, alarms);
        QFETCH(QDateTime, lastRun);
        QFETCH(QList<QDateTime>, ticks);
        QFETCH(QStringList, rang);
        QFETCH(QStringList, left);
        TestHome home;
        for (const QString& alarm : alarms) {
            // Each alarm text splits into key, time, description and sound, and the last two are
            // joined again as the stored value. A description in these rows therefore cannot
            // contain a bar.
            const QStringList parts = alarm.split('|');
            storeAlarm(parts[0], parts[1], parts[2] + "|" + parts[3]);
        }
        if (lastRun.isValid())
            QVERIFY(Prefs::setLastRun(lastRun.toLocalTime()));

        AlarmTick tick;
        QStringList seen;
        for (const QDateTime& now : ticks) {
            // The "t" in the format adds GMT or BST, which tells the two passes through the
            // repeated hour apart in the expected lines.
            for (const QString& line : shown(tick.run(now).alarms))
                seen << now.toString("M/d hh:mm:ss t ") + line;
        }
        QCOMPARE(seen, rang);
        // Only one-off alarms are listed, since a daily alarm is stored after its ring as before
        // it and would say nothing about what is left.
        QStringList stored;
        for (const AlarmRow& row : CollectAlarmRows()) {
            if (row.date != DailyKeyName)
                stored << row.date + " " + row.time;
        }
        QCOMPARE(stored, left);
    }

    // What the command line and the Alarm Manager say once an alarm is saved:
    // a one-off alarm whose minute has passed rings at once, as missed.
    void savedAlarmText_data()
    {
        QTest::addColumn<NewAlarm>("alarm");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("text");
        const QString passed = ", which has already passed: it rings now as missed.";
        // Description and sound stay empty because the expected sentences name only the time and,
        // for a one-off alarm, the date.
        const auto once = [](const QDateTime& moment) { return NewAlarm{moment.date(), moment.time(), false, "", ""}; };
        // 9:00 is past at 10:30, but a daily alarm just rings the next day, so the text about
        // having passed must not appear.
        QTest::newRow("daily, its time passed today")
            << NewAlarm{QDate(2026, 12, 15), QTime(9, 0), true, "", ""} << at(12, 15, 10, 30)
            << "Saved the daily alarm at 9:00 AM.";
        QTest::newRow("later") << once(at(12, 15, 10, 31)) << at(12, 15, 10, 30, 59)
                               << "Saved the alarm at 10:31 AM on 12/15/2026.";
        QTest::newRow("this minute") << once(at(12, 15, 10, 30)) << at(12, 15, 10, 30, 59)
                                     << "Saved the alarm at 10:30 AM on 12/15/2026.";
        // The text follows the rule of the tick: at 10:30:59 an alarm for 10:29 is in the minute
        // before and will ring as due, so it has not "passed". The next row, with 10:28 at
        // 10:30:00, is one minute too old.
        QTest::newRow("the minute before: due") << once(at(12, 15, 10, 29)) << at(12, 15, 10, 30, 59)
                                                << "Saved the alarm at 10:29 AM on 12/15/2026.";
        QTest::newRow("passed") << once(at(12, 15, 10, 28)) << at(12, 15, 10, 30)
                                << "Saved the alarm at 10:28 AM on 12/15/2026" + passed;
        QTest::newRow("yesterday") << once(at(12, 14, 23, 0)) << at(12, 15, 10, 30)
                                   << "Saved the alarm at 11:00 PM on 12/14/2026" + passed;
        // 1:00:30 UTC on this date is 2:00:30 BST, within the first minute after the skipped hour.
        const QDateTime afterTheGap = QDateTime(QDate(2027, 3, 28), QTime(1, 0, 30), Qt::UTC).toLocalTime();
        QTest::newRow("spring: a skipped minute, at the first minute after the gap")
            << once(QDateTime(QDate(2027, 3, 28), QTime(1, 30))) << afterTheGap
            << "Saved the alarm at 1:30 AM on 3/28/2027.";
        // A minute on, at 2:01:30 BST, the skipped alarm already counts as passed; it is due only
        // in the first minute after the gap.
        QTest::newRow("spring: a skipped minute, later")
            << once(QDateTime(QDate(2027, 3, 28), QTime(1, 30))) << afterTheGap.addSecs(60)
            << "Saved the alarm at 1:30 AM on 3/28/2027" + passed;
        // 1:10 UTC is 1:10 GMT, the second pass through the hour. 1:40 has been on the clock once
        // already but comes again in half an hour, so the alarm is still to come.
        QTest::newRow("autumn: in the repeated hour, a minute still to come")
            << once(QDateTime(QDate(2026, 10, 25), QTime(1, 40)))
            << QDateTime(QDate(2026, 10, 25), QTime(1, 10), Qt::UTC).toLocalTime()
            << "Saved the alarm at 1:40 AM on 10/25/2026.";
    }
    void savedAlarmText()
    {
        QFETCH(NewAlarm, alarm);
        QFETCH(QDateTime, now);
        QFETCH(QString, text);
        QCOMPARE(SavedAlarmText(alarm, now), text);
        // The yes-or-no answer and the sentence must agree, so the expected answer is read off the
        // end of the expected text.
        QCOMPARE(AlarmAlreadyPassed(alarm, now), text.endsWith("missed."));
        const ShoutingTranslator translator; // one sentence with the time and date in it
        QCOMPARE(SavedAlarmText(alarm, now), Shouted(text));
    }

    // More than three missed one-off alarms go to one list, oldest first;
    // the alarm due now still gets its window.
    void manyMissedGoToOneList_data()
    {
        // Three and four are the two sides of the limit: with three, each missed alarm gets its
        // own window; with four, all of them move to the list.
        QTest::addColumn<int>("missedCount");
        QTest::newRow("three") << 3;
        QTest::newRow("four") << 4;
    }
    void manyMissedGoToOneList()
    {
        QFETCH(int, missedCount);
        TestHome home;
        // Stored from the latest to the earliest, so the ascending order checked below cannot be
        // just the order of storing.
        for (int i = missedCount; i >= 1; --i)
            storeAlarm("12/15/2026", QString("%1:00 AM").arg(i), QString("At %1|a.wav").arg(i));
        storeAlarm("12/15/2026", "10:30 AM", "Now|a.wav");
        QVERIFY(Prefs::setLastRun(at(12, 14, 23, 0)));

        const TickResult result = AlarmTick().run(at(12, 15, 10, 30, 5));
        // With three missed alarms the result has four windows, the due one last. With four it has
        // one window, and the missed alarms are in missedList. The checks below run on whichever
        // list holds them.
        const QList<DueAlarm>& missed = missedCount > MostMissedWindows ? result.missedList : result.alarms;
        QCOMPARE(result.alarms.size(), missedCount > MostMissedWindows ? 1 : missedCount + 1);
        QCOMPARE(result.alarms.last().description, QString("Now"));
        for (int i = 0; i < missedCount; ++i) {
            QCOMPARE(missed[i].description, QString("At %1").arg(i + 1));
            QCOMPARE(missed[i].missedAt, at(12, 15, i + 1, 0));
        }
        // The alarm due now must not carry a missed time, even when it shares the list with missed
        // ones.
        QVERIFY(result.alarms.last().missedAt.isNull());
    }

    void missedWithoutBarIsRemovedUnshown()
    {
        TestHome home;
        storeAlarm("12/15/2026", "9:00 AM", "no bar");
        AlarmTick tick;
        // At 10:30 the 9:00 alarm is missed rather than due, and a value without a bar is handled
        // the same way on this path: nothing shown, yet removed.
        QVERIFY(tick.run(at(12, 15, 10, 30)).alarms.isEmpty());
        QVERIFY(alarmValue("12/15/2026", "9:00 AM").isEmpty());
    }

    // ---- "Last Run" ----

    void lastRunDue_data()
    {
        QTest::addColumn<QDateTime>("lastWritten");
        QTest::addColumn<bool>("due");
        // An invalid time means that Last Run has not been written, so it is due at once.
        QTest::newRow("not yet written") << QDateTime() << true;
        QTest::newRow("a minute ago") << at(12, 15, 10, 29) << false;
        // The limit includes its end: 10:15:01 is 14 minutes 59 seconds before 10:30 and not due,
        // while 10:15:00 is exactly 15 minutes and due.
        QTest::newRow("just under 15 minutes") << at(12, 15, 10, 15, 1) << false;
        QTest::newRow("15 minutes ago") << at(12, 15, 10, 15) << true;
        // A last write in the future counts as due. Otherwise, with the clock set back, nothing
        // would be written until it had caught up with the old time.
        QTest::newRow("clock set back") << at(12, 15, 11, 0) << true;
    }
    void lastRunDue()
    {
        QFETCH(QDateTime, lastWritten);
        QFETCH(bool, due);
        const QDateTime now = at(12, 15, 10, 30);
        QCOMPARE(LastRunDue(now, lastWritten), due);
    }

    void lastRunOutlivesAnAlarmRewrite()
    {
        TestHome home;
        // The seconds are part of the check, so Last Run has to come back from the store exact to
        // the second.
        QVERIFY(Prefs::setLastRun(at(12, 15, 10, 30, 15)));
        // A rewrite of the alarms leaves it alone.
        QVERIFY(RewriteAlarms({}));
        QCOMPARE(Prefs::lastRun(), at(12, 15, 10, 30, 15));
    }

    // ---- reminders ----

    void reminders_data()
    {
        // The "kind" column is an index into both event.reminders and ReminderKinds: 0 is a day
        // before, 1 a week, 2 two weeks and 3 a month.
        QTest::addColumn<QDate>("eventDate");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("dateLine"); // empty: no reminder
        QTest::newRow("day before, this day only")
            << QDate(2026, 12, 15) << EventType::Day << 0 << QDate(2026, 12, 14) << "Tuesday, December 15, 2026";
        QTest::newRow("day before, two days early")
            << QDate(2026, 12, 15) << EventType::Day << 0 << QDate(2026, 12, 13) << "";
        // The event began on January 15 and repeats on each 15th. A week after December 8 is
        // December 15, so the reminder names that occurrence and not the first date.
        QTest::newRow("week before, monthly")
            << QDate(2026, 1, 15) << EventType::MonthDay << 1 << QDate(2026, 12, 8) << "Tuesday, December 15, 2026";
        QTest::newRow("two weeks before, yearly")
            << QDate(2020, 12, 29) << EventType::YearDay << 2 << QDate(2026, 12, 15) << "Tuesday, December 29, 2026";
        QTest::newRow("day before, weekly")
            << QDate(2026, 12, 1) << EventType::Weekday << 0 << QDate(2026, 12, 14) << "Tuesday, December 15, 2026";
        // A month after December 15, 2026 is January 15, 2027. That is a Friday like the event's
        // first date, December 18, so a weekly event matches by its weekday.
        QTest::newRow("month before, weekly")
            << QDate(2026, 12, 18) << EventType::Weekday << 3 << QDate(2026, 12, 15) << "Friday, January 15, 2027";
        QTest::newRow("day before, weekly, another weekday")
            << QDate(2026, 12, 16) << EventType::Weekday << 0 << QDate(2026, 12, 14) << "";
        QTest::newRow("month before on December 31")
            << QDate(2027, 1, 31) << EventType::Day << 3 << QDate(2026, 12, 31) << "Sunday, January 31, 2027";
        // Adding a month to January 31 stops at the last day of February: the 28th in 2027, and
        // the 29th in the leap year of the next row.
        QTest::newRow("month before on January 31, short February")
            << QDate(2027, 2, 28) << EventType::Day << 3 << QDate(2027, 1, 31) << "Sunday, February 28, 2027";
        QTest::newRow("month before on January 31, leap year")
            << QDate(2028, 2, 29) << EventType::Day << 3 << QDate(2028, 1, 31) << "Tuesday, February 29, 2028";
    }
    void reminders()
    {
        QFETCH(QDate, eventDate);
        QFETCH(QString, type);
        QFETCH(int, kind);
        QFETCH(QDate, today);
        QFETCH(QString, dateLine);
        TestHome home;
        NewEvent event;
        event.moment = QDateTime(eventDate, QTime(9, 0));
        event.type = type;
        event.description = "Dentist";
        // Only the one kind under test is switched on, so a single reminder is expected and its
        // heading shows which kind matched.
        event.reminders[kind] = true;
        QVERIFY(StoreNewEvent(event));

        // The scan is at 10:30 and the event at 9:00, which shows that these reminders go by the
        // date and not by the time of day.
        const QList<Reminder> found = ScanReminders(QDateTime(today, QTime(10, 30)));
        if (dateLine.isEmpty()) {
            QVERIFY(found.isEmpty());
            return;
        }
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].heading(), ReminderKinds[kind] + " Reminder");
        QCOMPARE(found[0].dateLine(), dateLine);
        QCOMPARE(found[0].time, QString("9:00 AM"));
        QCOMPARE(found[0].caption(), QString("Reminder - Dentist"));
    }

    // Window order: kind, then day key, weekday key, month-day key, year-day
    // key; only "Yes" counts. The first tick of a run looks, and the first
    // tick of each new date.
    void remindersInOrderOnTheFirstTickOfEachDay()
    {
        TestHome home;
        // The four kinds of key that cover December 16 are written in the reverse of the expected
        // order, and their times do not ascend in that order either. The result can thus come only
        // from the ranking of the keys.
        QVERIFY(WriteSetting("Events\\12/16\\Reminders\\Day Before", "8:00 AM", "Yes"));
        QVERIFY(WriteSetting("Events\\12/16\\Events", "8:00 AM", "Yearly"));
        QVERIFY(WriteSetting("Events\\16\\Reminders\\Day Before", "7:00 AM", "yes")); // not exactly "Yes"
        QVERIFY(WriteSetting("Events\\Wed\\Reminders\\Day Before", "7:30 AM", "Yes"));
        QVERIFY(WriteSetting("Events\\Wed\\Events", "7:30 AM", "Weekly"));
        // No event text is stored under this key, so the reminder still appears but its caption
        // ends after the dash.
        QVERIFY(WriteSetting("Events\\1/15/2027\\Reminders\\Month Before", "9:00 AM", "Yes"));
        QVERIFY(WriteSetting("Events\\12/16/2026\\Reminders\\Day Before", "9:00 AM", "Yes"));
        QVERIFY(WriteSetting("Events\\12/16/2026\\Events", "9:00 AM", "Once"));
        QVERIFY(WriteSetting("Events\\12/17/2026\\Reminders\\Day Before", "9:00 AM", "Yes"));
        QVERIFY(WriteSetting("Events\\12/17/2026\\Events", "9:00 AM", "Thursday"));

        AlarmTick tick;
        QVERIFY(tick.remindersPending());
        const auto lines = [](const QList<Reminder>& found) {
            QStringList shownLines;
            for (const Reminder& r : found)
                shownLines << r.heading() + " " + r.date.toString(Qt::ISODate) + " " + r.time + " " + r.caption();
            return shownLines;
        };
        // The captions come from the event text at the same key and time as the "Yes", which is
        // why the texts name the kind of repetition.
        QCOMPARE(lines(tick.run(at(12, 15, 10, 30)).reminders),
                 (QStringList{"Day Before Reminder 2026-12-16 9:00 AM Reminder - Once",
                              "Day Before Reminder 2026-12-16 7:30 AM Reminder - Weekly",
                              "Day Before Reminder 2026-12-16 8:00 AM Reminder - Yearly",
                              "Month Before Reminder 2027-01-15 9:00 AM Reminder - "}));
        // Once a tick has looked, nothing is pending for the rest of the date; the next two ticks,
        // up to 23:59:55, stay empty.
        QVERIFY(!tick.remindersPending());
        QVERIFY(tick.run(at(12, 15, 10, 30, 10)).reminders.isEmpty());
        QVERIFY(tick.run(at(12, 15, 23, 59, 55)).reminders.isEmpty());
        // A user who never restarts sees the next day's at its first tick.
        QCOMPARE(lines(tick.run(at(12, 16, 0, 0, 5)).reminders),
                 QStringList{"Day Before Reminder 2026-12-17 9:00 AM Reminder - Thursday"});
        QVERIFY(tick.run(at(12, 16, 0, 0, 15)).reminders.isEmpty());

        // Back from a suspend it looks again: only what it has not shown today.
        QVERIFY(WriteSetting("Events\\12/17/2026\\Reminders\\Day Before", "10:00 AM", "Yes"));
        // Looking again does not forget what was shown: the 9:00 reminder for December 17 stays
        // quiet, and only the 10:00 one just written appears.
        tick.remindAgain();
        QVERIFY(tick.remindersPending());
        QCOMPARE(lines(tick.run(at(12, 16, 8, 0, 5)).reminders),
                 QStringList{"Day Before Reminder 2026-12-17 10:00 AM Reminder - "});
        QVERIFY(!tick.remindersPending());
        QVERIFY(tick.run(at(12, 16, 8, 0, 15)).reminders.isEmpty());
    }

    // The events the key layout cannot hold ask for the four reminders on
    // the dates their occurrences start, after the keys' own of each kind.
    void recordsRemindOfTheirOccurrences()
    {
        TestHome home;
        QVERIFY(WriteSetting("Events\\12/16/2026\\Reminders\\Day Before", "9:00 AM", "Yes"));
        QVERIFY(WriteSetting("Events\\12/16/2026\\Events", "9:00 AM", "Once"));
        CalendarEvent trip = typedEvent("Trip", QDateTime(QDate(2026, 12, 16), QTime(0, 0)));
        trip.allDay = true;
        // The trip covers December 16 to 18, but only its first day is the start of an occurrence.
        trip.days = 3;
        trip.reminders.dayBefore = true;
        QVERIFY(SaveBookEvent(trip));
        CalendarEvent classes = typedEvent("Class", QDateTime(QDate(2026, 12, 2), QTime(18, 30)));
        classes.repeat.kind = EventRepeat::Kind::Rule;
        // Counted from December 2, the classes fall on December 16 and 30, and December 23 is the
        // week between.
        classes.repeat.rule.interval = 2; // weekly, every other Wednesday
        classes.reminders.dayBefore = true;
        classes.reminders.weekBefore = true;
        QVERIFY(SaveBookEvent(classes));

        QCOMPARE(reminderLines(ScanReminders(at(12, 15, 10, 30))),
                 (QStringList{"Day Before Reminder 2026-12-16 9:00 AM Reminder - Once",
                              "Day Before Reminder 2026-12-16 All day Reminder - Trip",
                              "Day Before Reminder 2026-12-16 6:30 PM Reminder - Class"}));
        // Not on the days the trip goes on, nor for the week without a class.
        QCOMPARE(reminderLines(ScanReminders(at(12, 16, 10, 30))), QStringList{});
        // December 23 has no class, so the day before it is quiet. On December 23 itself the
        // week-before reminder finds the class of December 30.
        QCOMPARE(reminderLines(ScanReminders(at(12, 22, 10, 30))), QStringList{});
        QCOMPARE(reminderLines(ScanReminders(at(12, 23, 10, 30))),
                 QStringList{"Week Before Reminder 2026-12-30 6:30 PM Reminder - Class"});
    }

    // Lead times ring once for each occurrence, in their minute, while the
    // program runs; each look is once a minute.
    void leadRemindersRingOncePerOccurrence()
    {
        TestHome home;
        CalendarEvent standup = typedEvent("Standup", QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        standup.repeat.kind = EventRepeat::Kind::Rule; // weekly
        // The leads are in minutes before the 10:00 start, so they come due at 9:45 and at 8:00.
        // They are listed shortest first, though the longer one rings first.
        standup.reminders.leadMinutes = {15, 120};
        QVERIFY(SaveBookEvent(standup));

        AlarmTick tick;
        QCOMPARE(reminderLines(tick.run(at(12, 15, 7, 59, 55)).reminders), QStringList{});
        QCOMPARE(reminderLines(tick.run(at(12, 15, 8, 0, 5)).reminders),
                 QStringList{"2 Hours Before Reminder 2026-12-15 10:00 AM Reminder - Standup"});
        QCOMPARE(reminderLines(tick.run(at(12, 15, 8, 0, 15)).reminders), QStringList{});
        QCOMPARE(reminderLines(tick.run(at(12, 15, 9, 44, 55)).reminders), QStringList{});
        QCOMPARE(reminderLines(tick.run(at(12, 15, 9, 45, 5)).reminders),
                 QStringList{"15 Minutes Before Reminder 2026-12-15 10:00 AM Reminder - Standup"});
        // The clock set back does not ring them again.
        QCOMPARE(reminderLines(tick.run(at(12, 15, 9, 0, 5)).reminders), QStringList{});
        // The clock, set back to 9:00, has now passed 9:45 a second time. Nothing rings, because
        // the tick remembers the occurrence and lead it has shown.
        QCOMPARE(reminderLines(tick.run(at(12, 15, 9, 46, 5)).reminders), QStringList{});
        QCOMPARE(reminderLines(tick.run(at(12, 15, 10, 0, 5)).reminders), QStringList{});
        // The next week's occurrence rings again.
        QCOMPARE(reminderLines(tick.run(at(12, 22, 8, 0, 5)).reminders),
                 QStringList{"2 Hours Before Reminder 2026-12-22 10:00 AM Reminder - Standup"});
    }

    // One that came due while the program was stopped rings at the start, as
    // long as its event has not begun; one the run before showed (due before
    // "Last Run", say a restart within the minute) does not ring again.
    void leadRemindersAcrossARestart()
    {
        TestHome home;
        CalendarEvent dentist = typedEvent("Dentist", QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        // The leads come due at 9:30 and 9:00 on the day and, for 24 hours, at 10:00 the day
        // before.
        dentist.reminders.leadMinutes = {30, 60, 24 * 60};
        QVERIFY(SaveBookEvent(dentist));

        // With the last run at 8:50, the 24-hour reminder belongs to an earlier run and stays
        // quiet. The other two came due after it and before the tick at 9:40:10, and both ring,
        // the earlier one first.
        QVERIFY(Prefs::setLastRun(at(12, 15, 8, 50)));
        QCOMPARE(reminderLines(AlarmTick().run(at(12, 15, 9, 40, 10)).reminders),
                 (QStringList{"1 Hour Before Reminder 2026-12-15 10:00 AM Reminder - Dentist",
                              "30 Minutes Before Reminder 2026-12-15 10:00 AM Reminder - Dentist"}));
        QVERIFY(Prefs::setLastRun(at(12, 15, 9, 40, 20)));
        // A new AlarmTick has no memory of the two reminders just shown. Only Last Run, now later
        // than both, keeps them from ringing again.
        QCOMPARE(reminderLines(AlarmTick().run(at(12, 15, 9, 40, 40)).reminders), QStringList{});
        // Begun: nothing to remind of.
        QVERIFY(Prefs::setLastRun(QDateTime()));
        // Without a Last Run nothing counts as shown before, so it is the start of the event at
        // 10:00 that silences all three leads here.
        QCOMPARE(reminderLines(AlarmTick().run(at(12, 15, 10, 1, 0)).reminders), QStringList{});
        // At its start, with no lead: "At the Start", in the minute of the start.
        dentist.reminders.leadMinutes = {0};
        // Passing the stored place saves over the event, so the old leads are gone and cannot ring
        // beside the new one.
        QVERIFY(SaveBookEvent(dentist, BookEventAtUid(dentist.uid)));
        AlarmTick tick;
        QCOMPARE(reminderLines(tick.run(at(12, 15, 9, 59, 55)).reminders), QStringList{});
        QCOMPARE(reminderLines(tick.run(at(12, 15, 10, 0, 30)).reminders),
                 QStringList{"At the Start Reminder 2026-12-15 10:00 AM Reminder - Dentist"});
    }

    // A New York call keeps New York's wall time: seen from London its
    // reminder comes an hour earlier between the two springs' changes.
    void leadRemindersInTheEventsZone()
    {
        TestHome home;
        // March 2, 2027 is before both changes of the clock, so 9:00 in New York is 2:00 PM in
        // London.
        CalendarEvent call = typedEvent("Call", QDateTime(QDate(2027, 3, 2), QTime(9, 0), QTimeZone("America/New_York")));
        call.repeat.kind = EventRepeat::Kind::Rule; // weekly
        call.reminders.leadMinutes = {15};
        QVERIFY(SaveBookEvent(call));
        AlarmTick tick;
        QCOMPARE(reminderLines(tick.run(at(3, 9, 12, 45, 5, 2027)).reminders), QStringList{});
        QCOMPARE(reminderLines(tick.run(at(3, 9, 13, 45, 5, 2027)).reminders),
                 QStringList{"15 Minutes Before Reminder 2027-03-09 2:00 PM Reminder - Call"});
        // New York changed on March 14 and London changes on March 28. In between, 9:00 in New
        // York is 1:00 PM in London, so the reminder comes at 12:45; by March 30 the difference is
        // five hours again.
        QCOMPARE(reminderLines(tick.run(at(3, 16, 12, 45, 5, 2027)).reminders),
                 QStringList{"15 Minutes Before Reminder 2027-03-16 1:00 PM Reminder - Call"});
        QCOMPARE(reminderLines(tick.run(at(3, 30, 13, 45, 5, 2027)).reminders),
                 QStringList{"15 Minutes Before Reminder 2027-03-30 2:00 PM Reminder - Call"});
    }

    void leadReminderKinds_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("kind");
        QTest::newRow("none") << 0 << "At the Start";
        QTest::newRow("a minute") << 1 << "1 Minute Before";
        // The largest unit that divides the lead evenly is used: 90 minutes is not a whole number
        // of hours and stays in minutes, while 120 becomes 2 hours and seven days become 1 week.
        QTest::newRow("minutes") << 90 << "90 Minutes Before";
        QTest::newRow("an hour") << 60 << "1 Hour Before";
        QTest::newRow("hours") << 120 << "2 Hours Before";
        QTest::newRow("days") << 2 * 24 * 60 << "2 Days Before";
        QTest::newRow("a week") << 7 * 24 * 60 << "1 Week Before";
    }

    void leadReminderKinds()
    {
        QFETCH(int, minutes);
        // QTEST fetches the expected text from the "kind" column itself, so no QFETCH is needed
        // for it.
        QTEST(LeadReminderKind(minutes), "kind");
    }

    // ---- the store ----

    void createRules_data()
    {
        QTest::addColumn<bool>("daily");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<QString>("value");
        // An empty description is replaced by a text made from the date and time, or from the time
        // alone for a daily alarm.
        QTest::newRow("one-off, default text")
            << false << "" << "12/15/2026" << "Alarm set for 12/15/2026 9:30 PM|chime.wav";
        QTest::newRow("daily, default text") << true << "" << DailyKeyName << "Daily Alarm set for 9:30 PM|chime.wav";
        QTest::newRow("own text with a bar") << false << "Tea|now" << "12/15/2026" << "Tea|now|chime.wav";
    }
    void createRules()
    {
        QFETCH(bool, daily);
        QFETCH(QString, description);
        QFETCH(QString, keyName);
        QFETCH(QString, value);
        TestHome home;
        ScriptedDialogs dialogs;
        const CreateOutcome outcome =
            StoreNewAlarm({QDate(2026, 12, 15), QTime(21, 30), daily, description, "chime.wav"});
        QCOMPARE(outcome.result, CreateResult::Created);
        // The sound is whatever follows the last bar, so for "Tea|now|chime.wav" the reported
        // description is "Tea|now".
        QCOMPARE(outcome.description, value.left(value.lastIndexOf('|')));
        QCOMPARE(alarmValue(keyName, "9:30 PM"), value);
        QVERIFY(dialogs.asked.isEmpty());
    }

    void createRefusesTheSameMinuteOfTheSameKey()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        const NewAlarm once{QDate(2026, 12, 15), QTime(21, 30), false, "", "a.wav"};
        QCOMPARE(StoreNewAlarm(once).result, CreateResult::Created);
        // The daily alarm has the same minute but lives under another key, so it does not clash
        // with the one-off.
        NewAlarm daily = once;
        daily.daily = true;
        QCOMPARE(StoreNewAlarm(daily).result, CreateResult::Created);
        const QStringList before = dumpAlarms();

        const CreateOutcome again = StoreNewAlarm(once);
        QCOMPARE(again.result, CreateResult::Duplicate);
        QCOMPARE(again.description, QString()); // the box is left as it was
        QVERIFY(dialogs.asked.isEmpty()); // the Alarm Manager tells it
        // A refused alarm must leave the store exactly as it was, including the alarm that already
        // holds the minute.
        QCOMPARE(dumpAlarms(), before);
    }

    // The same rule for a caller that tells the user itself: nothing asked,
    // and the alarm at that minute replaced only when asked to.
    void storeWithoutAskingReplacesOnlyWhenTold()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        const NewAlarm first{QDate(2026, 12, 15), QTime(21, 30), false, "First", "a.wav"};
        QCOMPARE(StoreNewAlarm(first).result, CreateResult::Created);
        NewAlarm second = first;
        second.description = "Second";
        QCOMPARE(StoreNewAlarm(second).result, CreateResult::Duplicate);
        QCOMPARE(alarmValue("12/15/2026", "9:30 PM"), QString("First|a.wav"));
        // The second argument is the caller's permission to overwrite. With it the result is
        // Created, just as for a free minute.
        QCOMPARE(StoreNewAlarm(second, true).result, CreateResult::Created);
        QCOMPARE(alarmValue("12/15/2026", "9:30 PM"), QString("Second|a.wav"));
        QVERIFY(dialogs.asked.isEmpty());
    }

    void rowsAndRewrite()
    {
        TestHome home;
        storeAlarm("12/15/2026", "9:30 AM", "Tea|now|chime.wav");
        storeAlarm("12/15/2026", "10:00 AM", "Gone|a.wav");
        // A value without a bar still gives a row, with both texts empty, so writing the rows back
        // turns it into a lone bar.
        storeAlarm("12/20/2026", "8:00 AM", "no bar");
        storeAlarm(DailyKeyName, "7:00 AM", "Daily|b.wav");
        storeAlarm("12/21/2026", "9:00 AM", "Fired|a.wav");
        QVERIFY(WriteSetting(AlarmKeyPath("12/21/2026"), "9:00 AM", "")); // an emptied day key stays
        storeAlarm("12/22/2026", "noon", "Odd name|c.wav");

        QList<AlarmRow> rows = CollectAlarmRows();
        // Rows split the value at the first bar, so "Tea|now|chime.wav" shows "Tea" and carries
        // the rest as the sound; joining them again restores the value unchanged. The emptied
        // 12/21 gives no row, a time that cannot be parsed is kept as it stands, and the daily
        // alarm comes last.
        QCOMPARE(rows, (QList<AlarmRow>{{"9:30 AM", "12/15/2026", "Tea", "now|chime.wav"},
                                        {"10:00 AM", "12/15/2026", "Gone", "a.wav"},
                                        {"8:00 AM", "12/20/2026", "", ""},
                                        {"noon", "12/22/2026", "Odd name", "c.wav"},
                                        {"7:00 AM", "Daily", "Daily", "b.wav"}}));

        rows.removeAt(1);
        // Fired while the list was open: written back from the row.
        QVERIFY(WriteSetting(AlarmKeyPath("12/15/2026"), "9:30 AM", ""));
        // The rewrite makes the store match the rows: the 10:00 alarm taken from the list is gone,
        // and so is the empty key for 12/21, which had no row.
        QVERIFY(RewriteAlarms(rows));
        QCOMPARE(dumpAlarms(), (QStringList{"12/15/2026", "  9:30 AM = Tea|now|chime.wav", "12/20/2026",
                                            "  8:00 AM = |", "12/22/2026", "  noon = Odd name|c.wav", "Daily",
                                            "  7:00 AM = Daily|b.wav"}));
    }

    void quickPick_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<QString>("time");
        // Seconds do not reach the store: five minutes after 10:30:40 is kept as 10:35 AM.
        QTest::newRow("in 5 minutes") << at(12, 15, 10, 30, 40) << 0 << "12/15/2026" << "10:35 AM";
        QTest::newRow("in 2 hours") << at(12, 15, 10, 30) << 7 << "12/15/2026" << "12:30 PM";
        QTest::newRow("across midnight") << at(12, 15, 23, 58) << 0 << "12/16/2026" << "12:03 AM";
        // The date has to come from the computed moment, not from today: an hour after 11:30 PM on
        // December 31 belongs under 1/1/2027.
        QTest::newRow("across the year") << at(12, 31, 23, 30) << 6 << "1/1/2027" << "12:30 AM";
    }
    void quickPick()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, index);
        QFETCH(QString, keyName);
        QFETCH(QString, time);
        TestHome home;
        ScriptedDialogs dialogs;
        const QDateTime moment = QuickPickMoment(index, now);
        QCOMPARE(StoreNewAlarm({moment.date(), moment.time(), false, "Pick", "a.wav"}).result, CreateResult::Created);
        QCOMPARE(alarmValue(keyName, time), QString("Pick|a.wav"));
        // An index just past the last entry gives an invalid moment instead of some default time.
        QVERIFY(!QuickPickMoment(QuickPickEntries().size(), now).isValid());
    }

    // ---- snooze ----

    void snoozeTiming_data()
    {
        QTest::addColumn<QString>("storedIndex");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("seconds"); // the length in whole seconds
        // Index 5 is the 10-minute entry and serves as the default, both when nothing is stored
        // and when the index lies past the last entry, 10. A stored -1 is kept as "nothing
        // selected" and leaves the length at 10 minutes.
        QTest::newRow("nothing stored: 10 minutes") << "" << 5 << 600;
        QTest::newRow("1 minute") << "0" << 0 << 60;
        QTest::newRow("1 hour") << "10" << 10 << 3600;
        QTest::newRow("index past the list") << "11" << 5 << 600;
        QTest::newRow("no entry: length as it was") << "-1" << -1 << 600;
    }
    void snoozeTiming()
    {
        QFETCH(QString, storedIndex);
        QFETCH(int, selected);
        QFETCH(int, seconds);
        TestHome home;
        // An empty column means that nothing is to be stored, and the short circuit then skips the
        // write.
        QVERIFY(storedIndex.isEmpty() || WriteSetting(StoreKeys::Preferences, StoreKeys::SnoozeIndex, storedIndex));
        SharedSnooze shared;
        SnoozeState window(shared);
        QCOMPARE(window.show(), selected);

        // The text passed in only fills the message. The length comes from the stored choice,
        // which is why the one-hour row also says "1 minute" here and still runs 3600 seconds.
        QCOMPARE(window.snooze("1 minute"), QString("Snoozing for 1 minute."));
        QVERIFY(shared.snoozing);
        QVERIFY(window.elapsedMode());
        // The snooze ends only once the elapsed seconds exceed the length: for one minute, 60
        // still waits and 61 rings. Ringing clears the snooze for all windows that share it.
        QVERIFY(!window.secondTick(seconds));
        QVERIFY(shared.snoozing);
        QVERIFY(window.secondTick(seconds + 1));
        QVERIFY(!shared.snoozing);
        QVERIFY(!window.elapsedMode());
    }

    void snoozeChoiceIsStoredAndShared()
    {
        TestHome home;
        SharedSnooze shared;
        SnoozeState first(shared);
        SnoozeState second(shared);
        first.show();
        first.selectionChanged(1);
        QCOMPARE(ReadSetting(StoreKeys::Preferences, StoreKeys::SnoozeIndex), QString("1"));
        QCOMPARE(shared.lengthMinutes, 2);
        // Never snoozed, the other window rings again after the shared length.
        QVERIFY(second.secondTick(121));
        // Selecting nothing is stored as well, but the shared length keeps its last value, as -1
        // has no length of its own.
        first.selectionChanged(-1);
        QCOMPARE(ReadSetting(StoreKeys::Preferences, StoreKeys::SnoozeIndex), QString("-1"));
        QCOMPARE(shared.lengthMinutes, 2);
    }

    void cancelWhileSnoozing()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        SharedSnooze shared;
        SnoozeState snoozed(shared);
        SnoozeState other(shared);
        // With nothing snoozing there is no question to ask, and cancelling closes the window at
        // once.
        QCOMPARE(other.cancelQuestion(), std::nullopt);
        QCOMPARE(other.cancel(), SnoozeState::CloseAction::Close);

        snoozed.snooze("10 minutes");
        // The snooze was started in one window, yet the other one reacts to it, because both read
        // the same SharedSnooze.
        QCOMPARE(other.closeRequest(), SnoozeState::CloseAction::Hide);
        QCOMPARE(other.cancelQuestion().value_or(QString()),
                 QString("This alarm is snoozing. Do you want to just hide this alarm?\n\r\n\r"
                         "Clicking the \"No\" button will disable the snooze timer and cancel this alarm."));
        QCOMPARE(other.cancel(true), SnoozeState::CloseAction::Hide); // "Yes"
        QVERIFY(shared.snoozing);
        // "No" ends the snooze for both windows, so the one that started it then closes on request
        // instead of hiding.
        QCOMPARE(other.cancel(false), SnoozeState::CloseAction::Close); // "No"
        QVERIFY(!shared.snoozing);
        QCOMPARE(snoozed.closeRequest(), SnoozeState::CloseAction::Close);
        QVERIFY(dialogs.asked.isEmpty()); // the alarm window asks
    }
};

// Supplies main() for the test class. As the Q_OBJECT class is declared in a .cpp, the moc code
// has to be included after it for the slots to be found.
QTEST_MAIN(TestAlarms)
#include "test_alarms.moc"
