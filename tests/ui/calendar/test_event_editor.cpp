/*
 * Drives the event editor with key and mouse events and judges it by what lands in the settings
 * store, the event book and the recorded dialogs. A test opens the window through openEditor(),
 * acts on controls found by object name, and saves with btn_Save or a key. editorClosed() then
 * tells whether the window destroyed itself, and ReadSetting() or ForEachBookEvent() what was
 * stored. The dates hang together: today is December 15, 2026, a Tuesday, and a new event is on
 * the 16th at 9:00 AM.
 */
#include "ui/calendar/event_editor.h"
#include "ui/calendar/event_more_fields.h"
#include "ui/calendar/events_window.h"
#include "ui/calendar/icon_picker.h"
#include "ui/platform/date_edit.h"
#include "core/calendar/event_book.h"
#include "core/platform/date_format.h"
#include "core/platform/format_settings.h"
#include "core/store/store_helpers.h"
#include "support/fixed_translator.h"
#include "support/window_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>

namespace {

// `button` is the one that changes and `held` those down after the event: a release passes
// NoButton as `held`, a move passes NoButton as `button`. The event is delivered before the call
// returns, so its effect can be checked on the next line.
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Cells count from 0, row by row: number / Columns is the row, the remainder the column, so the
// number equal to Columns is the first cell of the second row. The point is in the viewport's
// coordinates, so events at it must go to picker->viewport(), not to the picker.
QPoint cellCentre(IconPicker* picker, int number)
{
    return picker->visualRect(picker->model()->index(number / IconPicker::Columns, number % IconPicker::Columns))
        .center();
}

// The window's focus after each press of the key, starting from `from`.
QList<QWidget*> focusChain(QWidget* from, int presses, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    from->setFocus(Qt::OtherFocusReason);
    QList<QWidget*> seen;
    for (int i = 0; i < presses; ++i) {
        // Each press goes to whatever holds the focus now, so the walk carries on from the last
        // stop. With Shift the same key walks backwards.
        QTest::keyClick(from->window()->focusWidget(), Qt::Key_Tab, modifiers);
        seen << from->window()->focusWidget();
    }
    return seen;
}

// Where the default event is stored: the section is named by its date, the value by its time, and
// the value's text is the description. ReadSetting(savedKey, "9:00 AM") thus gives "Dentist" after
// a plain save.
const QString savedKey = "Events\\12/16/2026\\Events";

} // namespace

// Qt Test runs init() and cleanup() around each test and around each data row. A slot whose name
// ends in _data supplies the rows for the slot of the same name without it, which takes them in
// with QFETCH.
class TestEventEditor : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;
    // Turns null by itself when the window is deleted, which is what editorClosed() looks at; a
    // plain pointer would dangle there.
    QPointer<Tfrm_NewEvent> editor;

    // Looks in the current editor, so openEditor() must come first. The pointer it gives is good
    // only until that editor closes.
    template <typename Control>
    Control* control(const char* name)
    {
        return child<Control>(editor, name);
    }
    IconPicker* picker() { return control<IconPicker>("Grid2"); }

    // A new event for 12/16/2026 at 9:00 AM, shown and active; owned by
    // nobody, as when it is opened from the tray.
    Tfrm_NewEvent* openEditor(std::optional<DayRow> row = std::nullopt)
    {
        // An existing event is passed to the constructor as well as to fillFrom(). The fixed date,
        // time and description are set only for a new event, so they cannot overwrite an edited
        // one's own.
        editor = new Tfrm_NewEvent(nullptr, row);
        if (row) {
            editor->fillFrom(*row);
        } else {
            editor->setDateText("12/16/2026");
            editor->setTimeText("9:00 AM");
            editor->setDescription("Dentist");
        }
        editor->show();
        editor->activateWindow();
        // Key and focus tests need the active window, which the window system grants in its own
        // time. A timeout only warns here and leaves the verdict to the test's own checks.
        if (!QTest::qWaitForWindowActive(editor))
            qWarning("the editor did not become active");
        return editor;
    }

    // A deferred delete waits for the event loop, which a test does not run by itself. Sending
    // those events first makes the answer true at once: without it, a window already closed would
    // still look open.
    bool editorClosed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !editor;
    }

