/*
 * Prints the calendar's events and checks the PDF by its name, pages and text, along with the
 * messages shown and the choices stored. init() stores two events and a holiday and opens the
 * calendar on December 15, 2026; printFromMenu() then opens the options and works in them while
 * they are open. Two tests draw on PrinterCanvas directly, to look at its messages and its
 * handling of a failed write. The environment, the documents folder and the calendar window are
 * shared by the tests and built anew for each.
 */
#include "ui/calendar/event_print_window.h"
#include "ui/calendar/events_window.h"

#include "core/calendar/event_book.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/print_support.h"
#include "support/shouting_translator.h"
#include "support/window_test_support.h"
#include "ui/platform/panel_label.h"
#include "print/printer_canvas.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTest>

#include <optional>

#include <csignal>
#include <sys/resource.h>

namespace {

// The indexes are also what is stored as "Option Index": 0 prints the day, 1 the week, 2 the month
// as a list, 3 the month as a grid.
QRadioButton* range(QWidget* options, int index)
{
    return child<QRadioButton>(options, qPrintable(QString("RadioGroup1_%1").arg(index)));
}

// The headings of the calendar: its month and its day.
QString shownDay()
{
    return child<PanelLabel>(frm_Events, "pnl_Date")->text() + " | " + child<PanelLabel>(frm_Events, "pnl_Day")->text();
}

// What shownDay() gives for the day the tests start on; compared after a print to see that the
// calendar still shows it.
const QString December15 = "December 2026 | Tuesday, December 15";

} // namespace


// Prints go to a PDF in the documents folder here: the test machine has no printer.
class TestEventPrint : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;
    // Points into `env`, so it holds only from init() to cleanup().
    ScriptedDialogs* dialogs = nullptr;
    ScopedDocumentsFolder* documents = nullptr;

    // Opens the options from the calendar's menu and runs `steps` in them.
    void printFromMenu(const std::function<void(Tfrm_EventPrint*)>& steps)
    {
        // frm_EventPrint is read only when the steps run, as the options window does not exist
        // until the menu opens it. The steps must close that window, by printing or by Cancel, or
        // the menu call does not return.
        QVERIFY(answerModal([&] { steps(frm_EventPrint); },
                            [] { child<QAction>(frm_Events, "mnu_PrintEvents")->trigger(); }));
    }

