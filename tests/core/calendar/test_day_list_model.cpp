/*
 * Tests a day's event list from filling it out of the settings store to writing it back. The tests
 * put events into the store, let a DayListModel read one day, then sort it, remove rows or change
 * the store from outside, and compare the list and the store with what is expected. The write goes
 * through rewriteDay, which gives up when the day's stored rows have changed since the fill, may
 * ask about the day's icon, and leaves either the whole new day or the old one. The refresh tests
 * write to the store and count the refreshDue signal, which comes later from the event loop and is
 * held back while a busy stretch is open. Rows are named by their text, so an expected list shows
 * both content and order.
 */
#include "core/calendar/day_list_model.h"
#include "core/platform/date_format.h"
#include "core/store/color_number.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "support/test_support.h"
#include "calendar_test_helpers.h"
#include "day_list_helpers.h"
#include "core/calendar/event_edit.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

namespace {

// "time description" of each row, in the list's order.
QStringList listed(const QList<DayRow>& rows)
{
    QStringList lines;
    for (const DayRow& row : rows)
        lines << DayRowTimeText(row) + " " + row.details().description;
    return lines;
}

// Removes the first row with this description and returns at once, since the indices after it have
// shifted. With no match QFAIL records the failure but leaves only this helper; the calling test
// runs on to its next line.
void removeRow(DayListModel& list, const QString& description)
{
    const QList<DayRow>& rows = list.rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].details().description == description) {
            list.removeRow(i);
            return;
        }
    }
    QFAIL(qPrintable("no row " + description));
}

void removeEveryRow(DayListModel& list)
{
    // Takes the row at index 0 each time, because the remaining rows move up after a removal.
    while (!list.rows().isEmpty())
        list.removeRow(0);
}

// Another instance of the program writes the store, behind this one's back.
void writeElsewhere(const QString& path, const QString& name, const QString& text)
{
    // A second store object on the same file, so the change bypasses the shared instance. The
    // tests call checkOutsideChanges() on that instance before they look for the effect.
    SettingsStore otherInstance(SettingsStore::instance().filePath());
    QVERIFY(otherInstance.write(StoreKeys::SettingsRoot + path, name, text));
}

// Four events on Tuesday, of each kind, and one on the day after.
void storeTuesday()
{
    // Tuesday is 12/15/2026. The four kinds are kept under different keys: the date "12/15/2026",
    // the weekday "Tue", the day of the month "15" and the yearly date "12/15". The first two
    // events share 9:00 AM, which gives the sorting tests a tie.
    StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Day, "Dentist"));
    StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Weekday, "Weekly call"));
    StoreNewEvent(makeEvent(at(Tuesday, 19, 30), EventType::MonthDay, "Rent"));
    StoreNewEvent(makeEvent(at(Tuesday, 10), EventType::YearDay, "Anniversary"));
    // Falls on the next date, so it must not turn up in a list of Tuesday.
    StoreNewEvent(makeEvent(at(Tuesday.addDays(1), 8), EventType::Day, "Not today"));
}

// Answers Yes, and notes whether another instance could have written meanwhile.
class ProbingDialogs : public ScriptedDialogs {
public:
    Answer message(const QString& text, Icon icon, Buttons buttons) override
    {
        // BEGIN IMMEDIATE asks SQLite for the write lock and fails while another connection holds
        // it. The ROLLBACK gives the lock back at once, otherwise the rewrite that follows the
        // answer would be blocked by this probe.
        OtherConnection other;
        storeWasFree = other.exec("BEGIN IMMEDIATE") && other.exec("ROLLBACK");
        // Called so that the question is noted in `asked`; the answer it returns is dropped in
        // favour of Yes.
        ScriptedDialogs::message(text, icon, buttons);
        return Answer::Yes;
    }
    // Starts false, so a test that checks it also fails when no question was asked.
    bool storeWasFree = false;
};

} // namespace

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests declare their TestHome before the model, so the model is
// destroyed first. The expected counts and lists hold only if the store starts out empty.
class TestDayListModel : public QObject {
    Q_OBJECT

private slots:
    // ---- Filling and order ----

