#pragma once

#include "ui/platform/form_dialog.h"

#include <QDate>
#include <QPointer>

class DateEdit;
class QCheckBox;
class QLineEdit;
class QPushButton;

// Add New Holiday: a date, a name and whether it is every year's; Save
// stores it, replacing the name of a holiday already on that date.
class Tfrm_NewHoliday : public FormDialog {
    Q_OBJECT
public:
    explicit Tfrm_NewHoliday(QWidget* parent = nullptr);

    // The date the dialog proposes.
    void setDate(const QDate& date);

private:
    void FormShow() override;
    void FormClose() override;
    void btn_SaveClick();

    DateEdit* oph_Date;
    QLineEdit* txt_Holiday;
    QCheckBox* chk_EveryYear;
    QPushButton* btn_Save;
    QPushButton* btn_Close;
};

// The Add New Holiday dialog created last.
extern QPointer<Tfrm_NewHoliday> frm_NewHoliday;
