/*
 * Builds the fields for an event's length, repeat rule and reminders, and translates between the
 * widgets and the event's data. Filling shows an event and then reads the widgets back into a
 * State as the baseline; handing over reads a second State and passes on the groups that differ
 * from it. What the widgets cannot express is missing from both, so it counts as unchanged. The
 * start date and time come from outside and feed the end time and the monthly choices. Entries
 * should be accepted before they are handed over, as reading the State turns an unreadable date
 * into an invalid one.
 */
#include "ui/calendar/event_more_fields.h"

#include "core/calendar/cell_colors.h"
#include "core/platform/date_format.h"
#include "core/platform/dialogs.h"
#include "core/platform/format_settings.h"
#include "ui/platform/date_edit.h"
#include "ui/platform/named_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Frequency = RepeatRule::Frequency;

// Translated where they are shown: the translations load after static initialisation.
const char* const Ordinals[]{QT_TRANSLATE_NOOP("EventMoreFields", "first"), QT_TRANSLATE_NOOP("EventMoreFields", "second"),
                             QT_TRANSLATE_NOOP("EventMoreFields", "third"), QT_TRANSLATE_NOOP("EventMoreFields", "fourth"),
                             QT_TRANSLATE_NOOP("EventMoreFields", "fifth")};
// Paired by index with OfferedLeadMinutes: "1 hour" at index 4 belongs to 60. Both lists must
// change together.
const char* const LeadTexts[]{QT_TRANSLATE_NOOP("EventMoreFields", "5 minutes"), QT_TRANSLATE_NOOP("EventMoreFields", "10 minutes"),
                              QT_TRANSLATE_NOOP("EventMoreFields", "15 minutes"), QT_TRANSLATE_NOOP("EventMoreFields", "30 minutes"),
                              QT_TRANSLATE_NOOP("EventMoreFields", "1 hour"),     QT_TRANSLATE_NOOP("EventMoreFields", "2 hours"),
                              QT_TRANSLATE_NOOP("EventMoreFields", "1 day"),      QT_TRANSLATE_NOOP("EventMoreFields", "1 week")};

// The user's names of a weekday (Qt's numbering), short or long.
QString dayName(int day, bool longName)
{
    const FormatSettings& settings = FormatSettings::current();
    // The stored names begin with Sunday, which Qt numbers 7: 7 % 7 picks index 0, while Monday to
    // Saturday keep 1 to 6.
    return (longName ? settings.longDayNames : settings.shortDayNames).value(day % 7);
}

QLabel* labelFor(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// Which of a month's weekdays of its kind the date is: 1 the first, ...
int ordinalInMonth(const QDate& date)
{
    // Days 1 to 7 give 1, days 8 to 14 give 2, and days 29 to 31 give 5, so the result less one
    // fits the five Ordinals.
    return (date.day() - 1) / 7 + 1;
}

bool lastInMonth(const QDate& date)
{
    // True when a week later falls outside the month: in a month of 30 days the 24th gives 31 and
    // is the last, the 23rd gives 30 and is not.
    return date.day() + 7 > date.daysInMonth();
}

// The typed lead times: minutes, separated by commas or blanks.
QList<int> typedLeads(const QString& text)
{
    // "45, 90," gives 45 and 90; empty parts, as after the closing comma, are dropped.
    QList<int> leads;
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts))
        leads << part.toInt();
    return leads;
}

} // namespace