    void fillListsTheDaysRowsByTime()
    {
        TestHome home;
        storeTuesday();
        DayListModel list;
        list.fill(Tuesday);
        QCOMPARE(list.date(), Tuesday);
        // The order follows the time of day and not the text: as text, "10:00 AM" would come
        // before "9:00 AM". The two 9:00 rows stay in the order the store gave them.
        QCOMPARE(listed(list.rows()),
                 (QStringList{"9:00 AM Dentist", "9:00 AM Weekly call", "10:00 AM Anniversary", "7:30 PM Rent"}));
        // What the store gave, in the store's order: the stale check compares it.
        QCOMPARE(list.filledRows(), CollectDayEvents(Tuesday));
        // Column 0 is the time. A true reverseSort() stands for earliest first here; latest first
        // reads as false, as the test of a second fill shows.
        QCOMPARE(list.sortColumn(), 0);
        QVERIFY(list.reverseSort());
    }

    // Clicks on the headings, then what the list shows first.
    void headingClicksSortTheList_data()
    {
        // Each number is a clicked column, 0 for time and 1 for description. The first click on
        // the description sorts from A to Z, a second one turns it round.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("none: earliest first") << QList<int>{} << "9:00 AM Dentist" << "7:30 PM Rent";
        // The direction changes but the tie does not: Dentist still comes before Weekly call, so
        // Weekly call is the last row.
        QTest::newRow("time again: latest first") << QList<int>{0} << "7:30 PM Rent" << "9:00 AM Weekly call";
        QTest::newRow("description") << QList<int>{1} << "10:00 AM Anniversary" << "9:00 AM Weekly call";
        QTest::newRow("description twice") << QList<int>{1, 1} << "9:00 AM Weekly call" << "10:00 AM Anniversary";
        // Two description clicks give Weekly call, Rent, Dentist, Anniversary. The time click then
        // sorts latest first into Rent, Anniversary, Weekly call, Dentist: the 9:00 pair keeps the
        // order of the click before, not that of the store.
        QTest::newRow("ties keep the order they had")
            << QList<int>{1, 1, 0} << "7:30 PM Rent" << "9:00 AM Dentist";
    }
    void headingClicksSortTheList()
    {
        QFETCH(QList<int>, clicks);
        TestHome home;
        storeTuesday();
        DayListModel list;
        list.fill(Tuesday);
        for (int column : clicks)
            list.sortBy(column);
        QTEST(listed(list.rows()).first(), "first");
        QTEST(listed(list.rows()).last(), "last");
    }

    // A fill (another day, say) goes back to the time column, its direction kept.
    void fillSortsByTimeInTheChosenDirection()
    {
        TestHome home;
        storeTuesday();
        DayListModel list;
        list.fill(Tuesday);
        list.sortBy(1);
        list.sortBy(0); // by time, latest first
        // Sorting by a third column shows that the fill itself returns to column 0, whatever was
        // sorted last.
        list.sortBy(2);
        list.fill(Tuesday);
        QCOMPARE(list.sortColumn(), 0);
        QVERIFY(!list.reverseSort());
        QCOMPARE(listed(list.rows()).first(), QString("7:30 PM Rent"));
    }

