/*
 * Checks how a window's stored corner, size and maximised state become a place on the screens, and
 * how custom colours are kept as text entries. The placement tests write raw settings and compare
 * what RestorePlacement returns, or save through SavePlacement and look at the stored values. The
 * order of saves matters there, because a minimised or maximised window must leave the last normal
 * place alone. The colour test runs a full save and load.
 */
#include "core/store/custom_colors.h"
#include "core/store/store_helpers.h"
#include "core/store/window_placement.h"
#include "support/test_support.h"

#include <QTest>

class TestPlacementColors : public QObject {
    Q_OBJECT

private slots:
    // The design size is 300 x 200 on a screen of 1024 x 768, so centring gives (1024 - 300) / 2 =
    // 362 and (768 - 200) / 2 = 284.
    void restore_data()
    {
        QTest::addColumn<QStringList>("stored"); // name=value pairs under "Events Window"
        QTest::addColumn<bool>("restoreSize");
        QTest::addColumn<QRect>("expected");     // empty: keep the design
        QTest::addColumn<bool>("maximise");
        QTest::newRow("nothing stored: centred") << QStringList{} << true << QRect(362, 284, 300, 200) << false;
        // Only the axis that is off the screen is centred; the stored top of 10 stays. A left of
        // 900 is still on the screen, so the next row is pulled in to 1024 - 300 = 724 instead.
        QTest::newRow("left beyond screen: centred") << QStringList{"Left=5000", "Top=10"} << true
                                                     << QRect(362, 10, 300, 200) << false;
        QTest::newRow("right edge pulled in") << QStringList{"Left=900", "Top=0", "Width=300"} << true
                                              << QRect(724, 0, 300, 200) << false;
        QTest::newRow("negative left") << QStringList{"Left=-50", "Top=-3"} << true << QRect(0, 0, 300, 200) << false;
        QTest::newRow("size restored") << QStringList{"Left=10", "Top=20", "Width=500", "Height=400"} << true
                                       << QRect(10, 20, 500, 400) << false;
        QTest::newRow("size not restored") << QStringList{"Left=10", "Top=20", "Width=500", "Height=400"}
                                           << false << QRect(10, 20, 300, 200) << false;
        QTest::newRow("bottom edge pulled in") << QStringList{"Left=0", "Top=700"} << true
                                               << QRect(0, 568, 300, 200) << false;
        QTest::newRow("damaged number") << QStringList{"Left=abc"} << true << QRect() << false;
        QTest::newRow("maximised over its normal place")
            << QStringList{"Max=Yes", "Left=10", "Top=20", "Width=500", "Height=400"} << true
            << QRect(10, 20, 500, 400) << true;
        // The two results are independent: a damaged place leaves the design geometry, but the
        // window is still maximised.
        QTest::newRow("maximised, damaged place") << QStringList{"Max=Yes", "Top=x"} << true << QRect() << true;
    }
    void restore()
    {
        QFETCH(QStringList, stored);
        QFETCH(bool, restoreSize);
        QFETCH(QRect, expected);
        QFETCH(bool, maximise);
        TestHome home;
        // The second section runs to the end of the pair, so a value may itself contain an equals
        // sign.
        for (const QString& pair : stored)
            WriteSetting("Events Window", pair.section('=', 0, 0), pair.section('=', 1));
        const PlacementRestore r = RestorePlacement("Events Window", QSize(300, 200), {QRect(0, 0, 1024, 768)}, QMargins(), restoreSize);
        QCOMPARE(r.maximise, maximise);
        // A null rectangle in the table stands for "do not apply"; the geometry is then left
        // unchecked.
        QCOMPARE(r.apply, !expected.isNull());
        if (r.apply)
            QCOMPARE(r.geometry, expected);
    }

