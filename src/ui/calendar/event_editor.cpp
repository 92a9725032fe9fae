/*
 * Shows one calendar event in a form and saves it as a new event, a copy or a change to an
 * existing one. A row given to the constructor means editing; a row given only to fillFrom means
 * copying; with neither, the event is new. fillFrom also keeps the start it shows in shownStart,
 * which saveEvent compares with the typed date and hands to the core. Save runs btn_SaveClick,
 * which checks the entries and gathers them into EditorFields, then saveEvent, which picks the
 * path and asks the user where needed; Save closes the form only if that succeeds.
 */
#include "ui/calendar/event_editor.h"

#include "ui/platform/guarded.h"

#include "ui/help/help_window.h"
#include "ui/platform/named_widgets.h"
#include "ui/calendar/event_more_fields.h"
#include "ui/calendar/icon_picker.h"
#include "ui/calendar/series_question.h"
#include "ui/platform/date_edit.h"
#include "ui/platform/owner_centre.h"
#include "core/calendar/event_catalog.h"
#include "core/calendar/event_edit.h"
#include "core/calendar/series_change.h"
#include "core/platform/date_format.h"
#include "core/platform/dialogs.h"
#include "core/platform/format_settings.h"
#include "core/platform/text_lines.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QCoreApplication>

QPointer<Tfrm_NewEvent> frm_NewEvent;

