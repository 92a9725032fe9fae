/*
 * Drives the holiday editor and its New and Import dialogs with simulated clicks and key presses,
 * then compares what the windows show with what lands in the settings store. Holidays live under
 * Holidays\year\month/day, or under Holidays\Every Year\month/day when they hold for all years,
 * and the name is the stored text. A test writes its settings and sets its clock before it opens
 * the editor, then reads the list back as plain strings through listed(). Dialogs opened from the
 * editor are driven by steps handed to answerModal(), and message and file dialogs are answered
 * and recorded by env->dialogs. The environment is built anew for each test, so checks that a key
 * is absent can rely on an empty start.
 */
#include "ui/calendar/events_window.h"
#include "ui/platform/panel_label.h"
#include "ui/help/help_window.h"
#include "ui/holidays/holidays_window.h"
#include "ui/holidays/import_holidays_dialog.h"
#include "ui/holidays/new_holiday_dialog.h"
#include "ui/platform/date_edit.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/window_test_support.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QHeaderView>
#include <QTreeWidget>

namespace {

// The macro is a string literal set by the build, joined to the file name at compile time. The
// import report quotes this path, so the tests compare it character for character.
const QString PublicHolidays = QStringLiteral(HOLIDAY_CALENDARS "/public-holidays.ics");

QTreeWidget* holidayList(const Tfrm_Holidays* editor)
{
    return child<QTreeWidget>(editor, "ListView1");
}

QString yearShown(const Tfrm_Holidays* editor)
{
    return child<PanelLabel>(editor, "pnl_Date")->text();
}

// "date|holiday", with "|every year" when its tick is set and "|-" when it
// has no tick to set.
QStringList listed(const Tfrm_Holidays* editor)
{
    // The rows come out in the order shown, so a comparison with the result checks the sorting as
    // well as the contents.
    const QTreeWidget* list = holidayList(editor);
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        QString row = item->text(0) + "|" + item->text(1);
        // checkState() reports Unchecked for an item without any check state, so the role's data
        // is tested first to tell "no tick" from "not ticked". A row with no date, no name and no
        // tick gives "||-".
        if (!item->data(2, Qt::CheckStateRole).isValid())
            row += "|-";
        else if (item->checkState(2) == Qt::Checked)
            row += "|every year";
        rows << row;
    }
    return rows;
}

// Clicks the "Every Year" tick of a row, where the list draws it.
void clickEveryYear(Tfrm_Holidays* editor, int row)
{
    // The tick has no widget of its own to click. Its place is worked out by asking the style the
    // same question a delegate asks when it draws the cell.
    QTreeWidget* list = holidayList(editor);
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualItemRect(list->topLevelItem(row));
    // Narrows the row's rectangle to column 2. setLeft() keeps the right edge and so changes the
    // width, which is why the width is set after it.
    option.rect.setLeft(list->header()->sectionViewportPosition(2));
    option.rect.setWidth(list->header()->sectionSize(2));
    // Without this feature flag the style reserves no room for a check box and the rectangle it
    // returns is empty, so the click would miss the tick.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect tick = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, tick.center());
    QCoreApplication::processEvents(); // the list is filled again once the click is done
}

