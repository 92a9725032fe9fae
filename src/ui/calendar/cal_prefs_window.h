#pragma once

#include "ui/platform/form_dialog.h"

#include <QPointer>

class PanelLabel;
class QCheckBox;
class QPushButton;

// The calendar's four colours and holiday marking. Only "Apply" stores them.
class Tfrm_CalPrefs : public FormDialog {
    Q_OBJECT
public:
    explicit Tfrm_CalPrefs(QWidget* parent = nullptr);

    PanelLabel* pnl_WeekdayBK;
    PanelLabel* pnl_WeekendBK;
    PanelLabel* pnl_DayNumbers;
    PanelLabel* pnl_HolidayNumbers;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QCheckBox* CheckBox1;
    QPushButton* btn_Help;
    QPushButton* btn_Apply;
    QPushButton* btn_Cancel;

    // The pending colour numbers of the four samples.
    int weekdayColor() const { return weekday; }
    int weekendColor() const { return weekend; }
    int dayNumbersColor() const { return dayNumbers; }
    int holidayColor() const { return holiday; }

    void FormShow() override;
    void chooseColor(int row);
    void btn_ApplyClick();

private:
    void showSamples();
    int weekday;
    int weekend;
    int dayNumbers;
    int holiday;
};

extern QPointer<Tfrm_CalPrefs> frm_CalPrefs;