Tfrm_NewEvent::Tfrm_NewEvent(QWidget* owner, std::optional<DayRow> editedRow)
    : FormDialog(owner), edited(std::move(editedRow)), oph_Date(new DateEdit(twoDigitYearWindow())), oph_Time(new TimeEdit(true)),
      txt_Description(new QPlainTextEdit), txt_Location(new QLineEdit), Grid2(new IconPicker),
      RadioGroup1(new QButtonGroup(this)), chk_DayBefore(Named<QCheckBox>("chk_DayBefore", tr("Day Before"))),
      chk_WeekBefore(Named<QCheckBox>("chk_WeekBefore", tr("Week Before"))),
      chk_2WeeksBefore(Named<QCheckBox>("chk_2WeeksBefore", tr("2 Weeks Before"))),
      chk_MonthBefore(Named<QCheckBox>("chk_MonthBefore", tr("Month Before"))),
      more(Named<EventMoreFields>("pnl_More")),
      btn_Help(NamedButton("btn_Help", tr("Help"))),
      btn_Save(NamedButton("btn_Save", tr("Save"))),
      btn_Cancel(NamedButton("btn_Cancel", tr("Cancel")))
{
    setObjectName(QStringLiteral("frm_NewEvent"));
    setWindowTitle(tr("Event"));
    oph_Date->setObjectName(QStringLiteral("oph_Date"));
    oph_Time->setObjectName(QStringLiteral("oph_Time"));
    txt_Description->setObjectName(QStringLiteral("txt_Description"));
    txt_Location->setObjectName(QStringLiteral("txt_Location"));
    Grid2->setObjectName(QStringLiteral("Grid2"));
    // The picker gets the address of the member, which is filled later by FormShow or setImages;
    // both then repaint the picker.
    Grid2->setImages(&images);
    txt_Description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt_Description->setTabChangesFocus(true);
    txt_Description->setMinimumHeight(48);

    auto* frequency = new QGroupBox(tr("Frequency"));
    frequency->setObjectName(QStringLiteral("RadioGroup1"));
    auto* frequencyLayout = new QVBoxLayout(frequency);
    const QStringList kinds{tr("This Day Only"), tr("Weekly"), tr("Monthly"),
                            tr("Yearly")};
    for (int i = 0; i < kinds.size(); ++i) {
        auto* choice = new QRadioButton(kinds[i]);
        choice->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        // The index becomes the button's id, which setFrequency takes and btn_SaveClick hands to
        // KindOfFrequency, so the order of the names above matters.
        RadioGroup1->addButton(choice, i);
        frequencyLayout->addWidget(choice);
    }
    RadioGroup1->button(0)->setChecked(true);

    auto* reminders = new QGroupBox(tr("Reminders"));
    auto* remindersLayout = new QVBoxLayout(reminders);
    for (QCheckBox* box : {chk_DayBefore, chk_WeekBefore, chk_2WeeksBefore, chk_MonthBefore})
        remindersLayout->addWidget(box);

    auto* when = new QHBoxLayout;
    auto* dateLabel = new QLabel(tr("Date:"));
    dateLabel->setBuddy(oph_Date);
    auto* timeLabel = new QLabel(tr("Time:"));
    timeLabel->setBuddy(oph_Time);
    when->addWidget(dateLabel);
    when->addWidget(oph_Date, 1);
    when->addSpacing(8);
    when->addWidget(timeLabel);
    when->addWidget(oph_Time, 1);

    auto* texts = new QFormLayout;
    texts->addRow(tr("Description:"), txt_Description);
    texts->addRow(tr("Location:"), txt_Location);

    auto* left = new QVBoxLayout;
    left->addLayout(when);
    left->addLayout(texts, 1);
    auto* options = new QHBoxLayout;
    options->addWidget(frequency);
    options->addWidget(reminders);
    left->addLayout(options);

    auto* right = new QVBoxLayout;
    auto* iconLabel = new QLabel(tr("Icon:"));
    iconLabel->setBuddy(Grid2);
    right->addWidget(iconLabel);
    // Room for whole icon columns of 18 pixels, the scroll bar and both frame edges, so the bar
    // does not cover icons.
    Grid2->setFixedWidth(IconPicker::Columns * 18 + Grid2->verticalScrollBar()->sizeHint().width()
                         + 2 * Grid2->frameWidth() + 2);
    const int dateWidth = oph_Date->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 36;
    oph_Date->setMinimumWidth(dateWidth);
    oph_Time->setMinimumWidth(oph_Time->fontMetrics().horizontalAdvance(QStringLiteral("00:00 AM")) + 12);
    Grid2->setFixedHeight(8 * 18 + 2 * Grid2->frameWidth());
    right->addWidget(Grid2);
    right->addStretch();

    auto* group = new QGroupBox;
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addLayout(left, 1);
    groupLayout->addLayout(right);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn_Help);
    buttons->addWidget(btn_Save);
    buttons->addWidget(btn_Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addWidget(more);
    layout->addLayout(buttons);
    // Opens no smaller than the layout needs: a minimum hint of 450 x 280 gives 450 x 293.
    resize(qMax(421, minimumSizeHint().width()), qMax(293, minimumSizeHint().height()));

    // Down the left column, then the icons, then the buttons. Only the checked
    // frequency takes a Tab stop; the arrow keys choose among them.
    QList<QWidget*> order{oph_Date, oph_Time, txt_Description, txt_Location};
    for (QAbstractButton* choice : RadioGroup1->buttons())
        order << choice;
    order << chk_DayBefore << chk_WeekBefore << chk_2WeeksBefore << chk_MonthBefore << Grid2 << more->tabOrder()
          << btn_Help << btn_Save << btn_Cancel;
    // Each call places one widget after its predecessor, so the pairs are linked from front to
    // back.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Enter in a field saves, in the description too (Shift+Enter starts a
    // new line there); on Help or Cancel it presses that button.
    txt_Description->installEventFilter(this);
    btn_Save->setDefault(true);
    btn_Help->setAutoDefault(true);
    btn_Cancel->setAutoDefault(true);

    // An entry that does not parse, such as a half-typed date, is passed on as an invalid QDate or
    // QTime instead of the last good value.
    const auto startChanged = [this] {
        more->setStart(TryParseShortDate(oph_Date->text()).value_or(QDate()),
                       TryParseShortTime(oph_Time->text()).value_or(QTime()));
    };
    connect(oph_Date, &QLineEdit::textChanged, this, startChanged);
    connect(oph_Time, &QLineEdit::textChanged, this, startChanged);
    // idClicked comes from user clicks and not from setChecked, so fillFrom can set a frequency
    // without clearing the rule.
    connect(RadioGroup1, &QButtonGroup::idClicked, more, &EventMoreFields::clearRule);
    connect(more, &EventMoreFields::ruleToggled, this, &Tfrm_NewEvent::ruleToggled);

    connect(btn_Save, &QPushButton::clicked, this, Guarded(this, &Tfrm_NewEvent::btn_SaveClick));
    connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_Help, &QPushButton::clicked, this, Guarded(this, &Tfrm_NewEvent::btn_HelpClick));
}