private slots:
    void init()
    {
        env.emplace();
        dialogs = &env->dialogs;
        documents = new ScopedDocumentsFolder;
        // The entries are stored before the calendar is created, so it finds them when it first
        // reads the month.
        WriteSetting("Events\\12/15/2026\\Events", "9:00 AM", "Staff meeting about the new rota for the holidays");
        WriteSetting("Events\\12/19/2026\\Events", "7:30 PM", "Carol concert");
        WriteSetting("Holidays\\2026\\12/25", "", "Christmas Day");
        frm_Events = new Tfrm_Events;
        frm_Events->show();
    }

    void cleanup()
    {
        // Taken down in reverse order: the window first, while the store and folder it works with
        // are still there.
        delete frm_Events;
        delete documents;
        env.reset();
    }

    void monthPrintsToAPdfAndTheCalendarComesBack()
    {
        // A file of the user's beside the prints, old and named as side files once were, stays.
        const QString own = documents->path() + "/.chronella-AbC123";
        WriteTestFile(own, "mine");
        QFile ownFile(own);
        QVERIFY(ownFile.open(QIODevice::ReadWrite));
        // Qt sets a file's time only while the file is open, hence the opening above. An hour back
        // makes it look like something left over from an earlier print.
        QVERIFY(ownFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        ownFile.close();
        printFromMenu([](Tfrm_EventPrint* options) {
            QVERIFY(range(options, 2)->isChecked()); // nothing stored: the month
            QVERIFY(child<QCheckBox>(options, "CheckBox1")->isChecked());
            QTest::mouseClick(child<QPushButton>(options, "btn_Print"), Qt::LeftButton);
        });
        QCOMPARE(shownDay(), December15);

        const QString pdf = SavedPdfPath(*dialogs);
        QCOMPARE(pdf, documents->path() + "/Chronella Events - December 2026.pdf");
        const QString text = PdfText(pdf);
        for (const char* expected : {"December 2026", "Tuesday, December 15", "Staff meeting", "Saturday, December 19",
                                        "Carol concert", "Friday, December 25", "Christmas Day"})
            QVERIFY2(text.contains(expected), qPrintable(QString(expected) + " missing from:\n" + text));
        QVERIFY(!text.contains("Monday, December 14")); // a day with nothing to print

        // A second print of the same month never replaces the first.
        printFromMenu([](Tfrm_EventPrint* options) {
            QTest::mouseClick(child<QPushButton>(options, "btn_Print"), Qt::LeftButton);
        });
        QCOMPARE(SavedPdfPath(*dialogs), pdf);
        // SavedPdfPath() still gives the first print's path, so the second file is looked for by
        // its name, with the number added.
        QVERIFY(QFile::exists(documents->path() + "/Chronella Events - December 2026 (2).pdf"));
        QCOMPARE(ReadTestFile(own), QByteArray("mine"));
    }

    // The month as a calendar: one landscape page, read back from the PDF.
    void monthGridPrintsOnOneLandscapePage()
    {
        // Twelve visits, hourly from 7:00 AM to 6:00 PM, numbered hour - 6. The numbers are padded
        // to two digits so that a search for "Visit 01" cannot find part of "Visit 10".
        for (int hour = 7; hour <= 18; ++hour) {
            const QString time = QTime(hour, 0).toString("h:mm AP");
            WriteSetting("Events\\12/16/2026\\Events", time, QString("Visit %1").arg(hour - 6, 2, 10, QChar('0')));
        }
        CalendarEvent trip;
        trip.description = "Ski trip";
        trip.allDay = true;
        trip.start = QDateTime(QDate(2026, 12, 28), QTime(0, 0));
        trip.days = 3;
        QVERIFY(SaveBookEvent(trip));
        // On the trip's middle day, so one cell holds both an all-day event and a timed one.
        WriteSetting("Events\\12/29/2026\\Events", "9:00 AM", "Dentist");
        frm_Events->goToDate(QDate(2026, 12, 15));

        printFromMenu([](Tfrm_EventPrint* options) {
            QTest::mouseClick(range(options, 3), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(options, "btn_Print"), Qt::LeftButton);
        });
        QCOMPARE(ReadSetting(StoreKeys::PrintEvents, "Option Index"), QString("3"));
        QCOMPARE(shownDay(), December15); // the calendar stays where it was

        const QString pdf = SavedPdfPath(*dialogs);
        QCOMPARE(pdf, documents->path() + "/Chronella Month - December 2026.pdf");
        const PdfPages pages = PdfPageInfo(pdf);
        QCOMPARE(pages.count, 1);
        QVERIFY2(pages.size.width() > pages.size.height(), "not landscape");

        const QString text = PdfText(pdf);
        const QStringList lines = text.split('\n');
        // The index of the first line that matches, or -1. It serves both to see that something is
        // there and to compare which of two things comes first.
        const auto lineOf = [&lines](const QRegularExpression& pattern) {
            for (int i = 0; i < lines.size(); ++i) {
                if (pattern.match(lines[i]).hasMatch())
                    return i;
            }
            return -1;
        };
        QVERIFY2(text.contains("December 2026"), qPrintable(text));
        // Columns are set apart by varying runs of blanks in the text read back, so the patterns
        // take any width. December 1 is a Tuesday, so the first week needs blank space before its
        // 1, and Christmas Day stands on the line of its day number.
        QVERIFY(lineOf(QRegularExpression("Sunday\\s+Monday\\s+Tuesday\\s+Wednesday\\s+Thursday\\s+Friday\\s+Saturday"))
                >= 0);
        // The weeks' day numbers, the first week starting on Tuesday.
        for (const char* week : {"^\\s+1\\s+2\\s+3\\s+4\\s+5\\s*$", "^\\s*6\\s+7\\s+8\\s+9\\s+10\\s+11\\s+12\\s*$",
                                 "^\\s*13\\s+14\\s+15\\s+16\\s+17\\s+18\\s+19\\s*$",
                                 "^\\s*20\\s+21\\s+22\\s+23\\s+24\\s+25\\s+Christmas Day\\s+26\\s*$",
                                 "^\\s*27\\s+28\\s+29\\s+30\\s+31\\s*$"})
            QVERIFY2(lineOf(QRegularExpression(week)) >= 0, qPrintable(QString(week) + " missing from:\n" + text));
        QVERIFY(text.contains("Staff meeting"));
        QVERIFY(text.contains("Carol concert"));

        // As many visits as fit, in time order, then the count of the rest.
        const QRegularExpressionMatch more = QRegularExpression("\\+(\\d+) more").match(text);
        QVERIFY2(more.hasMatch(), qPrintable(text));
        const int hidden = more.captured(1).toInt();
        // At least one visit must be left out, or the count is not tested, and at least three must
        // show.
        QVERIFY2(hidden > 0 && hidden < 10, qPrintable(more.captured(0)));
        for (int visit = 1; visit <= 12; ++visit) {
            const QString title = QString("Visit %1").arg(visit, 2, 10, QChar('0'));
            // With "+5 more", for example, visits 01 to 07 must be in the text and 08 to 12 must
            // not.
            QCOMPARE(text.contains(title), visit <= 12 - hidden);
        }

        // A trip of three days on each of them, all day before the dentist's time.
        QCOMPARE(text.count("Ski trip"), 3);
        // A missing dentist would give -1 and fail here; that the trip is there, the count above
        // has shown.
        QVERIFY(lineOf(QRegularExpression("Ski trip")) < lineOf(QRegularExpression("Dentist")));

        // Weeks from Monday when the calendar's start there; the grid is the stored choice.
        WriteSetting(StoreKeys::Preferences, StoreKeys::WeekStartsOn, "Monday");
        // Forgets the earlier message, so SavedPdfPath() finds the file of the print that follows.
        dialogs->asked.clear();
        printFromMenu([](Tfrm_EventPrint* options) {
            QVERIFY(range(options, 3)->isChecked());
            QTest::keyClick(options, Qt::Key_Return);
        });
        const QString monday = PdfText(SavedPdfPath(*dialogs));
        QVERIFY2(QRegularExpression("Monday\\s+Tuesday\\s+Wednesday\\s+Thursday\\s+Friday\\s+Saturday\\s+Sunday")
                     .match(monday)
                     .hasMatch(),
                 qPrintable(monday));
        // With Monday first, the 1st moves to the second column and the first week holds six days
        // instead of five.
        QVERIFY(QRegularExpression("\\n\\s+1\\s+2\\s+3\\s+4\\s+5\\s+6\\s*\\n").match(monday).hasMatch());
    }

    // A month the store cannot give whole is not printed in part.
    void anUnreadableMonthIsNotPrinted()
    {
        // The calendar has to go before the store under it is closed and its file damaged; a new
        // one then reads the damaged month.
        delete frm_Events;
        WriteSetting("Events\\12/16/2026\\Events", "8:00 AM", QString(20000, 'Q'));
        // The file is changed from outside, so the store must have let go of it first and must
        // read it again afterwards.
        SettingsStore::closeInstance();
        QVERIFY(DamageLongValue(env->home.path() + "/settings.db", 'Q'));
        frm_Events = new Tfrm_Events;
        frm_Events->show();
        printFromMenu([](Tfrm_EventPrint* options) {
            QTest::mouseClick(range(options, 3), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(options, "btn_Print"), Qt::LeftButton);
            QVERIFY(options->isVisible()); // nothing printed: the choices stay open
            QTest::mouseClick(child<QPushButton>(options, "btn_Cancel"), Qt::LeftButton);
        });
        QCoreApplication::processEvents();
        // The calendar's own warning as it shows the month, then the print's, once.
        QCOMPARE(dialogs->texts(), (QStringList{StoreReadFailureText("the settings file is damaged"),
                                                "The month could not be printed. The calendar could not be read from the "
                                                "settings store (the settings file is damaged)."}));
        // Not even a file with the readable part of the month may be left.
        QCOMPARE(QDir(documents->path()).entryList(QDir::Files), QStringList{});
    }

    void aPrintThatCannotBeWrittenSaysSo()
    {
        // HOME decides where the documents folder is looked for. It applies to the whole process,
        // so the old value is kept and put back right after the print.
        const QByteArray documentsHome = qgetenv("HOME");
        qputenv("HOME", QByteArray(documents->path().toLocal8Bit() + "/missing/folder"));
        printFromMenu([](Tfrm_EventPrint* options) {
            QTest::mouseClick(child<QPushButton>(options, "btn_Print"), Qt::LeftButton);
        });
        qputenv("HOME", documentsHome);
        QCOMPARE(dialogs->texts(), QStringList{"The list could not be printed: the folder " + documents->path()
                                               + "/missing/folder does not exist."});
        QCOMPARE(shownDay(), December15);
    }

    // A day's or a week's print is named by its dates in the order and words
    // of LC_TIME.
    void printNamesFollowTheLocale()
    {
        const ScopedFormats formats(FormatSettings::fromLocale(QLocale("de_DE")));
        // The day and the week. December 15 lies in the week from Sunday the 13th to Saturday the
        // 19th, which is what the second name says.
        for (const int index : {0, 1}) {
            printFromMenu([index](Tfrm_EventPrint* options) {
                QTest::mouseClick(range(options, index), Qt::LeftButton);
                QTest::mouseClick(child<QPushButton>(options, "btn_Print"), Qt::LeftButton);
            });
        }
        QCOMPARE(QDir(documents->path()).entryList(QDir::Files),
                 (QStringList{"Chronella Events - 15. Dezember 2026.pdf", "Chronella Events - Week of 13. Dezember thru 19. Dezember.pdf"}));
    }

    // What the print tells is one translated sentence with the file or the
    // reason in it.
    void printMessagesAreWholeSentences()
    {
        // Puts each translated text in capitals and brackets. One pair of brackets around the
        // whole message shows that it was translated as one sentence and not joined from pieces;
        // the path keeps its own case because it is put in afterwards.
        const ShoutingTranslator translator;
        {
            PrinterCanvas canvas("Chronella Events - Saved");
            QVERIFY(canvas.beginDocument());
            canvas.drawText(100, 100, "A line");
            canvas.endDocument();
        }
        // The folder holds just this one file, so its name is taken from there.
        const QString pdf = QDir(documents->path()).filePath(QDir(documents->path()).entryList(QDir::Files).value(0));
        QCOMPARE(dialogs->texts(), QStringList{"[NO PRINTER IS SET UP. THE LIST WAS SAVED AS " + pdf + ".]"});

        const QByteArray documentsHome = qgetenv("HOME");
        qputenv("HOME", QByteArray(documents->path().toLocal8Bit() + "/missing/folder"));
        {
            PrinterCanvas canvas("Chronella Events - Nowhere");
            // Starting succeeds even with the folder missing; the failure is told by the time the
            // document has ended.
            QVERIFY(canvas.beginDocument());
            canvas.drawText(100, 100, "A line");
            canvas.endDocument();
        }
        qputenv("HOME", documentsHome);
        // value(1) is the second message, and gives an empty string instead of failing hard if
        // there is none. Only the start and the end are compared, as the reason stands between
        // them.
        QVERIFY2(dialogs->texts().value(1).startsWith("[THE LIST COULD NOT BE PRINTED: "), qPrintable(dialogs->texts().value(1)));
        QVERIFY2(dialogs->texts().value(1).endsWith(".]"), qPrintable(dialogs->texts().value(1)));
    }

    // A PDF the disk cannot take whole is not left behind empty or cut: the
    // print says why. (A file size limit stands in for a full disk.)
    void aPdfThatDoesNotFitLeavesNoFile()
    {
        PrinterCanvas canvas("Chronella Events - Too big");
        QVERIFY(canvas.beginDocument());
        canvas.setPointSize(10);
        for (int line = 0; line < 100; ++line)
            canvas.drawText(100, 100 + 60 * line, QString("Line %1 of a print too big for the disk").arg(line));
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write fail with an error the print can report, so this must come before the
        // limit is set.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit tiny = before;
        // Only the soft limit is lowered: a process may raise it again up to the hard one, but
        // could not get back a lowered hard limit without special rights.
        tiny.rlim_cur = 1000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
        canvas.endDocument();
        // The limit holds for every file the process writes, the test's own output too, so it is
        // lifted as soon as the document has ended.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);
        QCOMPARE(dialogs->texts(), QStringList{"The list could not be printed: the file is too large for the disk."});
        // Hidden files are listed as well, so a side file whose name starts with a dot would be
        // noticed.
        QCOMPARE(QDir(documents->path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    void choicesAreStoredAndTheDayPrintLeavesOutHolidaysWhenAsked()
    {
        printFromMenu([](Tfrm_EventPrint* options) {
            QTest::mouseClick(range(options, 0), Qt::LeftButton);
            auto* holidays = child<QCheckBox>(options, "CheckBox1");
            // Clicked near the left edge, where the box itself is: the middle of a wide check box
            // can lie beyond its label, where a click does nothing.
            QTest::mouseClick(holidays, Qt::LeftButton, {}, QPoint(5, holidays->height() / 2));
            QTest::mouseClick(child<QPushButton>(options, "btn_Cancel"), Qt::LeftButton);
        });
        // Both choices are kept although the options were left by Cancel.
        QCOMPARE(ReadSetting(StoreKeys::PrintEvents, "Option Index"), QString("0"));
        QCOMPARE(ReadSetting(StoreKeys::PrintEvents, "Include Holidays"), QString("No"));
        QVERIFY(dialogs->texts().isEmpty()); // Cancel prints nothing

        // The day of the stored holiday, the one entry that day has, so leaving it out can be seen
        // in the print.
        frm_Events->goToDate(QDate(2026, 12, 25));
        printFromMenu([](Tfrm_EventPrint* options) {
            QVERIFY(range(options, 0)->isChecked());
            QVERIFY(!child<QCheckBox>(options, "CheckBox1")->isChecked());
            QTest::keyClick(options, Qt::Key_Return); // Print is the default button
        });
        const QString text = PdfText(SavedPdfPath(*dialogs));
        QVERIFY2(text.contains("Friday, December 25, 2026"), qPrintable(text));
        QVERIFY(text.contains("Description"));
        // The page still prints with its date and column heading, only without the holiday.
        QVERIFY(!text.contains("Christmas Day"));
    }
};

QTEST_MAIN(TestEventPrint)
#include "test_event_print.moc"
