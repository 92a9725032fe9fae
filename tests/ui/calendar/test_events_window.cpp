/*
 * Drives the calendar's events window through its own widgets and checks both what it shows and
 * what lands in the settings store. A test usually seeds the store with events, holidays, icons or
 * colours, calls open(), then clicks, types or reports a drop, and finally compares list rows,
 * headings and stored values. Events reach the store in two ways: as values under day keys,
 * written by storeEvent(), or as CalendarEvent records through SaveBookEvent(), for what the keys
 * cannot hold. Modal editors and questions block the click that opens them, so answerModal() and
 * answerSeriesQuestion() take the work to do while one is up as a function. Message boxes and
 * colour dialogs are answered from the script in env->dialogs, which also records what was asked.
 */
#include "ui/calendar/calendar_grid.h"
#include "ui/calendar/cal_prefs_window.h"
#include "ui/calendar/event_editor.h"
#include "ui/calendar/event_list.h"
#include "ui/calendar/events_window.h"
#include "ui/calendar/icon_picker.h"
#include "ui/platform/date_edit.h"
#include "ui/platform/panel_label.h"
#include "core/alarms/reminder_scan.h"
#include "core/calendar/event_book.h"
#include "core/calendar/month_grid.h"
#include "core/platform/date_format.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/store/settings_store.h"
#include "support/window_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <optional>

using namespace StoreKeys;

namespace {

// Many stored keys hang on this date: 12/15/2026, 12/15, 15 and Tue all fall on it, the 17th is a
// Thursday and the 20th a Sunday. Changing it means changing the keys and the expected rows with
// it.
const QDate today(2026, 12, 15); // a Tuesday; TestHome fixes it

// Writes an event straight into the key layout, past the editor and its checks, so damaged times
// can be stored too. The key decides how it repeats: "12/15/2026" is one day, "12/15" yearly, "15"
// monthly and "Tue" weekly.
void storeEvent(const QString& key, const QString& time, const QString& description, int icon = 0)
{
    WriteSetting("Events\\" + key + "\\Events", time, description);
    // An icon of 0 leaves the Icons value absent, which is not the same as a stored "0": deleting
    // a neighbouring row writes that "0", and one test looks for it as the sign of a rewrite.
    if (icon)
        WriteSetting("Events\\" + key + "\\Icons", time, QString::number(icon));
}

EventList* listOf(QWidget* window)
{
    return child<EventList>(window, "lsv_Events");
}

CalendarGrid* gridOf(QWidget* window)
{
    return child<CalendarGrid>(window, "Grid1");
}

PanelLabel* panel(QWidget* window, const char* name)
{
    return child<PanelLabel>(window, name);
}

// Time, description and date key of each row, as the list shows them.
QStringList listed(QWidget* window)
{
    EventList* list = listOf(window);
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        // Column 3 tells apart events that share a time and a day, such as "9:00 AM Dentist
        // 12/15/2026" and "9:00 AM Weekly call Tue". Column 2 is left out.
        rows << item->text(0) + " " + item->text(1) + " " + item->text(3);
    }
    return rows;
}

// Time and description of each row, as the list shows them.
QStringList shownRows(QWidget* window)
{
    // Leaves the key column out, so tests with events saved as records need not say what that
    // column holds for them.
    EventList* list = listOf(window);
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + " " + list->topLevelItem(i)->text(1);
    return rows;
}

// The index of the first selected row, or -1 when nothing is selected.
int selectedRow(QWidget* window)
{
    EventList* list = listOf(window);
    const QList<QTreeWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? -1 : list->indexOfTopLevelItem(chosen.first());
}

// Selects by a real click, so the list's own handling runs. The row must exist, because
// topLevelItem() gives null for an index out of range.
void clickRow(QWidget* window, int index)
{
    EventList* list = listOf(window);
    // visualItemRect() is in the viewport's coordinates, so the click goes to the viewport and not
    // to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(index)).center());
}

void clickHeading(QWidget* window, int column)
{
    QHeaderView* header = listOf(window)->header();
    // Five pixels into the section keeps the click off the boundary between two columns, where a
    // header can take a press for the start of a resize.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(column) + 5, 5));
}

// The two headings: the month shown and the day chosen.
QString headings(QWidget* window)
{
    return panel(window, "pnl_Date")->text() + " | " + panel(window, "pnl_Day")->text();
}

// Builds what headings() should return for a day without a holiday; January 2, 2027 gives "January
// 2027 | Saturday, January 2". It uses the formatter under the current format settings, so the
// exact wording is pinned by the tests that compare with literal text.
QString headingsOf(const QDate& date)
{
    return FormatDateTime("mmmm yyyy", date) + " | " + FormatDateTime("dddd, mmmm d", date);
}

// The grid cell (x = column, y = row) that shows the date, while the grid
// shows the month of `shown`.
QPoint cellOfDate(const QDate& date, const QDate& shown = today)
{
    const MonthGrid grid(shown);
    // Searches rows 1 to 6 and leaves out row 0. Days of the neighbouring months are found as
    // well: January 2, 2027 has a cell in the grid of December 2026.
    for (int row = 1; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            if (grid.CellToDate(column, row).date == date)
                return {column, row};
        }
    }
    // Not a real cell. It comes back when the date lies outside the grid of `shown`, which usually
    // means that `shown` is not the month on screen.
    return {-1, -1};
}

// The centre of the day's cell in the grid's own coordinates, fit for mouse clicks and for the
// dropped signal alike. The default for `shown` holds only while the window displays December
// 2026; after navigating, pass a date in the displayed month.
QPoint pointOfDate(QWidget* window, const QDate& date, const QDate& shown = today)
{
    const QPoint cell = cellOfDate(date, shown);
    return gridOf(window)->cellRect(cell.x(), cell.y()).center();
}

// The background of a day's cell, as the grid draws it.
QColor cellColor(QWidget* window, const QDate& date)
{
    CalendarGrid* grid = gridOf(window);
    QImage image(grid->size(), QImage::Format_ARGB32);
    // Painting into an image reads the colour without a visible screen, and shows what the grid
    // really draws instead of what is stored.
    grid->render(&image);
    const QPoint cell = cellOfDate(date);
    // Samples two pixels in from the bottom right corner, clear of the cell's outermost edge. The
    // cell is looked up in the month of `today`.
    return image.pixelColor(grid->cellRect(cell.x(), cell.y()).bottomRight() - QPoint(2, 2));
}

// A drag let go over a day: QDrag::exec, which offscreen input cannot drive,
// ends in the grid's report of the drop and its source.
void dropOnDay(QWidget* window, QWidget* source, const QDate& date)
{
    // The source widget is part of the report: the list stands for a dragged event row, the icon
    // picker for a dragged icon. The point is worked out for December 2026, so a test that has
    // moved to another month emits the signal itself.
    emit gridOf(window)->dropped(source, pointOfDate(window, date));
}

QPoint cellCentre(IconPicker* picker, int number)
{
    // Turns an icon number into a row and column of the picker's table: number 3 lies in row 0,
    // column 3, as long as a row has more than three columns.
    return picker->visualRect(picker->model()->index(number / IconPicker::Columns, number % IconPicker::Columns))
        .center();
}

// Delivers one mouse event synchronously with its button state spelled out. For a move, `button`
// is NoButton and `held` names the button kept down, the way Qt reports movement during a press.
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