bool Tfrm_NewEvent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txt_Description && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries KeypadModifier; masking it lets that key count as plain
        // Enter. With other modifiers, such as Ctrl, the key is left to the text field.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
            if (modifiers == Qt::ShiftModifier)
                txt_Description->insertPlainText(QStringLiteral("\n"));
            else
                btn_Save->click();
            // Reporting the key as handled keeps the text field from adding a line of its own.
            return true;
        }
    }
    return FormDialog::eventFilter(watched, event);
}

void Tfrm_NewEvent::FormShow()
{
    CentreOnOwner(this);
    if (!imagesGiven)
        images = EventImages::load();
    Grid2->viewport()->update();
    txt_Description->setFocus();
}

void Tfrm_NewEvent::setImages(const EventImages& pictures)
{
    images = pictures;
    imagesGiven = true;
    Grid2->viewport()->update();
}

void Tfrm_NewEvent::fillFrom(const DayRow& row)
{
    // Without an edited row the save makes a copy; saveEvent tells the cases apart by these two
    // members.
    if (!edited)
        copied = row;
    const EventDetails& details = row.details();
    const QDateTime start = QDateTime(row.day, row.time.isValid() ? row.time : QTime(0, 0));
    // An occurrence that began on an earlier date shows (and moves) from its start.
    const QDateTime occurrenceStart =
        (row.occurrence.changed ? details.start : row.occurrence.original).toLocalTime();
    // For an event from Monday 22:00 to Tuesday 02:00, opened from its Tuesday row, this gives
    // Monday 22:00. Rows that are no record, or whose occurrence has no valid start, use the row's
    // own day and time.
    shownStart = row.isRecord() && occurrenceStart.isValid() ? occurrenceStart : start;
    if (row.allDay)
        shownStart = QDateTime(shownStart.date(), QTime(0, 0));
    // Drops the seconds, so 10:15:42 becomes 10:15:00 and shownStart holds whole minutes.
    shownStart.setTime(QTime(shownStart.time().hour(), shownStart.time().minute()));
    setDateText(FormatDateTime(QStringLiteral("ddddd"), shownStart));
    setTimeText(FormatDateTime(QStringLiteral("t"), shownStart));
    setDescription(details.description);
    setLocation(details.location);
    setReminder(0, details.reminders.dayBefore);
    setReminder(1, details.reminders.weekBefore);
    setReminder(2, details.reminders.twoWeeksBefore);
    setReminder(3, details.reminders.monthBefore);
    // No value means the repetition matches none of the four choices; the radio buttons are then
    // left for ruleToggled to settle.
    if (const std::optional<int> frequency = FrequencyOfRepeat(row.event->event.repeat))
        setFrequency(*frequency);
    more->fill(row.event->event, details);
    // Called directly, and after setFrequency, so that a rule clears the frequency whether or not
    // fill sent the signal.
    ruleToggled(more->ruleChosen());
    setIcon(details.icon);
}

void Tfrm_NewEvent::ruleToggled(bool on)
{
    if (on) {
        // A rule: none of the four choices is it, and none is checked
        // until the user chooses one.
        RadioGroup1->setExclusive(false);
        // An exclusive group does not let its checked button be unchecked, so exclusiveness is off
        // during this loop.
        for (QAbstractButton* choice : RadioGroup1->buttons())
            choice->setChecked(false);
        RadioGroup1->setExclusive(true);
    } else if (RadioGroup1->checkedId() < 0) {
        // With the rule gone and nothing checked, the first choice is the fallback. A frequency
        // the user has just clicked is already checked and stays.
        RadioGroup1->button(0)->setChecked(true);
    }
}

void Tfrm_NewEvent::setDateText(const QString& text)
{
    oph_Date->setText(text);
}

void Tfrm_NewEvent::setTimeText(const QString& text)
{
    oph_Time->setText(text);
}

void Tfrm_NewEvent::setDescription(const QString& text)
{
    txt_Description->setPlainText(text);
}

void Tfrm_NewEvent::setLocation(const QString& text)
{
    txt_Location->setText(text);
}

QCheckBox* Tfrm_NewEvent::reminderBox(int kind) const
{
    // This order fixes what kinds 0 to 3 mean, both in fillFrom and in the reminders of
    // EditorFields. Callers must pass a kind in that range.
    QCheckBox* const boxes[] = {chk_DayBefore, chk_WeekBefore, chk_2WeeksBefore, chk_MonthBefore};
    return boxes[kind];
}

void Tfrm_NewEvent::setReminder(int kind, bool on)
{
    reminderBox(kind)->setChecked(on);
}

