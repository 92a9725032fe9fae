#pragma once

#include "ui/platform/form_dialog.h"

#include <QPointer>

class QLineEdit;
class QPushButton;
class QSpinBox;

// Import Holidays: an iCalendar file and the years to take from it. Import
// stores the holidays and tells what was added and what was skipped.
class Tfrm_ImportHolidays : public FormDialog {
    Q_OBJECT
public:
    // Both years start at the one the editor shows.
    explicit Tfrm_ImportHolidays(int year, QWidget* parent = nullptr);

private:
    void FormShow() override;
    void FormClose() override;
    void btn_BrowseClick();
    void btn_ImportClick();

    QLineEdit* txt_File;
    QPushButton* btn_Browse;
    QSpinBox* spn_FromYear;
    QSpinBox* spn_ToYear;
    QPushButton* btn_Import;
    QPushButton* btn_Cancel;
};

// The Import Holidays dialog created last.
extern QPointer<Tfrm_ImportHolidays> frm_ImportHolidays;
