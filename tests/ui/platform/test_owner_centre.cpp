/*
 * Checks where dialogs appear: centred on their owner when they have one, otherwise on the free
 * area of the primary screen, and pushed back inside when centring would put them past its edge.
 * Each data row carries a function that builds the dialog, so one test body serves several
 * windows, with and without an owner.
 */
#include "ui/calendar/cal_prefs_window.h"
#include "ui/calendar/event_editor.h"
#include "ui/help/about_box.h"
#include "support/window_test_support.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

using Opener = std::function<QDialog*(QWidget* owner)>;

// Within a pixel: odd sizes cannot be halved exactly.
bool near(const QPoint& a, const QPoint& b)
{
    // The horizontal and vertical differences are added: (1, 1) gives 2 and passes, (2, 1) gives 3
    // and fails.
    return (a - b).manhattanLength() <= 2;
}

} // namespace

// Test data columns travel in a QVariant, which needs the type declared to the meta-type system.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Opener)

class TestOwnerCentre : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;

private slots:
    void init()
    {
        env.emplace();
    }
    void cleanup()
    {
        env.reset();
    }

    void centredOnTheOwnerElseOnTheScreen_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<bool>("owned");
        const Opener editor = [](QWidget* owner) { return new Tfrm_NewEvent(owner, std::nullopt); };
        const Opener preferences = [](QWidget* owner) { return new Tfrm_CalPrefs(owner); };
        const Opener about = [](QWidget* owner) { return new Tfrm_About(owner); };
        QTest::newRow("event editor from the calendar") << editor << true;
        QTest::newRow("event editor from the tray") << editor << false;
        QTest::newRow("calendar preferences") << preferences << true;
        QTest::newRow("About from the calendar") << about << true;
        QTest::newRow("About from the tray") << about << false;
    }

    void centredOnTheOwnerElseOnTheScreen()
    {
        QFETCH(Opener, open);
        QFETCH(bool, owned);
        // An owner well away from the middle of the screen, large enough to hold each window.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QMainWindow owner;
        owner.setGeometry(area.left() + 10, area.top() + 20, 620, 480);
        owner.show();
        // The frame is dependable only once the window is really on the screen, so the wait comes
        // before its centre is read.
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // If the two centres were close together, a dialog centred on the wrong one would pass as
        // well.
        QVERIFY(!near(owner.frameGeometry().center(), area.center()));

        QPointer<QDialog> window = open(owned ? &owner : nullptr);
        window->show();
        const QPoint expected = owned ? owner.frameGeometry().center() : area.center();
        QVERIFY2(near(window->frameGeometry().center(), expected),
                 qPrintable(QString("centre (%1, %2), wanted (%3, %4)")
                                .arg(window->frameGeometry().center().x())
                                .arg(window->frameGeometry().center().y())
                                .arg(expected.x())
                                .arg(expected.y())));
        window->close();
    }

    void keptOnTheScreenNearItsEdge()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QMainWindow owner;
        // The centre of this owner lies about 100 by 75 pixels from the corner. A larger dialog
        // centred there would begin outside the screen area, so it must be moved to start exactly
        // at the corner.
        owner.setGeometry(area.left(), area.top(), 200, 150);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QPointer<Tfrm_CalPrefs> window = new Tfrm_CalPrefs(&owner);
        window->show();
        QCOMPARE(window->frameGeometry().topLeft(), area.topLeft());
        window->close();
    }
};

QTEST_MAIN(TestOwnerCentre)
#include "test_owner_centre.moc"
