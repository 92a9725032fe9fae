/*
 * Drives the time zones window through its real widgets and checks both what it shows and what it
 * leaves in the settings store. A test opens one or more windows under a shared owner, lets their
 * one-shot timer pick the stored row, clicks rows and then closes or destroys the windows. The
 * store carries the result from one window to the next, so each test starts with a new environment
 * and owner. Closing deletes a window, which is why tests that close one hold it in a QPointer.
 */
#include "ui/alarms/zones_window.h"

#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/window_test_support.h"
#include "ui/platform/chronella_application.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

QTreeWidget* zoneList(const Tfrm_Zones* window)
{
    return child<QTreeWidget>(window, "ListView1");
}

// Searches top-level items only and needs the full zone name. The result is null when the zone is
// absent, so callers verify it before use.
QTreeWidgetItem* rowOf(const Tfrm_Zones* window, const QString& zone)
{
    const QList<QTreeWidgetItem*> found = zoneList(window)->findItems(zone, Qt::MatchExactly, Tfrm_Zones::ZoneColumn);
    return found.isEmpty() ? nullptr : found.first();
}

// Gives a zero-based top-level index, the same number the window stores as its last zone, or -1
// when nothing is selected.
int selectedRow(const Tfrm_Zones* window)
{
    const QList<QTreeWidgetItem*> selected = zoneList(window)->selectedItems();
    return selected.isEmpty() ? -1 : zoneList(window)->indexOfTopLevelItem(selected.first());
}

QString stored(const QString& key, const QString& name)
{
    return ReadSetting(key, name);
}

} // namespace

class TestZonesWindow : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;
    QWidget* owner = nullptr; // stands in for the Alarm Manager window

    // The owner becomes the parent, so a window that a test leaves open is deleted with it in
    // cleanup(). A window that is not exposed in time gives only a warning, and the test goes on.
    Tfrm_Zones* openZones()
    {
        auto* window = new Tfrm_Zones(owner);
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("the zones window was not shown");
        return window;
    }

    // Lets the window's one-shot timer run.
    static void waitForTimer(Tfrm_Zones* window)
    {
        // A single-shot QTimer turns inactive just before it emits timeout, within the same event.
        // Once this loop sees it inactive, the directly connected handler has run too.
        QTRY_VERIFY(!child<QTimer>(window, "Timer1")->isActive());
    }

    static void clickRow(Tfrm_Zones* window, QTreeWidgetItem* item)
    {
        // Scrolling comes first because visualItemRect() is in viewport coordinates: a row out of
        // view would give a point outside the viewport and the click would miss it. The x position
        // is the middle of the viewport, so only the row's height matters.
        zoneList(window)->scrollToItem(item);
        QWidget* viewport = zoneList(window)->viewport();
        const QPoint inRow(viewport->width() / 2, zoneList(window)->visualItemRect(item).center().y());
        QTest::mouseClick(viewport, Qt::LeftButton, {}, inRow);
    }

