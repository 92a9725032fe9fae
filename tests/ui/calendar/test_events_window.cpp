#include "ui/calendar/cal_prefs_window.h"
#include "ui/calendar/event_editor.h"
#include "ui/calendar/events_window.h"
#include "ui/platform/date_edit.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/store/settings_store.h"
#include "support/window_test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace StoreKeys;

namespace {

void storeEvent(const QString& key, const QString& time, const QString& description, int icon = 0)
{
    WriteSetting("Events\\" + key + "\\Events", time, description);
    if (icon)
        WriteSetting("Events\\" + key + "\\Icons", time, QString::number(icon));
}

QStringList listed(Tfrm_Events* window)
{
    QStringList rows;
    for (const EventRow& row : window->lsv_Events->rows())
        rows << row.time + " " + row.description + " " + row.dateText;
    return rows;
}

// The point at the centre of the grid cell that shows the date.
QPoint pointOfDate(Tfrm_Events* window, const QDate& date)
{
    for (int row = 1; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            if (window->grid.CellToDate(column, row).date == date)
                return window->Grid1->cellRect(column, row).center();
        }
    }
    return {};
}

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

const QDate today(2026, 12, 15); // a Tuesday; TestHome fixes it

} // namespace

class TestEventsWindow : public QObject {
    Q_OBJECT

    TestHome* home = nullptr;
    ScriptedDialogs* dialogs = nullptr;
    Tfrm_Events* window = nullptr;

    void open()
    {
        window = new Tfrm_Events;
        frm_Events = window;
        window->show();
    }

private slots:
    void init()
    {
        home = new TestHome;
        dialogs = new ScriptedDialogs;
        dialogs->runsEventLoop = true;
    }
    void cleanup()
    {
        if (window)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = nullptr;
        delete dialogs;
        delete home;
    }

    void opensOnTodayWithTheDaysEventsSorted()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        storeEvent("Tue", "9:00 AM", "Weekly call");
        storeEvent("15", "7:30 PM", "Rent");
        storeEvent("12/15", "10:00 AM", "Anniversary");
        storeEvent("12/16/2026", "8:00 AM", "Not today");
        open();
        QCOMPARE(window->pnl_Date->text(), QString("December 2026"));
        QCOMPARE(window->pnl_Day->text(), QString("Tuesday, December 15"));
        QCOMPARE(listed(window), (QStringList{"9:00 AM Dentist 12/15/2026", "9:00 AM Weekly call Tue",
                                              "10:00 AM Anniversary 12/15", "7:30 PM Rent 15"}));
        QCOMPARE(window->lsv_Events->selectedIndex(), 0);