EventMoreFields::EventMoreFields(QWidget* parent)
    : QWidget(parent), chk_AllDay(Named<QCheckBox>("chk_AllDay", tr("All day"))),
      spn_Length(Named<QSpinBox>("spn_Length")), oph_EndTime(Named<TimeEdit>("oph_EndTime", true)),
      gbx_Repeat(Named<QGroupBox>("gbx_Repeat", tr("Repeat by rule"))),
      spn_Interval(Named<QSpinBox>("spn_Interval")), cmb_Unit(Named<QComboBox>("cmb_Unit")),
      oph_From(Named<DateEdit>("oph_From", twoDigitYearWindow())), cmb_MonthlyBy(Named<QComboBox>("cmb_MonthlyBy")),
      cmb_Ends(Named<QComboBox>("cmb_Ends")), oph_Until(Named<DateEdit>("oph_Until", twoDigitYearWindow())),
      spn_Count(Named<QSpinBox>("spn_Count")), txt_LeadOther(Named<QLineEdit>("txt_LeadOther"))
{
    spn_Length->setAccessibleName(tr("Lasts"));
    oph_EndTime->setAccessibleName(tr("Ends at"));
    spn_Interval->setAccessibleName(tr("Repeat every"));
    // A choice box says the choice it shows: what it is for comes with it.
    cmb_Unit->setAccessibleDescription(tr("Repeat unit"));
    oph_From->setAccessibleName(tr("Repeat from"));
    oph_Until->setAccessibleName(tr("Repeat until"));
    spn_Count->setAccessibleName(tr("Number of times"));
    txt_LeadOther->setAccessibleName(tr("Other lead times in minutes"));

    // How long: minutes, or days when all day.
    spn_Length->setRange(0, 99999);
    spn_Length->setSuffix(tr(" min"));
    spn_Length->setSingleStep(15);
    auto* length = new QHBoxLayout;
    length->addWidget(chk_AllDay);
    length->addSpacing(8);
    length->addWidget(labelFor(tr("Lasts:"), spn_Length));
    length->addWidget(spn_Length);
    length->addSpacing(8);
    length->addWidget(labelFor(tr("Ends at:"), oph_EndTime));
    length->addWidget(oph_EndTime);
    length->addStretch();

    gbx_Repeat->setCheckable(true);
    gbx_Repeat->setChecked(false);
    spn_Interval->setRange(1, 999);
    // The index is cast to RepeatRule::Frequency and back, and unitChanged compares it with 1 for
    // weeks and 2 for months, so the order of the items is fixed.
    cmb_Unit->addItems({tr("days"), tr("weeks"), tr("months"),
                        tr("years")});
    cmb_Unit->setCurrentIndex(1);
    // Read by index elsewhere: 0 sets no end, 1 uses the date and 2 uses the count.
    cmb_Ends->addItems({tr("never"), tr("on date"), tr("after")});
    spn_Count->setRange(1, 9999);
    spn_Count->setSuffix(tr(" times"));
    // The rule's parts show once a rule is chosen: the editor keeps its
    // size until then.
    ruleParts = new QWidget;
    auto* frame = new QVBoxLayout(gbx_Repeat);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(ruleParts);
    ruleParts->setVisible(false);
    auto* repeat = new QGridLayout(ruleParts);
    auto* every = new QHBoxLayout;
    every->addWidget(spn_Interval);
    every->addWidget(cmb_Unit);
    every->addSpacing(8);
    every->addWidget(labelFor(tr("From:"), oph_From));
    every->addWidget(oph_From);
    every->addStretch();
    repeat->addWidget(labelFor(tr("Every:"), spn_Interval), 0, 0);
    repeat->addLayout(every, 0, 1);
    auto* days = new QHBoxLayout;
    // The list is filled from Monday on, whatever day the user's week starts with, so that
    // weekdays[day - 1] finds a box by Qt's number. The layout alone follows the user's week.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        auto* box = new QCheckBox(dayName(day, false));
        box->setObjectName(QStringLiteral("chk_Weekday%1").arg(day));
        box->setAccessibleName(dayName(day, true));
        weekdays << box;
    }
    for (QWidget* box : weekdaysInWeekOrder())
        days->addWidget(box);
    days->addStretch();
    repeat->addWidget(new QLabel(tr("On:")), 1, 0);
    repeat->addLayout(days, 1, 1);
    repeat->addWidget(labelFor(tr("Monthly:"), cmb_MonthlyBy), 2, 0);
    repeat->addWidget(cmb_MonthlyBy, 2, 1, Qt::AlignLeft);
    auto* ends = new QHBoxLayout;
    ends->addWidget(cmb_Ends);
    ends->addWidget(oph_Until);
    ends->addWidget(spn_Count);
    ends->addStretch();
    repeat->addWidget(labelFor(tr("Ends:"), cmb_Ends), 3, 0);
    repeat->addLayout(ends, 3, 1);

    auto* leads = Named<QGroupBox>("gbx_Leads", tr("Also remind me before it starts"));
    auto* leadGrid = new QGridLayout(leads);
    // Four boxes to a row: index 5 lands in row 1, column 1. The eight offered times fill rows 0
    // and 1, which leaves row 2 to the typed ones; more than eight would run into it.
    for (int i = 0; i < OfferedLeadMinutes.size(); ++i) {
        auto* box = new QCheckBox(tr(LeadTexts[i]));
        box->setObjectName(QStringLiteral("chk_Lead%1").arg(OfferedLeadMinutes[i]));
        leadBoxes << box;
        leadGrid->addWidget(box, i / 4, i % 4);
    }
    txt_LeadOther->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[, ]*([0-9]{1,6}[, ]*)*")), txt_LeadOther));
    txt_LeadOther->setPlaceholderText(tr("e.g. 45, 90"));
    auto* other = new QHBoxLayout;
    other->addWidget(labelFor(tr("Other (minutes):"), txt_LeadOther));
    other->addWidget(txt_LeadOther, 1);
    leadGrid->addLayout(other, 2, 0, 1, 4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(length);
    layout->addWidget(gbx_Repeat);
    layout->addWidget(leads);

    const int dateWidth = oph_From->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 36;
    oph_From->setMinimumWidth(dateWidth);
    oph_Until->setMinimumWidth(dateWidth);
    oph_EndTime->setMinimumWidth(oph_EndTime->fontMetrics().horizontalAdvance(QStringLiteral("00:00 AM")) + 12);

    // A length in minutes is no count of days: either starts afresh.
    connect(chk_AllDay, &QCheckBox::toggled, this, [this](bool on) { showLength({on, 1, 0}); });
    connect(spn_Length, &QSpinBox::valueChanged, this, &EventMoreFields::lengthChanged);
    // textEdited comes from the user's typing and not from text set by code, so the end time that
    // lengthChanged writes does not come back as a new length.
    connect(oph_EndTime, &QLineEdit::textEdited, this, &EventMoreFields::endChanged);
    // showRule blocks this signal while it ticks the box, and therefore shows the parts and calls
    // unitChanged itself.
    connect(gbx_Repeat, &QGroupBox::toggled, this, [this](bool on) {
        ruleParts->setVisible(on);
        unitChanged();
        emit ruleToggled(on);
    });
    connect(cmb_Unit, &QComboBox::currentIndexChanged, this, &EventMoreFields::unitChanged);
    connect(cmb_Ends, &QComboBox::currentIndexChanged, this, &EventMoreFields::unitChanged);
    // textChanged also covers dates set by code, so the monthly choices follow the first date
    // however it changes.
    connect(oph_From, &QLineEdit::textChanged, this, &EventMoreFields::fillMonthlyChoices);
    showLength({});
    unitChanged();
}

