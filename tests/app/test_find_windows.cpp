// What is coming and search, as the user reaches them: the Upcoming list
// from the tray menu and the calendar's menu, and the calendar's search
// field, clicked and typed into.
#include "app/main_form.h"
#include "core/calendar/event_book.h"
#include "core/calendar/event_store.h"
#include "core/store/store_helpers.h"
#include "support/cli_run.h"
#include "support/window_test_support.h"
#include "ui/calendar/event_list.h"
#include "ui/calendar/events_window.h"
#include "ui/calendar/upcoming_window.h"
#include "ui/platform/panel_label.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <QTreeWidget>

namespace {

// Now is Tuesday 12/15/2026, 10:30 AM (WindowTestEnvironment).
const QDate today(2026, 12, 15);

NewEvent makeEventAt(const QDateTime& moment, const QString& type, const QString& description,
                     const QString& location = {})
{
    NewEvent event;
    event.moment = moment;
    event.type = type;
    event.description = description;
    event.location = location;
    return event;
}

void doubleClickRow(QTreeWidget* list, int row)
{
    const QPoint at = list->visualItemRect(list->topLevelItem(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

int rowWith(const QTreeWidget* list, const QString& text)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        for (int c = 0; c < list->columnCount(); ++c) {
            if (list->topLevelItem(i)->text(c) == text)
                return i;
        }
    }
    return -1;
}

QString dayHeading()
{
    return child<PanelLabel>(frm_Events, "pnl_Day")->text();
}

void storeSampleCalendar()
{
    QVERIFY(StoreNewEvent(makeEventAt(QDateTime(today, QTime(18, 0)), EventType::Weekday, "Choir practice", "Town hall")));
    QVERIFY(StoreNewEvent(makeEventAt(QDateTime(QDate(2026, 12, 24), QTime(19, 0)), EventType::YearDay, "Christmas Eve")));
    QVERIFY(WriteSetting("Alarms\\Daily", "6:45 AM", "Wake up|Bell.wav"));
    CalendarEvent trip;
    trip.description = "Trip to Lisbon";
    trip.allDay = true;
    trip.start = QDateTime(QDate(2026, 12, 17), QTime(0, 0));
    trip.days = 2;
    QVERIFY(SaveBookEvent(trip));
    CalendarEvent call;
    call.description = "Café call";
    call.location = "Video";
    call.start = QDateTime(QDate(2026, 12, 16), QTime(9, 0), QTimeZone("America/New_York"));
    call.seconds = 1800;
    QVERIFY(SaveBookEvent(call));
}

} // namespace

class TestFindWindows : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;

private slots:
    void init()
    {
        env.emplace();
        storeSampleCalendar();
    }
    void cleanup()
    {
        for (QWidget* window : {static_cast<QWidget*>(frm_Upcoming), static_cast<QWidget*>(frm_Events)}) {
            if (window)
                window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    // The tray's Upcoming lists what `chronella-cli next` lists, in its
    // order, for the days the window covers.
    void upcomingListsWhatNextLists()
    {
        ScopedTimeZone berlin("Europe/Berlin");
        TClass_Chronella form;
        child<QAction>(&form, "mnu_Upcoming")->trigger();
        QVERIFY(frm_Upcoming);
        QVERIFY(frm_Upcoming->isVisible());
        QCOMPARE(frm_Upcoming->windowTitle(), QString("Upcoming"));
        const auto* list = child<QTreeWidget>(frm_Upcoming, "lst_Upcoming");
        QCOMPARE(child<QLabel>(frm_Upcoming, "lbl_Upcoming")->text(), QString("&Due from now to Monday, December 28:"));

        const CliRun next = RunCliCommand({"next", "500"});
        QStringList expected;
        for (const QString& line : next.out.split('\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split('\t');
            if (QDate::fromString(fields[0], "M/d/yyyy") < today.addDays(Tfrm_Upcoming::Days))
                expected << fields.mid(0, 4).join('\t');
        }
        QCOMPARE(rowsOf(list, 4), expected);
        QCOMPARE(rowsOf(list, 5).mid(0, 6),
                 (QStringList{"12/15/2026\t6:00 PM\tweekly\tChoir practice\tTown hall",
                              "12/16/2026\t6:45 AM\tdaily alarm\tWake up\t",
                              "12/16/2026\t3:00 PM\tonce\tCafé call\tVideo",
                              "12/17/2026\tAll day\tonce\tTrip to Lisbon\t",
                              "12/17/2026\t6:45 AM\tdaily alarm\tWake up\t",
                              "12/18/2026\t6:45 AM\tdaily alarm\tWake up\t"}));
    }

    // A change made in another window (here the calendar's Delete button)
    // shows in Upcoming while it is open; a row's double click, and Enter,
    // show its day in the calendar; Escape closes the list.
    void upcomingFollowsTheStoreAndGoesToTheDay()
    {
        TClass_Chronella form;
        form.openEventsCalendar();
        child<QAction>(frm_Events, "mnu_Upcoming")->trigger();
        QVERIFY(frm_Upcoming);
        auto* list = child<QTreeWidget>(frm_Upcoming, "lst_Upcoming");
        QCOMPARE(rowWith(list, "Christmas Eve") >= 0, true);

        frm_Events->goToDate(QDate(2026, 12, 24));
        auto* dayList = child<EventList>(frm_Events, "lsv_Events");
        dayList->selectIndex(0);
        // A yearly event: every year's goes.
        QVERIFY(answerSeriesQuestion("btn_All", [] {
            QTest::mouseClick(child<QPushButton>(frm_Events, "btn_Delete"), Qt::LeftButton);
        }));
        QTRY_COMPARE(rowWith(list, "Christmas Eve"), -1);
        // The question gave the calendar back the focus: the user comes back to the list.
        frm_Upcoming->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frm_Upcoming));

        QVERIFY(SaveBookEvent([] {
            CalendarEvent party;
            party.description = "Office party";
            party.start = QDateTime(QDate(2026, 12, 23), QTime(17, 0));
            party.seconds = 7200;
            return party;
        }()));
        QTRY_VERIFY(rowWith(list, "Office party") >= 0);

        frm_Events->goToDate(today);
        doubleClickRow(list, rowWith(list, "Office party"));
        QCOMPARE(dayHeading(), QString("Wednesday, December 23"));
        QCOMPARE(child<EventList>(frm_Events, "lsv_Events")->topLevelItem(0)->text(1), QString("Office party"));

        list->setCurrentItem(list->topLevelItem(rowWith(list, "Trip to Lisbon")));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(dayHeading(), QString("Thursday, December 17"));

        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!frm_Upcoming);
    }

