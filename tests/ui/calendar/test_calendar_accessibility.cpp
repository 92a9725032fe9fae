/*
 * Checks what the month grid and the icon picker tell a screen reader: names, roles, states and
 * focus events. Each test gets a new environment from init, opens a window through open, and asks
 * Qt's accessibility interfaces what is shown. Events take another path: a sink set once for the
 * whole class copies those of the grid into gridEvents, which the tests clear just before the key
 * press they check. The month shown at first follows from the environment's today, December 15,
 * 2026.
 */
#include "ui/calendar/calendar_grid.h"
#include "core/calendar/event_book.h"
#include "ui/calendar/event_editor.h"
#include "ui/calendar/events_window.h"
#include "ui/calendar/icon_picker.h"
#include "ui/platform/date_edit.h"
#include "ui/platform/panel_label.h"
#include "core/store/store_helpers.h"
#include "support/window_test_support.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

// The accessibility events the grid sent: type and child index.
QList<QPair<QAccessible::Event, int>> gridEvents;

// The cast drops events of other widgets, and a null object too. Only the type and the child index
// are copied, so nothing refers to the event after the call.
void recordEvent(QAccessibleEvent* event)
{
    if (qobject_cast<CalendarGrid*>(event->object()))
        gridEvents << qMakePair(event->type(), event->child());
}

// The key is a date such as 12/15/2026 or a weekday such as Tue, which makes the event count on
// that weekday. The time serves as the name of the setting and the description as its value.
void storeEvent(const QString& key, const QString& time, const QString& description)
{
    WriteSetting("Events\\" + key + "\\Events", time, description);
}

// A missing interface becomes "(none)", so a wrong cell or a lost focus child fails as a readable
// comparison instead of a crash.
QString nameOf(QAccessibleInterface* iface)
{
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("(none)");
}

} // namespace

class TestCalendarAccessibility : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;
    // Turns null by itself when the window is destroyed, so no dangling pointer is left.
    QPointer<Tfrm_Events> window;

    // frm_Events is set before the window is shown, so code that reaches the window through that
    // global finds this one.
    CalendarGrid* open()
    {
        window = new Tfrm_Events;
        frm_Events = window;
        window->show();
        return child<CalendarGrid>(window, "Grid1");
    }

    QString focusedDay(CalendarGrid* grid)
    {
        return nameOf(QAccessible::queryAccessibleInterface(grid)->focusChild());
    }