void EventMoreFields::showLength(const EditorFields::Length& length)
{
    // New ranges and values would each report a change while the fields are half switched;
    // lengthChanged is called once at the end instead.
    const QSignalBlocker quiet(spn_Length);
    // If this changes the box, its toggled signal calls showLength again with one day or zero
    // minutes. That inner call finishes first, and the lines below then set the length asked for:
    // three days show 1 and then 3.
    chk_AllDay->setChecked(length.allDay);
    if (length.allDay) {
        spn_Length->setRange(1, 999);
        spn_Length->setSuffix(tr(" days"));
        spn_Length->setSingleStep(1);
        spn_Length->setValue(length.days);
    } else {
        spn_Length->setRange(0, 99999);
        spn_Length->setSuffix(tr(" min"));
        spn_Length->setSingleStep(15);
        // Seconds beyond a whole minute are not shown: 5430 becomes 90 minutes. The baseline in
        // fill is read from the same box, so an untouched length is not given back shortened.
        spn_Length->setValue(int(length.seconds / 60));
    }
    // Being disabled also tells acceptEntries to leave the end time unchecked.
    oph_EndTime->setEnabled(!length.allDay);
    lengthChanged();
}

void EventMoreFields::lengthChanged()
{
    if (chk_AllDay->isChecked() || !startTime.isValid())
        return;
    // QTime wraps at midnight: 23:00 and 120 minutes show 01:00. Whole days do not show in the end
    // time, so 1500 minutes from 09:00 read 10:00.
    oph_EndTime->setTime(startTime.addSecs(spn_Length->value() * 60));
}

void EventMoreFields::endChanged()
{
    // A half-typed time leaves the length as it was.
    const std::optional<QTime> end = TryParseShortTime(oph_EndTime->text());
    if (!end || !startTime.isValid())
        return;
    // An end before the start is the next day's.
    const int minutes = (startTime.secsTo(*end) / 60 + 24 * 60) % (24 * 60);
    // From 22:00 to 01:00 is -1260 minutes, which becomes 180 once a day is added; an end equal to
    // the start gives 0. The signal is blocked, or lengthChanged would rewrite the end time while
    // it is being typed.
    const QSignalBlocker quiet(spn_Length);
    spn_Length->setValue(minutes);
}

