#pragma once

#include "core/calendar/calendar_event.h"
#include "core/calendar/event_edit.h"

#include <QDate>
#include <QWidget>

class DateEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class TimeEdit;

// The event editor's fields below the calendar's own: how long the event
// lasts (or all day), a repeat rule of the user's (every N days, weeks,
// months or years; weekdays; the second Tuesday or the last Friday; a first
// date; until a date or for a count) and lead-time reminders. What the user
// leaves as it was filled goes to the event unchanged: a rule this form
// cannot show stays whole.
class EventMoreFields : public QWidget {
    Q_OBJECT
public:
    explicit EventMoreFields(QWidget* parent = nullptr);

    // Shows what the occurrence shows and how its series repeats.
    void fill(const CalendarEvent& series, const EventDetails& shown);
    // The start entered above: a new rule starts there, and a length is
    // counted from it.
    void setStart(const QDate& date, const QTime& time);
    // The calendar's own frequency was chosen: no rule then.
    void clearRule();
    bool ruleChosen() const;

    // False (after saying why) when a field holds what is no entry.
    bool acceptEntries();
    // The fields the user changed, into `fields`.
    void giveTo(EditorFields& fields) const;

    // In the order Tab visits them.
    QList<QWidget*> tabOrder() const;

signals:
    void ruleToggled(bool on);

private:
    struct State {
        EditorFields::Length length;
        QList<int> leads;
        std::optional<EventRepeat> repeat;
        QDate from;
        bool operator==(const State& other) const = default;
    };
    State state() const;
    void showLength(const EditorFields::Length& length);
    void showRule(const RepeatRule& rule, const QDate& from, const QDateTime& start, bool allDay);
    void lengthChanged();
    void endChanged();
    void unitChanged();
    void fillMonthlyChoices();
    QList<QWidget*> weekdaysInWeekOrder() const;

    QDate startDate;
    QDate followedDate; // the start the rule's first date was last set to
    QTime startTime;
    State filled; // as filled: what is unchanged is not given
    bool hasFilled = false;

    QCheckBox* chk_AllDay;
    QSpinBox* spn_Length;
    TimeEdit* oph_EndTime;
    QGroupBox* gbx_Repeat;
    QWidget* ruleParts; // shown while a rule is chosen
    QSpinBox* spn_Interval;
    QComboBox* cmb_Unit;
    DateEdit* oph_From;
    QList<QCheckBox*> weekdays; // Monday first
    QComboBox* cmb_MonthlyBy;
    QComboBox* cmb_Ends;
    DateEdit* oph_Until;
    QSpinBox* spn_Count;
    QList<QCheckBox*> leadBoxes;
    QLineEdit* txt_LeadOther;
};

inline QString RepeatEndsBeforeItStartsText()
{
    return EventMoreFields::tr("The repeat cannot end before its first date. Please choose a later last date.");
}

// The lead times offered as boxes, in minutes.
inline const QList<int> OfferedLeadMinutes{5, 10, 15, 30, 60, 120, 1440, 10080};
