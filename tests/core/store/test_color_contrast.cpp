/*
 * Checks the contrast ratio of two colour numbers and the choice of a text colour that can be read
 * on a given back. Each "_data" slot feeds the test of the same name row by row; the colour chosen
 * is compared with the expected one and then measured with ContrastRatio. A last sweep over many
 * backs asks only for the minimum contrast, not for a particular colour.
 */
#include "core/store/color_contrast.h"
#include "core/store/color_number.h"

#include <QTest>

using ColorNumber::rgb;

class TestColorContrast : public QObject {
    Q_OBJECT

private slots:
    // The ratio is the lighter luminance plus 0.05 over the darker plus 0.05. Black and white give
    // 1.05 / 0.05 = 21; red has luminance 0.2126, so red on white gives 1.05 / 0.2626, about 4.0.
    void contrastRatio_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << ColorNumber::Black << ColorNumber::White << 21.0;
        QTest::newRow("either order") << ColorNumber::White << ColorNumber::Black << 21.0;
        QTest::newRow("same colour") << rgb(0, 128, 128) << rgb(0, 128, 128) << 1.0;
        QTest::newRow("red on white") << rgb(255, 0, 0) << ColorNumber::White << 4.0;
        QTest::newRow("maroon on white") << rgb(128, 0, 0) << ColorNumber::White << 10.95;
        QTest::newRow("black on teal") << ColorNumber::Black << rgb(0, 128, 128) << 4.4;
    }

    void contrastRatio()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(double, ratio);
        // The expected ratios are rounded to two decimals, hence a tolerance.
        QVERIFY2(qAbs(ContrastRatio(first, second) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(first, second))));
    }

    void readableTextColor_data()
    {
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("drawn");
        QTest::newRow("black on white stays") << ColorNumber::Black << ColorNumber::White << ColorNumber::Black;
        QTest::newRow("maroon on white stays") << rgb(128, 0, 0) << ColorNumber::White << rgb(128, 0, 0);
        QTest::newRow("red on black stays") << rgb(255, 0, 0) << ColorNumber::Black << rgb(255, 0, 0);
        QTest::newRow("black on a dark custom colour: white")
            << ColorNumber::Black << rgb(40, 40, 90) << ColorNumber::White;
        QTest::newRow("black on navy: white") << ColorNumber::Black << rgb(0, 0, 128) << ColorNumber::White;
        // Black reaches 4.4 on teal and white about 4.77, so this row pins the minimum between the
        // two.
        QTest::newRow("black on teal: white") << ColorNumber::Black << rgb(0, 128, 128) << ColorNumber::White;
        QTest::newRow("white on yellow: black") << ColorNumber::White << rgb(255, 255, 0) << ColorNumber::Black;
        QTest::newRow("grey on white: black") << rgb(128, 128, 128) << ColorNumber::White << ColorNumber::Black;
        // Red keeps its hue and is darkened only from 255 to 238, while the grey above goes
        // straight to black.
        QTest::newRow("holiday red on white: darker red")
            << rgb(255, 0, 0) << ColorNumber::White << rgb(238, 0, 0);
        QTest::newRow("weekend red on tooltip yellow: darker red")
            << rgb(255, 0, 0) << rgb(255, 255, 220) << rgb(236, 0, 0);
        QTest::newRow("red on a mid blue selection: dark red")
            << rgb(255, 0, 0) << rgb(48, 140, 198) << rgb(70, 0, 0);
        // On this dark back the text moves towards white: red and green rise to 120, blue stays at
        // 255.
        QTest::newRow("blue on navy: lighter blue") << rgb(0, 0, 255) << rgb(0, 0, 128) << rgb(120, 120, 255);
    }

    void readableTextColor()
    {
        QFETCH(int, text);
        QFETCH(int, back);
        QFETCH(int, drawn);
        const int result = ReadableTextColor(text, back);
        QCOMPARE(QString::number(result, 16), QString::number(drawn, 16));
        QVERIFY(ContrastRatio(result, back) >= MinimumTextContrast);
    }

    // The steps 17 and 51 both divide 255, so each channel reaches 0 and 255: 16 x 16 x 6 backs
    // with four texts make 6144 pairs.
    void everyBackGetsReadableText()
    {
        // Every grey back and a spread of colours, with the usual text colours.
        for (int r = 0; r < 256; r += 17)
            for (int g = 0; g < 256; g += 17)
                for (int b = 0; b < 256; b += 51)
                    for (const int text : {ColorNumber::Black, ColorNumber::White, rgb(255, 0, 0), rgb(0, 0, 128)}) {
                        const int back = rgb(r, g, b);
                        QVERIFY2(ContrastRatio(ReadableTextColor(text, back), back) >= MinimumTextContrast,
                                 qPrintable(QStringLiteral("%1 on %2").arg(text, 0, 16).arg(back, 0, 16)));
                    }
    }
};

QTEST_GUILESS_MAIN(TestColorContrast)
#include "test_color_contrast.moc"
