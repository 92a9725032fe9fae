#pragma once

#include "ui/platform/form_dialog.h"

#include <QPointer>

class PanelLabel;
class QCheckBox;
class QComboBox;
class QPushButton;

// The calendar's four colours, holiday marking, first day of the week and
// week numbers. Only "Apply" stores them.
class Tfrm_CalPrefs : public FormDialog {
    Q_OBJECT
public:
    explicit Tfrm_CalPrefs(QWidget* parent = nullptr);

private:
    void FormShow() override;
    void chooseColor(int row);
    void btn_ApplyClick();
    void showSamples();

    // The pending colour numbers of the four samples.
    int weekday = 0;
    int weekend = 0;
    int dayNumbers = 0;
    int holiday = 0;

    PanelLabel* pnl_WeekdayBK;
    PanelLabel* pnl_WeekendBK;
    PanelLabel* pnl_DayNumbers;
    PanelLabel* pnl_HolidayNumbers;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QCheckBox* CheckBox1;
    QComboBox* cbx_WeekStart;
    QCheckBox* chk_WeekNumbers;
    QPushButton* btn_Help;
    QPushButton* btn_Apply;
    QPushButton* btn_Cancel;
};

extern QPointer<Tfrm_CalPrefs> frm_CalPrefs;