// Selects by a click in the middle of the row's rectangle, as a user would. The events go to the
// viewport because visualItemRect() is in viewport coordinates; the row must be in sight for that
// rectangle to be valid.
void selectRow(Tfrm_Holidays* editor, int row)
{
    QTreeWidget* list = holidayList(editor);
    const QRect cell = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

QPushButton* button(const QWidget* window, const char* name)
{
    return child<QPushButton>(window, name);
}

// Selecting the old text first makes the first key typed replace it. Without that, a field already
// filled in, such as the date, would get the new text added to the old.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// Qt Test runs the private slots as tests, apart from init() and cleanup(), which it calls around
// each of them. Helpers such as open() therefore stay above that section; moved into it, open()
// would run as a test of its own.
class TestHolidaysWindow : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env; // today is 2026-12-15
    // Turns null by itself when the editor is destroyed, so cleanup() can tell whether one is left
    // to close, even after a test that closed it or never opened one.
    QPointer<Tfrm_Holidays> editor;

    // The editor as the calendar shows it, but without waiting for its end.
    void open()
    {
        editor = new Tfrm_Holidays;
        editor->show();
    }

    // Runs the Import Holidays dialog from the editor's Import button.
    bool importHolidays(const std::function<void()>& steps)
    {
        // The steps run while the dialog is up and reach it through frm_ImportHolidays; the second
        // function is the click that brings it up. The result goes into QVERIFY at each call.
        return answerModal(steps, [&] { QTest::mouseClick(button(editor, "btn_Import"), Qt::LeftButton); });
    }

    // Runs the Add New Holiday dialog from the editor's New button.
    bool addHoliday(const std::function<void()>& steps)
    {
        return answerModal(steps, [&] { QTest::mouseClick(button(editor, "btn_New"), Qt::LeftButton); });
    }

private slots:
    // Each test gets a new environment, so nothing stored by one test is there for the next.
    void init() { env.emplace(); }
    void cleanup()
    {
        // Null after a test that opened no editor through open().
        if (editor)
            editor->close();
        // Deletions put off with deleteLater() wait for an event loop. They are carried out here,
        // before the environment goes, so that no window outlives the settings and clock it was
        // using.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    // Goes through the calendar's menu action instead of open(), so the editor is the one in the
    // global frm_Holidays and the steps must close it before the action can return.
    void opensFromTheCalendarMenu()
    {
        WriteSetting("Holidays\\2026\\12/25", "", "Christmas Day");
        auto* calendar = new Tfrm_Events;
        frm_Events = calendar;
        calendar->show();
        // A check that fails inside the steps returns from the lambda alone, not from the test.
        // What follows it, here the Escape that closes the editor, is then not sent.
        QVERIFY(answerModal([&] {
            QVERIFY(frm_Holidays);
            QCOMPARE(frm_Holidays->windowTitle(), QString("Holiday Editor"));
            QCOMPARE(yearShown(frm_Holidays), QString("2026"));
            QCOMPARE(listed(frm_Holidays), QStringList{"12/25/2026|Christmas Day"});
            QTest::keyClick(frm_Holidays, Qt::Key_Escape);
        }, [&] { child<QAction>(calendar, "mnu_HolidayEditor")->trigger(); }));
        QVERIFY(!ReadSetting("Holidays Editor", "Width").isEmpty()); // place and size kept
        calendar->close();
    }

    // Saves three holidays in a row, to show that the date typed decides the key: a new date adds
    // an entry, the same date overwrites it, and another year's date goes under that year.
    void newHolidayIsStoredAndListed()
    {
        open();
        QVERIFY(addHoliday([&] {
            QCOMPARE(frm_NewHoliday->windowTitle(), QString("Add New Holiday"));
            // The date offered is today's by the test clock, which is 2026-12-15.
            QCOMPARE(child<DateEdit>(frm_NewHoliday, "oph_Date")->text(), QString("12/15/2026"));
            typeInto(child<DateEdit>(frm_NewHoliday, "oph_Date"), "12/25/2026");
            QTest::keyClicks(child<QLineEdit>(frm_NewHoliday, "txt_Holiday"), "Christmas");
            QTest::keyClick(child<QLineEdit>(frm_NewHoliday, "txt_Holiday"), Qt::Key_Return); // Save is the default button
        }));
        QCOMPARE(ReadSetting("Holidays\\2026\\12/25", ""), QString("Christmas"));
        QCOMPARE(listed(editor), QStringList{"12/25/2026|Christmas"});
        QVERIFY(!ReadSetting("New Holiday", "Left").isEmpty());
        QCOMPARE(ReadSetting("New Holiday", "Width"), QString()); // position only

        // A second holiday on that date replaces the name.
        QVERIFY(addHoliday([&] {
            typeInto(child<DateEdit>(frm_NewHoliday, "oph_Date"), "12/25/2026");
            QTest::keyClicks(child<QLineEdit>(frm_NewHoliday, "txt_Holiday"), "Christmas Day");
            QTest::mouseClick(button(frm_NewHoliday, "btn_Save"), Qt::LeftButton);
        }));
        // The date is the key, so there can be one holiday on it per year; the second save leaves
        // one row, not two.
        QCOMPARE(listed(editor), QStringList{"12/25/2026|Christmas Day"});

        // One for another year is stored but not listed here.
        QVERIFY(addHoliday([&] {
            typeInto(child<DateEdit>(frm_NewHoliday, "oph_Date"), "1/1/2027");
            QTest::keyClicks(child<QLineEdit>(frm_NewHoliday, "txt_Holiday"), "New Year");
            QTest::mouseClick(button(frm_NewHoliday, "btn_Save"), Qt::LeftButton);
        }));
        // The year comes from the date typed, not from the 2026 the editor shows. Month and day
        // are stored without leading zeros, as "1/1".
        QCOMPARE(ReadSetting("Holidays\\2027\\1/1", ""), QString("New Year"));
        QCOMPARE(listed(editor), QStringList{"12/25/2026|Christmas Day"});
    }

    void emptyNameIsRefusedAndCancelWritesNothing()
    {
        open();
        QVERIFY(addHoliday([&] {
            // Save with the name still empty brings the message and leaves the dialog open, so the
            // same dialog can go on to be filled in and cancelled.
            QTest::mouseClick(button(frm_NewHoliday, "btn_Save"), Qt::LeftButton);
            QCOMPARE(env->dialogs.texts(), QStringList{"You must enter a description first!"});
            QCOMPARE(env->dialogs.asked.last().icon, Dialogs::Icon::Information);
            QVERIFY(frm_NewHoliday->isVisible());
            QTest::keyClicks(child<QLineEdit>(frm_NewHoliday, "txt_Holiday"), "Not kept");
            QTest::keyClick(child<QLineEdit>(frm_NewHoliday, "txt_Holiday"), Qt::Key_Escape);
        }));
        StoreKey holidays;
        // The Holidays key itself must be absent, not just empty: neither the refused Save nor the
        // name typed before Escape may create it.
        QVERIFY(!holidays.openKey(StoreKeys::SettingsRoot + "Holidays", false));
    }

    // Deletes one dated holiday among entries whose keys are not dates, and checks that the others
    // survive in the store, including the one whose name the list does not show.
    void deleteRewritesTheYear()
    {
        // Each text is split at the bar into key and name. "Founders" is no month and day, and
        // 2/30 is a day no year has, so neither can be shown with a date.
        for (const char* holiday : {"1/1|New Year", "7/4|Fourth", "Founders|Founders Day", "2/30|Leap Fair"}) {
            const QStringList part = QString(holiday).split('|');
            WriteSetting("Holidays\\2026\\" + part[0], "", part[1]);
        }
        open();
        // Dated rows come first, in date order. The 2/30 entry keeps its name but has no date, and
        // the "Founders" entry shows neither; both lack a tick, hence "|Leap Fair|-" and "||-".
        QCOMPARE(listed(editor), (QStringList{"1/1/2026|New Year", "7/4/2026|Fourth", "|Leap Fair|-", "||-"}));

        QTest::mouseClick(button(editor, "btn_Delete"), Qt::LeftButton); // nothing selected: nothing happens
        QCOMPARE(holidayList(editor)->topLevelItemCount(), 4);

        selectRow(editor, 1);
        QTest::mouseClick(button(editor, "btn_Delete"), Qt::LeftButton);
        QCOMPARE(listed(editor), (QStringList{"1/1/2026|New Year", "|Leap Fair|-", "||-"}));
        QCOMPARE(ReadSetting("Holidays\\2026\\7/4", ""), QString());
        QCOMPARE(ReadSetting("Holidays\\2026\\Founders", ""), QString("Founders Day"));
        QCOMPARE(ReadSetting("Holidays\\2026\\2/30", ""), QString("Leap Fair"));
        QCOMPARE(ReadSetting("Holidays\\2026\\1/1", ""), QString("New Year"));
        QTest::mouseClick(button(editor, "btn_Delete"), Qt::LeftButton); // the next row was not chosen
        QCOMPARE(holidayList(editor)->topLevelItemCount(), 3);

        // Row 0 is deleted three times because the rows below move up. It is selected anew each
        // time, since a deletion leaves no row selected.
        for (int i = 0; i < 3; ++i) {
            selectRow(editor, 0);
            QTest::mouseClick(button(editor, "btn_Delete"), Qt::LeftButton);
        }
        // With its last holiday gone the year's key goes too, so no empty 2026 is left behind.
        QVERIFY(!SettingsStore::instance().findKey(StoreKeys::SettingsRoot + "Holidays\\2026"));
    }

    // Starts on 2/29/2028. One year on there is no such day, so the date becomes 2/28/2029, and
    // going back gives 2/28/2028, not the 29th again.
    void yearButtonsCutTheLeapDay()
    {
        // Set before open(), because the editor takes its starting date from the clock.
        ScopedClock leapDay(QDateTime(QDate(2028, 2, 29), QTime(9, 0)));
        WriteSetting("Holidays\\2029\\3/1", "", "Spring");
        open();
        QCOMPARE(yearShown(editor), QString("2028"));
        QTest::mouseClick(child<QToolButton>(editor, "btn_ForwardYear"), Qt::LeftButton);
        QCOMPARE(yearShown(editor), QString("2029"));
        QCOMPARE(listed(editor), QStringList{"3/1/2029|Spring"});
        QTest::mouseClick(child<QToolButton>(editor, "btn_BackYear"), Qt::LeftButton);
        QCOMPARE(yearShown(editor), QString("2028"));
        QVERIFY(listed(editor).isEmpty());
        QVERIFY(addHoliday([&] {
            // The editor shows just the year, so the day it holds is read from the date that the
            // New dialog offers.
            QCOMPARE(child<DateEdit>(frm_NewHoliday, "oph_Date")->text(), QString("2/28/2028"));
            QTest::mouseClick(button(frm_NewHoliday, "btn_Close"), Qt::LeftButton);
        }));
    }

    void helpOpensItsTopic()
    {
        open();
        QTest::mouseClick(button(editor, "btn_Help"), Qt::LeftButton);
        HelpWindow* help = HelpWindow::instance();
        QVERIFY(help->isVisible());
        QCOMPARE(help->currentKeyword(), QString("Holiday Editor"));
        // cleanup() closes the editor but not the help window, so the test does that itself.
        help->close();
    }

    // Ticked in the dialog, a holiday is every year's: listed in each year
    // with its tick, and marked by the calendar on its date in any year.
    void everyYearFromTheDialogShowsInEveryYear()
    {
        open();
        QVERIFY(addHoliday([&] {
            auto* everyYear = child<QCheckBox>(frm_NewHoliday, "chk_EveryYear");
            QCOMPARE(everyYear->text(), QString("&Every year"));
            QVERIFY(!everyYear->isChecked());
            typeInto(child<DateEdit>(frm_NewHoliday, "oph_Date"), "12/25/2026");
            QTest::keyClicks(child<QLineEdit>(frm_NewHoliday, "txt_Holiday"), "Christmas Day");
            QTest::mouseClick(everyYear, Qt::LeftButton);
            QTest::mouseClick(button(frm_NewHoliday, "btn_Save"), Qt::LeftButton);
        }));
        QCOMPARE(listed(editor), QStringList{"12/25/2026|Christmas Day|every year"});
        // The holiday is stored once, under "Every Year" in place of the year. The 2026 key stays
        // empty, or the holiday would be there twice in 2026.
        QCOMPARE(ReadSetting("Holidays\\Every Year\\12/25", ""), QString("Christmas Day"));
        QCOMPARE(ReadSetting("Holidays\\2026\\12/25", ""), QString());
        QTest::mouseClick(child<QToolButton>(editor, "btn_ForwardYear"), Qt::LeftButton);
        QCOMPARE(listed(editor), QStringList{"12/25/2027|Christmas Day|every year"});
        editor->close();

        // Nothing is stored for 2031, so a mark on this date can come only from the every-year
        // entry.
        ScopedClock christmas(QDateTime(QDate(2031, 12, 25), QTime(9, 0)));
        auto* calendar = new Tfrm_Events;
        frm_Events = calendar;
        calendar->show();
        QCOMPARE(child<PanelLabel>(calendar, "pnl_Day")->text(), QString("12/25/2031 - Christmas Day"));
        // The day cells are read through the grid's accessible table, whose cell names spell out
        // the date, the holiday and whether the day is today. The loop starts at row 1 and gathers
        // names with "holiday" in them; exactly one may turn up.
        QAccessibleTableInterface* cells =
            QAccessible::queryAccessibleInterface(child<QWidget>(calendar, "Grid1"))->tableInterface();
        QStringList holidays;
        for (int row = 1; row < cells->rowCount(); ++row) {
            for (int column = 0; column < cells->columnCount(); ++column) {
                const QString name = cells->cellAt(row, column)->text(QAccessible::Name);
                if (name.contains("holiday"))
                    holidays << name;
            }
        }
        QCOMPARE(holidays, QStringList{"Thursday, December 25, 2031, holiday: Christmas Day, today"});
        calendar->close();
    }

    // The tick in the list moves a holiday between its year and every year;
    // Delete of an every-year one takes it from every year.
    void everyYearTickInTheList()
    {
        WriteSetting("Holidays\\2026\\1/1", "", "New Year");
        WriteSetting("Holidays\\2026\\Founders", "", "Founders Day");
        WriteSetting("Holidays\\2026\\2/30", "", "Leap Fair");
        WriteSetting("Holidays\\Every Year\\7/4", "", "Independence Day");
        open();
        // Entries of the year and of every year are merged into one list by date, the every-year
        // ones shown with the editor's year: 7/4 becomes 7/4/2026.
        QCOMPARE(listed(editor),
                 (QStringList{"1/1/2026|New Year", "7/4/2026|Independence Day|every year", "|Leap Fair|-", "||-"}));

        // Ticking moves the entry: it appears under "Every Year" and is gone from 2026. The row
        // keeps its place, because its date is the same.
        clickEveryYear(editor, 0);
        QCOMPARE(listed(editor), (QStringList{"1/1/2026|New Year|every year", "7/4/2026|Independence Day|every year",
                                              "|Leap Fair|-", "||-"}));
        QCOMPARE(ReadSetting("Holidays\\Every Year\\1/1", ""), QString("New Year"));
        QCOMPARE(ReadSetting("Holidays\\2026\\1/1", ""), QString());

        // The other way round: an unticked holiday goes to the year the editor shows, here 2026,
        // and no longer counts for other years.
        clickEveryYear(editor, 1);
        QCOMPARE(listed(editor), (QStringList{"1/1/2026|New Year|every year", "7/4/2026|Independence Day",
                                              "|Leap Fair|-", "||-"}));
        QCOMPARE(ReadSetting("Holidays\\2026\\7/4", ""), QString("Independence Day"));
        QCOMPARE(ReadSetting("Holidays\\Every Year\\7/4", ""), QString());

        // Space on the selected row does what a click on its tick does.
        selectRow(editor, 1);
        QTest::keyClick(holidayList(editor), Qt::Key_Space);
        // As after a click, the list is filled again once the key press is done, so pending events
        // are run before it is read.
        QCoreApplication::processEvents();
        QCOMPARE(listed(editor), (QStringList{"1/1/2026|New Year|every year", "7/4/2026|Independence Day|every year",
                                              "|Leap Fair|-", "||-"}));
        // A second Space takes back the first. Together with the Space on row 2, which has no
        // tick, the list ends as it was after the two clicks.
        selectRow(editor, 1);
        QTest::keyClick(holidayList(editor), Qt::Key_Space);
        QCoreApplication::processEvents();
        selectRow(editor, 2);
        QTest::keyClick(holidayList(editor), Qt::Key_Space); // no tick to set
        QCoreApplication::processEvents();
        QCOMPARE(listed(editor), (QStringList{"1/1/2026|New Year|every year", "7/4/2026|Independence Day",
                                              "|Leap Fair|-", "||-"}));

        // New Year is by now the one entry left under "Every Year", as 7/4 was moved back to 2026.
        // Deleting it must therefore remove that key as well.
        selectRow(editor, 0);
        QTest::mouseClick(button(editor, "btn_Delete"), Qt::LeftButton);
        QCOMPARE(listed(editor), (QStringList{"7/4/2026|Independence Day", "|Leap Fair|-", "||-"}));
        QVERIFY(!SettingsStore::instance().findKey(StoreKeys::SettingsRoot + "Holidays\\Every Year"));
        QCOMPARE(ReadSetting("Holidays\\2026\\Founders", ""), QString("Founders Day"));
    }

    // A public-holiday calendar: yearly rules and one event per year, for
    // the years chosen; the file chosen through Browse.
    void importFromACalendarFile()
    {
        // Stored beforehand so that the import meets one holiday that is already there.
        WriteSetting("Holidays\\2026\\12/25", "", "Christmas Day");
        open();
        QVERIFY(importHolidays([&] {
            QCOMPARE(frm_ImportHolidays->windowTitle(), QString("Import Holidays"));
            auto* from = child<QSpinBox>(frm_ImportHolidays, "spn_FromYear");
            auto* to = child<QSpinBox>(frm_ImportHolidays, "spn_ToYear");
            QCOMPARE(from->value(), 2026); // the year the editor shows
            QCOMPARE(to->value(), 2026);
            // Queues the file name that the next file dialog returns; it must be there before the
            // click on Browse.
            env->dialogs.fileNames << PublicHolidays;
            QTest::mouseClick(button(frm_ImportHolidays, "btn_Browse"), Qt::LeftButton);
            QCOMPARE(env->dialogs.fileDialogs, QStringList{"Open|iCalendar Files (*.ics)"});
            QCOMPARE(child<QLineEdit>(frm_ImportHolidays, "txt_File")->text(), PublicHolidays);
            to->selectAll();
            QTest::keyClicks(to, "2027");
            QTest::keyClick(to, Qt::Key_Return); // Import is the default button
        }));
        QCOMPARE(env->dialogs.asked.size(), 1);
        QCOMPARE(env->dialogs.asked[0].icon, Dialogs::Icon::Information);
        // Six holidays in each of two years make 12, less the Christmas Day already stored: 11
        // added. Just two dates are reported as outside the range, so the yearly rules' repeats in
        // other years are not counted as skipped.
        QCOMPARE(env->dialogs.asked[0].text.split('\n'),
                 (QStringList{"Holidays from " + PublicHolidays + " for 2026 to 2027:", "11 holidays added.",
                              "Skipped, already there: 1", "  12/25/2026 Christmas Day", "Skipped, not all-day: 1",
                              "  7/4/2026 Fireworks", "Skipped, outside 2026 to 2027: 2", "  12/24/2025 Christmas Eve",
                              "  4/17/2028 Easter Monday"}));
        QCOMPARE(listed(editor), (QStringList{"1/1/2026|New Year's Day", "4/6/2026|Easter Monday",
                                              "5/25/2026|Memorial Day", "7/4/2026|Independence Day",
                                              "11/26/2026|Thanksgiving Day", "12/25/2026|Christmas Day"}));
        QTest::mouseClick(child<QToolButton>(editor, "btn_ForwardYear"), Qt::LeftButton);
        QCOMPARE(listed(editor), (QStringList{"1/1/2027|New Year's Day", "3/29/2027|Easter Monday",
                                              "5/31/2027|Memorial Day", "7/4/2027|Independence Day",
                                              "11/25/2027|Thanksgiving Day", "12/25/2027|Christmas Day"}));
        QTest::mouseClick(child<QToolButton>(editor, "btn_ForwardYear"), Qt::LeftButton);
        // The file has an Easter Monday in 2028 and rules that reach that year, but the range
        // ended at 2027.
        QVERIFY(listed(editor).isEmpty());
        QVERIFY(!ReadSetting("Import Holidays", "Left").isEmpty());
        QCOMPARE(ReadSetting("Import Holidays", "Width"), QString()); // position only

        // Again from 2026 to the year shown: what is there is not added twice.
        QVERIFY(importHolidays([&] {
            // The editor now shows 2028, so the range ends there by itself and just the first year
            // has to be typed.
            QCOMPARE(child<QSpinBox>(frm_ImportHolidays, "spn_ToYear")->value(), 2028);
            auto* from = child<QSpinBox>(frm_ImportHolidays, "spn_FromYear");
            from->selectAll();
            QTest::keyClicks(from, "2026");
            env->dialogs.fileNames << PublicHolidays;
            QTest::mouseClick(button(frm_ImportHolidays, "btn_Browse"), Qt::LeftButton);
            QTest::mouseClick(button(frm_ImportHolidays, "btn_Import"), Qt::LeftButton);
        }));
        // mid(1, 2) leaves out the heading and takes the two lines with counts. The 12 from 2026
        // and 2027 are already there, and 2028 gets the 6 new ones that its list then shows.
        QCOMPARE(env->dialogs.asked.last().text.split('\n').mid(1, 2),
                 (QStringList{"6 holidays added.", "Skipped, already there: 12"}));
        QCOMPARE(listed(editor).size(), 6);
    }

    // Without a file, or with one that is no calendar, the dialog says so
    // and stays; Cancel imports nothing.
    void importRefusesAndCancels()
    {
        // The name ends in .ics but the text is no calendar, so the refusal has to come from
        // reading the contents.
        const QString notACalendar = env->home.path() + "/notes.ics";
        WriteTestFile(notACalendar, "Buy milk\n");
        open();
        QVERIFY(importHolidays([&] {
            // No file name was queued, so the file dialog returns as if cancelled and the file
            // field stays empty for the Import click that follows.
            QTest::mouseClick(button(frm_ImportHolidays, "btn_Browse"), Qt::LeftButton); // cancelled
            QTest::mouseClick(button(frm_ImportHolidays, "btn_Import"), Qt::LeftButton);
            QCOMPARE(env->dialogs.texts(), QStringList{"You must choose an iCalendar file first!"});
            QVERIFY(frm_ImportHolidays->isVisible());

            QTest::keyClicks(child<QLineEdit>(frm_ImportHolidays, "txt_File"), notACalendar);
            QTest::mouseClick(button(frm_ImportHolidays, "btn_Import"), Qt::LeftButton);
            QCOMPARE(env->dialogs.asked.last().icon, Dialogs::Icon::Warning);
            // Compares just the start of the message, up to the full stop and space after the
            // path; the reason that follows is left open.
            QVERIFY2(env->dialogs.asked.last().text.startsWith("No holidays were imported from " + notACalendar + ". "),
                     qPrintable(env->dialogs.asked.last().text));
            QVERIFY(frm_ImportHolidays->isVisible());

            // A file that can be imported is put in before Cancel, so that nothing being stored is
            // due to Cancel and not to a bad file.
            child<QLineEdit>(frm_ImportHolidays, "txt_File")->setText(PublicHolidays);
            QTest::mouseClick(button(frm_ImportHolidays, "btn_Cancel"), Qt::LeftButton);
        }));
        // The two messages are the two refusals; Cancel adds none.
        QCOMPARE(env->dialogs.asked.size(), 2);
        StoreKey holidays;
        QVERIFY(!holidays.openKey(StoreKeys::SettingsRoot + "Holidays", false));
    }

    // The New dialog takes the editor's year with today's month and day: 12/15/2026, moved on one
    // year, is offered as 12/15/2027.
    void newStartsOnTheEditorsYear()
    {
        open();
        QTest::mouseClick(child<QToolButton>(editor, "btn_ForwardYear"), Qt::LeftButton);
        QVERIFY(addHoliday([&] {
            QCOMPARE(child<DateEdit>(frm_NewHoliday, "oph_Date")->text(), QString("12/15/2027"));
            QTest::mouseClick(button(frm_NewHoliday, "btn_Close"), Qt::LeftButton);
        }));
    }
};

// Supplies main() with the application object the windows need. The class is defined in a source
// file, not a header, so moc's output for it has to be included after it.
QTEST_MAIN(TestHolidaysWindow)

#include "test_holidays_window.moc"