    // Two screens side by side, the primary on the left: a window stays on
    // the screen of its stored corner, one off every screen comes back on
    // the nearest, and the frame around it stays on the screen as well.
    void placesOnSeveralScreens_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("on the second screen") << QStringList{"Left=1500", "Top=100"} << QRect(1500, 100, 300, 200);
        // The right screen ends at 1024 + 1576 = 2600; the frame takes 1 and the window 300, so
        // left becomes 2299.
        QTest::newRow("pulled in on the second screen") << QStringList{"Left=2500", "Top=100"}
                                                        << QRect(2600 - 1 - 300, 100, 300, 200);
        // Centring uses the screen less its frame: it starts at 1024 + 1 and is 1576 - 2 = 1574
        // wide, which gives a left of 1662.
        QTest::newRow("right of every screen") << QStringList{"Left=9000", "Top=100"}
                                               << QRect(1025 + (1574 - 300) / 2, 100, 300, 200);
        QTest::newRow("above every screen: the title bar stays on") << QStringList{"Left=100", "Top=-400"}
                                                                    << QRect(100, 20, 300, 200);
        // The frame takes 20 above and 1 below, so 768 - 21 = 747 remains and the top is 20 + 273
        // = 293.
        QTest::newRow("nothing stored: centred on the primary") << QStringList{} << QRect(362, 20 + (747 - 200) / 2, 300, 200);
    }
    void placesOnSeveralScreens()
    {
        QFETCH(QStringList, stored);
        QFETCH(QRect, expected);
        TestHome home;
        for (const QString& pair : stored)
            WriteSetting("Events Window", pair.section('=', 0, 0), pair.section('=', 1));
        const QList<QRect> screens{QRect(0, 0, 1024, 768), QRect(1024, 0, 1576, 1000)};
        const PlacementRestore r = RestorePlacement("Events Window", QSize(300, 200), screens, QMargins(1, 20, 1, 1), true);
        QCOMPARE(r.geometry, expected);
    }

    // Three saves in a row on one window: normal, minimised, maximised. The later two change only
    // the Max value, so Left stays 5 and Width stays 300, and the window has a normal place to
    // return to.
    void maximisedAndMinimised()
    {
        TestHome home;
        SavePlacement("Events Window", WindowShowState::Normal, QRect(5, 6, 300, 200), true);
        SavePlacement("Events Window", WindowShowState::Minimised, QRect(-32000, -32000, 10, 10), true);
        QCOMPARE(ReadSetting("Events Window", "Max"), QString("No"));
        QCOMPARE(ReadSetting("Events Window", "Left"), QString("5"));
        SavePlacement("Events Window", WindowShowState::Maximised, QRect(0, 0, 1024, 768), true);
        QCOMPARE(ReadSetting("Events Window", "Width"), QString("300"));
        QVERIFY(RestorePlacement("Events Window", QSize(300, 200), {QRect(0, 0, 1024, 768)}, QMargins(), true).maximise);

        // With the last argument false the size is not stored, so Width reads back as empty.
        SavePlacement("Alarm Form", WindowShowState::Normal, QRect(5, 6, 300, 200), false);
        QCOMPARE(ReadSetting("Alarm Form", "Width"), QString());
    }

    // Entries are named by letter, index 0 as ColorA and 15 as ColorP. The stored value is the
    // whole entry, name included, not just the six hex digits.
    void customColorsRoundTrip()
    {
        TestHome home;
        QVERIFY(LoadCustomColors().isEmpty());
        QStringList entries;
        for (int i = 0; i < 16; ++i)
            entries << CustomColorEntry(i, i == 0 ? 0xFFFFFF : i);
        entries << "ColorQ=000000"; // beyond sixteen: not kept
        SaveCustomColors(entries);
        QCOMPARE(ReadSetting("Custom Colors", "ColorA"), QString("ColorA=FFFFFF"));
        QCOMPARE(ReadSetting("Custom Colors", "ColorP"), QString("ColorP=00000F"));
        // The seventeenth entry is gone and the order of the first sixteen is unchanged.
        QCOMPARE(LoadCustomColors(), entries.mid(0, 16));
        QCOMPARE(CustomColorNumber("ColorB=0000FF"), 255); // blue-green-red order: red
        // Text that is not a hex number gives -1, which no colour uses.
        QCOMPARE(CustomColorNumber("ColorB=junk"), -1);
    }
};

QTEST_GUILESS_MAIN(TestPlacementColors)
#include "test_placement_colors.moc"
