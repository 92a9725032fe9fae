/*
 * Checks the desktop notices built for ringing alarms and for reminders, and the escaping of text
 * for notice markup. The two notice tests take their rows from a _data slot, pass one value to
 * NotificationFor() and compare the fields of the result. Qt Test calls the _data slot before
 * init(), so the rows are built with no home, while the test body runs inside a new one for each
 * row.
 */
#include "core/alarms/desktop_notice.h"
#include "core/alarms/snooze_state.h"

#include "support/test_support.h"

#include <QTest>

// addColumn() and QFETCH carry values through Qt's metatype system, which learns of DueAlarm here.
Q_DECLARE_METATYPE(DueAlarm)

class TestDesktopNotice : public QObject {
    Q_OBJECT

    std::optional<TestHome> home; // US formats

private slots:
    void init() { home.emplace(); }
    void cleanup() { home.reset(); }

    void alarmNotice_data()
    {
        QTest::addColumn<DueAlarm>("alarm");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");
        const QDateTime ringing(QDate(2026, 12, 15), QTime(14, 5, 20));
        QTest::newRow("on time: the time alone")
            << DueAlarm{ExpiredStatus(), "Dentist", "Bell.wav"} << "Chronella - Dentist" << "2:05 PM";
        // The first line is the ringing time, 14:05:20 shown as 2:05 PM without its seconds; the
        // status line brings its own date and time, the missed 9:00 AM of the day before.
        QTest::newRow("missed: its status line under the time")
            << DueAlarm{MissedStatus(QDateTime(QDate(2026, 12, 14), QTime(9, 0))), "Call Ann", "Bell.wav"}
            << "Chronella - Call Ann" << "2:05 PM\nThe Following Alarm Expired at 12/14/2026 9:00 AM:";
        QTest::newRow("snooze over") << DueAlarm{SnoozeOverStatus(), "Tea", ""} << "Chronella - Tea"
                                     << "2:05 PM\nSnooze time is over!";
    }
    void alarmNotice()
    {
        QFETCH(DueAlarm, alarm);
        QFETCH(QString, summary);
        QFETCH(QString, body);
        const DesktopNotice notice = NotificationFor(alarm, QDateTime(QDate(2026, 12, 15), QTime(14, 5, 20)));
        QCOMPARE(notice.summary, summary);
        QCOMPARE(notice.body, body);
        // Critical stays on screen until answered.
        QCOMPARE(notice.urgency, DesktopNotice::Urgency::Critical);
        // The number is pinned beside the name, so that reordering the enumerators fails here.
        QCOMPARE(quint8(notice.urgency), quint8(2));
        QCOMPARE(notice.category, QString("x-chronella.alarm"));
        // List equality also checks the order of the actions.
        const QList<DesktopNotice::Action> actions{{"default", "Show"}, {"snooze", "Snooze"}, {"dismiss", "Dismiss"}};
        QCOMPARE(notice.actions, actions);
    }

    void reminderNotice_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("body");
        QTest::newRow("with a description") << "Mum's birthday" << "Wednesday, December 16, 2026\n9:00 AM\nMum's birthday";
        // An empty description must not leave a line break at the end.
        QTest::newRow("without one") << "" << "Wednesday, December 16, 2026\n9:00 AM";
    }
    void reminderNotice()
    {
        QFETCH(QString, description);
        QFETCH(QString, body);
        const DesktopNotice notice = NotificationFor(Reminder{"Day Before", QDate(2026, 12, 16), "9:00 AM", description});
        QCOMPARE(notice.summary, QString("Chronella - Day Before Reminder"));
        QCOMPARE(notice.body, body);
        QCOMPARE(quint8(notice.urgency), quint8(1));
        QCOMPARE(notice.category, QString("x-chronella.reminder"));
        QVERIFY(notice.actions.isEmpty());
    }

    void markupKeepsTextAsTyped()
    {
        // Replacing the ampersand after the angle brackets would also hit the ampersands of their
        // entities, and the text would come out escaped twice.
        QCOMPARE(EscapeNoticeMarkup("Tom & Jerry <b>now</b> > later"),
                 QString("Tom &amp; Jerry &lt;b&gt;now&lt;/b&gt; &gt; later"));
        QCOMPARE(EscapeNoticeMarkup("plain 'quotes' \"too\""), QString("plain 'quotes' \"too\""));
    }
};

QTEST_GUILESS_MAIN(TestDesktopNotice)
#include "test_desktop_notice.moc"
