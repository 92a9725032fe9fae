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
// event is handed back by rowReplaced for the calendar to put in its day list
// and write back.
class Tfrm_NewEvent : public FormDialog {
    Q_OBJECT
public:
    Tfrm_NewEvent(QWidget* owner, std::optional<EventRow> editedRow);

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

signals:
    // "Save" of an edited event: the old row goes, the new one takes its place.
    void rowReplaced(const EventRow& edited, const EventRow& replacement);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow() override;
    void btn_SaveClick();
    void btn_HelpClick();
    QCheckBox* reminderBox(int kind) const;
    std::optional<EventRow> edited;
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
    QPushButton* btn_Help;
    QPushButton* btn_Save;
    QPushButton* btn_Cancel;
};

extern QPointer<Tfrm_NewEvent> frm_NewEvent;