// Brings the enabled state of the rule's parts in line with the box, the unit and the kind of end.
// It can be called at any time, as it works from the widgets' present state alone.
void EventMoreFields::unitChanged()
{
    const bool on = gbx_Repeat->isChecked();
    const int unit = cmb_Unit->currentIndex();
    for (QCheckBox* box : weekdays)
        box->setEnabled(on && unit == 1);
    cmb_MonthlyBy->setEnabled(on && unit == 2);
    oph_Until->setEnabled(on && cmb_Ends->currentIndex() == 1);
    // An end date that has just become usable starts from the rule's first date, not from an empty
    // field; a date already there is kept.
    if (oph_Until->isEnabled() && oph_Until->text().isEmpty())
        oph_Until->setText(oph_From->text());
    spn_Count->setEnabled(on && cmb_Ends->currentIndex() == 2);
    // A weekly rule without a weekday repeats on the first date's.
    if (on && unit == 1 && std::none_of(weekdays.begin(), weekdays.end(), [](QCheckBox* box) { return box->isChecked(); })) {
        // dayOfWeek runs from 1 for Monday, the list from 0: a Wednesday, 3, ticks index 2. While
        // the first date cannot be read, no box is ticked.
        if (const std::optional<QDate> from = TryParseShortDate(oph_From->text()))
            weekdays[from->dayOfWeek() - 1]->setChecked(true);
    }
}

void EventMoreFields::fillMonthlyChoices()
{
    // While the first date cannot be read, the event's start date serves instead; with neither,
    // the choices stay as they are.
    const std::optional<QDate> from = TryParseShortDate(oph_From->text());
    const QDate date = from.value_or(startDate);
    if (!date.isValid())
        return;
    // Clearing the box forgets the choice, so its index is kept to be restored below.
    const int chosen = cmb_MonthlyBy->currentIndex();
    const QSignalBlocker quiet(cmb_MonthlyBy);
    cmb_MonthlyBy->clear();
    // The number stored with an item is the weekday's ordinal in the rule: 0 for a plain day of
    // the month, 1 to 5 counted from the start, -1 for the last. showRule searches by it and
    // state() writes it into the rule.
    cmb_MonthlyBy->addItem(tr("on day %1").arg(date.day()), 0);
    const QString weekday = dayName(date.dayOfWeek(), true);
    cmb_MonthlyBy->addItem(tr("on the %1 %2").arg(tr(Ordinals[ordinalInMonth(date) - 1]), weekday),
                           ordinalInMonth(date));
    if (lastInMonth(date))
        cmb_MonthlyBy->addItem(tr("on the last %1").arg(weekday), -1);
    // The first filling has -1 as its old index and gets 0. If "last" at index 2 was chosen and
    // the new date is not the last of its weekday, the choice falls back to index 1.
    cmb_MonthlyBy->setCurrentIndex(std::clamp(chosen, 0, cmb_MonthlyBy->count() - 1));
}

// Takes over the start and refreshes what depends on it. The rule's first date follows along until
// an event has been filled in or the user has entered another date.
void EventMoreFields::setStart(const QDate& date, const QTime& time)
{
    // A new event's rule starts on its date until the user says otherwise:
    // compared with the date it last followed, as a half-typed start is none.
    const bool followed =
        !hasFilled && (oph_From->text().isEmpty() || TryParseShortDate(oph_From->text()) == followedDate);
    startDate = date;
    startTime = time;
    // An invalid date leaves both the field and followedDate alone, so following resumes with the
    // next valid start.
    if (followed && date.isValid()) {
        oph_From->setDate(date);
        followedDate = date;
    }
    // Needed even when the first date did not move: with an unreadable one, the choices come from
    // startDate.
    fillMonthlyChoices();
    // The length stays and the end time moves with the start.
    lengthChanged();
}

