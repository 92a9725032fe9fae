#pragma once

#include "ui/platform/form_dialog.h"
#include "ui/calendar/event_images.h"
#include "core/calendar/day_row.h"

#include <QPointer>

#include <optional>

class DateEdit;
class EventMoreFields;
class IconPicker;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TimeEdit;

// The event editor: it saves what it shows as a typed event, in one call to
// the core (a new one, or the edited one in place of itself). An event
// keeps all it carries that the editor does not show.
class Tfrm_NewEvent : public FormDialog {
    Q_OBJECT
public:
    Tfrm_NewEvent(QWidget* owner, std::optional<DayRow> editedRow);

    // Fills every control from a row of the day list. Without an edited
    // row the event saved is a new one made from it (a copy).
    void fillFrom(const DayRow& row);
    // Filling by the opener.
    void setDateText(const QString& text);
    void setTimeText(const QString& text);
    void setDescription(const QString& text);
    void setLocation(const QString& text);
    void setReminder(int kind, bool on);
    void setFrequency(int index);
    void setIcon(int number);

    // The pictures the picker shows; without them it loads its own when shown.
    void setImages(const EventImages& pictures);
    int pictureCount() const { return images.count(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow() override;
    void btn_SaveClick();
    void btn_HelpClick();
    QCheckBox* reminderBox(int kind) const;
    // Saves the event; false when the user or the store refused.
    bool saveEvent(const struct EditorFields& fields);
    // The calendar's own frequency and a rule exclude each other.
    void ruleToggled(bool on);
    std::optional<DayRow> edited;
    std::optional<DayRow> copied; // the event a new one is made from
    QDateTime shownStart;         // the local start filled in from the row
    EventImages images;
    bool imagesGiven = false;

    DateEdit* oph_Date;
    TimeEdit* oph_Time;
    QPlainTextEdit* txt_Description;
    QLineEdit* txt_Location;
    IconPicker* Grid2;
    QButtonGroup* RadioGroup1;
    QCheckBox* chk_DayBefore;
    QCheckBox* chk_WeekBefore;
    QCheckBox* chk_2WeeksBefore;
    QCheckBox* chk_MonthBefore;
    EventMoreFields* more; // below the calendar's own fields
    QPushButton* btn_Help;
    QPushButton* btn_Save;
    QPushButton* btn_Cancel;
};

extern QPointer<Tfrm_NewEvent> frm_NewEvent;
