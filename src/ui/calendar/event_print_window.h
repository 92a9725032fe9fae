#pragma once

#include "core/print/event_print.h"
#include "ui/platform/form_dialog.h"

#include <QPointer>

#include <functional>

class DayListModel;
class QButtonGroup;
class QCheckBox;
class QDate;
class QGroupBox;
class QPushButton;

// The options of a print of the calendar's events: the day, its week or its
// month as lists, or the month as a calendar on one page, with or without
// holidays. Print prints at once and closes.
class Tfrm_EventPrint : public FormDialog {
    Q_OBJECT
public:
    // Prints the day of the calendar's list, or steps the calendar through
    // the days of its week or month (`showDay`) and reads the list of each.
    Tfrm_EventPrint(QWidget* calendar, const DayListModel& list, std::function<void(const QDate&)> showDay);

private:
    void FormShow() override;
    void btn_PrintClick();
    void printMonthSheet(const QDate& month, const PrintedHoliday& holiday);
    QString holidayText(const QDate& day) const;

    const DayListModel& list;
    std::function<void(const QDate&)> showDay;

    QGroupBox* RadioGroup1;
    QButtonGroup* ranges;
    QCheckBox* CheckBox1;
    QPushButton* btn_Print;
    QPushButton* btn_Cancel;
};

extern QPointer<Tfrm_EventPrint> frm_EventPrint;
