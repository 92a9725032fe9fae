#include "ui/help/help_window.h"
#include "core/platform/translations.h"
#include "support/window_test_support.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTest>

namespace {

// The user's language for as long as it exists, as the desktop's session
// sets it, with the program's translation for it loaded as at start.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const QByteArray& language) : previous(qgetenv("LANGUAGE"))
    {
        qputenv("LANGUAGE", language);
        InstallTranslations();
    }
    ~ScopedLanguage()
    {
        qputenv("LANGUAGE", previous);
        InstallTranslations();
    }
    Q_DISABLE_COPY_MOVE(ScopedLanguage)

private:
    QByteArray previous;
};

// Where the text shows the topic's anchor: its place from the top of the view
// and the heading there; -1 when the text has no such anchor.
std::pair<int, QString> anchorInView(QTextBrowser* text, const QString& keyword)
{
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(keyword)) {
                QTextCursor at(text->document());
                at.setPosition(it.fragment().position());
                return {text->cursorRect(at).top(), block.text().trimmed()};
            }
        }
    }
    return {-1, QString()};
}

} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;

private slots:
    void init() { env.emplace(); }
    void cleanup() { env.reset(); }

    void enterOpensTheHighlightedTopic_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("opened");

        QTest::newRow("search field, first match") << "a" << "txt_Find" << 0 << "Adding Events";
        QTest::newRow("search field, arrow down") << "a" << "txt_Find" << 1 << "Alarm Manager";
        QTest::newRow("search field, narrowed") << "ho" << "txt_Find" << 0 << "Holiday Editor";
        QTest::newRow("list, first match") << "a" << "lsv_Index" << 0 << "Adding Events";
        QTest::newRow("list, arrow down") << "a" << "lsv_Index" << 1 << "Alarm Manager";
        QTest::newRow("whole index, from the topic shown") << "" << "lsv_Index" << 1 << "Alarm Manager";
    }

    void enterOpensTheHighlightedTopic()
    {
        QFETCH(QString, typed);
        QFETCH(QString, where);
        QFETCH(int, downs);
        QFETCH(QString, opened);
        ShowHelpTopic("Holiday Editor");
        HelpWindow* help = HelpWindow::instance();
        QCOMPARE(help->currentKeyword(), QString("Holiday Editor"));
        auto* find = child<QLineEdit>(help, "txt_Find");
        auto* index = child<QListWidget>(help, "lsv_Index");
        QVERIFY(find && index);
        QVERIFY(index->currentItem());
        QCOMPARE(index->currentItem()->text(), QString("Holiday Editor")); // the topic shown

        // Cleared first, so that the typed text is the whole search; an empty string sends no keys
        // at all.
        find->clear();
        QTest::keyClicks(find, typed);
        // The cast gives both branches one type, as the two widget pointers have none in common by
        // themselves.
        QWidget* target = where == "txt_Find" ? static_cast<QWidget*>(find) : index;
        target->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(target, Qt::Key_Down);
        // With the search field as target the list gets no key from the test, yet one Down after
        // "a" must move its highlight from Adding Events to Alarm Manager.
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(help->currentKeyword(), opened);
        QVERIFY(env->dialogs.asked.isEmpty());
        help->close();
    }

    // A word of the topics' text finds them, after the titles that begin
    // with it; Enter opens the first.
    void searchFindsTopicsByTheirText()
    {
        ShowHelpTopic("Contents");
        HelpWindow* help = HelpWindow::instance();
        auto* find = child<QLineEdit>(help, "txt_Find");
        auto* index = child<QListWidget>(help, "lsv_Index");
        find->clear();
        QTest::keyClicks(find, "snooze");
        QStringList entries;
        for (int i = 0; i < index->count(); ++i)
            entries << index->item(i)->text();
        for (const char* topic : {"Alarm Manager", "Alarm Window", "Preferences"})
            QVERIFY2(entries.contains(topic), qPrintable(entries.join(", ")));
        QVERIFY2(!entries.contains("Holiday Editor"), qPrintable(entries.join(", ")));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(help->currentKeyword(), entries.first());
        // A topic found by its text opens with the word picked out in it.
        const int preferences = int(entries.indexOf("Preferences"));
        for (int i = 0; i < preferences; ++i)
            QTest::keyClick(find, Qt::Key_Down);
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(help->currentKeyword(), QString("Preferences"));
        auto* text = child<QTextBrowser>(help, "txt_Help");
        const QTextCursor picked = text->textCursor();
        QCOMPARE(picked.selectedText().toLower(), QString("snooze"));
        const QString shown = text->document()->toPlainText();
        QVERIFY(picked.position() > shown.indexOf("Window to open when double clicking Tray Icon:")); // in its topic
        QVERIFY(text->cursorRect(picked).intersects(text->viewport()->rect())); // in sight

        find->clear();
        QTest::keyClicks(find, "time z"); // a title first, then the topics that speak of time zones
        QCOMPARE(index->item(0)->text(), QString("Time Zones"));
        QVERIFY(index->count() > 1);
        help->close();
    }

    // Under LANGUAGE=de the help is the German file: each window's topic opens
    // at its anchor with its German heading in view, the index shows the
    // German titles, and typing searches them.
    void opensInTheUsersLanguage()
    {
        ScopedLanguage german("de");
        QCOMPARE(QFileInfo(HelpFilePath()).fileName(), QString("Chronella.de.html"));
        const QHash<HelpTopic, QString> titles{
            {HelpTopic::Contents, "Inhalt"},
            {HelpTopic::AddingEvents, "Termine eintragen"},
            {HelpTopic::CalendarPreferences, "Kalendereinstellungen"},
            {HelpTopic::HolidayEditor, "Feiertagseditor"},
            {HelpTopic::AlarmManager, "Alarmverwaltung"},
            {HelpTopic::Synchronisation, "Synchronisation"},
        };
        QCOMPARE(titles.size(), AllHelpTopics().size());
        for (HelpTopic topic : AllHelpTopics()) {
            ShowHelpTopic(topic);
            HelpWindow* help = HelpWindow::instance();
            QCOMPARE(help->currentKeyword(), HelpTopicText(topic));
            auto* index = child<QListWidget>(help, "lsv_Index");
            QVERIFY(index->currentItem());
            QCOMPARE(index->currentItem()->text(), titles[topic]);
            QVERIFY2(index->viewport()->width() >= index->sizeHintForColumn(0), "a title is cut off");
            auto* text = child<QTextBrowser>(help, "txt_Help");
            const auto [top, heading] = anchorInView(text, HelpTopicText(topic));
            QCOMPARE(heading, titles[topic]);
            QVERIFY2(top >= 0 && top < text->viewport()->height() / 4, qPrintable(QString::number(top)));
        }

        HelpWindow* help = HelpWindow::instance();
        auto* find = child<QLineEdit>(help, "txt_Find");
        auto* index = child<QListWidget>(help, "lsv_Index");
        find->clear();
        QTest::keyClicks(find, "alarm");
        QCOMPARE(index->item(0)->text(), QString("Alarmverwaltung"));
        QCOMPARE(index->item(1)->text(), QString("Alarmfenster"));
        QTest::keyClick(find, Qt::Key_Down);
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(help->currentKeyword(), QString("Alarm Window"));
        // A German word of the text finds its topics, and the topic opens with it picked out.
        find->clear();
        QTest::keyClicks(find, "schlummer");
        QVERIFY(!index->findItems("Alarmfenster", Qt::MatchExactly).isEmpty());
        QTest::mouseClick(index->viewport(), Qt::LeftButton, {},
                          index->visualItemRect(index->findItems("Alarmfenster", Qt::MatchExactly).first()).center());
        QCOMPARE(help->currentKeyword(), QString("Alarm Window"));
        QVERIFY(child<QTextBrowser>(help, "txt_Help")->textCursor().selectedText().startsWith("Schlummer",
                                                                                             Qt::CaseInsensitive));
        QVERIFY(env->dialogs.asked.isEmpty());
        help->close();
    }

    // The help speaks the windows' language, chosen by the same rule: a C
    // locale keeps both English whatever LANGUAGE says.
    void agreesWithTheWindows()
    {
        const QByteArray locale = qgetenv("LC_ALL");
        qputenv("LC_ALL", "C");
        {
            ScopedLanguage german("de");
            QCOMPARE(InstalledLanguage(), QString());
            QCOMPARE(QFileInfo(HelpFilePath()).fileName(), QString("Chronella.html"));
        }
        qputenv("LC_ALL", locale);
        ScopedLanguage german("de");
        QCOMPARE(InstalledLanguage(), QString("de"));
        QCOMPARE(QFileInfo(HelpFilePath()).fileName(), QString("Chronella.de.html"));
    }

    // Without a file in the user's language, the English help opens.
    void fallsBackToEnglish()
    {
        ScopedLanguage italian("it");
        QCOMPARE(QFileInfo(HelpFilePath()).fileName(), QString("Chronella.html"));
        ShowHelpTopic(HelpTopic::HolidayEditor);
        HelpWindow* help = HelpWindow::instance();
        QCOMPARE(child<QListWidget>(help, "lsv_Index")->currentItem()->text(), QString("Holiday Editor"));
        help->close();
    }
};

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
