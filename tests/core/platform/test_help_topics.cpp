/*
 * Takes the keywords out of the shipped HTML page and looks up the text of each topic among them.
 * Two tests need the real file in the program folder, while the lookup rules are tested on a short
 * list of their own.
 */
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
        // Separates a help file that gave no content from one that merely lacks the topic's
        // keyword.
        QVERIFY2(!html.isEmpty(), "the help file is beside the program");
        const QStringList matches = MatchHelpKeywords(ReadHelpKeywords(QString::fromUtf8(html)), topic);
        // The lookup also accepts beginnings, so a topic that begins two keywords would give two
        // matches and fail here.
        QCOMPARE(matches.size(), 1);
    }

    void keywordsAreDistinct()
    {
        const QStringList keywords =
            ReadHelpKeywords(QString::fromUtf8(ReadTestFile(ProgramFolder() + "/Chronella.html")));
        // Without this an empty list would pass the next check, as 0 equals 0.
        QVERIFY(!keywords.isEmpty());
        // The set drops duplicates, so a repeated keyword makes it smaller than the list.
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
};

QTEST_GUILESS_MAIN(TestHelpTopics)
#include "test_help_topics.moc"