    // What has passed leaves the list at the turn of its minute.
    void upcomingFollowsTheClock()
    {
        std::optional<ScopedClock> now(std::in_place, QDateTime(today, QTime(18, 0, 59, 600)));
        TClass_Chronella form;
        form.openUpcoming();
        auto* list = child<QTreeWidget>(frm_Upcoming, "lst_Upcoming");
        QCOMPARE(rowsOf(list, 4).first(), QString("12/15/2026\t6:00 PM\tweekly\tChoir practice"));
        now.emplace(QDateTime(today, QTime(18, 1)));
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(list, 4).first(), QString("12/16/2026\t6:45 AM\tdaily alarm\tWake up"), 3000);
    }

    // Upcoming keeps its place like the other windows: closed and opened
    // again, it comes back where it was, at its size.
    void upcomingKeepsItsPlace()
    {
        TClass_Chronella form;
        form.openUpcoming();
        frm_Upcoming->setGeometry(QRect(120, 140, 600, 380));
        const QRect where = frm_Upcoming->geometry();
        QTest::mouseClick(child<QPushButton>(frm_Upcoming, "btn_Close"), Qt::LeftButton);
        QTRY_VERIFY(!frm_Upcoming);
        form.openUpcoming();
        QCOMPARE(frm_Upcoming->geometry(), where);
    }

    // Ctrl+F, typing and a double click: the events found at any date, a
    // repeating one's occurrences among them, whatever the case and accents
    // typed; the chosen one's day shows with it selected.
    void searchFromTheCalendar()
    {
        ScopedTimeZone berlin("Europe/Berlin");
        TClass_Chronella form;
        form.openEventsCalendar();
        QApplication::setActiveWindow(frm_Events);
        auto* field = child<QLineEdit>(frm_Events, "edt_Search");
        QVERIFY(!field->isVisible());
        QTest::keyClick(frm_Events, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(field->isVisible());
        QVERIFY(field->hasFocus());
        QVERIFY(!child<QPushButton>(frm_Events, "btn_Delete")->isEnabled());

        auto* found = child<QTreeWidget>(frm_Events, "lst_Found");
        QTest::keyClicks(field, "CAFE");
        QTRY_COMPARE(rowsOf(found, 4), QStringList{"12/16/2026\t3:00 PM\tCafé call\tVideo"});
        QCOMPARE(child<QLabel>(frm_Events, "lbl_Found")->text(), QString("1 event found."));

        field->clear();
        QTest::keyClicks(field, "christmas");
        QTest::keyClick(field, Qt::Key_Return); // at once, and on to the list
        QCOMPARE(rowsOf(found, 3), (QStringList{"12/24/2025\t7:00 PM\tChristmas Eve", "12/24/2026\t7:00 PM\tChristmas Eve",
                                                "12/24/2027\t7:00 PM\tChristmas Eve"}));
        QVERIFY(found->hasFocus());
        // The first from today on is the one at hand.
        QCOMPARE(found->currentItem(), found->topLevelItem(1));
        doubleClickRow(found, 2);
        QCOMPARE(dayHeading(), QString("Friday, December 24"));
        QCOMPARE(child<PanelLabel>(frm_Events, "pnl_Date")->text(), QString("December 2027"));
        QVERIFY(!field->isVisible());
        auto* dayList = child<EventList>(frm_Events, "lsv_Events");
        QCOMPARE(dayList->topLevelItem(dayList->selectedIndex())->text(1), QString("Christmas Eve"));
        QVERIFY(child<QPushButton>(frm_Events, "btn_Delete")->isEnabled());

        // Escape ends a search and gives the day list back.
        QTest::keyClick(frm_Events, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(field->text(), QString("christmas"));
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!field->isVisible());
        QVERIFY(dayList->hasFocus());
    }

    // What is found follows the store while the search shows.
    void searchFollowsTheStore()
    {
        TClass_Chronella form;
        form.openEventsCalendar();
        QApplication::setActiveWindow(frm_Events);
        QTest::keyClick(frm_Events, Qt::Key_F, Qt::ControlModifier);
        auto* field = child<QLineEdit>(frm_Events, "edt_Search");
        QTest::keyClicks(field, "lisbon");
        QTest::keyClick(field, Qt::Key_Return);
        auto* found = child<QTreeWidget>(frm_Events, "lst_Found");
        QCOMPARE(found->topLevelItemCount(), 1);
        QVERIFY(StoreNewEvent(makeEventAt(QDateTime(QDate(2027, 2, 2), QTime(8, 0)), EventType::Day, "Back from Lisbon")));
        QTRY_COMPARE(found->topLevelItemCount(), 2);
        QTest::keyClicks(field, " nowhere");
        QTRY_COMPARE(child<QLabel>(frm_Events, "lbl_Found")->text(), QString("No events found."));
    }
};

QTEST_MAIN(TestFindWindows)
#include "test_find_windows.moc"
