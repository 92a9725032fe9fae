#pragma once

#include "ui/platform/form_dialog.h"
#include "ui/calendar/event_images.h"
#include "core/calendar/event_store.h"

#include <QPointer>

#include <optional>

class DateEdit;
class IconPicker;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TimeEdit;

// The event editor: a new event is stored by the editor itself; an edited
// event only replaces its row in the calendar's day list, which the calendar
// then writes back.
class Tfrm_NewEvent : public FormDialog {
    Q_OBJECT
public:
    Tfrm_NewEvent(QWidget* owner, std::optional<EventRow> editedRow);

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
    QPushButton* btn_Help;
    QPushButton* btn_Save;
    QPushButton* btn_Cancel;

    // Filling by the opener.
    void setDateText(const QString& text);
    void setTimeText(const QString& text);
    void setDescription(const QString& text);
    void setLocation(const QString& text);
    void setReminder(int kind, bool on);
    void setFrequency(int index);
    void setIcon(int number);

    int pictureCount() const { return images.count(); }
    void setImages(const EventImages& pictures) { images = pictures; }

signals:
    // Save on an edited row: the calendar's list takes the replacement.
    void rowReplaced(const EventRow& edited, const EventRow& replacement);

public:

    void btn_SaveClick();
    void btn_HelpClick();

protected:
    void FormShow() override;

private:
    QCheckBox* reminderBox(int kind) const;
    std::optional<EventRow> edited;
    EventImages images;
};

extern QPointer<Tfrm_NewEvent> frm_NewEvent;