private slots:
    void init()
    {
        env.emplace();
        owner = new QWidget;
        owner->show();
    }
    void cleanup()
    {
        // The owner takes the windows still open with it while the environment exists. It is null
        // after a test that deleted it itself, and deleting null does nothing.
        delete owner;
        env.reset();
    }

    void listsEveryZoneWithItsTime()
    {
        // Fixed before the window opens, because the listed times are worked out from it. In
        // January New York is five hours behind UTC, so 17:30 becomes 12:30 PM; Kolkata is five
        // and a half ahead, which gives 11:00 PM.
        ScopedClock clock(QDateTime(QDate(2026, 1, 15), QTime(17, 30), Qt::UTC));
        Tfrm_Zones* window = openZones();
        QCOMPARE(window->windowTitle(), QString("Time Zones"));
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), owner);
        // The global pointer follows the window opened last; twoWindowsAtOnce() relies on the same
        // rule.
        QCOMPARE(frm_Zones.data(), window);

        QTreeWidget* list = zoneList(window);
        QCOMPARE(list->headerItem()->text(0), QString("Zone"));
        QCOMPARE(list->headerItem()->text(1), QString("Current Time"));
        QCOMPARE(list->headerItem()->text(2), QString("Location"));
        QVERIFY(list->topLevelItemCount() > 300);

        QTreeWidgetItem* newYork = rowOf(window, "America/New_York");
        QVERIFY(newYork);
        QCOMPARE(newYork->text(Tfrm_Zones::TimeColumn), QString("12:30 PM"));
        QCOMPARE(newYork->textAlignment(Tfrm_Zones::TimeColumn), int(Qt::AlignCenter));
        QVERIFY2(newYork->text(Tfrm_Zones::LocationColumn).startsWith("(GMT-05:00) New York"),
                 qPrintable(newYork->text(Tfrm_Zones::LocationColumn)));
        QTreeWidgetItem* kolkata = rowOf(window, "Asia/Kolkata");
        QVERIFY(kolkata);
        QCOMPARE(kolkata->text(Tfrm_Zones::TimeColumn), QString("11:00 PM"));

        // No column cuts its text short.
        for (int column = 0; column < list->columnCount(); ++column)
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                QVERIFY2(list->columnWidth(column) >= list->fontMetrics().horizontalAdvance(
                             list->topLevelItem(row)->text(column)),
                         qPrintable(list->topLevelItem(row)->text(column)));
    }

    void closeStoresTheRowAndTheNextWindowSelectsIt_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Close button") << true;
        QTest::newRow("Escape") << false;
    }
    void closeStoresTheRowAndTheNextWindowSelectsIt()
    {
        QFETCH(bool, byButton);
        QPointer<Tfrm_Zones> window = openZones();
        waitForTimer(window);
        QTreeWidgetItem* newYork = rowOf(window, "America/New_York");
        QVERIFY(newYork);
        // The index is taken now because the item is gone once the window closes, while the number
        // is still needed for the store and the next window.
        const int row = zoneList(window)->indexOfTopLevelItem(newYork);
        clickRow(window, newYork);
        QCOMPARE(selectedRow(window), row);
        window->setGeometry(60, 70, 320, 450); // the inner area, as places are stored

        if (byButton)
            QTest::mouseClick(child<QPushButton>(window, "btn_Close"), Qt::LeftButton);
        else
            QTest::keyClick(zoneList(window), Qt::Key_Escape);
        // Deletion happens through the event loop after the close, so the pointer is polled. The
        // stored values are read only after that.
        QTRY_VERIFY(!window);
        QCOMPARE(stored(StoreKeys::Preferences, StoreKeys::LastZone), QString::number(row));
        QCOMPARE(stored(StoreKeys::ZonesWindow, "Left"), QString("60"));
        QCOMPARE(stored(StoreKeys::ZonesWindow, "Top"), QString("70"));
        QCOMPARE(stored(StoreKeys::ZonesWindow, "Width"), QString("320"));
        QCOMPARE(stored(StoreKeys::ZonesWindow, "Height"), QString("450"));

        Tfrm_Zones* next = openZones();
        QCOMPARE(next->size(), QSize(320, 450));
        // Read before the event loop gets to the timer: the size is restored by now, but the row
        // is not yet selected.
        QCOMPARE(selectedRow(next), -1); // the timer selects it
        QTRY_COMPARE(selectedRow(next), row);
        // Wholly in view, top to bottom.
        const QRect cell = zoneList(next)->visualItemRect(zoneList(next)->topLevelItem(row));
        QVERIFY(cell.top() >= 0);
        QVERIFY(cell.bottom() < zoneList(next)->viewport()->height());
    }

    // With nothing stored the first row is selected, while a stored value that names no row
    // selects none. The text case matters because QString::toInt() gives 0 on failure, which
    // without a check would pass for the first row.
    void storedRowSelection_data()
    {
        QTest::addColumn<QString>("lastZone");
        QTest::addColumn<int>("selected");
        QTest::newRow("nothing stored") << "" << 0;
        QTest::newRow("a row") << "3" << 3;
        QTest::newRow("past the end") << "100000" << -1;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("no number") << "Paris" << -1;
    }
    void storedRowSelection()
    {
        QFETCH(QString, lastZone);
        QFETCH(int, selected);
        // Must be written before the window opens, since the window reads its row from the store.
        WriteSetting(StoreKeys::Preferences, StoreKeys::LastZone, lastZone);
        QPointer<Tfrm_Zones> window = openZones();
        waitForTimer(window);
        QCOMPARE(selectedRow(window), selected);

        // Closed without a selection, the stored row stays as it was.
        if (selected < 0) {
            window->close();
            QTRY_VERIFY(!window);
            QCOMPARE(stored(StoreKeys::Preferences, StoreKeys::LastZone), lastZone);
        }
    }

    // Deleting the owner destroys its child windows without a close event, and storing belongs to
    // closing. The click on row 5 therefore never reaches the store, which keeps the 2 written at
    // the start, and no position or size appears.
    void destroyedWithItsOwnerStoresNothing()
    {
        WriteSetting(StoreKeys::Preferences, StoreKeys::LastZone, "2");
        QPointer<Tfrm_Zones> first = openZones();
        QPointer<Tfrm_Zones> second = openZones();
        waitForTimer(first);
        waitForTimer(second);
        clickRow(second, zoneList(second)->topLevelItem(5));
        QCOMPARE(selectedRow(second), 5);

        delete owner;
        // Keeps cleanup() from deleting the owner a second time.
        owner = nullptr;
        QVERIFY(!first);
        QVERIFY(!second);
        QCOMPARE(stored(StoreKeys::Preferences, StoreKeys::LastZone), QString("2"));
        QVERIFY(stored(StoreKeys::ZonesWindow, "Left").isEmpty());
        QVERIFY(stored(StoreKeys::ZonesWindow, "Width").isEmpty());
    }

    void twoWindowsAtOnce()
    {
        QPointer<Tfrm_Zones> first = openZones();
        QPointer<Tfrm_Zones> second = openZones();
        QVERIFY(first != second);
        QCOMPARE(frm_Zones.data(), second.data());
        QVERIFY(first->isVisible());
        QVERIFY(second->isVisible());
        waitForTimer(first);
        waitForTimer(second);
        // Different rows show whose value was stored: 7 after the first window closes, then 9 when
        // the second overwrites the same setting.
        clickRow(first, zoneList(first)->topLevelItem(7));
        clickRow(second, zoneList(second)->topLevelItem(9));

        // Each closes on its own and stores its own row.
        QTest::mouseClick(child<QPushButton>(first, "btn_Close"), Qt::LeftButton);
        QTRY_VERIFY(!first);
        QVERIFY(second->isVisible());
        QCOMPARE(stored(StoreKeys::Preferences, StoreKeys::LastZone), QString("7"));
        QTest::mouseClick(child<QPushButton>(second, "btn_Close"), Qt::LeftButton);
        QTRY_VERIFY(!second);
        QCOMPARE(stored(StoreKeys::Preferences, StoreKeys::LastZone), QString("9"));
    }
};

// The application object is the program's own class, so QTEST_MAIN, which would create a plain
// one, is not used. It has to exist before any widget; the test object makes none until init()
// runs.
int main(int argc, char** argv)
{
    ChronellaApplication app(argc, argv);
    TestZonesWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_zones_window.moc"