void EventMoreFields::showRule(const RepeatRule& rule, const QDate& from, const QDateTime& start, bool allDay)
{
    {
        // Showing a stored rule is not the user's choice, so ruleToggled must not be sent.
        const QSignalBlocker quiet(gbx_Repeat);
        gbx_Repeat->setChecked(true);
    }
    ruleParts->setVisible(true);
    oph_From->setDate(from);
    spn_Interval->setValue(rule.interval);
    // This can run unitChanged, which ticks the first date's weekday when none is ticked. The
    // boxes are therefore cleared after it and the rule's own days set last.
    cmb_Unit->setCurrentIndex(int(rule.frequency));
    for (QCheckBox* box : weekdays)
        box->setChecked(false);
    for (const RuleWeekday& weekday : rule.weekdays) {
        if (rule.frequency == Frequency::Weekly)
            weekdays[weekday.day - 1]->setChecked(true);
        else if (rule.frequency == Frequency::Monthly) {
            // An ordinal not among the choices for this date falls back to the day of the month.
            // As long as nothing is changed, giveTo does not pass that on.
            const int index = cmb_MonthlyBy->findData(weekday.ordinal);
            cmb_MonthlyBy->setCurrentIndex(std::max(index, 0));
        }
    }
    // An end date wins over a count. For a timed event with a time zone the end is first moved to
    // that zone, as its date can differ: 03:00 UTC on the 11th is still the 10th four hours to the
    // west.
    if (rule.until.isValid()) {
        const QDateTime until = start.timeSpec() == Qt::TimeZone && !allDay ? rule.until.toTimeZone(start.timeZone())
                                                                            : rule.until;
        cmb_Ends->setCurrentIndex(1);
        oph_Until->setDate(until.date());
    } else if (rule.count > 0) {
        cmb_Ends->setCurrentIndex(2);
        spn_Count->setValue(rule.count);
    } else {
        cmb_Ends->setCurrentIndex(0);
    }
    // The box's signal was blocked, and a combo box whose index stays the same reports nothing, so
    // the enabled states are settled here.
    unitChanged();
}

void EventMoreFields::fill(const CalendarEvent& series, const EventDetails& shown)
{
    showLength({shown.allDay, shown.days, shown.seconds});
    const QList<int>& leads = shown.reminders.leadMinutes;
    QStringList others;
    for (int minutes : leads) {
        // Lead times without a box go to the text field: of 15 and 45 minutes, 15 ticks its box
        // and 45 is written out.
        if (!OfferedLeadMinutes.contains(minutes))
            others << QString::number(minutes);
    }
    for (int i = 0; i < leadBoxes.size(); ++i)
        leadBoxes[i]->setChecked(leads.contains(OfferedLeadMinutes[i]));
    txt_LeadOther->setText(others.join(QStringLiteral(", ")));
    // A rule's own first date; else the occurrence's date, where a rule
    // chosen now would start (the calendar's own kinds have no first date).
    const QDate first = series.repeat.kind == EventRepeat::Kind::Rule ? series.start.date() : shown.start.date();
    oph_From->setDate(first);
    // showRule looks for the rule's ordinal among these choices, so they must already fit the
    // first date.
    fillMonthlyChoices();
    if (series.repeat.kind == EventRepeat::Kind::Rule)
        showRule(series.repeat.rule, first, series.start, series.allDay);
    // Read back from the widgets, not from the event, so that whatever the form rounds or cannot
    // show is equal on both sides when giveTo compares. It has to come after all fields are set.
    filled = state();
    hasFilled = true;
}

void EventMoreFields::clearRule()
{
    // Unticking sends toggled, which hides the rule's parts and emits ruleToggled(false); with no
    // rule ticked nothing happens.
    gbx_Repeat->setChecked(false);
}

bool EventMoreFields::ruleChosen() const
{
    return gbx_Repeat->isChecked();
}

bool EventMoreFields::acceptEntries()
{
    // Checks in the order of the fields and stops at the first that is refused. Disabled fields
    // are passed over, and the rule's dates count only while a rule is chosen.
    if (!oph_EndTime->isEnabled() || oph_EndTime->acceptEntry()) {
        if (!gbx_Repeat->isChecked())
            return true;
        if (!oph_From->acceptEntry() || (oph_Until->isEnabled() && !oph_Until->acceptEntry()))
            return false;
        // An end on the first date itself is accepted.
        if (oph_Until->isEnabled() && oph_Until->date() < oph_From->date()) {
            Dialogs::inform(RepeatEndsBeforeItStartsText());
            oph_Until->setFocus();
            return false;
        }
        return true;
    }
    return false;
}

