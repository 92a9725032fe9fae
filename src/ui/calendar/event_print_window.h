#pragma once

#include "ui/platform/form_dialog.h"

#include <QPointer>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class Tfrm_Events;

// The options of a print of the calendar's events: the day, its week or its
// month, with or without holidays. Print prints at once and closes.
class Tfrm_EventPrint : public FormDialog {
    Q_OBJECT
public:
    explicit Tfrm_EventPrint(Tfrm_Events* calendar);

    QGroupBox* RadioGroup1;
    QButtonGroup* ranges;
    QCheckBox* CheckBox1;
    QPushButton* btn_Print;
    QPushButton* btn_Cancel;

protected:
    void FormShow() override;

private:
    void btn_PrintClick();
    QString holidayText(const QDate& day) const;

    Tfrm_Events* calendar;
};

extern QPointer<Tfrm_EventPrint> frm_EventPrint;
