#include "ui/calendar/event_print_window.h"
#include "ui/calendar/events_window.h"

#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/test_support.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The text of a PDF as pdftotext reads it; empty when it cannot.
QString pdfText(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    if (!reader.waitForFinished(20000) || reader.exitCode() != 0)
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace

// Prints go to a PDF in the documents folder here: the test machine has no printer.
class TestEventPrint : public QObject {
    Q_OBJECT

    TestHome* home = nullptr;
    ScriptedDialogs* dialogs = nullptr;
    QTemporaryDir* documents = nullptr;
    QByteArray savedHome;

    // Opens the options from the calendar's menu and runs `steps` in them.
    void printFromMenu(const std::function<void(Tfrm_EventPrint*)>& steps)
    {
        QVERIFY(answerModal([&] { steps(frm_EventPrint); }, [] { frm_Events->mnu_PrintEvents->trigger(); }));
    }

    QString savedPdf() const
    {
        static const QRegularExpression saved("^No printer is set up\\. The list was saved as (.*)\\.$");
        for (const QString& text : dialogs->texts()) {
            const QRegularExpressionMatch match = saved.match(text);
            if (match.hasMatch())
                return match.captured(1);
        }
        return {};
    }

private slots:
    void init()
    {
        home = new TestHome;
        dialogs = new ScriptedDialogs;
        documents = new QTemporaryDir;
        savedHome = qgetenv("HOME");
        qputenv("HOME", documents->path().toLocal8Bit());
        WriteSetting("Events\\12/15/2026\\Events", "9:00 AM", "Staff meeting about the new rota for the holidays");
        WriteSetting("Events\\12/19/2026\\Events", "7:30 PM", "Carol concert");
        WriteSetting("Holidays\\2026\\12/25", "", "Christmas Day");
        frm_Events = new Tfrm_Events;
        frm_Events->show();
    }

    void cleanup()
    {
        delete frm_Events;
        qputenv("HOME", savedHome);
        delete documents;
        delete dialogs;
        delete home;
    }

    void monthPrintsToAPdfAndTheCalendarComesBack()
    {
        printFromMenu([](Tfrm_EventPrint* options) {
            QVERIFY(options->ranges->button(2)->isChecked()); // nothing stored: the month
            QVERIFY(options->CheckBox1->isChecked());
            QTest::mouseClick(options->btn_Print, Qt::LeftButton);
        });
        QCOMPARE(frm_Events->currentDate, QDate(2026, 12, 15));

        const QString pdf = savedPdf();
        QCOMPARE(pdf, documents->path() + "/Chronella Events - December 2026.pdf");
        const QString text = pdfText(pdf);
        for (const char* expected : {"December 2026", "Tuesday, December 15", "Staff meeting", "Saturday, December 19",
                                        "Carol concert", "Friday, December 25", "Christmas Day"})
            QVERIFY2(text.contains(expected), qPrintable(QString(expected) + " missing from:\n" + text));
        QVERIFY(!text.contains("Monday, December 14")); // a day with nothing to print

        // A second print of the same month never replaces the first.
        printFromMenu([](Tfrm_EventPrint* options) { QTest::mouseClick(options->btn_Print, Qt::LeftButton); });
        QCOMPARE(savedPdf(), pdf);
        QVERIFY(QFile::exists(documents->path() + "/Chronella Events - December 2026 (2).pdf"));
    }

    void choicesAreStoredAndTheDayPrintLeavesOutHolidaysWhenAsked()
    {
        printFromMenu([](Tfrm_EventPrint* options) {
            QTest::mouseClick(options->ranges->button(0), Qt::LeftButton);
            QTest::mouseClick(options->CheckBox1, Qt::LeftButton, {}, QPoint(5, options->CheckBox1->height() / 2));
            QTest::mouseClick(options->btn_Cancel, Qt::LeftButton);
        });
        QCOMPARE(ReadSetting(StoreKeys::PrintEvents, "Option Index"), QString("0"));
        QCOMPARE(ReadSetting(StoreKeys::PrintEvents, "Include Holidays"), QString("No"));
        QVERIFY(dialogs->texts().isEmpty()); // Cancel prints nothing

        frm_Events->goToDate(QDate(2026, 12, 25));
        printFromMenu([](Tfrm_EventPrint* options) {
            QVERIFY(options->ranges->button(0)->isChecked());
            QVERIFY(!options->CheckBox1->isChecked());
            QTest::keyClick(options, Qt::Key_Return); // Print is the default button
        });
        const QString text = pdfText(savedPdf());
        QVERIFY2(text.contains("Friday, December 25, 2026"), qPrintable(text));
        QVERIFY(text.contains("Description"));
        QVERIFY(!text.contains("Christmas Day"));
    }
};

QTEST_MAIN(TestEventPrint)
#include "test_event_print.moc"
