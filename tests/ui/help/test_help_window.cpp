#include "ui/help/help_window.h"
#include "support/window_test_support.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QTest>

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

        find->clear();
        QTest::keyClicks(find, typed);
        QWidget* target = where == "txt_Find" ? static_cast<QWidget*>(find) : index;
        target->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(target, Qt::Key_Down);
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
};

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