        window->lsv_EventsColumnClick(0); // latest first
        QCOMPARE(listed(window).first(), QString("7:30 PM Rent 15"));
        window->lsv_EventsColumnClick(1); // by description, ascending
        QCOMPARE(listed(window).first(), QString("10:00 AM Anniversary 12/15"));
        window->lsv_EventsColumnClick(1);
        QCOMPARE(listed(window).first(), QString("9:00 AM Weekly call Tue"));
    }

    void navigation()
    {
        open();
        window->goToDate(QDate(2027, 1, 31));
        window->btn_ForwardMonth->click();
        QCOMPARE(window->currentDate, QDate(2027, 2, 28));
        window->btn_BackYear->click();
        QCOMPARE(window->currentDate, QDate(2026, 2, 28));
        window->btn_BackDay->click();
        QCOMPARE(window->currentDate, QDate(2026, 2, 27));
        QTest::mouseDClick(window->pnl_Date, Qt::LeftButton);
        QCOMPARE(window->currentDate, today);

        // A grey day of the next month moves the grid there with that day selected.
        QTest::mouseClick(window->Grid1, Qt::LeftButton, {}, pointOfDate(window, QDate(2027, 1, 2)));
        QCOMPARE(window->currentDate, QDate(2027, 1, 2));
        QCOMPARE(window->pnl_Date->text(), QString("January 2027"));
        QTest::keyClick(window->Grid1, Qt::Key_Down);
        QCOMPARE(window->currentDate, QDate(2027, 1, 9));
    }

    void newEventAsksBeforeReplacing()
    {
        storeEvent("Tue", "9:00 AM", "Old weekly");
        open();
        QPointer<Tfrm_NewEvent> seen;
        bool stayedOpen = false;
        QVERIFY(answerModal(
            [&] {
                seen = frm_NewEvent;
                QCOMPARE(seen->oph_Time->text(), QString("12:00 AM")); // "New" proposes midnight
                QCOMPARE(seen->oph_Date->text(), QString("12/15/2026"));
                seen->oph_Date->setText("13/45/2026");
                seen->btn_Save->click();                                  // the date edit refuses it
                seen->oph_Date->setText("12/15/2026");
                seen->oph_Time->setText("9:00");                        // no marker: afternoon
                seen->btn_Save->click();                                  // no description yet
                seen->txt_Description->setPlainText("Piano lesson");
                seen->setFrequency(1);
                seen->chk_WeekBefore->setChecked(true);
                seen->Grid2->selectIcon(3);
                seen->oph_Time->setText("9:00 AM");
                dialogs->answers = {Dialogs::Answer::No};
                seen->btn_Save->click();
                stayedOpen = seen && seen->isVisible();
                dialogs->answers = {Dialogs::Answer::Yes};
                seen->btn_Save->click();
            },
            [&] { window->btn_New->click(); }));
        QVERIFY(stayedOpen);
        QCOMPARE(dialogs->texts(),
                 (QStringList{"'13/45/2026' is not a valid date",
                              "You must enter a description before saving this new event.",
                              "You already have an event for this date and time. Do you want to replace it?",
                              "You already have an event for this date and time. Do you want to replace it?"}));
        QCOMPARE(ReadSetting("Events\\Tue\\Events", "9:00 AM"), QString("Piano lesson"));
        QCOMPARE(ReadSetting("Events\\Tue\\Reminders\\Week Before", "9:00 AM"), QString("Yes"));
        QCOMPARE(ReadSetting("Events\\Tue\\Icons", "9:00 AM"), QString("3"));
        QCOMPARE(listed(window), QStringList{"9:00 AM Piano lesson Tue"});
    }

    void editMovesTheEventToAnotherDay()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        open();
        QVERIFY(answerModal(
            [&] {
                QCOMPARE(frm_NewEvent->txt_Description->toPlainText(), QString("Dentist"));
                frm_NewEvent->oph_Date->setText("12/20/2026");
                frm_NewEvent->btn_Save->click();
            },
            [&] { window->btn_Edit->click(); }));
        QVERIFY(listed(window).isEmpty());
        QCOMPARE(ReadSetting("Events\\12/20/2026\\Events", "9:00 AM"), QString("Dentist"));
        QCOMPARE(ReadSetting("Events\\12/20/2026\\Icons", "9:00 AM"), QString("0"));
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "9:00 AM"), QString());

        window->btn_Edit->click(); // nothing selected now
        QCOMPARE(dialogs->texts(), QStringList{"Nothing selected to edit!"});
    }

    void deleteAsksAboutTheDaysIcon()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        WriteSetting("Events\\12/15/2026", "CalIndex", "5");
        open();
        dialogs->answers = {Dialogs::Answer::Yes};
        window->btn_Delete->click();
        QCOMPARE(dialogs->texts(),
                 QStringList{"Tuesday, December 15, 2026 does not contain any events. "
                             "Do you want to remove the day's icon also?"});
        QVERIFY(listed(window).isEmpty());
        QCOMPARE(ReadSetting("Events\\12/15/2026", "CalIndex"), QString());
        window->btn_Delete->click(); // no row: nothing happens
        QCOMPARE(dialogs->asked.size(), 1);
    }

    void dayMenu()
    {
        storeEvent("12/20/2026", "9:00 AM", QString(46, 'x'));
        storeEvent("Sun", "8:00 AM", "church");
        WriteSetting("Holidays\\2026\\12/20", "", "Winter Fair");
        open();
        window->Grid1MouseDown(0, 4, window->mapToGlobal(QPoint(10, 10))); // Sunday December 20
        QStringList captions;
        for (QAction* a : window->pop_Cal->actions())
            captions << (a->isSeparator() ? "-" : a->data().toString().isEmpty() ? a->text() : a->data().toString());
        QCOMPARE(captions, (QStringList{"New Event...", "-", "Remove Day's Icon", "-", "church\t8:00 AM",
                                        QString(45, 'x') + "...\t9:00 AM", "-", "Holiday - Winter Fair", "-",
                                        "Cancel Menu"}));
        window->pop_Cal->close();

        // An event item moves the calendar to its day and edits it.
        QVERIFY(answerModal([&] {
            QCOMPARE(frm_NewEvent->txt_Description->toPlainText(), QString("church"));
            frm_NewEvent->btn_Cancel->click();
        }, [&] { window->NewEvent1Click(window->pop_Cal->actions().at(4)); }));
        QCOMPARE(window->currentDate, QDate(2026, 12, 20));
        QCOMPARE(window->pnl_Day->text(), QString("12/20/2026 - Winter Fair"));
    }

    // A long holiday name keeps the date in the heading: the name is cut at
    // the end, hovering shows it whole, and the window does not widen for it.
    void aLongHolidayNameKeepsTheDateInTheHeading()
    {
        const QString name = "Independence Day of the United States of America, with fireworks, parades and picnics";
        WriteSetting("Holidays\\2026\\12/15", "", name);
        open();
        const QString full = "12/15/2026 - " + name;
        QCOMPARE(window->pnl_Day->text(), full);
        QCOMPARE(window->pnl_Day->toolTip(), full);
        QVERIFY(window->pnl_Day->width() < window->pnl_Day->fontMetrics().horizontalAdvance(full));
        const QString shown = window->pnl_Day->shownText();
        QVERIFY2(shown.startsWith("12/15/2026 - Independence") && shown.endsWith(QChar(0x2026)), qPrintable(shown));
    }

    void dropRowOnAnotherDayMovesItThroughTheEditor()
    {
        storeEvent("15", "9:00 AM", "Pay rent", 5);
        open();
        const QPoint target = pointOfDate(window, QDate(2026, 12, 20));
        // A drop arrives through QDrag::exec, which offscreen input cannot drive.
        window->Grid1DragDrop(window->lsv_Events, target);
        QCOMPARE(window->dropDate, QDate(2026, 12, 20));
        QTRY_VERIFY(window->pop_Drop->isVisible());
        window->pop_Drop->close();
        QVERIFY(answerModal([&] {
            QCOMPARE(frm_NewEvent->oph_Date->text(), QString("12/20/2026"));
            frm_NewEvent->btn_Save->click();
        }, [&] { window->mnu_MoveListItems->trigger(); }));
        QCOMPARE(ReadSetting("Events\\20\\Events", "9:00 AM"), QString("Pay rent"));
        QCOMPARE(ReadSetting("Events\\15\\Events", "9:00 AM"), QString());
        QVERIFY(listed(window).isEmpty());
    }

    void dropRowOnItsOwnDaySetsTheDayIcon()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist", 5);
        open();
        window->Grid1DragDrop(window->lsv_Events, pointOfDate(window, today));
        QCoreApplication::processEvents();
        QVERIFY(!window->pop_Drop->isVisible());
        QCOMPARE(ReadSetting("Events\\12/15/2026", "CalIndex"), QString("5"));
    }

    void listDragNeedsMoreThanTenPixels()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        open();
        int drags = 0;
        window->lsv_Events->launchDrag = [&drags](EventList*) { ++drags; };
        QWidget* view = window->lsv_Events->viewport();
        const QPoint start = window->lsv_Events->visualItemRect(window->lsv_Events->topLevelItem(0)).center();
        sendMouse(view, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        sendMouse(view, QEvent::MouseMove, start + QPoint(10, 0), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(drags, 0);
        sendMouse(view, QEvent::MouseMove, start + QPoint(11, 0), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(drags, 1);
    }

    void iconDraggedFromThePickerOntoADay()
    {
        WriteSetting("Events\\Sun", "CalIndex", "9");
        open();
        window->btn_Icons->click();
        QVERIFY(window->gbx_Custom->isVisible());
        QCOMPARE(window->btn_Icons->text(), QString("<-Back"));
        int drags = 0;
        window->Grid2->launchDrag = [&drags](IconPicker*) { ++drags; };
        QWidget* view = window->Grid2->viewport();
        const QPoint cell = window->Grid2->visualRect(window->Grid2->model()->index(0, 3)).center();
        sendMouse(view, QEvent::MouseButtonPress, cell, Qt::LeftButton, Qt::LeftButton);
        sendMouse(view, QEvent::MouseMove, cell + QPoint(5, 0), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(drags, 0); // the left button starts no drag...
        sendMouse(view, QEvent::MouseButtonRelease, cell, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(ReadSetting("Events\\12/15/2026", "CalIndex"), QString("3")); // ...it applies the icon

        sendMouse(view, QEvent::MouseButtonPress, cell, Qt::RightButton, Qt::RightButton);
        sendMouse(view, QEvent::MouseMove, cell + QPoint(0, 4), Qt::NoButton, Qt::RightButton);
        QCOMPARE(drags, 1);
        QCOMPARE(window->Grid2->draggedIcon(), 3);
        sendMouse(view, QEvent::MouseButtonRelease, cell, Qt::RightButton, Qt::NoButton);

        window->Grid1DragDrop(window->Grid2, pointOfDate(window, QDate(2026, 12, 20)));
        QCOMPARE(ReadSetting("Events\\12/20/2026", "CalIndex"), QString("3"));
        QCOMPARE(ReadSetting("Events\\Sun", "CalIndex"), QString()); // the weekday's icon went
        QCOMPARE(window->currentDate, QDate(2026, 12, 20));          // and the day is selected
    }

    void dayColorThroughTheColorDialog()
    {
        open();
        dialogs->colors = {0x00FFFF, 0xFFFFFF};
        dialogs->colorDialogEntries = {"ColorA=00FFFF"};
        window->btn_Color->click();
        QCOMPARE(ReadSetting("Events\\12/15/2026", "CalColor"), QString(QString::number(0x00FFFF)));
        QCOMPARE(ReadSetting("Custom Colors", "ColorA"), QString("ColorA=00FFFF"));
        window->btn_Color->click(); // white removes the colour, and the empty key
        QCOMPARE(dialogs->customColorsOffered.last(), QStringList{"ColorA=00FFFF"});
        QCOMPARE(ReadSetting("Events\\12/15/2026", "CalColor"), QString());
        StoreKey key;
        QVERIFY(!key.openKey(StoreKeys::SettingsRoot + "Events\\12/15/2026", false));
    }

    void calendarPreferencesApplyAndCancel()
    {
        open();
        QVERIFY(answerModal([&] {
            dialogs->colors = {0x00FFFF};
            frm_CalPrefs->Button1->click();
            QCOMPARE(frm_CalPrefs->pnl_DayNumbers->backColor(), QColor(Qt::yellow));
            frm_CalPrefs->btn_Cancel->click();
        }, [&] { window->mnu_CalPrefs->trigger(); }));
        QCOMPARE(ReadSetting("Preferences", "Weekday Back Color"), QString());

        QVERIFY(answerModal([&] {
            QVERIFY(frm_CalPrefs->CheckBox1->isChecked());
            dialogs->colors = {0x00FFFF};
            frm_CalPrefs->Button1->click();
            frm_CalPrefs->btn_Apply->click();
        }, [&] { window->mnu_CalPrefs->trigger(); }));
        QCOMPARE(ReadSetting("Preferences", "Weekday Back Color"), QString::number(0x00FFFF));
        QCOMPARE(ReadSetting("Preferences", "Weekend Back Color"), QString("-2147483624"));
        QCOMPARE(ReadSetting("Preferences", "Cal Text Color"), QString("0"));
        QCOMPARE(ReadSetting("Preferences", "Holiday Color"), QString("255"));
        QCOMPARE(ReadSetting("Preferences", "Show Holidays"), QString("Yes"));
        QCOMPARE(window->prefs.weekdayBack, 0x00FFFF);
        QCOMPARE(window->pnl_Date->backColor(), QColor(Qt::yellow));
    }

    void imageNumbersSkipMissingFiles()
    {
        // Image2.bmp is missing: the picture of Image3.bmp takes number 2.
        const QString folder = home->path() + "/pictures";
        QDir().mkpath(folder);
        for (int n : {0, 1, 3}) {
            QImage picture(16, 16, QImage::Format_RGB32);
            picture.fill(QColor(255, 0, 255));
            picture.setPixel(5, 5, qRgb(n * 40, 0, 0));
            QVERIFY(picture.save(folder + QString("/Image%1.bmp").arg(n)));
        }
        const EventImages images = EventImages::load(folder);
        QCOMPARE(images.count(), 3);
        const QImage third = images.at(2).toImage();
        QCOMPARE(qRed(third.pixel(5, 5)), 120);
        QCOMPARE(qAlpha(third.pixel(0, 0)), 0); // fuchsia is see-through
    }

    void copyAsksBeforeReplacingAndLeavesTheDayAlone()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        storeEvent("12/20/2026", "9:00 AM", "Brunch");
        open();
        window->Grid1DragDrop(window->lsv_Events, pointOfDate(window, QDate(2026, 12, 20)));
        QTRY_VERIFY(window->pop_Drop->isVisible());
        window->pop_Drop->close();
        bool stayedOpen = false;
        QVERIFY(answerModal([&] {
            dialogs->answers = {Dialogs::Answer::No};
            frm_NewEvent->btn_Save->click();
            stayedOpen = frm_NewEvent && frm_NewEvent->isVisible();
            frm_NewEvent->btn_Cancel->click();
        }, [&] { window->mnu_CopyListItems->trigger(); }));
        QVERIFY(stayedOpen);
        QCOMPARE(ReadSetting("Events\\12/20/2026\\Events", "9:00 AM"), QString("Brunch"));

        QVERIFY(answerModal([&] {
            frm_NewEvent->oph_Time->setText("10:00 AM");
            frm_NewEvent->btn_Save->click();
        }, [&] { window->mnu_CopyListItems->trigger(); }));
        QCOMPARE(ReadSetting("Events\\12/20/2026\\Events", "10:00 AM"), QString("Dentist"));
        QCOMPARE(listed(window), QStringList{"9:00 AM Dentist 12/15/2026"});
    }

    // A damaged icon on another day: clicking it shows that day's rows, and a
    // Delete there rewrites that day only from its own rows.
    void damagedIconCostsTheDayNothing()
    {
        storeEvent("12/10/2026", "9:00 AM", "Plumber");
        storeEvent("12/10/2026", "10:00 AM", "Dentist");
        WriteSetting("Events\\12/10/2026\\Icons", "10:00 AM", "star");
        storeEvent("Thu", "8:00 AM", "Weekly call");
        storeEvent("12/15/2026", "9:00 AM", "Today's");
        open();
        QTest::mouseClick(window->Grid1, Qt::LeftButton, {}, pointOfDate(window, QDate(2026, 12, 10)));
        QCOMPARE(window->currentDate, QDate(2026, 12, 10));
        QCOMPARE(window->lsv_Events->rows().size(), 3);
        const QList<EventRow> rows = window->lsv_Events->rows();
        window->lsv_Events->selectIndex(int(std::find_if(rows.begin(), rows.end(), [](const EventRow& r) {
                                                return r.description == "Plumber";
                                            }) - rows.begin()));
        QTest::mouseClick(window->btn_Delete, Qt::LeftButton);
        QCOMPARE(ReadSetting("Events\\12/10/2026\\Events", "9:00 AM"), QString());
        QCOMPARE(ReadSetting("Events\\12/10/2026\\Events", "10:00 AM"), QString("Dentist"));
        QCOMPARE(ReadSetting("Events\\Thu\\Events", "8:00 AM"), QString("Weekly call"));
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "9:00 AM"), QString("Today's"));
        QVERIFY(dialogs->asked.isEmpty());
    }

    // Changes made elsewhere show without a click: an event added from the
    // tray, a day colour set by another instance.
    void followsChangesMadeElsewhere()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        open();
        NewEvent added;
        added.moment = QDateTime(today, QTime(11, 0));
        added.type = EventType::Day;
        added.description = "From the tray";
        QVERIFY(StoreNewEvent(added));
        QTRY_COMPARE(listed(window), (QStringList{"9:00 AM Dentist 12/15/2026", "11:00 AM From the tray 12/15/2026"}));

        {
            SettingsStore otherInstance(home->path() + "/settings.db");
            QVERIFY(otherInstance.write(SettingsRoot + "Events\\12/15/2026", "CalColor", "255"));
        }
        QVERIFY(SettingsStore::instance().checkOutsideChanges()); // the ten-second tick's check
        QTRY_COMPARE(window->pnl_Day->backColor(), QColor(255, 0, 0));
    }

    // Another instance added an event to the shown day: a Delete from the
    // stale list must not erase it.
    void staleListIsRefilledNotSaved()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        open();
        {
            SettingsStore otherInstance(home->path() + "/settings.db");
            QVERIFY(otherInstance.write(SettingsRoot + "Events\\12/15/2026\\Events", "1:00 PM", "Lunch"));
        }
        window->lsv_Events->selectIndex(0);
        QTest::mouseClick(window->btn_Delete, Qt::LeftButton);
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "1:00 PM"), QString("Lunch"));
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "9:00 AM"), QString("Dentist"));
        QCOMPARE(dialogs->asked.size(), 1);
        QVERIFY(dialogs->asked[0].text.contains("changed elsewhere meanwhile"));
        QCOMPARE(listed(window).size(), 2);

        // The message did not stop the calendar from following the store.
        {
            SettingsStore otherInstance(home->path() + "/settings.db");
            QVERIFY(otherInstance.write(SettingsRoot + "Events\\12/15/2026\\Events", "3:00 PM", "Tea"));
        }
        QVERIFY(SettingsStore::instance().checkOutsideChanges()); // the next tick
        QTRY_COMPARE(listed(window), (QStringList{"9:00 AM Dentist 12/15/2026", "1:00 PM Lunch 12/15/2026",
                                                  "3:00 PM Tea 12/15/2026"}));
    }

    // Damaged values on today's date: the calendar still opens whole, and the
    // odd row stays listed after the readable times.
    void opensWholeOverDamagedValues()
    {
        storeEvent("12/15/2026", "9:00 AM", "Dentist");
        WriteSetting("Events\\12/15/2026\\Icons", "9:00 AM", "star");
        storeEvent("12/15/2026", "teatime", "Odd one");
        open();
        QCOMPARE(window->pnl_Day->text(), QString("Tuesday, December 15"));
        QCOMPARE(listed(window), (QStringList{"9:00 AM Dentist 12/15/2026", "teatime Odd one 12/15/2026"}));
        QVERIFY(window->Grid1->cellRect(6, 6).right() <= window->Grid1->width());
        QCoreApplication::processEvents();
        QVERIFY(dialogs->asked.isEmpty());

        window->lsv_Events->selectIndex(1); // the odd row can itself be deleted
        QTest::mouseClick(window->btn_Delete, Qt::LeftButton);
        QCOMPARE(listed(window), QStringList{"9:00 AM Dentist 12/15/2026"});
        QCOMPARE(ReadSetting("Events\\12/15/2026\\Events", "teatime"), QString());
    }

    void damagedDayColourReadsAsNone()
    {
        WriteSetting("Events\\12/16/2026", "CalColor", "abc");
        open();
        QImage image(window->Grid1->size(), QImage::Format_ARGB32);
        window->Grid1->render(&image);
        QCoreApplication::processEvents();
        QVERIFY(dialogs->asked.isEmpty());
    }

    void floatingAndColumnsAreKept()
    {
        WriteSetting("Preferences", "Calendar OnTop", "Yes");
        WriteSetting("Preferences", "Column1", "140");
        open();
        QVERIFY(window->isFloating());
        QCOMPARE(window->lsv_Events->columnWidth(1), 140);
        QVERIFY(answerModal([&] { frm_CalPrefs->btn_Cancel->click(); }, [&] { window->mnu_CalPrefs->trigger(); }));
        QVERIFY(!window->isFloating()); // opening another window switches floating off
        QCOMPARE(ReadSetting("Preferences", "Calendar OnTop"), QString("No"));
        window->lsv_Events->setColumnWidth(2, 33);
        window->close();
        window = nullptr;
        QCOMPARE(ReadSetting("Preferences", "Column2"), QString("33"));
        QCOMPARE(ReadSetting("Events Window", "Max"), QString("No"));
    }
};

QTEST_MAIN(TestEventsWindow)
#include "test_events_window.moc"
