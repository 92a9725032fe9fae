#pragma once

#include "core/holidays/holiday_store.h"
#include "ui/platform/form_dialog.h"

#include <QDate>
#include <QList>
#include <QPointer>

class PanelLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The Holiday Editor: the holidays of one year, a year at a time, with the
// every-year ones that fall in it. New, Import, Delete and the "Every Year"
// tick write the store at once; closing saves nothing but the placement.
class Tfrm_Holidays : public FormDialog {
    Q_OBJECT
public:
    explicit Tfrm_Holidays(QWidget* parent = nullptr);

private:
    enum Column { DateColumn, HolidayColumn, EveryYearColumn };

    void FormShow() override;
    void FormClose() override;
    // Fills the list with the holidays of a year ("yyyy").
    void showYear(const QString& year);
    void moveYears(int years);
    void btn_BackYearClick();
    void btn_ForwardYearClick();
    void btn_DeleteClick();
    void ListView1ItemChanged(QTreeWidgetItem* item, int column);
    void btn_ImportClick();
    void btn_NewClick();

    QToolButton* btn_BackYear;
    PanelLabel* pnl_Date;
    QToolButton* btn_ForwardYear;
    QTreeWidget* ListView1;
    QPushButton* btn_Help;
    QPushButton* btn_Import;
    QPushButton* btn_Delete;
    QPushButton* btn_New;
    QPushButton* btn_Close;

    // Only its year is shown and used; it moves by twelve months at a time.
    QDate editorDate;
    QList<HolidayRow> rows; // what the list shows, in its order
};

// The Holiday Editor created last.
extern QPointer<Tfrm_Holidays> frm_Holidays;