void Tfrm_NewEvent::setFrequency(int index)
{
    // An index without a button changes nothing, since button() returns null for it.
    if (QAbstractButton* choice = RadioGroup1->button(index))
        choice->setChecked(true);
}

void Tfrm_NewEvent::setIcon(int number)
{
    Grid2->selectIcon(number);
}

void Tfrm_NewEvent::btn_SaveClick()
{
    // Stops at the first entry that is refused, so the later ones are not asked. This has to pass
    // before the date and time are read.
    if (!oph_Date->acceptEntry() || !oph_Time->acceptEntry() || !more->acceptEntries())
        return;
    EditorFields fields;
    fields.moment = QDateTime(oph_Date->date(), oph_Time->time());
    // Trimmed before the test, so a description of nothing but line breaks counts as missing.
    fields.description = TrimLineBreaks(txt_Description->toPlainText());
    if (fields.description.isEmpty()) {
        Dialogs::inform(MissingEventDescriptionText());
        return;
    }
    fields.location = txt_Location->text();
    for (int k = 0; k < 4; ++k)
        fields.reminders[k] = reminderBox(k)->isChecked();
    // checkedId() is -1 while a rule has cleared the choices; kind then keeps its default and
    // more->giveTo adds its part.
    if (RadioGroup1->checkedId() >= 0)
        fields.kind = KindOfFrequency(RadioGroup1->checkedId());
    fields.icon = Grid2->selectedIcon();
    more->giveTo(fields);
    // Not saved: the editor stays open with what was typed.
    if (saveEvent(fields))
        accept();
}

bool Tfrm_NewEvent::saveEvent(const EditorFields& fields)
{
    if (edited) {
        // Edited or moved, it is the same event, in place of itself (no
        // question: a minute that another event holds keeps both).
        const CalendarEvent& stored = edited->event->event;
        if (stored.repeat.repeats()) {
            // Only the date decides the wording: from Monday 10:00 to Monday 11:00 asks about a
            // change, to Tuesday about a move.
            const bool moving = shownStart.date() != fields.moment.date();
            const std::optional<SeriesScope> scope =
                AskSeriesScope(this, stored.description, moving ? QCoreApplication::translate("SeriesQuestion", "move") : QCoreApplication::translate("SeriesQuestion", "change"));
            // No scope means the question went unanswered; the result is then false and the editor
            // stays open.
            return scope
                && SaveSeriesChange(EditedOccurrences(stored, edited->occurrence.original, shownStart, fields, *scope),
                                    edited->place());
        }
        // The event's current place goes along so that the save replaces it instead of adding a
        // second one.
        return bool(SaveBookEvent(EditedEvent(stored, shownStart, fields), edited->place()));
    }
    CalendarEvent event = NewCalendarEvent(fields);
    // Copying a repeating event returns from this block, so the replace question further down
    // concerns only new events and copies of events that do not repeat.
    if (copied && copied->event->event.repeat.repeats()) {
        const std::optional<SeriesScope> scope =
            AskSeriesScope(this, copied->details().description, QCoreApplication::translate("SeriesQuestion", "copy"));
        return scope
            && SaveSeriesChange(CopiedOccurrences(copied->event->event, copied->occurrence.original, shownStart, fields,
                                                  *scope),
                                copied->place());
    }
    if (copied) {
        // A copy carries all its original does, under an identity of its own.
        event = EditedEvent(copied->event->event, shownStart, fields);
        // Without its own uid the copy could be taken for the original.
        event.uid = NewEventUid();
    }
    // Stays empty for a plain addition; a value names the place of the event to be replaced.
    std::optional<EventPlace> replacing;
    const QString type = KindTag(event.repeat);
    if (!type.isEmpty() && !event.allDay && EventExists(fields.moment, type)) {
        // Answering no returns false, which keeps the form open so that another time can be typed.
        if (!Dialogs::askYesNo(
                tr("You already have an event for this date and time. Do you want to replace it?")))
            return false;
        replacing = PlaceOf(type, fields.moment);
        // If an event is found at that place, the one to save is built from both; otherwise the
        // new one is saved there unchanged.
        if (const std::optional<BookEvent> existing = BookEventAt(*replacing))
            event = ReplacingEvent(existing->event, event);
    }
    return bool(SaveBookEvent(event, replacing));
}

void Tfrm_NewEvent::btn_HelpClick()
{
    ShowHelpTopic(HelpTopic::AddingEvents);
}