private slots:
    // A new environment for each test or data row, so the list of recorded dialogs starts empty
    // and can be compared as a whole.
    void init() { env.emplace(); }
    void cleanup() { env.reset(); }

    // Walks the full Tab ring, one press for each expected control, from the date back to the
    // date. A control left out, added or moved shifts all that follow and fails the comparison.
    void tabVisitsEveryControlAndLeavesThePicker()
    {
        openEditor();
        // An icon is chosen beforehand because Tab in a table usually moves from cell to cell; the
        // choice must still be 7 after Tab has passed through the picker both ways.
        editor->setIcon(7);
        QCOMPARE(editor->focusWidget(), control<QPlainTextEdit>("txt_Description")); // where typing starts

        // Each entry is the focus after one more press. Of the four frequency buttons only the
        // checked one is listed, since Tab stops once for the whole group.
        QList<QWidget*> forward{control<TimeEdit>("oph_Time"),       control<QPlainTextEdit>("txt_Description"),
                                      control<QLineEdit>("txt_Location"),  control<QRadioButton>("RadioGroup1_0"),
                                      control<QCheckBox>("chk_DayBefore"), control<QCheckBox>("chk_WeekBefore"),
                                      control<QCheckBox>("chk_2WeeksBefore"), control<QCheckBox>("chk_MonthBefore"),
                                      picker()};
        // Below them the new fields, in order; a rule's parts only once a rule is chosen.
        const QList<QWidget*> newFields{control<QCheckBox>("chk_AllDay"), control<QSpinBox>("spn_Length"),
                                        control<TimeEdit>("oph_EndTime"), control<QGroupBox>("gbx_Repeat")};
        QList<QWidget*> leads;
        // The boxes are named by their minutes: 15 gives chk_Lead15.
        for (int minutes : OfferedLeadMinutes)
            leads << control<QCheckBox>(qPrintable(QString("chk_Lead%1").arg(minutes)));
        leads << control<QLineEdit>("txt_LeadOther");
        const QList<QWidget*> buttons{control<QPushButton>("btn_Help"), control<QPushButton>("btn_Save"),
                                      control<QPushButton>("btn_Cancel"), control<DateEdit>("oph_Date")};
        // The date stands last among the buttons, as the press that leaves Cancel closes the ring.
        forward << newFields << leads << buttons;
        QVERIFY(control<QRadioButton>("RadioGroup1_0")->isChecked()); // the checked frequency takes the stop
        QCOMPARE(focusChain(control<DateEdit>("oph_Date"), int(forward.size())), forward);
        QCOMPARE(picker()->selectedIcon(), 7);

        // Shift+Tab from the control below the picker enters it from behind; the second press must
        // leave it for the one above.
        const QList<QWidget*> backward{picker(), control<QCheckBox>("chk_MonthBefore")};
        QCOMPARE(focusChain(control<QCheckBox>("chk_AllDay"), 2, Qt::ShiftModifier), backward);
        QCOMPARE(picker()->selectedIcon(), 7);

        // Inside the picker the arrows move the choice.
        QTest::keyClick(picker(), Qt::Key_Right);
        QTest::keyClick(picker(), Qt::Key_Down);
        // From 7, Right goes to 8 and Down adds one whole row.
        QCOMPARE(picker()->selectedIcon(), 7 + 1 + IconPicker::Columns);

        // A weekly rule: its every, unit, first date, weekdays and end; a
        // monthly choice, a last date and a count only where they apply.
        QTest::mouseClick(control<QGroupBox>("gbx_Repeat"), Qt::LeftButton, {}, QPoint(8, 4));
        // The click was aimed at (8, 4) to hit the check box in the title. Without a point it
        // would go to the middle of the group box, among its contents.
        QVERIFY(control<QGroupBox>("gbx_Repeat")->isChecked());
        QList<QWidget*> rule{control<QSpinBox>("spn_Interval"), control<QComboBox>("cmb_Unit"),
                             control<DateEdit>("oph_From")};
        // The numbers are those of Qt::DayOfWeek, 1 for Monday to 7 for Sunday.
        for (int day : {7, 1, 2, 3, 4, 5, 6}) // the week as here it starts, on Sunday
            rule << control<QCheckBox>(qPrintable(QString("chk_Weekday%1").arg(day)));
        // The first lead time comes straight after the choice of end: with the end left at its
        // first choice, neither the last date nor the count may take a stop between them.
        rule << control<QComboBox>("cmb_Ends") << leads.first();
        QCOMPARE(focusChain(control<QGroupBox>("gbx_Repeat"), int(rule.size())), rule);
    }

    // The weekday boxes run as the calendar's weeks do, left to right and by Tab.
    void weekdaysFollowTheWeek_data()
    {
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<QList<int>>("days");
        QTest::newRow("Sunday first") << int(Qt::Sunday) << QList<int>{7, 1, 2, 3, 4, 5, 6};
        QTest::newRow("Monday first") << int(Qt::Monday) << QList<int>{1, 2, 3, 4, 5, 6, 7};
    }

    // The place on screen and the Tab order are set apart from each other in Qt, so each is
    // checked by itself.
    void weekdaysFollowTheWeek()
    {
        QFETCH(int, firstDay);
        QFETCH(QList<int>, days);
        FormatSettings formats = FormatSettings::us();
        formats.firstDayOfWeek = Qt::DayOfWeek(firstDay);
        // The formats must be in force before the editor is opened, as the order of the boxes
        // depends on them, and they stay so until this object goes at the end of the test.
        const ScopedFormats scoped(formats);
        openEditor();
        QTest::mouseClick(control<QGroupBox>("gbx_Repeat"), Qt::LeftButton, {}, QPoint(8, 4));
        QList<QWidget*> boxes;
        for (int day : days)
            boxes << control<QCheckBox>(qPrintable(QString("chk_Weekday%1").arg(day)));
        // Strictly growing positions also mean one single row: a box wrapped to a second row would
        // start again further left.
        for (int i = 1; i < boxes.size(); ++i)
            QVERIFY(boxes[i - 1]->x() < boxes[i]->x());
        // The first date is the stop just before the weekdays, so the first press lands on the
        // first box.
        QCOMPARE(focusChain(control<DateEdit>("oph_From"), int(boxes.size())), boxes);
    }

    // Enter saves from the fields and Escape drops the event; on Cancel, Enter presses that button
    // instead of saving. Each row expects the window to close, so `saved` is what tells the two
    // ways apart. Key_Return is the main key and Key_Enter the keypad's; both are tried in the
    // description, where a text box would by itself take them as a new line.
    void enterAndEscape_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("closed");

        QTest::newRow("Enter in the date") << "oph_Date" << int(Qt::Key_Return) << true << true;
        QTest::newRow("Enter in the time") << "oph_Time" << int(Qt::Key_Enter) << true << true;
        QTest::newRow("Enter in the location") << "txt_Location" << int(Qt::Key_Return) << true << true;
        QTest::newRow("Enter in the description") << "txt_Description" << int(Qt::Key_Return) << true << true;
        QTest::newRow("Enter of the keypad in the description") << "txt_Description" << int(Qt::Key_Enter) << true
                                                                << true;
        QTest::newRow("Enter on Cancel") << "btn_Cancel" << int(Qt::Key_Return) << false << true;
        QTest::newRow("Escape in the date") << "oph_Date" << int(Qt::Key_Escape) << false << true;
        QTest::newRow("Escape in the description") << "txt_Description" << int(Qt::Key_Escape) << false << true;
        QTest::newRow("Escape in the picker") << "Grid2" << int(Qt::Key_Escape) << false << true;
        QTest::newRow("Enter in All day") << "chk_AllDay" << int(Qt::Key_Return) << true << true;
        QTest::newRow("Enter in the length") << "spn_Length" << int(Qt::Key_Return) << true << true;
        QTest::newRow("Enter in the end") << "oph_EndTime" << int(Qt::Key_Enter) << true << true;
        QTest::newRow("Enter on a lead time") << "chk_Lead15" << int(Qt::Key_Return) << true << true;
        QTest::newRow("Enter in other lead times") << "txt_LeadOther" << int(Qt::Key_Return) << true << true;
        QTest::newRow("Escape in the length") << "spn_Length" << int(Qt::Key_Escape) << false << true;
        QTest::newRow("Escape in other lead times") << "txt_LeadOther" << int(Qt::Key_Escape) << false << true;
    }

    void enterAndEscape()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(bool, saved);
        QFETCH(bool, closed);
        openEditor();
        // Looked up as a plain QWidget because the rows name controls of different classes; the
        // object name alone picks the right one.
        auto* target = control<QWidget>(qPrintable(field));
        target->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(target, Qt::Key(key));
        // Nothing stored reads as an empty string, which is what the rows that cancel expect.
        QCOMPARE(ReadSetting(savedKey, "9:00 AM"), saved ? QString("Dentist") : QString());
        QCOMPARE(editorClosed(), closed);
        // Neither way may bring up a message or question, not even Escape with a description
        // filled in.
        QVERIFY(env->dialogs.asked.isEmpty());
    }

    // Enter saves, as in every dialog, also with the cursor before the text;
    // Shift+Enter starts a new line.
    void shiftEnterInTheDescriptionStartsANewLine()
    {
        openEditor();
        auto* description = control<QPlainTextEdit>("txt_Description");
        // The cursor is put at the end so that the new line and "drill" follow "Dentist", wherever
        // filling in the text left it.
        description->moveCursor(QTextCursor::End);
        QTest::keyClick(description, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(description, "drill");
        QCOMPARE(description->toPlainText(), QString("Dentist\ndrill"));
        description->moveCursor(QTextCursor::Start);
        // Had this key gone into the text as a line break, nothing would be stored and the window
        // would still be open.
        QTest::keyClick(description, Qt::Key_Return);
        QCOMPARE(ReadSetting(savedKey, "9:00 AM"), QString("Dentist\ndrill"));
        QVERIFY(editorClosed());
    }

    // Line breaks before and after the text would make an empty first line,
    // the title other calendars show; blanks are the user's own.
    void saveTrimsLineBreaksAroundTheDescription_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("before and after") << "\n\nDentist\n\n" << "Dentist";
        QTest::newRow("inside stay") << "\nDentist\ndrill\n" << "Dentist\ndrill";
        // Only the last break goes. The first one has two blanks before it, so it is not at the
        // edge of the text and stays, as do the blanks around "Dentist".
        QTest::newRow("blanks stay") << "  \n Dentist \n" << "  \n Dentist ";
        // Blanks alone count as a description, unlike line breaks alone, which
        // onlyLineBreaksAreNoDescription() expects to be refused.
        QTest::newRow("only blanks") << "   " << "   ";
    }
    void saveTrimsLineBreaksAroundTheDescription()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        openEditor();
        editor->setDescription(typed);
        control<QPushButton>("btn_Save")->click();
        QCOMPARE(ReadSetting(savedKey, "9:00 AM"), saved);
        QVERIFY(editorClosed());
    }

    // Trimming "\n\n" leaves nothing, so the save must be refused with one message, store nothing
    // and keep the window open.
    void onlyLineBreaksAreNoDescription()
    {
        openEditor();
        editor->setDescription("\n\n");
        control<QPushButton>("btn_Save")->click();
        QCOMPARE(env->dialogs.texts(), QStringList{"You must enter a description before saving this new event."});
        QCOMPARE(ReadSetting(savedKey, "9:00 AM"), QString());
        QVERIFY(!editorClosed());
    }

    // The window runs from 50 years before this year to 49 after it: 2026 - 50 = 1976 and 2026 +
    // 49 = 2075. So 76 is read as 1976, but 75 as 2075. The column `key` is the date as it names
    // the section in the store: four digits for the year, no leading zeros.
    void twoDigitYearsSlideWithToday_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        // Today is 12/15/2026: two-digit years fall in 1976 to 2075.
        QTest::newRow("this year") << "12/16/26" << "12/16/2026";
        QTest::newRow("first year of the window") << "1/2/76" << "1/2/1976";
        QTest::newRow("last year of the window") << "1/2/75" << "1/2/2075";
        // Written out, 1926 is kept, although it lies outside the window and 26 alone would mean
        // 2026.
        QTest::newRow("four digits stay") << "1/2/1926" << "1/2/1926";
    }

    void twoDigitYearsSlideWithToday()
    {
        QFETCH(QString, typed);
        QFETCH(QString, key);
        openEditor();
        // The field is emptied and typed into key by key, so the date passes through the same
        // input handling as a user's.
        control<DateEdit>("oph_Date")->clear();
        QTest::keyClicks(control<DateEdit>("oph_Date"), typed);
        control<QPushButton>("btn_Save")->click();
        QCOMPARE(ReadSetting("Events\\" + key + "\\Events", "9:00 AM"), QString("Dentist"));
        QVERIFY(editorClosed());
    }

    // An edit changes what the editor shows, and keeps all else the event
    // carries (its end, zone, rule, exceptions, lead times, the properties it
    // came with) and its identity: it replaces the event, one call to the core.
    void savingAnEditedEventKeepsAllItCarries()
    {
        // The event has a time zone of its own, which may differ from the machine's. What the
        // editor shows is therefore worked out through toLocalTime(), while the stored event must
        // stay in New York time.
        const QTimeZone newYork("America/New_York");
        CalendarEvent event;
        event.uid = "call@example.com";
        event.description = "Call";
        event.start = QDateTime(QDate(2026, 12, 16), QTime(15, 0), newYork);
        event.seconds = 45 * 60;
        event.repeat.kind = EventRepeat::Kind::Rule;
        event.repeat.rule.frequency = RepeatRule::Frequency::Weekly;
        event.repeat.rule.weekdays = {{0, Qt::Wednesday}};
        // December 30 is a Wednesday two weeks after the start, at the start's time, so this takes
        // out a real occurrence of the rule.
        event.exceptions = {QDateTime(QDate(2026, 12, 30), QTime(15, 0), newYork)};
        event.reminders.leadMinutes = {15};
        // A property line the editor has no control for; it must come back unchanged, line end
        // included.
        event.carried = "ATTENDEE:mailto:ann@example.com\r\n";
        const EventSaveOutcome saved = SaveBookEvent(event);
        QVERIFY(saved);
        const QDate day = event.start.toLocalTime().date();
        // Read back from the book by the place the save gave, so the editor gets the event as the
        // book holds it and not the local copy.
        const auto stored = std::make_shared<BookEvent>(*BookEventAt(saved.place));
        // First and last day are the same, and a weekly rule falls on a given day once at most, so
        // exactly one occurrence is due.
        const QList<EventOccurrence> occurrences = OccurrencesBetween(stored->event, day, day);
        QCOMPARE(occurrences.size(), 1);
        openEditor(MakeDayRow({occurrences[0], stored}, day));
        // A rule is none of the four frequencies.
        for (const char* choice : {"RadioGroup1_0", "RadioGroup1_1", "RadioGroup1_2", "RadioGroup1_3"})
            QVERIFY(!control<QRadioButton>(choice)->isChecked());
        const QDateTime shown = event.start.toLocalTime();
        // One hour later than shown, written in the short time format the field uses: 3:00 PM
        // becomes 4:00 PM where local time is New York's.
        control<TimeEdit>("oph_Time")->setText(FormatDateTime("t", shown.addSecs(3600)));
        control<QLineEdit>("txt_Location")->setText("Room 2");
        control<QCheckBox>("chk_DayBefore")->click();
        // Saving a repeating event asks which of the series is meant, here answered with all of
        // them. The save is passed in as a function because the question comes up in the middle of
        // the click.
        QVERIFY(answerSeriesQuestion("btn_All", [&] { control<QPushButton>("btn_Save")->click(); }));
        QVERIFY(editorClosed());

        CalendarEvent expected = event;
        expected.location = "Room 2";
        expected.reminders.dayBefore = true;
        expected.start = event.start.addSecs(3600);
        // The exception has to move with the start. Left at 15:00 it would no longer match the
        // occurrence, now at 16:00, and December 30 would show the event again.
        expected.exceptions = {event.exceptions[0].addSecs(3600)};
        QList<CalendarEvent> found;
        QVERIFY(ForEachBookEvent([&found](const BookEvent& book) { found.append(book.event); }));
        // One event means the old one was replaced; a second would mean the edit was stored beside
        // it.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0], expected);
        // Checked by itself because two QDateTime values are equal when they mean the same moment,
        // whatever their zones. The comparison above would not notice a changed zone.
        QCOMPARE(found[0].start.timeZone(), newYork);
    }

    // All day counts whole days, from one; the time's length does not carry over.
    void allDayLastsWholeDays()
    {
        openEditor();
        auto* length = control<QSpinBox>("spn_Length");
        length->setValue(90);
        // 9:00 AM and 90 minutes.
        QCOMPARE(control<TimeEdit>("oph_EndTime")->text(), QString("10:30 AM"));
        QTest::mouseClick(control<QCheckBox>("chk_AllDay"), Qt::LeftButton);
        // The same box now counts days, so 90 must not stay in it and become 90 days.
        QCOMPARE(length->value(), 1);
        QCOMPARE(length->suffix(), QString(" days"));
        QVERIFY(!control<TimeEdit>("oph_EndTime")->isEnabled());
        // From 1 to 2 days, the number looked for in the stored event below.
        QTest::keyClick(length, Qt::Key_Up);
        QTest::mouseClick(control<QPushButton>("btn_Save"), Qt::LeftButton);
        QVERIFY(editorClosed());
        QList<CalendarEvent> found;
        QVERIFY(ForEachBookEvent([&found](const BookEvent& book) { found.append(book.event); }));
        QCOMPARE(found.size(), 1);
        QVERIFY(found[0].allDay);
        // The 9:00 AM typed before is dropped: an all-day event starts at midnight of its date.
        QCOMPARE(found[0].start, QDateTime(QDate(2026, 12, 16), QTime(0, 0)));
        QCOMPARE(found[0].days, 2);
        QCOMPARE(ReadSetting(savedKey, "9:00 AM"), QString()); // all day: beside the key layout
    }

    // A weekly event of the calendar's own given a rule repeats by it from
    // the occurrence's date: every second Tuesday from December 15.
    void aWeeklyEventTakesARuleFromTheDayShown()
    {
        // Stored under the weekday instead of a date, which makes it weekly. December 15, 2026 is
        // a Tuesday, so reading that day finds it.
        QVERIFY(WriteSetting("Events\\Tue\\Events", "9:00 AM", "Standup"));
        const QList<DayRow> rows = ReadDayEvents(QDate(2026, 12, 15)).rows;
        QCOMPARE(rows.size(), 1);
        openEditor(rows[0]);
        QVERIFY(control<QRadioButton>("RadioGroup1_1")->isChecked());
        // The section in the store names no date, so the first date can only come from the row
        // that was opened.
        QCOMPARE(control<DateEdit>("oph_From")->text(), QString("12/15/2026"));
        QTest::mouseClick(control<QGroupBox>("gbx_Repeat"), Qt::LeftButton, {}, QPoint(8, 4));
        // A rule and the four frequencies exclude each other: switching the rule on clears the
        // weekly choice.
        QVERIFY(!control<QRadioButton>("RadioGroup1_1")->isChecked());
        // From every week to every second week.
        QTest::keyClick(control<QSpinBox>("spn_Interval"), Qt::Key_Up);
        QVERIFY(answerSeriesQuestion("btn_All", [&] { control<QPushButton>("btn_Save")->click(); }));
        QVERIFY(editorClosed());
        // The old entry has to go, or the event would show twice on the Tuesdays the rule meets.
        QCOMPARE(ReadSetting("Events\\Tue\\Events", "9:00 AM"), QString());
        QList<CalendarEvent> found;
        QVERIFY(ForEachBookEvent([&found](const BookEvent& book) { found.append(book.event); }));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].start, QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
        QCOMPARE(found[0].repeat.kind, EventRepeat::Kind::Rule);
        QCOMPARE(found[0].repeat.rule.interval, 2);
        // No weekday box was clicked: Tuesday comes from the day shown.
        QCOMPARE(found[0].repeat.rule.weekdays, (QList<RuleWeekday>{{0, Qt::Tuesday}}));
    }

    // A new rule starts on the event's date as the user types it, every
    // half-typed text on the way notwithstanding; a first date the user
    // typed in themselves stays.
    void theRuleStartsOnTheDateAsItIsTyped_data()
    {
        QTest::addColumn<QString>("ownFrom"); // typed into From: first, if any
        QTest::newRow("untouched, it follows") << QString();
        QTest::newRow("typed in, it stays") << "12/18/2026";
    }

    // The rule is switched on before the date is typed, so the first date has to follow a change
    // made later.
    void theRuleStartsOnTheDateAsItIsTyped()
    {
        QFETCH(QString, ownFrom);
        openEditor();
        QTest::mouseClick(control<QGroupBox>("gbx_Repeat"), Qt::LeftButton, {}, QPoint(8, 4));
        auto* from = control<DateEdit>("oph_From");
        QCOMPARE(from->text(), QString("12/16/2026"));
        if (!ownFrom.isEmpty()) {
            // Selecting all first lets the typing replace the date instead of adding to it.
            from->selectAll();
            QTest::keyClicks(from, ownFrom);
        }
        // Twice: the link holds after the first whole date too.
        auto* date = control<DateEdit>("oph_Date");
        for (const QString typed : {"12/20/2026", "1/5/2027"}) {
            // Some half-typed texts can be read as dates themselves: on the way to "1/5/2027" the
            // field holds "1/5/20", which with a two-digit year would be 2020. The first date must
            // still end up at the whole one.
            date->selectAll();
            QTest::keyClicks(date, typed);
            QCOMPARE(from->text(), ownFrom.isEmpty() ? typed : ownFrom);
        }
    }

    // Every choice of the repeat's end speaks the user's language.
    void theRepeatEndChoicesAreTranslated()
    {
        // In place before the editor is opened, so the choices are translated when they are filled
        // in.
        const FixedTranslator french({{"EventMoreFields", "never", "jamais"},
                                      {"EventMoreFields", "on date", "le"},
                                      {"EventMoreFields", "after", "après"}});
        openEditor();
        auto* ends = control<QComboBox>("cmb_Ends");
        QCOMPARE((QStringList{ends->itemText(0), ends->itemText(1), ends->itemText(2)}),
                 (QStringList{"jamais", "le", "après"}));
    }

    // A last date before the first is refused with a reason, and the
    // editor keeps what was typed; a typed lead time takes digits only.
    void aRuleEndingBeforeItStartsIsRefused()
    {
        openEditor();
        QTest::mouseClick(control<QGroupBox>("gbx_Repeat"), Qt::LeftButton, {}, QPoint(8, 4));
        // One step down from the first choice, "never", to "on date", which brings the last date
        // into use.
        QTest::keyClick(control<QComboBox>("cmb_Ends"), Qt::Key_Down);
        auto* until = control<DateEdit>("oph_Until");
        until->selectAll();
        // Before the first date, which is the event's own, December 16.
        QTest::keyClicks(until, "12/1/2026");
        auto* other = control<QLineEdit>("txt_LeadOther");
        QTest::keyClicks(other, "45, x90");
        // The x is not taken; the comma and the blank stay, as they part one lead time from the
        // next.
        QCOMPARE(other->text(), QString("45, 90"));
        QTest::mouseClick(control<QPushButton>("btn_Save"), Qt::LeftButton);
        QCOMPARE(env->dialogs.texts(), QStringList{RepeatEndsBeforeItStartsText()});
        QVERIFY(!editorClosed());
        // The focus goes to the date that has to change, so the user can type over it at once.
        QCOMPARE(editor->focusWidget(), until);
        until->selectAll();
        QTest::keyClicks(until, "12/30/2026");
        // The same window is saved again after the refusal; the lead times typed before it must
        // still be there.
        QTest::mouseClick(control<QPushButton>("btn_Save"), Qt::LeftButton);
        QVERIFY(editorClosed());
        QList<CalendarEvent> found;
        QVERIFY(ForEachBookEvent([&found](const BookEvent& book) { found.append(book.event); }));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].reminders.leadMinutes, (QList<int>{45, 90}));
        // The last date counts in full. An end at midnight would shut out the occurrence at 9:00
        // AM on the 30th.
        QCOMPARE(found[0].repeat.rule.until, QDateTime(QDate(2026, 12, 30), QTime(23, 59, 59)));
    }

    void picturesComeFromTheOpenerOrTheProgramFolder()
    {
        editor = new Tfrm_NewEvent(nullptr, std::nullopt);
        // Given before the window is shown, so the empty set is already there when show() is
        // called.
        editor->setImages(EventImages{});
        editor->show();
        QCOMPARE(editor->pictureCount(), 0); // the opener's set, even an empty one
        editor->close();
        // Lets the first window go before the second opens, as `editor` is about to point to the
        // new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        openEditor();
        QCOMPARE(editor->pictureCount(), EventImages::load().count());
        // Without this, a set that failed to load would pass the line above as 0 against 0.
        QVERIFY(editor->pictureCount() > 0);
    }

    // A right click on another icon must leave the chosen one alone, though the same button also
    // starts a drag. The choice is 5 and the mouse is on 30, so the two cannot be confused.
    void rightButtonOnThePickerKeepsTheChoice()
    {
        openEditor();
        IconPicker* picker = this->picker();
        picker->selectIcon(5);
        picker->setDraggingEnabled(true);
        int drags = 0;
        // Counts instead of dragging: a real drag runs a loop of its own until the drop and would
        // hold up the test.
        picker->setDragLauncher([&drags](IconPicker*) { ++drags; });
        QWidget* view = picker->viewport();
        const QPoint cell = cellCentre(picker, 30);
        sendMouse(view, QEvent::MouseButtonPress, cell, Qt::RightButton, Qt::RightButton);
        sendMouse(view, QEvent::MouseButtonRelease, cell, Qt::RightButton, Qt::NoButton);
        QCOMPARE(picker->selectedIcon(), 5);

        // The press still marks where a drag starts, and what it carries.
        sendMouse(view, QEvent::MouseButtonPress, cell, Qt::RightButton, Qt::RightButton);
        // Four pixels with the button held are enough to start the drag. The icon dragged is the
        // one under the press, not the one chosen.
        sendMouse(view, QEvent::MouseMove, cell + QPoint(4, 0), Qt::NoButton, Qt::RightButton);
        QCOMPARE(drags, 1);
        QCOMPARE(picker->draggedIcon(), 30);
        QCOMPARE(picker->selectedIcon(), 5);
    }

    // The same picker sits in the calendar window, where Tab and Shift+Tab must leave it too,
    // without moving the choice.
    void thePickerOfTheCalendarLetsTabGo()
    {
        auto* calendar = new Tfrm_Events;
        frm_Events = calendar;
        calendar->show();
        child<QPushButton>(calendar, "btn_Icons")->click();
        auto* picker = child<IconPicker>(calendar, "Grid2");
        QVERIFY(picker->isVisible());
        picker->selectIcon(4);
        picker->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(picker, Qt::Key_Tab);
        // Only that the focus left matters here, not where it went.
        QVERIFY(calendar->focusWidget() != picker);
        picker->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(picker, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(calendar->focusWidget() != picker);
        QCOMPARE(picker->selectedIcon(), 4);

        // Press and release on one cell without a move: a click, not a drag.
        sendMouse(picker->viewport(), QEvent::MouseButtonPress, cellCentre(picker, 2), Qt::RightButton,
                  Qt::RightButton);
        sendMouse(picker->viewport(), QEvent::MouseButtonRelease, cellCentre(picker, 2), Qt::RightButton,
                  Qt::NoButton);
        QCOMPARE(picker->selectedIcon(), 4);
        QCOMPARE(ReadSetting("Events\\12/15/2026", "CalIndex"), QString()); // no icon applied
        calendar->close();
    }
};

// The include below is needed because the class with Q_OBJECT is defined in a .cpp file, so its
// generated code has to be compiled along with it.
QTEST_MAIN(TestEventEditor)
#include "test_event_editor.moc"
