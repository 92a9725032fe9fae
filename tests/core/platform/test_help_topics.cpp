#include "core/platform/help_topics.h"
#include "core/platform/paths.h"
#include "support/test_support.h"

#include <QSet>
#include <QTest>

// The help file shipped beside the program answers every topic the windows
// ask for with exactly one keyword, so each Help button opens its own topic.
class TestHelpTopics : public QObject {
    Q_OBJECT

private slots:
    void everyTopicAskedForHasOneKeyword_data()
    {
        QTest::addColumn<QString>("topic");
        for (HelpTopic topic : AllHelpTopics())
            QTest::newRow(qPrintable(HelpTopicText(topic))) << HelpTopicText(topic);
    }

    void everyTopicAskedForHasOneKeyword()
    {
        QFETCH(QString, topic);
        QVERIFY(!topic.isEmpty());
        const QByteArray html = ReadTestFile(ProgramFolder() + "/Chronella.html");
        QVERIFY2(!html.isEmpty(), "the help file is beside the program");
        const QStringList matches = MatchHelpKeywords(ReadHelpKeywords(QString::fromUtf8(html)), topic);
        QCOMPARE(matches.size(), 1);
    }

    void keywordsAreDistinct()
    {
        const QStringList keywords =
            ReadHelpKeywords(QString::fromUtf8(ReadTestFile(ProgramFolder() + "/Chronella.html")));
        QVERIFY(!keywords.isEmpty());
        QCOMPARE(QSet<QString>(keywords.begin(), keywords.end()).size(), keywords.size());
    }

    void partialLookup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("matches");
        QTest::newRow("whole keyword") << "Alarm Manager" << QStringList{"Alarm Manager"};
        QTest::newRow("beginning, any case") << "calendar" << QStringList{"Calendar,Preferences"};
        QTest::newRow("shared beginning") << "Alarm" << QStringList{"Alarm Manager", "Alarm Window"};
        QTest::newRow("nothing") << "Zones" << QStringList{};
    }

    void partialLookup()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, matches);
        const QStringList keywords{"Adding Events", "Alarm Manager", "Alarm Window", "Calendar,Preferences"};
        QCOMPARE(MatchHelpKeywords(keywords, text), matches);
    }

    // Each keyword's topic runs from its anchor to the next one.
    void sections()
    {
        const QString html = "<h1>Help</h1><h2><a name=\"One\">One</a></h2><p>first</p>"
                             "<h2><a name=\"Two\">Two</a></h2><p>second</p></body>";
        const QList<HelpSection> read = ReadHelpSections(html);
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].keyword, QString("One"));
        QCOMPARE(read[0].html, QString("<a name=\"One\">One</a></h2><p>first</p><h2>"));
        QCOMPARE(read[1].keyword, QString("Two"));
        QCOMPARE(read[1].html, QString("<a name=\"Two\">Two</a></h2><p>second</p></body>"));
        QCOMPARE(ReadHelpKeywords(html), (QStringList{"One", "Two"}));
    }

    void findTopics_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("title first, then text") << "alarm"
                                                << QStringList{"Alarm Manager", "Alarm Window", "Adding Events"};
        QTest::newRow("a word of the text") << "snooze" << QStringList{"Alarm Window", "Preferences"};
        QTest::newRow("any case, word beginnings") << "SNOOZ" << QStringList{"Alarm Window", "Preferences"};
        QTest::newRow("not inside a word") << "ooze" << QStringList{};
        QTest::newRow("a word of the title") << "window" << QStringList{"Alarm Window", "Preferences"};
        QTest::newRow("every word, anywhere in the topic") << "snooze sound"
                                                            << QStringList{"Alarm Window"};
        QTest::newRow("spaces around") << "  snooze  " << QStringList{"Alarm Window", "Preferences"};
        // Short texts would be in every topic: titles only.
        QTest::newRow("two letters") << "on" << QStringList{};
        QTest::newRow("short title") << "Ad" << QStringList{"Adding Events"};
        QTest::newRow("nothing typed") << "" << QStringList{"Adding Events", "Alarm Manager", "Alarm Window",
                                                            "Preferences"};
        QTest::newRow("nothing found") << "zebra" << QStringList{};
    }

    void findTopics()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        const QList<HelpPage> pages{
            {"Adding Events", "Type a time. An alarm on the event reminds you."},
            {"Alarm Manager", "Alarms, one or daily."},
            {"Alarm Window", "It plays the sound; Snooze stops it for a while."},
            {"Preferences", "Notifications let you snooze: see the window."},
        };
        QCOMPARE(FindHelpTopics(pages, text), found);
    }
};

QTEST_GUILESS_MAIN(TestHelpTopics)
#include "test_help_topics.moc"