bool floating(QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace

// Qt Test runs init() before and cleanup() after a test, and `env` exists between the two.
// Settings may be written once init() has run; what the window should find when it opens has to be
// stored before open().
class TestEventsWindow : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;
    // Turns null by itself if the window is deleted, so it never dangles.
    QPointer<Tfrm_Events> window;

    void open()
    {
        window = new Tfrm_Events;
        // Sets the global pointer before the window is shown, so code that reaches the events
        // window through frm_Events finds this one.
        frm_Events = window;
        window->show();
    }

    QAction* menuItem(const char* name) { return child<QAction>(window, name); }
    QPushButton* button(const char* name) { return child<QPushButton>(window, name); }

    // Drops the list's row on the day; true once the drop menu came up. The
    // menu is closed again, for the test to trigger one of its items.
    bool dropRowShowsTheDropMenu(const QDate& date)
    {
        // The list must have a selected row, since the drop names the list and not a row. Tests
        // that call this without clicking first rely on the window selecting row 0 when it opens.
        dropOnDay(window, listOf(window), date);
        auto* menu = child<QMenu>(window, "pop_Drop");
        // The menu may come up only after control is back in the event loop, so this polls and
        // handles events until it is visible or the wait times out.
        const bool shown = QTest::qWaitFor([menu] { return menu->isVisible(); });
        // Closing the menu does not forget the drop: its actions can still be triggered
        // afterwards, even twice, as the copy test does.
        menu->close();
        return shown;
    }

private slots:
    // Runs before a test function and again for each row of a data-driven one, so the environment
    // is built anew and no settings or scripted answers are left over from an earlier run.
    void init()
    {
        env.emplace();
        env->dialogs.runsEventLoop = true;
    }
    // Qt Test calls this after a failed test too, so the environment is torn down however the test
    // ended.
    void cleanup() { env.reset(); }

    // Four key forms meet on one day, and the event of the 16th must stay out.
    void opensOnTodayWithTheDaysEventsSorted()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        storeEvent("Tue", "9:00 AM", "Weekly call");
        storeEvent("15", "7:30 PM", "Rent");
        storeEvent("12/15", "10:00 AM", "Anniversary");
        storeEvent("12/16/2026", "8:00 AM", "Not today");
        open();
        QCOMPARE(panel(window, "pnl_Date")->text(), QString("December 2026"));
        QCOMPARE(panel(window, "pnl_Day")->text(), QString("Tuesday, December 15"));
        // The order is by time of day, not by text: as text "10:00 AM" and "7:30 PM" would both
        // come before "9:00 AM". At the shared 9:00 the event of the full date stands before the
        // weekly one.
        QCOMPARE(listed(window), (QStringList{"9:00 AM Dentist 12/15/2026", "9:00 AM Weekly call Tue",
                                              "10:00 AM Anniversary 12/15", "7:30 PM Rent 15"}));
        // Several tests press Edit or Delete, or drop a row, straight after opening and depend on
        // this selection.
        QCOMPARE(selectedRow(window), 0);

        // The list starts out ascending by time, so the first click on that heading already
        // reverses it. A click on another heading starts ascending again, and a second click there
        // turns it round.
        clickHeading(window, 0); // latest first
        QCOMPARE(listed(window).first(), QString("7:30 PM Rent 15"));
        clickHeading(window, 1); // by description, ascending
        QCOMPARE(listed(window).first(), QString("10:00 AM Anniversary 12/15"));
        clickHeading(window, 1);
        QCOMPARE(listed(window).first(), QString("9:00 AM Weekly call Tue"));
    }

    // Starts from the 31st because a month step must then shorten the day: January 31 plus a month
    // is February 28, 2027, a year back is February 28, 2026, and a day back the 27th.
    void navigation()
    {
        open();
        window->goToDate(QDate(2027, 1, 31));
        child<QToolButton>(window, "btn_ForwardMonth")->click();
        QCOMPARE(headings(window), headingsOf(QDate(2027, 2, 28)));
        child<QToolButton>(window, "btn_BackYear")->click();
        QCOMPARE(headings(window), headingsOf(QDate(2026, 2, 28)));
        child<QToolButton>(window, "btn_BackDay")->click();
        QCOMPARE(headings(window), headingsOf(QDate(2026, 2, 27)));
        // A double click on the month heading returns to the current day, wherever the calendar
        // stands.
        QTest::mouseDClick(panel(window, "pnl_Date"), Qt::LeftButton);
        QCOMPARE(headings(window), headingsOf(today));

        // A grey day of the next month moves the grid there with that day selected.
        QTest::mouseClick(gridOf(window), Qt::LeftButton, {}, pointOfDate(window, QDate(2027, 1, 2)));
        QCOMPARE(headings(window), headingsOf(QDate(2027, 1, 2)));
        QCOMPARE(panel(window, "pnl_Date")->text(), QString("January 2027"));
        // The Down key moves one row in the grid, which is seven days: January 2 becomes January
        // 9. It also shows that the grid, after changing month, works with the new month's dates.
        QTest::keyClick(gridOf(window), Qt::Key_Down);
        QCOMPARE(headings(window), headingsOf(QDate(2027, 1, 9)));
    }

    // One editor session runs through two refusals, a declined replacement and an accepted one.
    // The saves that fail must leave the editor open with its fields intact, because the later
    // steps build on them.
    void newEventAsksBeforeReplacing()
    {
        storeEvent("Tue", "9:00 AM", "Old weekly");
        WriteSetting("Events\\Tue\\UIDs", "9:00 AM", "weekly@other.example");
        open();
        ScriptedDialogs& dialogs = env->dialogs;
        // The editor can be deleted once it closes. A QPointer turns null then, so the test for
        // `seen` below is valid whether or not the save closed it.
        QPointer<Tfrm_NewEvent> seen;
        bool stayedOpen = false;
        // The second function opens the modal editor and the first works in it while it is up. A
        // QCOMPARE that fails inside a lambda marks the test as failed but leaves only the lambda,
        // not the test function.
        QVERIFY(answerModal(
            [&] {
                seen = frm_NewEvent;
                auto* date = child<DateEdit>(seen, "oph_Date");
                auto* time = child<TimeEdit>(seen, "oph_Time");
                auto* save = child<QPushButton>(seen, "btn_Save");
                QCOMPARE(time->text(), QString("12:00 AM")); // "New" proposes midnight
                QCOMPARE(date->text(), QString("12/15/2026"));
                date->setText("13/45/2026");
                save->click();                                  // the date edit refuses it
                date->setText("12/15/2026");
                time->setText("9:00");                          // no marker: afternoon
                save->click();                                  // no description yet
                child<QPlainTextEdit>(seen, "txt_Description")->setPlainText("Piano lesson");
                // Weekly makes the target key "Tue" instead of "12/15/2026". That is what brings
                // the new event into conflict with the stored one at 9:00 AM.
                child<QRadioButton>(seen, "RadioGroup1_1")->click(); // weekly
                child<QCheckBox>(seen, "chk_WeekBefore")->click();
                auto* picker = child<IconPicker>(seen, "Grid2");
                QTest::mouseClick(picker->viewport(), Qt::LeftButton, {}, cellCentre(picker, 3));
                // The earlier "9:00" meant the evening, where nothing is stored; only the morning
                // time collides.
                time->setText("9:00 AM");
                dialogs.answers = {Dialogs::Answer::No};
                save->click();
                // Read here because the next save closes the editor; by the time answerModal()
                // returns there is nothing left to look at.
                stayedOpen = seen && seen->isVisible();
                dialogs.answers = {Dialogs::Answer::Yes};
                save->click();
            },
            [&] { button("btn_New")->click(); }));
        QVERIFY(stayedOpen);
        // The texts come in the order asked, and the question stands twice: once answered No, once
        // Yes.
        QCOMPARE(dialogs.texts(),
                 (QStringList{"'13/45/2026' is not a valid date",
                              "You must enter a description before saving this new event.",
                              "You already have an event for this date and time. Do you want to replace it?",
                              "You already have an event for this date and time. Do you want to replace it?"}));
        QCOMPARE(ReadSetting("Events\\Tue\\Events", "9:00 AM"), QString("Piano lesson"));
        QCOMPARE(ReadSetting("Events\\Tue\\Reminders\\Week Before", "9:00 AM"), QString("Yes"));
        // The number of the picker cell clicked above.
        QCOMPARE(ReadSetting("Events\\Tue\\Icons", "9:00 AM"), QString("3"));
        // Replaced, it is the same event changed, as other calendars should see it.
        QCOMPARE(ReadSetting("Events\\Tue\\UIDs", "9:00 AM"), QString("weekly@other.example"));
        QCOMPARE(listed(window), QStringList{"9:00 AM Piano lesson Tue"});
    }

    void editMovesTheEventToAnotherDay()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        WriteSetting("Events\\12/15/2026\\UIDs", "9:00 AM", "dentist@other.example");
        open();
        QVERIFY(answerModal(
            [&] {
                // Edit works on the selected row, which is row 0 since opening, so the editor must
                // come up filled with that event.
                QCOMPARE(child<QPlainTextEdit>(frm_NewEvent, "txt_Description")->toPlainText(), QString("Dentist"));
                child<DateEdit>(frm_NewEvent, "oph_Date")->setText("12/20/2026");
                child<QPushButton>(frm_NewEvent, "btn_Save")->click();
            },
            [&] { button("btn_Edit")->click(); }));
        // The window still shows the 15th, which the event has left.
        QVERIFY(listed(window).isEmpty());
        QCOMPARE(ReadSetting("Events\\12/20/2026\\Events", "9:00 AM"), QString("Dentist"));
        // Saved as the editor gave it, in place of itself: an event without an icon has no icon value.
        QCOMPARE(ReadSetting("Events\\12/20/2026\\Icons", "9:00 AM"), QString());
        QCOMPARE(ReadSetting("Events\\12/20/2026\\UIDs", "9:00 AM"), QString("dentist@other.example"));
        // The old place is cleared; otherwise the event would stand on both days.
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "9:00 AM"), QString());

        button("btn_Edit")->click(); // nothing selected now
        QCOMPARE(env->dialogs.texts(), QStringList{"Nothing selected to edit!"});
    }

    // Deleting the last event of a day that has an icon brings up a question. The event belongs to
    // a single date, so nothing is asked about repeats.
    void deleteAsksAboutTheDaysIcon()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        WriteSetting("Events\\12/15/2026", "CalIndex", "5");
        open();
        env->dialogs.answers = {Dialogs::Answer::Yes};
        button("btn_Delete")->click();
        QCOMPARE(env->dialogs.texts(),
                 QStringList{"Tuesday, December 15, 2026 does not contain any events. "
                             "Do you want to remove the day's icon also?"});
        QVERIFY(listed(window).isEmpty());
        // The scripted Yes removed the icon as well as the event.
        QCOMPARE(ReadSetting("Events\\12/15/2026", "CalIndex"), QString());
        button("btn_Delete")->click(); // no row: nothing happens
        // Still one question in total: the second Delete found no selected row and asked nothing.
        QCOMPARE(env->dialogs.asked.size(), 1);
    }

    void dayMenu()
    {
        // One character more than a menu item shows. The item is cut to 45 characters plus "...".
        storeEvent("12/20/2026", "9:00 AM", QString(46, 'x'));
        // December 20 is a Sunday, so the weekly event and the dated one meet in one menu.
        storeEvent("Sun", "8:00 AM", "church");
        // Holidays are kept by year and then by month and day.
        WriteSetting("Holidays\\2026\\12/20", "", "Winter Fair");
        open();
        const QPoint sunday = pointOfDate(window, QDate(2026, 12, 20));
        // The press alone opens the menu. The release is sent after the menu is closed, to
        // complete the click.
        QTest::mousePress(gridOf(window), Qt::RightButton, {}, sunday);
        auto* menu = child<QMenu>(window, "pop_Cal");
        QVERIFY(menu->isVisible());
        QStringList captions;
        // Builds one comparable line per item: "-" for a separator, the item's data where it has
        // any, and the visible caption otherwise.
        for (QAction* a : menu->actions())
            captions << (a->isSeparator() ? "-" : a->data().toString().isEmpty() ? shownCaption(a) : a->data().toString());
        // Events stand in order of time, description and time parted by a tab. "church" is the
        // action with index 4, counting the separators, and that index is triggered below; adding
        // a menu item before it shifts the number.
        QCOMPARE(captions, (QStringList{"New Event...", "-", "Remove Day's Icon", "-", "church\t8:00 AM",
                                        QString(45, 'x') + "...\t9:00 AM", "-", "Holiday - Winter Fair", "-",
                                        "Cancel Menu"}));
        menu->close();
        QTest::mouseRelease(gridOf(window), Qt::RightButton, {}, sunday);

        // An event item moves the calendar to its day and edits it.
        QVERIFY(answerModal([&] {
            QCOMPARE(child<QPlainTextEdit>(frm_NewEvent, "txt_Description")->toPlainText(), QString("church"));
            // Cancel leaves the event unchanged, but the calendar has already moved to the 20th.
            child<QPushButton>(frm_NewEvent, "btn_Cancel")->click();
        }, [&] { menu->actions().at(4)->trigger(); }));
        QCOMPARE(panel(window, "pnl_Date")->text(), QString("December 2026"));
        // On a holiday the heading gives the short date and the holiday's name instead of weekday
        // and month.
        QCOMPARE(panel(window, "pnl_Day")->text(), QString("12/20/2026 - Winter Fair"));
    }

    // The day heading names the day in the order and words of LC_TIME.
    void theDayHeadingFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("heading");
        QTest::newRow("en_US") << "en_US" << "Tuesday, December 15";
        QTest::newRow("de_DE") << "de_DE" << "Dienstag, 15. Dezember";
        QTest::newRow("fr_FR") << "fr_FR" << "mardi 15 d\u00e9cembre";
    }
    void theDayHeadingFollowsTheLocale()
    {
        QFETCH(QString, locale);
        // Must exist before open(), because the heading is written when the window is built, and
        // must live to the end of the test for the comparison.
        const ScopedFormats formats(FormatSettings::fromLocale(QLocale(locale)));
        open();
        // Compares with the "heading" column of the current data row.
        QTEST(panel(window, "pnl_Day")->text(), "heading");
    }

    // A long holiday name keeps the date in the heading: the name is cut at
    // the end, hovering shows it whole, and the window does not widen for it.
    void aLongHolidayNameKeepsTheDateInTheHeading()
    {
        const QString name = "Independence Day of the United States of America, with fireworks, parades and picnics";
        WriteSetting("Holidays\\2026\\12/15", "", name);
        open();
        PanelLabel* day = panel(window, "pnl_Day");
        const QString full = "12/15/2026 - " + name;
        QCOMPARE(day->text(), full);
        QCOMPARE(day->toolTip(), full);
        // The label is narrower than its full text, so it did not grow with the name and there is
        // something to cut.
        QVERIFY(day->width() < day->fontMetrics().horizontalAdvance(full));
        // text() keeps the whole heading, and shownText() gives what fits. The cut must come at
        // the end with an ellipsis character, leaving date and first word readable.
        const QString shown = day->shownText();
        QVERIFY2(shown.startsWith("12/15/2026 - Independence") && shown.endsWith(QChar(0x2026)), qPrintable(shown));
    }

    void dropRowOnAnotherDayMovesItThroughTheEditor()
    {
        // The key "15" makes this a monthly event, so saving the move raises the question of which
        // occurrences are meant.
        storeEvent("15", "9:00 AM", "Pay rent", 5);
        open();
        QVERIFY(dropRowShowsTheDropMenu(QDate(2026, 12, 20)));
        QVERIFY(answerModal([&] {
            // The day the row was dropped on.
            QCOMPARE(child<DateEdit>(frm_NewEvent, "oph_Date")->text(), QString("12/20/2026"));
            // A monthly event moves as a whole: it repeats on the 20th from now on.
            answerSeriesQuestion("btn_All", [] { child<QPushButton>(frm_NewEvent, "btn_Save")->click(); });
        }, [&] { menuItem("mnu_MoveListItems")->trigger(); }));
        // Moving the whole series from the 15th to the 20th changes its key from "15" to "20",
        // with no leftover under the old one.
        QCOMPARE(ReadSetting("Events\\20\\Events", "9:00 AM"), QString("Pay rent"));
        QCOMPARE(ReadSetting("Events\\15\\Events", "9:00 AM"), QString());
        QVERIFY(listed(window).isEmpty());
    }

    // The editor opens with the cursor before the description: Enter saves
    // the move and adds no line break.
    void enterInTheMovedEventsEditorSavesIt()
    {
        storeEvent("15", "9:00 AM", "Pay rent", 5);
        open();
        QVERIFY(dropRowShowsTheDropMenu(QDate(2026, 12, 20)));
        QVERIFY(answerModal([&] {
            auto* description = child<QPlainTextEdit>(frm_NewEvent, "txt_Description");
            QCOMPARE(frm_NewEvent->focusWidget(), description);
            // The position matters for the check on the stored text: a line break typed at 0 would
            // make the description start with an empty line instead of reading "Pay rent".
            QCOMPARE(description->textCursor().position(), 0);
            // Return is sent to the description field itself, which as a plain text edit would
            // normally insert a line.
            answerSeriesQuestion("btn_All", [&] { QTest::keyClick(description, Qt::Key_Return); });
        }, [&] { menuItem("mnu_MoveListItems")->trigger(); }));
        QCOMPARE(ReadSetting("Events\\20\\Events", "9:00 AM"), QString("Pay rent"));
        QCOMPARE(ReadSetting("Events\\15\\Events", "9:00 AM"), QString());
    }

    void dropRowOnItsOwnDaySetsTheDayIcon()
    {
        // The event's icon 5 is what the drop copies to the day. No move or copy is offered, since
        // the row is already on that day.
        storeEvent("12/15/2026", "9:00 AM", "Dentist", 5);
        open();
        dropOnDay(window, listOf(window), today);
        // Gives a menu that opens late the chance to appear. Without this the check for an
        // invisible menu would pass before the menu could have come up.
        QCoreApplication::processEvents();
        QVERIFY(!child<QMenu>(window, "pop_Drop")->isVisible());
        QCOMPARE(ReadSetting("Events\\12/15/2026", "CalIndex"), QString("5"));
    }

    void listDragNeedsMoreThanTenPixels()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        open();
        EventList* list = listOf(window);
        int drags = 0;
        // Replaces the real drag, which would block in QDrag::exec, with a counter.
        list->setDragLauncher([&drags](EventList*) { ++drags; });
        QWidget* view = list->viewport();
        const QPoint start = list->visualItemRect(list->topLevelItem(0)).center();
        sendMouse(view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // Exactly ten pixels from the press point is still no drag; the next move, to eleven,
        // starts one. Both distances are measured from the press, not from the previous move.
        sendMouse(view, QEvent::MouseMove, start + QPoint(10, 0), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(drags, 0);
        sendMouse(view, QEvent::MouseMove, start + QPoint(11, 0), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(drags, 1);
    }

    void iconDraggedFromThePickerOntoADay()
    {
        // A weekday icon that covers the 20th, there to see what a drop on that single Sunday does
        // to it.
        WriteSetting("Events\\Sun", "CalIndex", "9");
        open();
        button("btn_Icons")->click();
        QVERIFY(child<QGroupBox>(window, "gbx_Custom")->isVisible());
        QCOMPARE(button("btn_Icons")->text(), QString("<-Back"));
        auto* picker = child<IconPicker>(window, "Grid2");
        int drags = 0;
        picker->setDragLauncher([&drags](IconPicker*) { ++drags; });
        QWidget* view = picker->viewport();
        const QPoint cell = cellCentre(picker, 3);
        sendMouse(view, QEvent::MouseButtonPress, cell, Qt::LeftButton, Qt::LeftButton);
        // Five pixels with the left button start nothing, while further down four pixels with the
        // right button are enough. The button makes the difference, not the distance.
        sendMouse(view, QEvent::MouseMove, cell + QPoint(5, 0), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(drags, 0); // the left button starts no drag...
        sendMouse(view, QEvent::MouseButtonRelease, cell, Qt::LeftButton, Qt::NoButton);
        // The release puts the icon on the selected day, which is still today.
        QCOMPARE(ReadSetting("Events\\12/15/2026", "CalIndex"), QString("3")); // ...it applies the icon

        sendMouse(view, QEvent::MouseButtonPress, cell, Qt::RightButton, Qt::RightButton);
        sendMouse(view, QEvent::MouseMove, cell + QPoint(0, 4), Qt::NoButton, Qt::RightButton);
        QCOMPARE(drags, 1);
        // The picker remembers which icon the drag started on. The drop below names just the
        // picker, so the number has to come from here.
        QCOMPARE(picker->draggedIcon(), 3);
        sendMouse(view, QEvent::MouseButtonRelease, cell, Qt::RightButton, Qt::NoButton);

        dropOnDay(window, picker, QDate(2026, 12, 20));
        QCOMPARE(ReadSetting("Events\\12/20/2026", "CalIndex"), QString("3"));
        // An icon set for the single day takes the place of the one for its weekday, so the other
        // Sundays lose the 9 too.
        QCOMPARE(ReadSetting("Events\\Sun", "CalIndex"), QString()); // the weekday's icon went
        QCOMPARE(headings(window), headingsOf(QDate(2026, 12, 20)));  // and the day is selected
    }

    void dayColorThroughTheColorDialog()
    {
        open();
        ScriptedDialogs& dialogs = env->dialogs;
        // One answer for each of the two dialog openings, taken in order. The numbers hold red in
        // the lowest byte, so 0x00FFFF is yellow.
        dialogs.colors = {0x00FFFF, 0xFFFFFF};
        dialogs.colorDialogEntries = {"ColorA=00FFFF"};
        button("btn_Color")->click();
        // Colours are stored as decimal text: 0x00FFFF is written as "65535".
        QCOMPARE(ReadSetting("Events\\12/15/2026", "CalColor"), QString(QString::number(0x00FFFF)));
        // The stored value is the whole entry, name included, and the next dialog is offered it in
        // the same form.
        QCOMPARE(ReadSetting("Custom Colors", "ColorA"), QString("ColorA=00FFFF"));
        button("btn_Color")->click(); // white removes the colour, and the empty key
        QCOMPARE(dialogs.customColorsOffered.last(), QStringList{"ColorA=00FFFF"});
        QCOMPARE(ReadSetting("Events\\12/15/2026", "CalColor"), QString());
        StoreKey key;
        // The colour was the only value under this key, so removing it must take the key away with
        // it.
        QVERIFY(!key.openKey(StoreKeys::SettingsRoot + "Events\\12/15/2026", false));
    }

    void calendarPreferencesApplyAndCancel()
    {
        open();
        ScriptedDialogs& dialogs = env->dialogs;
        QVERIFY(answerModal([&] {
            dialogs.colors = {0x00FFFF};
            child<QPushButton>(frm_CalPrefs, "Button1")->click();
            // The preview changes as soon as a colour is chosen, before anything is stored.
            QCOMPARE(child<PanelLabel>(frm_CalPrefs, "pnl_DayNumbers")->backColor(), QColor(Qt::yellow));
            child<QPushButton>(frm_CalPrefs, "btn_Cancel")->click();
        }, [&] { menuItem("mnu_CalPrefs")->trigger(); }));
        // Cancel after a chosen colour must write nothing.
        QCOMPARE(ReadSetting("Preferences", "Weekday Back Color"), QString());

        QVERIFY(answerModal([&] {
            // Holidays are shown unless a setting says otherwise, which matches the "Yes" that
            // Apply writes below.
            QVERIFY(child<QCheckBox>(frm_CalPrefs, "CheckBox1")->isChecked());
            dialogs.colors = {0x00FFFF};
            child<QPushButton>(frm_CalPrefs, "Button1")->click();
            child<QPushButton>(frm_CalPrefs, "btn_Apply")->click();
        }, [&] { menuItem("mnu_CalPrefs")->trigger(); }));
        // Apply stores the chosen colour and also the settings left untouched, so the following
        // checks find values that nobody picked here.
        QCOMPARE(ReadSetting("Preferences", "Weekday Back Color"), QString::number(0x00FFFF));
        QCOMPARE(ReadSetting("Preferences", "Weekend Back Color"), QString("-2147483624"));
        QCOMPARE(ReadSetting("Preferences", "Cal Text Color"), QString("0"));
        QCOMPARE(ReadSetting("Preferences", "Holiday Color"), QString("255"));
        QCOMPARE(ReadSetting("Preferences", "Show Holidays"), QString("Yes"));
        // The 16th is a Wednesday and neither selected nor today, so its cell shows the plain
        // weekday colour. The open window must take it over without being reopened.
        QCOMPARE(cellColor(window, QDate(2026, 12, 16)), QColor(Qt::yellow)); // a weekday of the month
        QCOMPARE(panel(window, "pnl_Date")->backColor(), QColor(Qt::yellow));
    }

    void imageNumbersSkipMissingFiles()
    {
        // Image1.bmp is no picture and Image2.bmp is missing: the picture of
        // Image3.bmp takes number 1.
        const QString folder = env->home.path() + "/pictures";
        QDir().mkpath(folder);
        for (int n : {0, 3, 4}) {
            QImage picture(16, 16, QImage::Format_RGB32);
            picture.fill(QColor(255, 0, 255));
            // The red value marks which file a picture came from: 0 for Image0, 120 for Image3 and
            // 160 for Image4.
            picture.setPixel(5, 5, qRgb(n * 40, 0, 0));
            QVERIFY(picture.save(folder + QString("/Image%1.bmp").arg(n)));
        }
        WriteTestFile(folder + "/Image1.bmp", "not a picture");
        const EventImages images = EventImages::load(folder);
        QCOMPARE(images.count(), 3);
        const QImage second = images.at(1).toImage();
        // 120 is 3 times 40, so number 1 holds Image3.bmp.
        QCOMPARE(qRed(second.pixel(5, 5)), 120);
        QCOMPARE(qAlpha(second.pixel(0, 0)), 0); // fuchsia is see-through
    }

    void copyAsksBeforeReplacingAndLeavesTheDayAlone()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        storeEvent("12/20/2026", "9:00 AM", "Brunch");
        open();
        ScriptedDialogs& dialogs = env->dialogs;
        QVERIFY(dropRowShowsTheDropMenu(QDate(2026, 12, 20)));
        bool stayedOpen = false;
        QVERIFY(answerModal([&] {
            // 9:00 AM on the 20th is taken by "Brunch", so saving the copy asks first. No keeps
            // the editor open and the stored event as it was.
            dialogs.answers = {Dialogs::Answer::No};
            child<QPushButton>(frm_NewEvent, "btn_Save")->click();
            stayedOpen = frm_NewEvent && frm_NewEvent->isVisible();
            child<QPushButton>(frm_NewEvent, "btn_Cancel")->click();
        }, [&] { menuItem("mnu_CopyListItems")->trigger(); }));
        QVERIFY(stayedOpen);
        QCOMPARE(ReadSetting("Events\\12/20/2026\\Events", "9:00 AM"), QString("Brunch"));

        QVERIFY(answerModal([&] {
            // 10:00 AM is free, so this save needs no answer from the script. The drop made before
            // the first attempt still supplies the target day.
            child<TimeEdit>(frm_NewEvent, "oph_Time")->setText("10:00 AM");
            child<QPushButton>(frm_NewEvent, "btn_Save")->click();
        }, [&] { menuItem("mnu_CopyListItems")->trigger(); }));
        QCOMPARE(ReadSetting("Events\\12/20/2026\\Events", "10:00 AM"), QString("Dentist"));
        // The window stays on the source day, and the original is still there.
        QCOMPARE(listed(window), QStringList{"9:00 AM Dentist 12/15/2026"});
    }

    // A damaged icon on another day: clicking it shows that day's rows, and a
    // Delete there rewrites that day only from its own rows.
    void damagedIconCostsTheDayNothing()
    {
        storeEvent("12/10/2026", "9:00 AM", "Plumber");
        storeEvent("12/10/2026", "10:00 AM", "Dentist");
        // Not a number, so the icon cannot be read; the event's time and description are intact
        // and must survive.
        WriteSetting("Events\\12/10/2026\\Icons", "10:00 AM", "star");
        // December 10, 2026 is a Thursday, so this weekly event is the third row of that day while
        // being stored under another key.
        storeEvent("Thu", "8:00 AM", "Weekly call");
        storeEvent("12/15/2026", "9:00 AM", "Today's");
        open();
        QTest::mouseClick(gridOf(window), Qt::LeftButton, {}, pointOfDate(window, QDate(2026, 12, 10)));
        QCOMPARE(headings(window), headingsOf(QDate(2026, 12, 10)));
        QCOMPARE(listed(window).size(), 3);
        // Looks the row up by its text, so the test does not depend on the order of rows when one
        // has a damaged icon.
        clickRow(window, int(listed(window).indexOf("9:00 AM Plumber 12/10/2026")));
        QTest::mouseClick(button("btn_Delete"), Qt::LeftButton);
        QCOMPARE(ReadSetting("Events\\12/10/2026\\Events", "9:00 AM"), QString());
        // The other rows keep their place in the store: the one with the damaged icon, the weekly
        // one under its own key, and the event of the day shown before.
        QCOMPARE(ReadSetting("Events\\12/10/2026\\Events", "10:00 AM"), QString("Dentist"));
        QCOMPARE(ReadSetting("Events\\Thu\\Events", "8:00 AM"), QString("Weekly call"));
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "9:00 AM"), QString("Today's"));
        // Two events remain on the day, so there is no question about its icon, and the unreadable
        // value raises no message.
        QVERIFY(env->dialogs.asked.isEmpty());
    }

    // Changes made elsewhere show without a click: an event added from the
    // tray, a day colour set by another instance.
    // Every occurrence shows on its day: all-day events first with "All day"
    // in the time column, a three-day event on each of its days, two events
    // at one minute, and a New York call at New York's wall time, seen from
    // Berlin before and after New York's clocks change.
    void theDayListShowsEveryOccurrence()
    {
        // Set before the events are built, because a QDateTime without a zone takes the local one,
        // and the list shows local times.
        const ScopedTimeZone berlin("Europe/Berlin");
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        CalendarEvent standup;
        standup.description = "Standup";
        standup.start = QDateTime(today, QTime(9, 0));
        // A day key can hold one event per time, and "Dentist" has 9:00 AM. The second is
        // therefore saved as a record beside it instead of replacing it.
        QVERIFY(SaveBookEvent(standup).isRecord); // the minute is taken: it is kept beside
        CalendarEvent conference;
        conference.description = "Conference";
        conference.allDay = true;
        // Starts on the 14th and runs for three days, so it covers the 15th and 16th but no longer
        // the 17th.
        conference.start = QDateTime(today.addDays(-1), QTime(0, 0));
        conference.days = 3;
        QVERIFY(SaveBookEvent(conference));
        const QTimeZone newYork("America/New_York");
        CalendarEvent call;
        call.description = "New York call";
        // The start carries New York's zone, so the call stays at 9:00 there while its local time
        // can shift.
        call.start = QDateTime(QDate(2026, 12, 1), QTime(9, 0), newYork);
        call.seconds = 1800;
        call.repeat.kind = EventRepeat::Kind::Rule;
        call.repeat.rule.weekdays = {{0, Qt::Tuesday}};
        QVERIFY(SaveBookEvent(call));
        open();
        // In December New York is six hours behind Berlin, so 9:00 there is 3:00 PM here. The
        // all-day event leads although it has no time to sort by.
        QCOMPARE(shownRows(window), (QStringList{"All day Conference", "9:00 AM Dentist", "9:00 AM Standup",
                                                 "3:00 PM New York call"}));
        QTest::mouseClick(child<QToolButton>(window, "btn_ForwardDay"), Qt::LeftButton);
        QCOMPARE(shownRows(window), QStringList{"All day Conference"});
        QTest::mouseClick(child<QToolButton>(window, "btn_ForwardDay"), Qt::LeftButton);
        QCOMPARE(shownRows(window), QStringList());
        // New York has changed its clocks, Berlin not yet.
        window->goToDate(QDate(2027, 3, 16));
        // Between the two clock changes the difference is five hours, so the same call shows an
        // hour earlier.
        QCOMPARE(shownRows(window), QStringList{"2:00 PM New York call"});
        window->goToDate(QDate(2027, 3, 30));
        // Berlin changed on March 28, and the difference is six hours again.
        QCOMPARE(shownRows(window), QStringList{"3:00 PM New York call"});
    }

    // Deleting an event that the key layout does not hold removes it, and
    // nothing else; the events of the key layout are rewritten as before.
    void deletingAnEventBesideTheKeysRemovesItAlone()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        CalendarEvent standup;
        standup.description = "Standup";
        standup.start = QDateTime(today, QTime(9, 0));
        const EventSaveOutcome saved = SaveBookEvent(standup);
        QVERIFY(saved.isRecord);
        open();
        QCOMPARE(shownRows(window), (QStringList{"9:00 AM Dentist", "9:00 AM Standup"}));
        // Row 1 is "Standup", the event saved as a record; "Dentist" shares its time but lives in
        // the key layout.
        clickRow(window, 1);
        button("btn_Delete")->click();
        QCOMPARE(shownRows(window), QStringList{"9:00 AM Dentist"});
        // The place returned by the save is looked up again and must now be empty.
        QVERIFY(!BookEventAt(saved.place));
        // storeEvent() wrote no icon here, so a "0" can come only from the delete writing the
        // day's rows back.
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Icons", "9:00 AM"), QString("0")); // the day was rewritten
        QVERIFY(env->dialogs.asked.isEmpty());
    }

    // A repeating event in its own zone, moved by its row to another day,
    // moves by as many days and keeps its zone, rule, length and reminders.
    void movingARepeatingEventKeepsAllItCarries()
    {
        const ScopedTimeZone berlin("Europe/Berlin");
        const QTimeZone newYork("America/New_York");
        CalendarEvent call;
        call.uid = "call@example.com";
        call.description = "New York call";
        call.start = QDateTime(QDate(2026, 12, 1), QTime(9, 0), newYork);
        call.seconds = 1800;
        call.repeat.kind = EventRepeat::Kind::Rule;
        call.repeat.rule.frequency = RepeatRule::Frequency::Daily;
        // Every seven days from December 1 gives the 8th and the 15th, the same days a weekly rule
        // would. The rule must still come back as daily with interval 7.
        call.repeat.rule.interval = 7;
        call.reminders.leadMinutes = {15};
        // Calendar text that belongs to the event but has no field of its own; it must pass
        // through the editor unchanged.
        call.carried = "CATEGORIES:Work\r\n";
        QVERIFY(SaveBookEvent(call));
        open();
        QCOMPARE(shownRows(window), QStringList{"3:00 PM New York call"});
        QVERIFY(dropRowShowsTheDropMenu(QDate(2026, 12, 17)));
        QVERIFY(answerModal(
            [&] {
                // The question appears on top of the editor when Save is clicked, so the click is
                // handed over as a function and the question answered while the click is still
                // waiting.
                answerSeriesQuestion("btn_All", [] { child<QPushButton>(frm_NewEvent, "btn_Save")->click(); });
            },
            [&] { menuItem("mnu_MoveListItems")->trigger(); }));
        // The series now falls on the 3rd, 10th and 17th, so the 15th is empty.
        QCOMPARE(shownRows(window), QStringList());
        QList<CalendarEvent> events;
        QVERIFY(ForEachBookEvent([&events](const BookEvent& book) { events.append(book.event); }));
        // Still one event: moving the whole series neither splits it nor leaves a second copy.
        QCOMPARE(events.size(), 1);
        CalendarEvent moved = call;
        // The occurrence went from the 15th to the 17th, so the start moves by the same two days,
        // from December 1 to 3, and not to the day of the drop.
        moved.start = call.start.addDays(2);
        QVERIFY(SameEvent(events[0], moved));
    }

    // A copy made by dropping a row carries all its original does, on the
    // day it was dropped on, under an identity of its own.
    void copyingAnEventKeepsAllItCarries()
    {
        CalendarEvent trip;
        trip.uid = "trip@example.com";
        trip.description = "Trip";
        trip.allDay = true;
        trip.days = 2;
        trip.start = QDateTime(today, QTime(0, 0));
        trip.reminders.leadMinutes = {24 * 60};
        trip.carried = "CATEGORIES:Travel\r\n";
        QVERIFY(SaveBookEvent(trip));
        open();
        QVERIFY(dropRowShowsTheDropMenu(QDate(2026, 12, 22)));
        // The event does not repeat, so Save closes the editor without a question about
        // occurrences.
        QVERIFY(answerModal([&] { child<QPushButton>(frm_NewEvent, "btn_Save")->click(); },
                            [&] { menuItem("mnu_CopyListItems")->trigger(); }));
        QList<CalendarEvent> events;
        QVERIFY(ForEachBookEvent([&events](const BookEvent& book) { events.append(book.event); }));
        QCOMPARE(events.size(), 2);
        // Finds the copy by its differing uid, so the order in which the book lists its events
        // does not matter.
        const CalendarEvent& copy = events[0].uid == trip.uid ? events[1] : events[0];
        QVERIFY(copy.uid != trip.uid && !copy.uid.isEmpty());
        CalendarEvent expected = trip;
        // The uid has to differ, so it is taken over before comparing; everything else must match
        // apart from the new day.
        expected.uid = copy.uid;
        expected.start = QDateTime(QDate(2026, 12, 22), QTime(0, 0));
        QVERIFY(SameEvent(copy, expected));
        QCOMPARE(shownRows(window), QStringList{"All day Trip"}); // the original stays
    }

    void followsChangesMadeElsewhere()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        open();
        NewEvent added;
        added.moment = QDateTime(today, QTime(11, 0));
        added.type = EventType::Day;
        added.description = "From the tray";
        QVERIFY(StoreNewEvent(added));
        // The window learns of the change through the event loop, so the comparison is retried
        // until the list has caught up.
        QTRY_COMPARE(listed(window), (QStringList{"9:00 AM Dentist 12/15/2026", "11:00 AM From the tray 12/15/2026"}));

        {
            // A second store on the same database file stands in for another running program. The
            // block closes it before the change is looked for.
            SettingsStore otherInstance(env->home.path() + "/settings.db");
            // Writing through a store object takes the full path, so SettingsRoot is put in front
            // here.
            QVERIFY(otherInstance.write(SettingsRoot + "Events\\12/15/2026", "CalColor", "255"));
        }
        // Calling the check directly spares the test the wait for the timer. It returns true when
        // it found a change from outside.
        QVERIFY(SettingsStore::instance().checkOutsideChanges()); // the ten-second tick's check
        // 255 fills only the lowest byte, which is red.
        QTRY_COMPARE(panel(window, "pnl_Day")->backColor(), QColor(255, 0, 0));
    }

    // Another instance added an event to the shown day: a Delete from the
    // stale list must not erase it.
    void staleListIsRefilledNotSaved()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        open();
        {
            SettingsStore otherInstance(env->home.path() + "/settings.db");
            // No check for outside changes follows, so the window's list still has just "Dentist"
            // when Delete is pressed.
            QVERIFY(otherInstance.write(SettingsRoot + "Events\\12/15/2026\\Events", "1:00 PM", "Lunch"));
        }
        clickRow(window, 0);
        QTest::mouseClick(button("btn_Delete"), Qt::LeftButton);
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "1:00 PM"), QString("Lunch"));
        // The requested delete is not carried out either. The list is filled again, and the user
        // can repeat the delete with the current rows in view.
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "9:00 AM"), QString("Dentist"));
        QCOMPARE(env->dialogs.asked.size(), 1);
        QVERIFY(env->dialogs.asked[0].text.contains("changed elsewhere meanwhile"));
        QCOMPARE(listed(window).size(), 2);

        // The message did not stop the calendar from following the store.
        {
            SettingsStore otherInstance(env->home.path() + "/settings.db");
            QVERIFY(otherInstance.write(SettingsRoot + "Events\\12/15/2026\\Events", "3:00 PM", "Tea"));
        }
        QVERIFY(SettingsStore::instance().checkOutsideChanges()); // the next tick
        // Adding another event from outside shows that the window still refills after the message,
        // with the rows in order of time.
        QTRY_COMPARE(listed(window), (QStringList{"9:00 AM Dentist 12/15/2026", "1:00 PM Lunch 12/15/2026",
                                                  "3:00 PM Tea 12/15/2026"}));
    }

    // Damaged values on today's date: the calendar still opens whole, and the
    // odd row stays listed after the readable times.
    void opensWholeOverDamagedValues()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        WriteSetting("Events\\12/15/2026\\Icons", "9:00 AM", "star");
        // "teatime" is no time of day, so the row has nothing to sort by.
        storeEvent("12/15/2026", "teatime", "Odd one");
        open();
        QCOMPARE(panel(window, "pnl_Day")->text(), QString("Tuesday, December 15"));
        QCOMPARE(listed(window), (QStringList{"9:00 AM Dentist 12/15/2026", "teatime Odd one 12/15/2026"}));
        // The last cell of the grid lies inside the widget, so the layout was carried through in
        // spite of the damaged values.
        QVERIFY(gridOf(window)->cellRect(6, 6).right() <= gridOf(window)->width());
        // Lets a message that was put off until the window is up come through, so the check for
        // none has a meaning.
        QCoreApplication::processEvents();
        QVERIFY(env->dialogs.asked.isEmpty());

        clickRow(window, 1); // the odd row can itself be deleted
        QTest::mouseClick(button("btn_Delete"), Qt::LeftButton);
        QCOMPARE(listed(window), QStringList{"9:00 AM Dentist 12/15/2026"});
        // The row is deleted under the time text exactly as stored, even though it cannot be read
        // as a time.
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "teatime"), QString());
    }

    void damagedDayColourReadsAsNone()
    {
        WriteSetting("Events\\12/16/2026", "CalColor", "abc");
        open();
        QImage image(gridOf(window)->size(), QImage::Format_ARGB32);
        // Painting the grid goes through the cell with the damaged colour, which an idle window
        // might not have done yet.
        gridOf(window)->render(&image);
        QCoreApplication::processEvents();
        QVERIFY(env->dialogs.asked.isEmpty());
    }

    void floatingAndColumnsAreKept()
    {
        WriteSetting("Preferences", "Calendar OnTop", "Yes");
        // Both values are read when the window opens, so they are stored first.
        WriteSetting("Preferences", "Column1", "140");
        open();
        QVERIFY(floating(window));
        QCOMPARE(listOf(window)->columnWidth(1), 140);
        QVERIFY(answerModal([&] { child<QPushButton>(frm_CalPrefs, "btn_Cancel")->click(); },
                            [&] { menuItem("mnu_CalPrefs")->trigger(); }));
        QVERIFY(!floating(window)); // opening another window switches floating off
        QCOMPARE(ReadSetting("Preferences", "Calendar OnTop"), QString("No"));
        // Widths are saved on closing, so the new width is looked for after close().
        listOf(window)->setColumnWidth(2, 33);
        window->close();
        QCOMPARE(ReadSetting("Preferences", "Column2"), QString("33"));
        QCOMPARE(ReadSetting("Events Window", "Max"), QString("No"));
    }

    // A meeting from 9:00 to 10:30 every second Tuesday until June, with a
    // reminder 15 minutes before, made in the editor; then one occurrence
    // only is moved to the Wednesday by dropping its row there.
    void aFortnightlyMeetingMovedOnceThroughTheEditor()
    {
        open();
        // A Tuesday four weeks after today. The new event takes the day shown as its date, and the
        // fortnights are counted from there.
        window->goToDate(QDate(2027, 1, 12));
        QVERIFY(answerModal(
            [&] {
                Tfrm_NewEvent* editor = frm_NewEvent;
                auto* time = child<TimeEdit>(editor, "oph_Time");
                // Selecting the text first makes the typed time replace the proposed one instead
                // of being added to it.
                time->selectAll();
                QTest::keyClicks(time, "9:00 AM");
                QTest::keyClicks(child<QPlainTextEdit>(editor, "txt_Description"), "Team meeting");
                auto* end = child<TimeEdit>(editor, "oph_EndTime");
                end->selectAll();
                QTest::keyClicks(end, "10:30 AM");
                // The length follows the end time typed: from 9:00 to 10:30 is 90 minutes.
                QCOMPARE(child<QSpinBox>(editor, "spn_Length")->value(), 90);
                auto* repeat = child<QGroupBox>(editor, "gbx_Repeat");
                // The point near the top left corner is the box's check mark; a click elsewhere
                // inside would not switch repeating on.
                QTest::mouseClick(repeat, Qt::LeftButton, {}, QPoint(8, 4));
                QVERIFY(repeat->isChecked());
                QVERIFY(!child<QRadioButton>(editor, "RadioGroup1_0")->isChecked()); // a rule is none of the four
                // One step up from 1 makes the interval 2, as the saved rule confirms below.
                QTest::keyClick(child<QSpinBox>(editor, "spn_Interval"), Qt::Key_Up);
                QCOMPARE(child<QComboBox>(editor, "cmb_Unit")->currentText(), QString("weeks"));
                QCOMPARE(child<DateEdit>(editor, "oph_From")->text(), QString("1/12/2027"));
                QVERIFY(child<QCheckBox>(editor, "chk_Weekday2")->isChecked()); // the first date's Tuesday
                auto* ends = child<QComboBox>(editor, "cmb_Ends");
                // One step down moves the choice to "on date", which is also what enables the date
                // field.
                QTest::keyClick(ends, Qt::Key_Down);
                QCOMPARE(ends->currentText(), QString("on date"));
                auto* until = child<DateEdit>(editor, "oph_Until");
                QVERIFY(until->isEnabled());
                QCOMPARE(until->text(), QString("1/12/2027")); // to start from
                until->selectAll();
                QTest::keyClicks(until, "6/1/2027");
                QTest::mouseClick(child<QCheckBox>(editor, "chk_Lead15"), Qt::LeftButton);
                QTest::mouseClick(child<QPushButton>(editor, "btn_Save"), Qt::LeftButton);
            },
            [&] { QTest::mouseClick(button("btn_New"), Qt::LeftButton); }));
        QVERIFY(env->dialogs.asked.isEmpty());
        QList<CalendarEvent> events;
        QVERIFY(ForEachBookEvent([&events](const BookEvent& book) { events.append(book.event); }));
        QCOMPARE(events.size(), 1);
        const CalendarEvent meeting = events[0];
        // From here on the stored event is compared with what was typed, field by field, so a
        // mistake points to the one control that was not carried over.
        QCOMPARE(meeting.start, QDateTime(QDate(2027, 1, 12), QTime(9, 0)));
        QCOMPARE(meeting.seconds, qint64(90 * 60));
        QCOMPARE(meeting.reminders.leadMinutes, QList<int>{15});
        QCOMPARE(meeting.repeat.kind, EventRepeat::Kind::Rule);
        QCOMPARE(meeting.repeat.rule.frequency, RepeatRule::Frequency::Weekly);
        QCOMPARE(meeting.repeat.rule.interval, 2);
        QCOMPARE(meeting.repeat.rule.weekdays, (QList<RuleWeekday>{{0, Qt::Tuesday}}));
        QCOMPARE(meeting.repeat.rule.until.date(), QDate(2027, 6, 1));
        QCOMPARE(shownRows(window), QStringList{"9:00 AM Team meeting"});
        // Marked as repeating, for the eye and for a screen reader.
        QTreeWidgetItem* row = listOf(window)->topLevelItem(0);
        QVERIFY(row->data(0, RepeatsRole).toBool());
        QCOMPARE(row->data(1, Qt::AccessibleTextRole).toString(),
                 QString("Team meeting, repeats every 2 weeks on Tuesday, until 6/1/2027"));
        // January 19 is the Tuesday in between, so an interval taken as 1 would show up here.
        window->goToDate(QDate(2027, 1, 19));
        QCOMPARE(shownRows(window), QStringList());

        // Only the occurrence of February 9 moves, to the 10th.
        window->goToDate(QDate(2027, 2, 9));
        QCOMPARE(shownRows(window), QStringList{"9:00 AM Team meeting"});
        clickRow(window, 0);
        // dropOnDay() works with December's grid, so the signal is emitted directly with the cell
        // looked up in February.
        emit gridOf(window)->dropped(listOf(window), pointOfDate(window, QDate(2027, 2, 10), QDate(2027, 2, 9)));
        auto* dropMenu = child<QMenu>(window, "pop_Drop");
        QVERIFY(QTest::qWaitFor([dropMenu] { return dropMenu->isVisible(); }));
        dropMenu->close();
        QVERIFY(answerModal(
            [&] {
                QCOMPARE(child<DateEdit>(frm_NewEvent, "oph_Date")->text(), QString("2/10/2027"));
                // Moves a single occurrence; the rule must stay untouched.
                QVERIFY(answerSeriesQuestion("btn_OnlyThis", [] {
                    QTest::mouseClick(child<QPushButton>(frm_NewEvent, "btn_Save"), Qt::LeftButton);
                }));
            },
            [&] { menuItem("mnu_MoveListItems")->trigger(); }));
        // The window still shows the 9th, which no longer has the meeting.
        QCOMPARE(shownRows(window), QStringList());
        window->goToDate(QDate(2027, 2, 10));
        QCOMPARE(shownRows(window), QStringList{"9:00 AM Team meeting"});
        // The next fortnight after the 9th. It keeps its old day, so the rule did not shift along
        // with the moved occurrence.
        window->goToDate(QDate(2027, 2, 23));
        QCOMPARE(shownRows(window), QStringList{"9:00 AM Team meeting"});
        events.clear();
        QVERIFY(ForEachBookEvent([&events](const BookEvent& book) { events.append(book.event); }));
        // The moved occurrence is kept as a change inside the series, not as an event of its own.
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].uid, meeting.uid);
        QCOMPARE(events[0].repeat, meeting.repeat);
        QCOMPARE(events[0].changes.size(), 1);
        // The change is tied to the time the rule gives, February 9 at 9:00, while its details
        // hold the new one. The length is carried along.
        QCOMPARE(events[0].changes[0].original, QDateTime(QDate(2027, 2, 9), QTime(9, 0)));
        QCOMPARE(events[0].changes[0].details.start, QDateTime(QDate(2027, 2, 10), QTime(9, 0)));
        QCOMPARE(events[0].changes[0].details.seconds, qint64(90 * 60));

        // The reminder rings 15 minutes before, the moved one's on its new day.
        const auto due = [&](const QDateTime& now) {
            QStringList found;
            for (const LeadReminder& reminder : ScanLeadReminders(events, now))
                found << reminder.reminder.kind + " " + reminder.startsAt.toString(Qt::ISODate);
            return found;
        };
        // 8:46 is one minute after the reminder's time of 8:45 and still before the meeting, so it
        // is due.
        QCOMPARE(due(QDateTime(QDate(2027, 2, 10), QTime(8, 46))),
                 QStringList{"15 Minutes Before 2027-02-10T09:00:00"});
        // At the same minute on the old day nothing may ring.
        QCOMPARE(due(QDateTime(QDate(2027, 2, 9), QTime(8, 46))), QStringList());
        QCOMPARE(due(QDateTime(QDate(2027, 2, 23), QTime(8, 46))),
                 QStringList{"15 Minutes Before 2027-02-23T09:00:00"});
    }

    // Deleting an occurrence of a weekly event of the calendar's own asks
    // which ones go: that Tuesday, it and the later ones, or every Tuesday.
    void deletingAnOccurrenceAsksWhichOnes_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QList<QDate>>("left");
        // One date on either side of today, so an answer that removes too much or too little shows
        // in the dates left.
        const QDate before(2026, 12, 8), later(2026, 12, 22);
        QTest::newRow("only this one") << "btn_OnlyThis" << QList<QDate>{before, later};
        QTest::newRow("this and later ones") << "btn_ThisAndLater" << QList<QDate>{before};
        QTest::newRow("all of them") << "btn_All" << QList<QDate>{};
        QTest::newRow("cancelled") << "btn_Cancel" << QList<QDate>{before, today, later};
    }

    void deletingAnOccurrenceAsksWhichOnes()
    {
        QFETCH(QString, answer);
        QFETCH(QList<QDate>, left);
        // A weekly key has no first date, so the event covers December 8 as well as the later
        // Tuesdays.
        storeEvent("Tue", "9:00 AM", "Weekly call");
        open();
        clickRow(window, 0);
        // The data column holds the object name of the button to press in the question.
        QVERIFY(answerSeriesQuestion(qPrintable(answer),
                                     [&] { QTest::mouseClick(button("btn_Delete"), Qt::LeftButton); }));
        QList<QDate> shown;
        for (const QDate& date : {QDate(2026, 12, 8), today, QDate(2026, 12, 22)}) {
            // Visits the three Tuesdays one after the other and keeps those that still show the
            // call.
            window->goToDate(date);
            if (shownRows(window) == QStringList{"9:00 AM Weekly call"})
                shown << date;
        }
        QCOMPARE(shown, left);
        // An event left as it was stays in the key layout.
        QCOMPARE(ReadSetting("Events\\Tue\\Events", "9:00 AM"),
                 answer == "btn_Cancel" ? QString("Weekly call") : QString());
        QVERIFY(env->dialogs.asked.isEmpty());
    }

    // An event added elsewhere while the question is open: the list is no
    // longer the store's, so nothing is written from it and nothing is lost.
    void aChangeElsewhereWhileAskingLosesNothing()
    {
        storeEvent("Tue", "9:00 AM", "Weekly call");
        open();
        clickRow(window, 0);
        // The question has to stay open while the store changes, so the test works inside it and
        // presses the button itself.
        QVERIFY(answerModal(
            [&] {
                NewEvent early;
                early.moment = QDateTime(today, QTime(8, 0));
                early.type = EventType::Day;
                early.description = "Early";
                QVERIFY(StoreNewEvent(early));
                // Runs the event loop inside the open question, so the notice of the change
                // arrives while the delete is still waiting for its answer.
                QTest::qWait(50); // the store's announcement comes and goes
                // The question is the modal window on top at this moment, and its button is found
                // by name.
                QTest::mouseClick(QApplication::activeModalWidget()->findChild<QPushButton*>("btn_All"),
                                  Qt::LeftButton);
            },
            [&] { QTest::mouseClick(button("btn_Delete"), Qt::LeftButton); }));
        // The weekly event survives although "all of them" was chosen, because the list the choice
        // was made from was out of date.
        QCOMPARE(ReadSetting("Events\\Tue\\Events", "9:00 AM"), QString("Weekly call"));
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "8:00 AM"), QString("Early"));
        // The list has been filled again and includes the event added meanwhile.
        QCOMPARE(shownRows(window), (QStringList{"8:00 AM Early", "9:00 AM Weekly call"}));
        QCOMPARE(env->dialogs.texts().size(), 1);
        QVERIFY(env->dialogs.texts()[0].contains("were changed elsewhere meanwhile"));
    }

    // Copying one occurrence of a series makes one event on the day it was
    // dropped on; the series stays as it was.
    void copyingOneOccurrence()
    {
        storeEvent("Tue", "9:00 AM", "Weekly call");
        open();
        QVERIFY(dropRowShowsTheDropMenu(QDate(2026, 12, 17)));
        QVERIFY(answerModal(
            [&] {
                // The editor's Save raises the question for a copy too: one occurrence or the
                // series.
                QVERIFY(answerSeriesQuestion("btn_OnlyThis", [] {
                    QTest::mouseClick(child<QPushButton>(frm_NewEvent, "btn_Save"), Qt::LeftButton);
                }));
            },
            [&] { menuItem("mnu_CopyListItems")->trigger(); }));
        QCOMPARE(ReadSetting("Events\\Tue\\Events", "9:00 AM"), QString("Weekly call"));
        // The copy lies under the full date, so it belongs to that one day.
        QCOMPARE(ReadSetting("Events\\12/17/2026\\Events", "9:00 AM"), QString("Weekly call"));
        // The 24th is the Thursday a week later. An empty list there shows that the copy did not
        // take over the weekly repeat.
        window->goToDate(QDate(2026, 12, 24));
        QCOMPARE(shownRows(window), QStringList());
    }
};

// Supplies main() with an application object. The include after it brings in the meta-object code
// for the class above, which is needed because that class is declared in a source file and not in
// a header.
QTEST_MAIN(TestEventsWindow)
#include "test_events_window.moc"
