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

    // The date the dialog proposes.
    void setDate(const QDate& date);

private:
    void FormShow() override;
    void FormClose() override;
    void btn_SaveClick();

    DateEdit* oph_Date;
    QLineEdit* txt_Holiday;
    QPushButton* btn_Save;
    QPushButton* btn_Close;
};

// The Add New Holiday dialog created last.
extern QPointer<Tfrm_NewHoliday> frm_NewHoliday;
