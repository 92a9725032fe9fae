/*
 * Checks that messages are translated as whole sentences. ShoutingTranslator puts each translated
 * text in capitals and brackets, while the values filled in keep their own letters. A piece of
 * English outside the brackets, or a sentence glued together from several bracketed parts,
 * therefore shows up in the comparison. The messages must be built while the translator exists, so
 * each test creates it before its list of cases.
 */
#include "core/alarms/alarm_tick.h"
#include "core/alarms/clock_setter.h"
#include "core/alarms/time_server.h"
#include "core/files/calendar_backup.h"
#include "core/files/calendar_file_writer.h"
#include "core/files/ical_import.h"
#include "core/holidays/holiday_import.h"
#include "core/print/event_print.h"
#include "core/store/preferences.h"
#include "core/tasks/list_file_io.h"
#include "support/shouting_translator.h"
#include "support/test_support.h"

#include <QTest>

// A message that names a file, a date or a reason is one translated sentence
// with the name in it, so that a language may put the name where it belongs
// and no English piece is left over.
class TestWholeSentences : public QObject {
    Q_OBJECT

    struct Case {
        // Names the case in the failure text; a pointer is enough because the names are string
        // literals.
        const char* name;
        QString message;
        QString expected;
    };

    // Collects every difference before it fails, so one run shows all the wrong messages and not
    // just the first. A failing QVERIFY2 returns from this function alone; the calling test goes
    // on after it.
    static void compareAll(const QList<Case>& cases)
    {
        QStringList wrong;
        for (const Case& c : cases) {
            // One arg() call with all three strings fills the places in a single pass, so a "%1"
            // inside a message is not taken for a place to fill.
            if (c.message != c.expected)
                wrong << QStringLiteral("%1:\n   got      %2\n   expected %3").arg(QString::fromLatin1(c.name), c.message, c.expected);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

private slots:
    void filesAndClockMessages()
    {
        TestHome home;
        // The question about the clock names the stored server, so it has to be set before the
        // cases are built.
        QVERIFY(Prefs::setTimeServer("time.example.org"));
        const ShoutingTranslator translator;
        const QString kal = "/home/me/mine.kal";
        // Paths, reasons, dates and the server name keep their letters because they are filled in
        // after the translation. December 15, 2026 is a Tuesday, and its week runs from Sunday the
        // 13th to Saturday the 19th.
        compareAll({
            {"cannot open", CannotOpenFileText("/home/me/a.lst"), "[CANNOT OPEN FILE /home/me/a.lst]"},
            {"cannot create", CannotCreateFileText("/home/me/a.lst"), "[CANNOT CREATE FILE /home/me/a.lst]"},
            {"deleted with a backup", DeletedWithBackupText({true, kal, {}}),
             "[ALL CALENDAR EVENTS WERE DELETED. A COPY OF THEM WAS SAVED TO /home/me/mine.kal; TO GET THEM BACK, "
             "IMPORT THAT FILE WITH IMPORT CALENDAR EVENTS.]"},
            {"backup failed", BackupFailedText({false, kal, "The disk is full."}),
             "[THE CALENDAR COULD NOT BE BACKED UP TO /home/me/mine.kal. NOTHING WAS DELETED. The disk is full.]"},
            {"calendar saved", CalendarSavedText(kal), "[THE CALENDAR EVENTS FILE /home/me/mine.kal WAS CREATED SUCCESSFULLY.]"},
            {"calendar not written", CalendarWriteFailedText(kal, QString()),
             "[AN ERROR OCCURRED WHILE TRYING TO WRITE TO /home/me/mine.kal. MAKE SURE THE DISK IS NOT FULL OR WRITE "
             "PROTECTED.]"},
            {"clock not changed", clockSetMessage(ClockSetResult::refused("Operation not permitted")),
             "[THE SYSTEM CLOCK WAS NOT CHANGED: Operation not permitted.]"},
            {"time server question", TimeServer::question(),
             "[THIS FEATURE WILL SYNCHRONIZE YOUR SYSTEM CLOCK WITH THE NETWORK TIME SERVER time.example.org?]"},
            {"missed alarm", MissedStatus(QDateTime(QDate(2026, 12, 14), QTime(9, 0))),
             "[THE FOLLOWING ALARM EXPIRED AT 12/14/2026 9:00 AM:]"},
            {"week print title", WeekPrintTitle(QDate(2026, 12, 15)), "[WEEK OF December 13 THRU December 19]"},
        });
    }

    // The counted lines of the import reports: the count and what befell
    // those events are one text with its plural forms.
    void importReports()
    {
        const ShoutingTranslator translator;
        IcalImportReport ical;
        // Every count differs from its neighbours, so a number in the wrong line is noticed. The
        // count of events not taken is the length of the list below.
        ical.imported = 1;
        ical.updated = 2;
        ical.removed = 3;
        ical.cancelled = 4;
        ical.notTaken = {{"Party", QDate(2026, 12, 31), "no start"}};
        compareAll({{"iCalendar import", IcalImportReportText("f.ics", ical),
                     "[IMPORTED FROM THE ICALENDAR FILE f.ics:]\n"
                     "[1 EVENT IMPORTED]\n"
                     "[2 EVENTS UPDATED, EACH WITH ALL ITS OCCURRENCES]\n"
                     "[3 EVENTS REMOVED: THE FILE CANCELS THEM]\n"
                     "[4 CANCELLED EVENTS NOT TAKEN]\n"
                     "[1 EVENT NOT TAKEN:]\n"
                     "  Party (12/31/2026): no start"}});
        // Starts again from an empty report, so that the counts of the first one do not remain.
        ical = IcalImportReport{};
        // Swaps the plural forms of the first report: imported is now plural and cancelled
        // singular. The counts left at zero give no line, which is why these two lines are
        // expected next to each other.
        ical.imported = 2;
        ical.cancelled = 1;
        // The dates are null; the comparison stops before the lines that list the events, so their
        // look is not checked here.
        ical.notTaken = {{"A", QDate(), "x"}, {"B", QDate(), "y"}};
        QVERIFY(IcalImportReportText("f.ics", ical).contains("[2 EVENTS IMPORTED]\n[1 CANCELLED EVENT NOT TAKEN]\n"
                                                              "[2 EVENTS NOT TAKEN:]\n"));

        HolidayImportReport holidays;
        holidays.fromYear = 2026;
        holidays.toYear = 2027;
        holidays.added = {{QDate(2026, 12, 25), "Christmas Day"}};
        // December 24, 2025 lies before the first year, 2026, which is the reason given for
        // skipping it.
        holidays.skipped = {{SkippedHoliday::Why::OutsideYears, "Christmas Eve", QDate(2025, 12, 24), {}}};
        // The inner brackets are right here: the span of years is a translated text of its own,
        // used within the heading and within the reason.
        compareAll({{"holiday import", HolidayImportReportText("h.ics", holidays),
                     "[HOLIDAYS FROM h.ics FOR [2026 TO 2027]:]\n"
                     "[1 HOLIDAY ADDED.]\n"
                     "[SKIPPED, [OUTSIDE [2026 TO 2027]]: 1]\n"
                     "  12/24/2025 Christmas Eve"}});
    }
};

QTEST_GUILESS_MAIN(TestWholeSentences)
#include "test_whole_sentences.moc"