private slots:
    // The sink is static and outlives a single grid, so it is set once here and emptied after the
    // last test.
    void initTestCase() { CalendarGrid::setAccessibilityEventSink(recordEvent); }
    void cleanupTestCase() { CalendarGrid::setAccessibilityEventSink({}); }

    void init()
    {
        env.emplace();
        env->dialogs.runsEventLoop = true;
        gridEvents.clear();
    }
    void cleanup() { env.reset(); }

    // The 15th counts two events: Dentist by its date and Choir by its weekday. The 18th has
    // Market and the first day of the fair, and the 20th only the fair's third day.
    void gridNamesItsDays()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        storeEvent("Tue", "6:00 PM", "Choir");
        storeEvent("12/18/2026", "8:00 AM", "Market");
        WriteSetting("Holidays\\2026\\12/25", "", "Christmas Day");
        // Three days, Friday to Sunday, beside the key layout.
        CalendarEvent fair;
        fair.description = "Winter fair";
        fair.allDay = true;
        fair.start = QDateTime(QDate(2026, 12, 18), QTime(0, 0));
        fair.days = 3;
        QVERIFY(SaveBookEvent(fair).isRecord);
        CalendarGrid* grid = open();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QString("Month"));
        QVERIFY(!table->text(QAccessible::Description).isEmpty());
        // A row of weekday names and six weeks: 7 rows of 7 cells.
        QCOMPARE(table->childCount(), 49);
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 7);
        QCOMPARE(cells->columnCount(), 7);

        // December 2026 starts on a Tuesday: the 15th is row 3, column 2.
        QCOMPARE(nameOf(cells->cellAt(0, 1)), QString("Monday"));
        QCOMPARE(cells->cellAt(0, 1)->role(), QAccessible::ColumnHeader);
        QAccessibleInterface* todayCell = cells->cellAt(3, 2);
        QCOMPARE(nameOf(todayCell), QString("Tuesday, December 15, 2026, 2 events, today"));
        QCOMPARE(todayCell->role(), QAccessible::Cell);
        // Nothing was selected by the test: the grid opens with today selected.
        QVERIFY(todayCell->state().selected);
        QCOMPARE(table->focusChild(), todayCell);
        // Children are numbered row by row with the header row included, so this cell is 3 * 7 + 2
        // = 23. Focus events carry the same index.
        QCOMPARE(table->indexOfChild(todayCell), 3 * 7 + 2);
        QCOMPARE(todayCell->parent(), table);
        QCOMPARE(nameOf(cells->cellAt(3, 5)), QString("Friday, December 18, 2026, 2 events"));
        QCOMPARE(nameOf(cells->cellAt(4, 0)), QString("Sunday, December 20, 2026, 1 event"));
        QCOMPARE(nameOf(cells->cellAt(4, 5)), QString("Friday, December 25, 2026, holiday: Christmas Day"));
        // A day of the next month, shown grey.
        QCOMPARE(nameOf(cells->cellAt(6, 6)), QString("Saturday, January 9, 2027"));
        // The cell the pointer would find there.
        const QPoint centre = grid->mapToGlobal(grid->cellRect(5, 4).center());
        QCOMPARE(table->childAt(centre.x(), centre.y()), cells->cellAt(4, 5));
    }

    void keysMoveTheSelectionAndTheFocus()
    {
        CalendarGrid* grid = open();
        // A widget has keyboard focus only in an active window, and the focused state checked
        // below depends on it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        // Opening the window and taking the focus may send events too. From here on the list holds
        // only what the keys cause.
        gridEvents.clear();

        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(focusedDay(grid), QString("Wednesday, December 16, 2026"));
        QVERIFY(QAccessible::queryAccessibleInterface(grid)->focusChild()->state().focused);
        QVERIFY(gridEvents.contains(qMakePair(QAccessible::Focus, 3 * 7 + 3)));

        // A month on: January 16, 2027 is a Saturday, in row 3.
        gridEvents.clear();
        QTest::keyClick(grid, Qt::Key_PageDown);
        QCOMPARE(child<PanelLabel>(window, "pnl_Date")->text(), QString("January 2027"));
        QCOMPARE(focusedDay(grid), QString("Saturday, January 16, 2027"));
        QVERIFY(gridEvents.contains(qMakePair(QAccessible::Focus, 3 * 7 + 6)));

        // Back over December 16 to November 16: the day of the month is kept while the month
        // changes.
        QTest::keyClick(grid, Qt::Key_PageUp);
        QTest::keyClick(grid, Qt::Key_PageUp);
        QCOMPARE(child<PanelLabel>(window, "pnl_Date")->text(), QString("November 2026"));
        QCOMPARE(focusedDay(grid), QString("Monday, November 16, 2026"));

        // Enter: a new event on the selected day.
        QString proposedDate;
        // The second function opens the editor with Return, and the first runs while it is open.
        // The date must be read before Cancel closes the editor, and Cancel keeps the new event
        // out of the calendar.
        QVERIFY(answerModal(
            [&] {
                proposedDate = child<DateEdit>(frm_NewEvent, "oph_Date")->text();
                child<QPushButton>(frm_NewEvent, "btn_Cancel")->click();
            },
            [&] { QTest::keyClick(grid, Qt::Key_Return); }));
        QCOMPARE(proposedDate, QString("11/16/2026"));
    }

    void sameCellAnotherMonthIsToldAgain()
    {
        // September 16 and October 16, 2026 sit in the same cell (row 3, Wednesday).
        CalendarGrid* grid = open();
        window->goToDate(QDate(2026, 9, 16));
        QVERIFY(QTest::qWaitForWindowActive(window));
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        gridEvents.clear();
        QTest::keyClick(grid, Qt::Key_PageDown);
        QCOMPARE(focusedDay(grid), QString("Friday, October 16, 2026"));
        // The list was emptied after the grid took the focus, so what it holds now was sent
        // because of the key.
        QVERIFY(!gridEvents.isEmpty());
        QCOMPARE(gridEvents.first().first, QAccessible::Focus);
    }

    void iconPickerNamesItsIcons()
    {
        open();
        child<QPushButton>(window, "btn_Icons")->click();
        auto* picker = child<IconPicker>(window, "Grid2");
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(picker);
        QCOMPARE(table->text(QAccessible::Name), QString("Day icons"));
        // Icons count from 0 in rows of 11, with no header row: 2 * 11 + 1 = 23.
        QCOMPARE(nameOf(table->tableInterface()->cellAt(2, 1)), QString("Icon 23"));
        picker->setFocus();
        // Gives the key a known start: from icon 0, Right must lead to icon 1, both in the picker
        // and in its accessible focus.
        picker->selectIcon(0);
        QTest::keyClick(picker, Qt::Key_Right);
        QCOMPARE(picker->selectedIcon(), 1);
        QCOMPARE(nameOf(table->focusChild()), QString("Icon 1"));
    }
};

// Runs the private slots as tests, with init and cleanup around each. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCalendarAccessibility)
#include "test_calendar_accessibility.moc"