    // A refresh reads the store again and keeps the user's order; it tells
    // which row a fill would have put first.
    void refreshKeepsTheChosenOrder()
    {
        TestHome home;
        storeTuesday();
        DayListModel list;
        list.fill(Tuesday);
        list.sortBy(1);
        // Earliest of the day, so it would be the first row if the time were sorted in the initial
        // direction. That makes the returned row tell the two directions apart.
        StoreNewEvent(makeEvent(at(Tuesday, 7), EventType::Day, "Breakfast"));
        const std::optional<DayRow> first = list.refresh(Tuesday);
        QCOMPARE(list.sortColumn(), 1);
        QCOMPARE(listed(list.rows()), (QStringList{"10:00 AM Anniversary", "7:00 AM Breakfast", "9:00 AM Dentist",
                                                   "7:30 PM Rent", "9:00 AM Weekly call"}));
        // The returned row comes from a time sort, not from the order on screen, where Anniversary
        // is first. The click on the description also left the direction that means latest first
        // for the time, hence Rent at 7:30 PM.
        QVERIFY(first);
        QCOMPARE(first->details().description, QString("Rent")); // by time in the chosen direction, latest first
        QCOMPARE(list.filledRows(), CollectDayEvents(Tuesday));
    }

    void editsChangeTheListOnly()
    {
        TestHome home;
        storeTuesday();
        DayListModel list;
        list.fill(Tuesday);
        // Index 1 is Weekly call. An index past the end is ignored, so the second call changes
        // nothing.
        list.removeRow(1);
        list.removeRow(7); // no such row
        QCOMPARE(listed(list.rows()), (QStringList{"9:00 AM Dentist", "10:00 AM Anniversary", "7:30 PM Rent"}));
        // filledRows() still holds the four rows that were read, although the list shows three. A
        // user's own removal therefore doesn't make the list stale.
        QCOMPARE(list.filledRows(), CollectDayEvents(Tuesday));
        QCOMPARE(CollectDayEvents(Tuesday).size(), 4);
    }

    // ---- The stale check ----

