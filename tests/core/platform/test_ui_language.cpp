/*
 * Checks how the language of the program is chosen, loaded and used. AvailableTranslations lists
 * the languages of a folder, ChooseUiLanguage picks one of them from the four variables, and
 * LocalisedFile finds the help for that pick. InstallTranslations makes the choice and loads it
 * into the running application, where it stays until the next call, so a test that needs a certain
 * language installs it first. An empty language name stands for English.
 */
#include "core/alarms/snooze_state.h"
#include "core/platform/translations.h"
#include "core/platform/ui_language.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The language of the texts and of the help follows LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG as gettext reads them, and the translation chosen is
// loaded with Qt's own.
class TestUiLanguage : public QObject {
    Q_OBJECT

private slots:
    // One rule chooses the translation of the texts and the help file with
    // it: `shipped` are the languages with a chronella_<language>.qm, `helps`
    // those with a Help.<language>.html.
    void choice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("shipped");
        QTest::addColumn<QStringList>("helps");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("help");
        // pt_BR is shipped without a plain pt, which lets the rows tell a region's translation
        // from that of its language.
        const QStringList three{"de", "fr", "pt_BR"};
        const QStringList two{"de", "fr"};
        QTest::newRow("nothing set") << "" << "" << "" << "" << three << two << "" << "Help.html";
        QTest::newRow("LANG") << "" << "" << "" << "de_DE.UTF-8" << three << two << "de" << "Help.de.html";
        QTest::newRow("LC_MESSAGES before LANG")
            << "" << "" << "fr_FR.UTF-8" << "de_DE.UTF-8" << three << two << "fr" << "Help.fr.html";
        QTest::newRow("LC_ALL before LC_MESSAGES")
            << "" << "de_AT.UTF-8" << "fr_FR.UTF-8" << "" << three << two << "de" << "Help.de.html";
        QTest::newRow("LC_ALL before both")
            << "" << "de_AT.UTF-8@euro" << "fr_FR.UTF-8" << "en_US.UTF-8" << three << two << "de" << "Help.de.html";
        QTest::newRow("LANGUAGE before LC_ALL") << "fr" << "de_DE.UTF-8" << "" << "" << three << two << "fr"
                                                << "Help.fr.html";
        QTest::newRow("LANGUAGE in order") << "de:fr" << "" << "" << "en_GB.UTF-8" << three << two << "de"
                                           << "Help.de.html";
        // es and it_IT have no translation, and fr_CA falls back to fr.
        QTest::newRow("LANGUAGE skips what is missing")
            << "es:it_IT:fr_CA" << "" << "" << "en_GB.UTF-8" << three << two << "fr" << "Help.fr.html";
        // pt_PT may fall back to pt but not across to pt_BR, so the search goes on to fr_CA and
        // ends at fr.
        QTest::newRow("LANGUAGE list, the first without a translation")
            << "pt_PT:fr_CA:de" << "" << "" << "de_DE.UTF-8" << three << two << "fr" << "Help.fr.html";
        // Once LANGUAGE is used, the locale is no longer a source of languages: de from LANG is
        // shipped, yet the result is English.
        QTest::newRow("LANGUAGE alone, not LANG after it")
            << "es" << "" << "" << "de_DE.UTF-8" << three << two << "" << "Help.html";
        // English at the front ends the search, though de after it is shipped.
        QTest::newRow("English first in LANGUAGE")
            << "en_GB:de" << "" << "" << "de_DE.UTF-8" << three << two << "" << "Help.html";
        QTest::newRow("English after German") << "de:en" << "" << "" << "fr_FR.UTF-8" << three << two << "de"
                                              << "Help.de.html";
        // With the plain C locale LANGUAGE has no effect. The next two rows show the same for
        // POSIX and for no locale at all.
        QTest::newRow("LANGUAGE ignored in the C locale") << "de" << "C" << "" << "" << three << two << ""
                                                          << "Help.html";
        QTest::newRow("LANGUAGE ignored in the POSIX locale")
            << "de" << "" << "" << "POSIX" << three << two << "" << "Help.html";
        QTest::newRow("LANGUAGE ignored without a locale") << "de" << "" << "" << "" << three << two << ""
                                                           << "Help.html";
        // C.UTF-8 is not treated as the plain C locale: LANGUAGE counts again. The tests below use
        // it for that reason.
        QTest::newRow("LANGUAGE with C.UTF-8") << "fr" << "C.UTF-8" << "" << "" << three << two << "fr"
                                               << "Help.fr.html";
        QTest::newRow("C.UTF-8 alone is English") << "" << "C.UTF-8" << "" << "" << three << two << ""
                                                  << "Help.html";
        QTest::newRow("English locale") << "" << "" << "" << "en_US.UTF-8" << three << two << "" << "Help.html";
        QTest::newRow("modifier and encoding") << "" << "de_DE.ISO-8859-15@euro" << "" << "" << three << two
                                               << "de" << "Help.de.html";
        // The texts and the help may differ in how exact they are: the windows use pt_BR, while
        // the help falls back to pt.
        QTest::newRow("region kept when shipped") << "" << "" << "" << "pt_BR.UTF-8" << three << QStringList{"pt"}
                                                  << "pt_BR" << "Help.pt.html";
        QTest::newRow("language of a region not shipped")
            << "" << "" << "" << "fr_BE.UTF-8" << three << two << "fr" << "Help.fr.html";
        QTest::newRow("a help for the region first") << "de_CH" << "" << "" << "de_CH.UTF-8"
                                                     << QStringList{"de_CH"} << QStringList{"de", "de_CH"}
                                                     << "de_CH" << "Help.de_CH.html";
        // The Japanese help is there, but without a translation of the texts the windows are
        // English, and the help follows them.
        QTest::newRow("no translation for the locale")
            << "" << "" << "" << "ja_JP.UTF-8" << three << QStringList{"ja"} << "" << "Help.html";
        // The help never speaks another language than the windows: without
        // a French help the English one shows, not the German one after it.
        QTest::newRow("no help of the language chosen")
            << "fr:de" << "" << "" << "de_DE.UTF-8" << three << QStringList{"de"} << "fr" << "Help.html";
        QTest::newRow("empty entries skipped") << "::fr::" << "" << "" << "de_DE.UTF-8" << three << two << "fr"
                                               << "Help.fr.html";
    }

    void choice()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QStringList, shipped);
        QFETCH(QStringList, helps);
        QFETCH(QString, chosen);
        QFETCH(QString, help);

        QTemporaryDir folder;
        // Empty files are enough, because the choice goes by the names of the files; nothing is
        // loaded in this test.
        for (const QString& name : shipped)
            WriteTestFile(folder.filePath("chronella_" + name + ".qm"), "");
        WriteTestFile(folder.filePath("Help.html"), "English");
        for (const QString& name : helps)
            WriteTestFile(folder.filePath("Help." + name + ".html"), name.toUtf8());

        // The braces hold LANGUAGE, LC_ALL, LC_MESSAGES and LANG in this order. All four are
        // strings, so a swap would still compile.
        const QString picked = ChooseUiLanguage({language, lcAll, lcMessages, lang}, AvailableTranslations(folder.path()));
        QCOMPARE(picked, chosen);
        // Only the one picked language is passed on, not the user's whole list, so the help cannot
        // turn to a later language.
        QCOMPARE(LocalisedFile(folder.path(), "Help", "html", picked), folder.filePath(help));
    }

    void programShipsGermanAndFrench()
    {
        // Reads the real folder of the program, not a made-up one, so the translations must be in
        // place when the test runs.
        const QStringList shipped = AvailableTranslations(TranslationsFolder());
        QVERIFY2(shipped.contains("de") && shipped.contains("fr"), qPrintable(shipped.join(' ')));
    }

    void loadsTheChosenTranslationWithQtsOwn()
    {
        // The build defines the macro as the path of a small folder for tests, which holds German
        // alone.
        const QString folder = QStringLiteral(TEST_TRANSLATIONS_FOLDER);
        QCOMPARE(AvailableTranslations(folder), QStringList{"de"});

        // The locale must be given as C.UTF-8: with an empty or plain C locale LANGUAGE would be
        // ignored and nothing loaded.
        QCOMPARE(InstallTranslations({"de", "C.UTF-8", "", ""}, folder), QString("de"));
        QCOMPARE(InstalledLanguage(), QString("de"));
        QCOMPARE(QCoreApplication::translate("TestUiLanguage", "Hello"), QString("Hallo"));
        // The standard buttons of message boxes come from Qt's own translation.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));

        // Another choice replaces it; English loads nothing.
        QCOMPARE(InstallTranslations({"", "C.UTF-8", "", ""}, folder), QString());
        // translate() gives back the source text when no loaded translation has it, so the English
        // word shows that the German one was taken out.
        QCOMPARE(QCoreApplication::translate("TestUiLanguage", "Hello"), QString("Hello"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));

        // A language without a file of its own is English too.
        QCOMPARE(InstallTranslations({"fr", "C.UTF-8", "", ""}, folder), QString());
        // The language installed is reported as empty as well, not as the fr that was asked for.
        QCOMPARE(InstalledLanguage(), QString());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    }

    // The snooze box's text is kept with a ringing alarm: the store holds the
    // English entry whatever the language, and shows it translated again.
    void snoozeEntriesAreStoredInEnglish()
    {
        QCOMPARE(InstallTranslations({"de", "C.UTF-8", "", ""}, QStringLiteral(TEST_TRANSLATIONS_FOLDER)), QString("de"));
        QCOMPARE(ShownSnoozeText("5 minutes"), QString("5 Minuten"));
        // The way back from the shown text to the stored one needs the German translation to be
        // loaded at this moment.
        QCOMPARE(StoredSnoozeText("5 Minuten"), QString("5 minutes"));
        QCOMPARE(StoredSnoozeText("5 minuten"), QString("5 minutes")); // the box finds entries whatever their case
        QCOMPARE(StoredSnoozeText("7 Minuten"), QString("7 Minuten")); // typed, kept as it is
        // Takes the stored English entry and shows it translated. The sentence around it comes out
        // in English under this translation.
        QCOMPARE(SnoozingStatus("5 minutes"), QString("Snoozing for 5 Minuten."));
        // Goes back to English, where the shown and the stored text are the same.
        InstallTranslations({"", "C.UTF-8", "", ""}, QStringLiteral(TEST_TRANSLATIONS_FOLDER));
        QCOMPARE(StoredSnoozeText("5 minutes"), QString("5 minutes"));
    }
};

QTEST_GUILESS_MAIN(TestUiLanguage)
#include "test_ui_language.moc"
