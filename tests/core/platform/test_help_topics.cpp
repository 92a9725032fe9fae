/*
 * Checks the shipped help files and the functions that read them. ReadHelpSections cuts the HTML
 * at its anchors, ReadHelpKeywords yields the keywords alone, MatchHelpKeywords looks text up
 * among them, and FindHelpTopics searches titles and texts. Some tests fix these rules on short
 * made-up input. The others read the real files from ProgramFolder(), so the help has to lie there
 * when they run.
 */
#include "core/platform/help_topics.h"
#include "core/platform/paths.h"
#include "support/test_support.h"

#include <QDir>
#include <QRegularExpression>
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
        // One row per topic that AllHelpTopics() returns, so a topic added there is tested without
        // a change here.
        for (HelpTopic topic : AllHelpTopics())
            QTest::newRow(qPrintable(HelpTopicText(topic))) << HelpTopicText(topic);
    }

    void everyTopicAskedForHasOneKeyword()
    {
        QFETCH(QString, topic);
        QVERIFY(!topic.isEmpty());
        const QByteArray html = ReadTestFile(ProgramFolder() + "/Chronella.html");
        QVERIFY2(!html.isEmpty(), "the help file is beside the program");
        // The lookup also takes the beginning of a keyword, so a count of one proves two things:
        // the topic exists, and its text is not the beginning of several keywords as "Alarm" would
        // be.
        const QStringList matches = MatchHelpKeywords(ReadHelpKeywords(QString::fromUtf8(html)), topic);
        QCOMPARE(matches.size(), 1);
    }

    void keywordsAreDistinct()
    {
        const QStringList keywords =
            ReadHelpKeywords(QString::fromUtf8(ReadTestFile(ProgramFolder() + "/Chronella.html")));
        // Without this check a missing or unreadable file would pass, since an empty set and an
        // empty list are both of size 0.
        QVERIFY(!keywords.isEmpty());
        // The set folds equal keywords into one, so a single repeated keyword makes it smaller
        // than the list.
        QCOMPARE(QSet<QString>(keywords.begin(), keywords.end()).size(), keywords.size());
    }

    void partialLookup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("matches");
        QTest::newRow("whole keyword") << "Alarm Manager" << QStringList{"Alarm Manager"};
        // The comma belongs to the keyword: the result is one entry, not two.
        QTest::newRow("beginning, any case") << "calendar" << QStringList{"Calendar,Preferences"};
        QTest::newRow("shared beginning") << "Alarm" << QStringList{"Alarm Manager", "Alarm Window"};
        QTest::newRow("nothing") << "Zones" << QStringList{};
    }

    void partialLookup()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, matches);
        // A fixed list keeps the expected matches independent of the wording of the shipped help.
        const QStringList keywords{"Adding Events", "Alarm Manager", "Alarm Window", "Calendar,Preferences"};
        QCOMPARE(MatchHelpKeywords(keywords, text), matches);
    }

    // Each keyword's topic runs from its anchor to the next one.
    void sections()
    {
        const QString html = "<h1>Help</h1><h2><a name=\"One\">One</a></h2><p>first</p>"
                             "<h2><a name=\"Two\">Two</a></h2><p>second</p></body>";
        const QList<HelpSection> read = ReadHelpSections(html);
        // A failed QCOMPARE leaves the test function, so the indexing below is reached only with
        // two sections read.
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].keyword, QString("One"));
        // The cut falls right before the next anchor. A section therefore lacks its own opening h2
        // tag and ends with the one that opens the next heading. The h1 before the first anchor is
        // in no section.
        QCOMPARE(read[0].html, QString("<a name=\"One\">One</a></h2><p>first</p><h2>"));
        QCOMPARE(read[1].keyword, QString("Two"));
        // The last section has no anchor after it and runs to the end of the text, closing body
        // tag included.
        QCOMPARE(read[1].html, QString("<a name=\"Two\">Two</a></h2><p>second</p></body>"));
        QCOMPARE(ReadHelpKeywords(html), (QStringList{"One", "Two"}));
        QCOMPARE(read[0].title, QString("One")); // no title of its own: the keyword
    }

    // A translated file keeps the keywords the windows ask for and shows its
    // own titles in the index.
    void translatedTitles()
    {
        // The anchor's name gives the keyword and its title attribute the title, so the two can
        // differ.
        const QList<HelpSection> read =
            ReadHelpSections("<h2><a name=\"Alarm Window\" title=\"Alarmfenster\">Alarmfenster</a></h2><p>Text</p>");
        QCOMPARE(read.size(), 1);
        QCOMPARE(read[0].keyword, QString("Alarm Window"));
        QCOMPARE(read[0].title, QString("Alarmfenster"));
    }

    // Every help file beside the program, in each language, has the English
    // file's keywords in its order, titles that tell its topics apart, and
    // links that all lead to one of its topics.
    void everyLanguageHasEveryTopic()
    {
        const QDir folder(ProgramFolder());
        const QStringList english = ReadHelpKeywords(QString::fromUtf8(ReadTestFile(folder.filePath("Chronella.html"))));
        QVERIFY(!english.isEmpty());
        // The pattern needs something between two dots, so it does not match Chronella.html; the
        // loop below puts the English file in front itself.
        const QStringList translated = folder.entryList({"Chronella.*.html"}, QDir::Files, QDir::Name);
        // Makes the test fail when the translated files are not there, instead of passing on the
        // English file alone.
        QVERIFY2(translated.contains("Chronella.de.html"), qPrintable(translated.join(", ")));
        // Finds links whose href directly follows the tag name and starts with "#". The captured
        // part is the target without the "#", ready to compare with a keyword.
        static const QRegularExpression link("<a\\s+href\\s*=\\s*\"#([^\"]*)\"");
        for (const QString& file : QStringList{"Chronella.html"} + translated) {
            const QString html = QString::fromUtf8(ReadTestFile(folder.filePath(file)));
            const QList<HelpSection> sections = ReadHelpSections(html);
            QStringList keywords;
            QSet<QString> titles;
            for (const HelpSection& section : sections) {
                keywords << section.keyword;
                titles << section.title;
            }
            // Comparing the lists checks the order as well as the content; a topic moved in one
            // language fails too.
            QVERIFY2(keywords == english, qPrintable(file + ": " + keywords.join(", ")));
            QVERIFY2(titles.size() == sections.size(), qPrintable(file + ": two topics share a title"));
            for (auto it = link.globalMatch(html); it.hasNext();) {
                const QString target = it.next().captured(1);
                // The target must equal a whole keyword, case included; the partial lookup plays
                // no part here.
                QVERIFY2(keywords.contains(target), qPrintable(file + ": a link to #" + target));
            }
        }
    }

    void findTopics_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // Both title matches come first, in page order. "Adding Events" follows because only its
        // text has the word.
        QTest::newRow("title first, then text") << "alarm"
                                                << QStringList{"Alarm Manager", "Alarm Window", "Adding Events"};
        QTest::newRow("a word of the text") << "snooze" << QStringList{"Alarm Window", "Preferences"};
        QTest::newRow("any case, word beginnings") << "SNOOZ" << QStringList{"Alarm Window", "Preferences"};
        QTest::newRow("not inside a word") << "ooze" << QStringList{};
        QTest::newRow("a word of the title") << "window" << QStringList{"Alarm Window", "Preferences"};
        // "Preferences" has "snooze" but not "sound", so one matching word is not enough.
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
        // The texts are chosen to cross: "Preferences" mentions both snooze and window, and
        // "Adding Events" mentions an alarm, so matches in titles and in texts can be told apart.
        // Changing a word here can change several rows above.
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
