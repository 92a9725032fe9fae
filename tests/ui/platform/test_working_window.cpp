/*
 * Checks that a window closed while maximised still remembers its normal place. The test writes a
 * maximised state and a normal rectangle to the settings, opens a small WorkingWindow that reads
 * them, closes it directly or after a restore, and compares the five stored values with what went
 * in.
 */
#include "core/store/store_helpers.h"
#include "support/window_test_support.h"
#include "ui/platform/chronella_application.h"
#include "ui/platform/working_window.h"

#include <QPointer>
#include <QTest>

namespace {

const QString testKey = QStringLiteral("Test Window");

class PlainWorkingWindow : public WorkingWindow {
public:
    // The default size differs from the 500 x 400 the test stores, so a fallback to it would show
    // in the comparison.
    PlainWorkingWindow() : WorkingWindow(testKey, QSize(300, 200)) {}
};

QStringList storedPlace()
{
    QStringList values;
    for (const char* name : {"Max", "Left", "Top", "Width", "Height"})
        values << ReadSetting(testKey, name);
    return values;
}

} // namespace

class TestWorkingWindow : public QObject {
    Q_OBJECT

private slots:
    void maximisedWindowKeepsItsNormalPlace_data()
    {
        QTest::addColumn<bool>("restoreFirst");
        QTest::addColumn<QString>("storedMax"); // after closing
        QTest::newRow("closed maximised") << false << "Yes";
        QTest::newRow("restored, then closed") << true << "No";
    }
    void maximisedWindowKeepsItsNormalPlace()
    {
        QFETCH(bool, restoreFirst);
        QFETCH(QString, storedMax);
        TestHome home;
        const QRect normalPlace(40, 50, 500, 400);
        WriteSetting(testKey, "Max", "Yes");
        WriteSetting(testKey, "Left", QString::number(normalPlace.left()));
        WriteSetting(testKey, "Top", QString::number(normalPlace.top()));
        WriteSetting(testKey, "Width", QString::number(normalPlace.width()));
        WriteSetting(testKey, "Height", QString::number(normalPlace.height()));

        QPointer<PlainWorkingWindow> window = new PlainWorkingWindow;
        window->show();
        QVERIFY(window->isMaximized());
        // Closing before the maximised size arrives would leave 500 x 400 as the current size, and
        // the test could not tell it from the normal one.
        QTRY_VERIFY(window->size() != normalPlace.size()); // the platform resizes after the state change
        if (restoreFirst) {
            window->showNormal();
            QTRY_COMPARE(window->geometry(), normalPlace); // the inner area, as places are stored
        }
        window->close();
        // No event loop runs between here and the check, so the deferred deletion that follows
        // close() has to be delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QCOMPARE(storedPlace(), (QStringList{storedMax, "40", "50", "500", "400"}));
    }
};

int main(int argc, char** argv)
{
    ChronellaApplication app(argc, argv);
    TestWorkingWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_working_window.moc"
