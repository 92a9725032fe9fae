/*
 * Checks two steps that belong together: MessageLanguages turns the environment into an ordered
 * list of languages, and LocalisedFile takes the first of them that has a file in a folder. Each
 * row gives the four variables, the translated files present, the list expected and the file
 * expected. The test builds its own environment and its own folder, so the settings of the machine
 * play no part.
 */
#include "core/platform/message_languages.h"
#include "support/test_support.h"

#include <QTemporaryDir>
#include <QTest>

// The user's languages come from the environment as gettext reads it, and
// pick the first translated file a folder has, English otherwise.
class TestMessageLanguages : public QObject {
    Q_OBJECT

private slots:
    void languagesAndFile_data()
    {
        QTest::addColumn<QString>("language"); // LANGUAGE
        QTest::addColumn<QString>("all"); // LC_ALL
        QTest::addColumn<QString>("messages"); // LC_MESSAGES
        QTest::addColumn<QString>("lang"); // LANG
        QTest::addColumn<QStringList>("present"); // the translated files in the folder
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");

        const QStringList both{"de", "fr"};
        // An empty variable column means that the variable is not set at all.
        QTest::newRow("nothing set") << "" << "" << "" << "" << both << QStringList{} << "Help.html";
        QTest::newRow("C locale") << "" << "" << "" << "C.UTF-8" << both << QStringList{} << "Help.html";
        QTest::newRow("POSIX locale") << "" << "POSIX" << "" << "" << both << QStringList{} << "Help.html";
        QTest::newRow("LANG") << "" << "" << "" << "de_DE.UTF-8" << both << QStringList{"de_DE", "de"}
                              << "Help.de.html";
        QTest::newRow("LC_MESSAGES over LANG") << "" << "" << "fr_FR.UTF-8" << "de_DE.UTF-8" << both
                                               << QStringList{"fr_FR", "fr"} << "Help.fr.html";
        // The encoding and the modifier are dropped, which leaves de_AT; the plain language de
        // follows it as the less exact choice.
        QTest::newRow("LC_ALL over both") << "" << "de_AT.UTF-8@euro" << "fr_FR.UTF-8" << "en_US.UTF-8" << both
                                          << QStringList{"de_AT", "de"} << "Help.de.html";
        // The languages of the locale follow those of LANGUAGE.
        QTest::newRow("LANGUAGE first") << "fr" << "" << "" << "de_DE.UTF-8" << both
                                        << QStringList{"fr", "de_DE", "de"} << "Help.fr.html";
        QTest::newRow("LANGUAGE over a C locale") << "de" << "" << "" << "C.UTF-8" << both << QStringList{"de"}
                                                  << "Help.de.html";
        // Each entry is widened in place, so pt comes before fr_CA. The first name with a file is
        // fr.
        QTest::newRow("LANGUAGE list, first without a file")
            << "pt_BR:fr_CA:de" << "" << "" << "" << both << QStringList{"pt_BR", "pt", "fr_CA", "fr", "de"}
            << "Help.fr.html";
        QTest::newRow("empty LANGUAGE entries") << "::de::" << "" << "" << "" << both << QStringList{"de"}
                                                << "Help.de.html";
        // English needs no translated file, so the list ends there: neither the de after it nor
        // the locale's de_DE is taken.
        QTest::newRow("English in LANGUAGE ends the list")
            << "en_GB:de" << "" << "" << "de_DE.UTF-8" << both << QStringList{} << "Help.html";
        QTest::newRow("English after German") << "de:en" << "" << "" << "fr_FR.UTF-8" << both
                                              << QStringList{"de"} << "Help.de.html";
        QTest::newRow("English locale") << "" << "" << "" << "en_US.UTF-8" << both << QStringList{}
                                        << "Help.html";
        // it_IT would add it_IT and it, but it is in the list already and is not repeated.
        QTest::newRow("no file of the language") << "it" << "" << "" << "it_IT.UTF-8" << both
                                                 << QStringList{"it", "it_IT"} << "Help.html";
        QTest::newRow("the French file not there yet")
            << "fr:de" << "" << "" << "" << QStringList{"de"} << QStringList{"fr", "de"} << "Help.de.html";
        // The order of the languages decides, not that of the files: de_CH is tried before de.
        QTest::newRow("a file for the country first")
            << "de_CH" << "" << "" << "" << QStringList{"de", "de_CH"} << QStringList{"de_CH", "de"}
            << "Help.de_CH.html";
    }

    void languagesAndFile()
    {
        QFETCH(QString, language);
        QFETCH(QString, all);
        QFETCH(QString, messages);
        QFETCH(QString, lang);
        QFETCH(QStringList, present);
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);

        QProcessEnvironment environment;
        // A variable that has nothing to do with languages, so even the row "nothing set" has an
        // environment with something in it.
        environment.insert("PATH", "/usr/bin");
        const std::pair<const char*, QString> variables[] = {
            {"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
        for (const auto& [name, value] : variables) {
            // Leaving the variable out differs from setting it to an empty string; the rows stand
            // for the first case.
            if (!value.isEmpty())
                environment.insert(name, value);
        }
        QCOMPARE(MessageLanguages(environment), languages);

        // Every row gets a fresh folder that is removed at the end of the function, so no file is
        // left for the next row.
        QTemporaryDir folder;
        WriteTestFile(folder.filePath("Help.html"), "English");
        for (const QString& translated : present)
            WriteTestFile(folder.filePath("Help." + translated + ".html"), translated.toUtf8());
        // The expected list is passed on; it equals the computed one here, as the comparison above
        // would have ended the test otherwise.
        QCOMPARE(LocalisedFile(folder.path(), "Help", "html", languages), folder.filePath(chosen));
    }
};

QTEST_MAIN(TestMessageLanguages)
#include "test_message_languages.moc"