EventMoreFields::State EventMoreFields::state() const
{
    State now;
    now.length.allDay = chk_AllDay->isChecked();
    // Only the part in use is set. The other keeps its default, so it cannot make two equal
    // lengths differ.
    if (now.length.allDay)
        now.length.days = spn_Length->value();
    else
        now.length.seconds = qint64(spn_Length->value()) * 60;
    for (int i = 0; i < leadBoxes.size(); ++i) {
        if (leadBoxes[i]->isChecked())
            now.leads << OfferedLeadMinutes[i];
    }
    now.leads << typedLeads(txt_LeadOther->text());
    // Sorted and without doubles, so order and repetition do not count as a change: the 1 hour box
    // with "60, 45" typed gives 45, 60.
    std::sort(now.leads.begin(), now.leads.end());
    now.leads.erase(std::unique(now.leads.begin(), now.leads.end()), now.leads.end());
    now.from = TryParseShortDate(oph_From->text()).value_or(QDate());
    // Without a rule repeat stays empty, but the first date has already been noted.
    if (!gbx_Repeat->isChecked())
        return now;
    EventRepeat repeat;
    repeat.kind = EventRepeat::Kind::Rule;
    RepeatRule& rule = repeat.rule;
    rule.frequency = Frequency(cmb_Unit->currentIndex());
    rule.interval = spn_Interval->value();
    // A weekly rule stores ordinal 0 with each ticked day. A monthly one stores a single weekday,
    // taken from the first date: index 1 on a second Tuesday gives 2 and Tuesday. Index 0 adds
    // none, which leaves the day of the month.
    if (rule.frequency == Frequency::Weekly) {
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
            if (weekdays[day - 1]->isChecked())
                rule.weekdays << RuleWeekday{0, Qt::DayOfWeek(day)};
        }
    } else if (rule.frequency == Frequency::Monthly && cmb_MonthlyBy->currentIndex() > 0 && now.from.isValid()) {
        rule.weekdays << RuleWeekday{cmb_MonthlyBy->currentData().toInt(), Qt::DayOfWeek(now.from.dayOfWeek())};
    }
    if (cmb_Ends->currentIndex() == 1)
        rule.until = QDateTime(TryParseShortDate(oph_Until->text()).value_or(QDate()), QTime(0, 0));
    else if (cmb_Ends->currentIndex() == 2)
        rule.count = spn_Count->value();
    now.repeat = repeat;
    return now;
}

void EventMoreFields::giveTo(EditorFields& fields) const
{
    const State now = state();
    // Without an earlier fill there is nothing to compare with, so the length and lead times are
    // handed over whatever they are.
    if (!hasFilled || now.length != filled.length)
        fields.length = now.length;
    if (!hasFilled || now.leads != filled.leads)
        fields.leadMinutes = now.leads;
    // With the box unticked nothing is written to fields.repeat; ruleChosen tells the caller of
    // that case.
    if (now.repeat && (!hasFilled || now.repeat != filled.repeat || now.from != filled.from)) {
        fields.repeat = now.repeat;
        // The first date goes along when it changed or when the event had no rule before. A new
        // interval alone leaves fields.firstDate untouched.
        if (!hasFilled || !filled.repeat || now.from != filled.from)
            fields.firstDate = now.from;
    }
}

// As the Events Calendar's weeks run, from the day they start on.
QList<QWidget*> EventMoreFields::weekdaysInWeekOrder() const
{
    const int first = CalendarPrefs::load().firstDayOfWeek();
    QList<QWidget*> order;
    // With a week starting on Sunday, 7, the first index is 6, Sunday's box, and the next is 7 % 7
    // = 0, Monday's.
    for (int i = 0; i < weekdays.size(); ++i)
        order << weekdays[(first - 1 + i) % weekdays.size()];
    return order;
}

QList<QWidget*> EventMoreFields::tabOrder() const
{
    QList<QWidget*> order{chk_AllDay, spn_Length, oph_EndTime, gbx_Repeat, spn_Interval, cmb_Unit, oph_From};
    // Taken from the same function as the layout, so that Tab runs through the days as they stand
    // on the form.
    order << weekdaysInWeekOrder();
    order << cmb_MonthlyBy << cmb_Ends << oph_Until << spn_Count;
    for (QCheckBox* box : leadBoxes)
        order << box;
    order << txt_LeadOther;
    return order;
}