    void staleWhenTheDaysRowsChanged_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stale");
        // An empty path means that nothing is written from outside.
        QTest::newRow("nothing changed") << "" << "" << "" << false;
        QTest::newRow("an event added to the day") << "Events\\12/15/2026\\Events" << "1:00 PM" << "Lunch" << true;
        QTest::newRow("the weekly event changed") << "Events\\Tue\\Events" << "9:00 AM" << "Call moved" << true;
        // The key "15" belongs to the monthly Rent at 7:30 PM. Only its reminder changes, so the
        // comparison has to cover the whole row and not just time and description.
        QTest::newRow("a reminder added") << "Events\\15\\Reminders\\Day Before" << "7:30 PM" << "Yes" << true;
        QTest::newRow("another day's event") << "Events\\12/16/2026\\Events" << "1:00 PM" << "Lunch" << false;
        // The colour belongs to the day and not to one of its rows, so it doesn't count as a
        // change.
        QTest::newRow("the day's colour") << "Events\\12/15/2026" << "CalColor" << "255" << false;
    }
    void staleWhenTheDaysRowsChanged()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, stale);
        TestHome home;
        ScriptedDialogs dialogs;
        storeTuesday();
        DayListModel list;
        list.fill(Tuesday);
        if (!path.isEmpty())
            writeElsewhere(path, name, text);
        // Lets the shared instance take note of the other one's write before the list is compared
        // with the store.
        SettingsStore::instance().checkOutsideChanges();
        QCOMPARE(list.isStale(), stale);
        // The write checks again under the store's lock.
        QCOMPARE(rewriteDay(list, Tuesday) == RewriteResult::DayChanged, stale);
    }

    // A stale list, or one of another day than the window shows, is not
    // written back: nothing is asked and nothing is written.
    void aStaleListIsNotWritten_data()
    {
        QTest::addColumn<bool>("changedElsewhere");
        QTest::addColumn<QDate>("shown");
        QTest::newRow("changed elsewhere") << true << Tuesday;
        // Nothing changes in the store here. The list was filled for Tuesday while the window
        // shows Wednesday, and that alone must stop the write.
        QTest::newRow("another day shown") << false << Tuesday.addDays(1);
    }
    void aStaleListIsNotWritten()
    {
        QFETCH(bool, changedElsewhere);
        QFETCH(QDate, shown);
        TestHome home;
        ScriptedDialogs dialogs;
        // The icon, 2, matters: with the rows removed and an icon left, a rewrite that went ahead
        // would ask its question. An empty `asked` at the end thus shows that the stale check
        // comes first.
        StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Day, "Dentist", "", 2));
        DayListModel list;
        list.fill(Tuesday);
        removeEveryRow(list); // would ask about the day's icon
        if (changedElsewhere)
            writeElsewhere("Events\\12/15/2026\\Events", "1:00 PM", "Lunch");
        SettingsStore::instance().checkOutsideChanges(); // as the calendar does before a rewrite
        // Taken after the write from outside, so a difference later can only come from the
        // rewrite.
        const QStringList before = dump();
        QCOMPARE(rewriteDay(list, shown), RewriteResult::DayChanged);
        QCOMPARE(dump(), before);
        QVERIFY(dialogs.asked.isEmpty());
    }

    // ---- The refresh that waits while busy ----

    void aBurstOfChangesRefreshesOnceAfterTheHandler()
    {
        TestHome home;
        DayListModel list;
        QSignalSpy refreshes(&list, &DayListModel::refreshDue);
        StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Day, "Dentist"));
        StoreNewEvent(makeEvent(at(Tuesday, 10), EventType::Day, "Plumber"));
        // The signal is sent from the event loop, which hasn't run since the two writes. Both are
        // covered by a single refresh.
        QCOMPARE(refreshes.size(), 0); // not inside the handler that wrote
        QTRY_COMPARE(refreshes.size(), 1);
        // Gives a second signal, if one were queued, time to arrive before the count is checked
        // again.
        QTest::qWait(20);
        QCOMPARE(refreshes.size(), 1);
    }

    // Nested busy stretches: the refresh comes once, when the outer one ends.
    void aRefreshWaitsWhileBusyAndComesAfter()
    {
        TestHome home;
        DayListModel list;
        QSignalSpy refreshes(&list, &DayListModel::refreshDue);
        {
            // A BusyStretch marks the list busy from its construction until it goes out of scope.
            // Stretches may nest, and the list stays busy until the outermost has ended.
            const DayListModel::BusyStretch outer(list);
            {
                const DayListModel::BusyStretch inner(list);
                StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Day, "Dentist"));
                QTest::qWait(20); // a modal editor's event loop, say
                QCOMPARE(refreshes.size(), 0);
                QVERIFY(list.isBusy());
            }
            // The inner stretch has ended with a change waiting, yet the outer one still holds the
            // refresh back. This second change joins the first in one signal.
            StoreNewEvent(makeEvent(at(Tuesday, 10), EventType::Day, "Plumber"));
            QTest::qWait(20);
            QCOMPARE(refreshes.size(), 0);
        }
        QVERIFY(!list.isBusy());
        QCOMPARE(refreshes.size(), 0); // after the handler that ended the stretch
        // The end of the outer stretch sends nothing directly; the signal needs another turn of
        // the event loop.
        QTRY_COMPARE(refreshes.size(), 1);
        QTest::qWait(20);
        QCOMPARE(refreshes.size(), 1);

        // The next change refreshes as before.
        StoreNewEvent(makeEvent(at(Tuesday, 11), EventType::Day, "Tea"));
        QTRY_COMPARE(refreshes.size(), 2);
    }

    // A list shown again from the store within its busy stretch (after its
    // own rewrite) needs no refresh for the writes made meanwhile; later
    // changes refresh as before.
    void aListShownAgainNeedsNoRefresh()
    {
        TestHome home;
        DayListModel list;
        QSignalSpy refreshes(&list, &DayListModel::refreshDue);
        {
            const DayListModel::BusyStretch busy(list);
            StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Day, "Dentist"));
            // The fill comes after the write and before markShown(), so the list already holds
            // Dentist when it is declared up to date. Marking it without reading the store first
            // would lose the change.
            list.fill(Tuesday);
            list.markShown();
        }
        QTest::qWait(20);
        QCOMPARE(refreshes.size(), 0);
        StoreNewEvent(makeEvent(at(Tuesday, 10), EventType::Day, "Plumber"));
        QTRY_COMPARE(refreshes.size(), 1);
    }

    void aBusyStretchWithoutChangesRefreshesNothing()
    {
        TestHome home;
        DayListModel list;
        QSignalSpy refreshes(&list, &DayListModel::refreshDue);
        {
            const DayListModel::BusyStretch busy(list);
        }
        QTest::qWait(20);
        QCOMPARE(refreshes.size(), 0);
    }

    // A handler that fails half-way still ends its stretch: the change is not lost.
    void aStretchLeftByAnErrorStillRefreshes()
    {
        TestHome home;
        DayListModel list;
        QSignalSpy refreshes(&list, &DayListModel::refreshDue);
        // Leaving the block by the exception runs the destructor of `busy`, which ends the stretch
        // just as a normal exit does. The catch is empty because only the refresh afterwards
        // matters.
        try {
            const DayListModel::BusyStretch busy(list);
            StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Day, "Dentist"));
            // The event loop runs while the list is busy, so the change must be remembered until
            // the stretch ends.
            QTest::qWait(20);
            throw std::runtime_error("damaged value");
        } catch (const std::runtime_error&) {
        }
        QTRY_COMPARE(refreshes.size(), 1);
    }

    // ---- The rewrite plan ----

    void thePlanPlacesEachRowUnderItsKind()
    {
        TestHome home;
        storeTuesday();
        // "teatime" can't be read as a time. The row is still listed, after those with a time, and
        // the plan must carry its name through unchanged.
        QVERIFY(WriteSetting("Events\\12/15/2026\\Events", "teatime", "Odd one"));
        DayListModel list;
        list.fill(Tuesday);
        removeRow(list, "Weekly call");
        // The list's rows as the store holds them, in the list's order.
        const std::optional<DayRewritePlan> plan = list.planRewrite(Tuesday);
        QVERIFY(plan);
        QCOMPARE(plan->rewrite.date, Tuesday);
        QStringList planned;
        for (const EventRow& row : plan->rewrite.rows)
            planned << row.time + " " + row.description;
        QCOMPARE(planned, (QStringList{"9:00 AM Dentist", "10:00 AM Anniversary", "7:30 PM Rent", "teatime Odd one"}));
        QVERIFY(!plan->asksAboutIcon);

        // A row of another date (Dentist, to Sunday) goes under that date's key.
        QList<EventRow> rows = plan->rewrite.rows;
        // Only the row's day is altered; its kind stays one-time, so its key becomes the full new
        // date. The others keep the key of their kind: "12/15" for the yearly, "15" for the
        // monthly and "12/15/2026" for the unreadable one.
        rows[0].day = "12/20/2026";
        QStringList places;
        for (const EventPlace& place : PlanDayRewrite(Tuesday, rows).rewrite.places)
            places << place.key + " " + place.time;
        QCOMPARE(places, (QStringList{"12/20/2026 9:00 AM", "12/15 10:00 AM", "15 7:30 PM", "12/15/2026 teatime"}));
    }

    // When no event remains on the date and it has an icon, the plan asks;
    // Yes takes the icon and the day's colour away.
    void thePlanAsksAboutTheDaysIcon()
    {
        TestHome home;
        StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Day, "Dentist"));
        setEventValue("12/15/2026", "CalColor", "255");
        setEventValue("12/15/2026", "CalIndex", "7");
        // Planning needs no list: an empty set of rows stands for a day whose events were all
        // removed. The plan reads the stored icon 7 and colour 255 but changes nothing in the
        // store.
        DayRewritePlan plan = PlanDayRewrite(Tuesday, {});
        QVERIFY(plan.asksAboutIcon);
        QCOMPARE(plan.iconQuestion(), QString("Tuesday, December 15, 2026 does not contain any events. "
                                              "Do you want to remove the day's icon also?"));
        QCOMPARE(plan.rewrite.icon, 7);
        QCOMPARE(plan.rewrite.color, 255);
        // Sets both numbers to 0 in the plan only. When such a plan is written, neither value is
        // left in the store, as the "Yes removes both" case shows.
        plan.dropDayIcon();
        QCOMPARE(plan.rewrite.icon, 0);
        QCOMPARE(plan.rewrite.color, 0);
    }

    // A value name that is no time stays as it is, where it is; another row
    // of the day can still be deleted.
    void aRowWhoseTimeCannotBeReadIsKept()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        StoreDamagedTuesday();
        DayListModel list;
        list.fill(Tuesday);
        removeRow(list, "Broken");
        QCOMPARE(rewriteDay(list, Tuesday), RewriteResult::Saved);
        // The unreadable name must survive the rewrite of its own key, and the weekly event that
        // of a shared key. The 9:00 AM value is the one that has to go.
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "quarter past"), QString("Odd one"));
        QCOMPARE(ReadSetting("Events\\Tue\\Events", "10:00 AM"), QString("Standup"));
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "9:00 AM"), QString());
        QVERIFY(dialogs.asked.isEmpty());
    }

    // Deleting the only one-time event of the day; another event may remain.
    void rewriteAsksAboutTheDaysIcon_data()
    {
        QTest::addColumn<bool>("dayIcon");
        QTest::addColumn<bool>("otherRemains");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("iconAfter");
        QTest::addColumn<QString>("colorAfter");
        // Without an icon there is nothing to ask about, and the colour stays even though the day
        // is empty.
        QTest::newRow("no icon: no question") << false << false << true << false << "" << "255";
        QTest::newRow("icon, No keeps both") << true << false << false << true << "7" << "255";
        QTest::newRow("icon, Yes removes both") << true << false << true << true << "" << "";
        // The weekly event still falls on this date, so the day isn't empty although its own
        // one-time event is gone.
        QTest::newRow("an event remains: no question") << true << true << true << false << "7" << "255";
    }
    void rewriteAsksAboutTheDaysIcon()
    {
        QFETCH(bool, dayIcon);
        QFETCH(bool, otherRemains);
        QFETCH(bool, answerYes);
        QFETCH(bool, asked);
        TestHome home;
        ScriptedDialogs dialogs;
        // Queued before the rewrite, because the dialog answers from this list while rewriteDay
        // runs. In the cases without a question it stays unused.
        dialogs.answers << (answerYes ? Dialogs::Answer::Yes : Dialogs::Answer::No);
        StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Day, "Dentist"));
        if (otherRemains)
            StoreNewEvent(makeEvent(at(Tuesday, 18), EventType::Weekday, "Gym"));
        setEventValue("12/15/2026", "CalColor", "255");
        if (dayIcon)
            setEventValue("12/15/2026", "CalIndex", "7");

        DayListModel list;
        list.fill(Tuesday);
        removeRow(list, "Dentist");
        rewriteDay(list, Tuesday);

        const QStringList question{"Tuesday, December 15, 2026 does not contain any events. "
                                   "Do you want to remove the day's icon also?"};
        QCOMPARE(dialogs.texts(), asked ? question : QStringList());
        if (asked)
            QCOMPARE(dialogs.asked[0].buttons, Dialogs::Buttons::YesNo);
        QTEST(eventValue("12/15/2026", "", "CalIndex"), "iconAfter");
        QTEST(eventValue("12/15/2026", "", "CalColor"), "colorAfter");
        QCOMPARE(eventValue("12/15/2026", "\\Events", "9:00 AM"), QString());
        // Checks the deletion apart from the answer: No keeps the icon and the colour, but the
        // event is removed all the same.
        QCOMPARE(CollectDayEvents(Tuesday).size(), otherRemains ? 1 : 0);
    }

    void rewriteKeepsEveryEventWithAnIconsValue()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        NewEvent dentist = makeEvent(at(Tuesday, 9), EventType::Day, "Dentist", "Main St", 3);
        dentist.reminders[2] = true;
        StoreNewEvent(dentist);
        StoreNewEvent(makeEvent(at(Tuesday, 18), EventType::Weekday, "Gym", "Club"));
        StoreNewEvent(makeEvent(at(Tuesday, 7, 15), EventType::YearDay, "Anniversary"));
        // Read from the store before the rewrite, so the later comparison covers time, location
        // and reminders of the three kinds at once.
        const QList<EventRow> before = CollectDayEvents(Tuesday);

        DayListModel list;
        list.fill(Tuesday);
        rewriteDay(list, Tuesday);

        QCOMPARE(CollectDayEvents(Tuesday), before);
        QCOMPARE(eventValue("12/15/2026", "\\Icons", "9:00 AM"), QString("3"));
        // An event without an icon is written back with an explicit "0".
        QCOMPARE(eventValue("Tue", "\\Icons", "6:00 PM"), QString("0"));
        QCOMPARE(eventValue("12/15", "\\Icons", "7:15 AM"), QString("0"));
        // Every written key carries its last row's icon; the day keeps its own.
        QCOMPARE(eventValue("Tue", "", "CalIndex"), QString("0"));
        QCOMPARE(eventValue("12/15/2026", "", "CalIndex"), QString("3"));
        QVERIFY(dialogs.asked.isEmpty());
    }

    void rewriteWritesAMovedRowUnderItsNewKey_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("oldKey");
        QTest::addColumn<QString>("newKey");
        QTest::newRow("one-time") << EventType::Day << "12/15/2026" << "12/20/2026";
        QTest::newRow("weekly") << EventType::Weekday << "Tue" << "Sun";
        QTest::newRow("monthly") << EventType::MonthDay << "15" << "20";
        QTest::newRow("yearly") << EventType::YearDay << "12/15" << "12/20";
    }
    void rewriteWritesAMovedRowUnderItsNewKey()
    {
        QFETCH(QString, type);
        QFETCH(QString, oldKey);
        QFETCH(QString, newKey);
        TestHome home;
        ScriptedDialogs dialogs;
        NewEvent event = makeEvent(at(Tuesday, 9), type, "Review", "Room 1");
        event.reminders[1] = true;
        StoreNewEvent(event);
        const QDate sunday(2026, 12, 20);

        DayListModel list;
        list.fill(Tuesday);
        QCOMPARE(list.rows().size(), 1);
        // The editor moves the event it shows to Sunday; the day is rewritten after.
        const DayRow row = list.rows().first();
        // Repeats the event's old values with only the date changed, so the checks at the end show
        // that the location and the reminder moved along.
        EditorFields fields;
        fields.moment = at(sunday, 9);
        fields.description = "Review";
        fields.location = "Room 1";
        fields.reminders[1] = true;
        // Takes the old time and the row's place along with the new fields, so the save can tell
        // which stored event is being moved.
        QVERIFY(SaveBookEvent(EditedEvent(row.event->event, at(Tuesday, 9), fields), row.place()));
        // The save changed Tuesday's rows. Without a new fill the list would be stale, and
        // rewriteDay would return DayChanged without writing.
        list.fill(Tuesday);
        rewriteDay(list, Tuesday);

        // With no event left under the old key, the key itself must be gone and not merely empty.
        QVERIFY(!eventKeyExists(oldKey));
        QVERIFY(CollectDayEvents(Tuesday).isEmpty());
        const QList<EventRow> movedRows = CollectDayEvents(sunday);
        QCOMPARE(movedRows.size(), 1);
        QCOMPARE(movedRows[0].dateText, newKey);
        QCOMPARE(movedRows[0].description, QString("Review"));
        QCOMPARE(movedRows[0].location, QString("Room 1"));
        QCOMPARE(movedRows[0].reminders[1], QString("Yes"));
        QVERIFY(dialogs.asked.isEmpty());
    }

    void rewriteWritesBackOnlyPositiveColours_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("after");
        QTest::newRow("red") << "255" << "255";
        // 0 counts as no colour, so a stored black isn't written back.
        QTest::newRow("black") << "0" << "";
        QTest::newRow("system colour") << QString::number(ColorNumber::InfoBack) << "";
    }
    void rewriteWritesBackOnlyPositiveColours()
    {
        QFETCH(QString, stored);
        TestHome home;
        ScriptedDialogs dialogs;
        StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Day, "Dentist"));
        setEventValue("12/15/2026", "CalColor", stored);
        // This key holds a colour and an icon but no weekly event. The rewrite clears the keys
        // that apply to the day, and with no row to write under "Tue" nothing brings these values
        // back.
        setEventValue("Tue", "CalColor", "65280");
        setEventValue("Tue", "CalIndex", "4");

        DayListModel list;
        list.fill(Tuesday);
        rewriteDay(list, Tuesday);

        QTEST(eventValue("12/15/2026", "", "CalColor"), "after");
        QVERIFY(!eventKeyExists("Tue")); // colour and icon of the shared key are gone
        QVERIFY(dialogs.asked.isEmpty());
    }

    void aFailedWriteUndoesTheWholeRewrite()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Day, "Dentist", "Main St", 2));
        StoreNewEvent(makeEvent(at(Tuesday, 10), EventType::MonthDay, "Rent"));
        StoreNewEvent(makeEvent(at(Tuesday, 18), EventType::Weekday, "Gym", "Club"));
        setEventValue("12/15/2026", "CalColor", "255");
        const QStringList before = dump();
        DayListModel list;
        list.fill(Tuesday);
        // Makes the rewrite a real change. Rent and Gym remain on the day, so its icon raises no
        // question before the write.
        removeRow(list, "Dentist");
        // The store refuses one value, as a full disk would, after the keys of
        // the day were deleted and the first rows written again.
        OtherConnection other;
        // 'Club' is the location of Gym, the last row by time, so Rent is written before the
        // refusal. RAISE(ABORT) undoes just the failing statement and leaves the transaction open;
        // the deletions and the rows written before it come back only if the store rolls the whole
        // rewrite back.
        QVERIFY(other.exec("CREATE TRIGGER refuse BEFORE INSERT ON store_values WHEN NEW.data = 'Club' "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));

        QCOMPARE(rewriteDay(list, Tuesday), RewriteResult::Failed);

        QCOMPARE(dump(), before);
        QVERIFY(dialogs.asked.isEmpty());
    }

    void theQuestionLeavesTheStoreFree()
    {
        TestHome home;
        ProbingDialogs dialogs;
        StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Day, "Dentist", "", 2));
        DayListModel list;
        list.fill(Tuesday);
        // An empty day that still has icon 2 is what makes the rewrite ask.
        removeEveryRow(list);
        rewriteDay(list, Tuesday);
        QCOMPARE(dialogs.asked.size(), 1);
        // The question may stay open for as long as the user likes, so the write lock must not be
        // held meanwhile. This is also why the stale check is made again once the lock is taken.
        QVERIFY(dialogs.storeWasFree);
        // The Yes was carried out after the question, so the day has no icon any more.
        QCOMPARE(FindDayIcon(Tuesday, true), QString());
    }
};

int main(int argc, char** argv)
{
    // The waits and the delayed refreshDue signal need an event loop, and so an application
    // object. It has to exist before the tests run; the core version is enough because the dialogs
    // are scripted.
    QCoreApplication app(argc, argv);
    TestDayListModel test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_day_list_model.moc"
