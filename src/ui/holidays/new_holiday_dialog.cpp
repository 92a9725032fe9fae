/*
 * Takes a date, a name and an "every year" tick for one holiday and stores it. The caller sets the
 * starting date before running the dialog. Save checks the name, then the date entry, then writes;
 * a failure at any of these steps keeps the dialog open with what was entered.
 */
#include "ui/holidays/new_holiday_dialog.h"

#include "core/holidays/holiday_store.h"
#include "core/platform/dialogs.h"
#include "core/store/store_keys.h"
#include "ui/platform/date_edit.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/placement_widgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<Tfrm_NewHoliday> frm_NewHoliday;

Tfrm_NewHoliday::Tfrm_NewHoliday(QWidget* parent)
    : FormDialog(parent), oph_Date(Named<DateEdit>("oph_Date", 1980)), txt_Holiday(Named<QLineEdit>("txt_Holiday")),
      chk_EveryYear(Named<QCheckBox>("chk_EveryYear", tr("&Every year"))),
      btn_Save(NamedButton("btn_Save", tr("Save"))),
      btn_Close(NamedButton("btn_Close", tr("Cancel")))
{
    frm_NewHoliday = this;
    setObjectName(QStringLiteral("frm_NewHoliday"));
    setWindowTitle(tr("Add New Holiday"));
    // Sized by a sample date in the current font, plus room for the frame and button, so larger
    // fonts still show the whole date.
    oph_Date->setMinimumWidth(oph_Date->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 36);

    auto* fields = new QFormLayout;
    fields->addRow(tr("Date:"), oph_Date);
    fields->addRow(tr("Holiday:"), txt_Holiday);
    // Unticked, the holiday is its year's alone, as holidays always were.
    fields->addRow(QString(), chk_EveryYear);
    fields->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    // The date box keeps the width of a date; the name takes the rest.
    oph_Date->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn_Save);
    buttons->addWidget(btn_Close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    // The minimums hold for short texts, and longer translations enlarge the dialog: a hint 300
    // wide gives 349, one of 410 gives 410. It is read after the layout is complete.
    setFixedSize(qMax(349, sizeHint().width()), qMax(125, sizeHint().height()));

    // Enter saves, Escape cancels.
    btn_Save->setDefault(true);
    btn_Close->setAutoDefault(true);

    connect(btn_Save, &QPushButton::clicked, this, Guarded(this, &Tfrm_NewHoliday::btn_SaveClick));
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
}

// The Holiday Editor passes its own date here before exec(), so the entry starts in the year being
// shown.
void Tfrm_NewHoliday::setDate(const QDate& date)
{
    oph_Date->setDate(date);
}

void Tfrm_NewHoliday::FormShow()
{
    RestoreWindowPlacement(this, StoreKeys::NewHoliday, false);
}

void Tfrm_NewHoliday::FormClose()
{
    SaveWindowPlacement(this, StoreKeys::NewHoliday, false);
}

void Tfrm_NewHoliday::btn_SaveClick()
{
    if (txt_Holiday->text().isEmpty()) {
        Dialogs::inform(tr("You must enter a description first!"));
        return;
    }
    // Has to come before date() is read below, so that what was typed is taken over first. If the
    // entry is not accepted, nothing is stored and the dialog stays open.
    if (!oph_Date->acceptEntry())
        return;
    // A refused write has been reported; the entry stays to save again or cancel.
    if (StoreHoliday(oph_Date->date(), txt_Holiday->text(), chk_EveryYear->isChecked()))
        accept();
}
