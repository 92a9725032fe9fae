#pragma once

#include "ui/platform/form_dialog.h"

#include <QDate>
#include <QPointer>

class DateEdit;
class QLineEdit;
class QPushButton;

// Add New Holiday: a date and a name; Save stores it, replacing the name of
// a holiday already on that date.
class Tfrm_NewHoliday : public FormDialog {
    Q_OBJECT
public:
    explicit Tfrm_NewHoliday(QWidget* parent = nullptr);

    DateEdit* oph_Date;
    QLineEdit* txt_Holiday;
    QPushButton* btn_Save;
    QPushButton* btn_Close;

    void setDate(const QDate& date);
    void btn_SaveClick();

protected:
    void FormShow() override;
    void FormClose() override;
};

// The Add New Holiday dialog created last.
extern QPointer<Tfrm_NewHoliday> frm_NewHoliday;
