/*
 * Asks for an iCalendar file and a span of years, and imports the holidays of those years. Browse
 * only fills in the file box; the path can be typed as well, and nothing is read until Import is
 * pressed. The import itself is done by ImportHolidayFile, whose report decides what follows:
 * success is told and closes the dialog, while a refusal is told and leaves the entries in place.
 */
#include "ui/holidays/import_holidays_dialog.h"

#include "core/holidays/holiday_import.h"
#include "core/platform/dialogs.h"
#include "core/store/store_keys.h"
#include "ui/platform/busy_cursor.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/placement_widgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

QPointer<Tfrm_ImportHolidays> frm_ImportHolidays;

namespace {

QSpinBox* yearBox(const char* name, int year)
{
    auto* box = Named<QSpinBox>(name);
    // The range has to be set before the value: a new spin box ends at 99 and would cut a year
    // such as 2024 down to that.
    box->setRange(1, 9999);
    box->setValue(year);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // four digits, not the dialog's width
    return box;
}

} // namespace

Tfrm_ImportHolidays::Tfrm_ImportHolidays(int year, QWidget* parent)
    : FormDialog(parent), txt_File(Named<QLineEdit>("txt_File")),
      btn_Browse(NamedButton("btn_Browse", tr("&Browse..."))), spn_FromYear(yearBox("spn_FromYear", year)),
      spn_ToYear(yearBox("spn_ToYear", year)), btn_Import(NamedButton("btn_Import", tr("Import"))),
      btn_Cancel(NamedButton("btn_Cancel", tr("Cancel")))
{
    frm_ImportHolidays = this;
    setObjectName(QStringLiteral("frm_ImportHolidays"));
    setWindowTitle(tr("Import Holidays"));

    auto* file = new QHBoxLayout;
    file->addWidget(txt_File, 1);
    file->addWidget(btn_Browse);
    // Room for about 36 characters. This has to precede setFixedSize below, as the dialog cannot
    // be widened later to show a longer path.
    txt_File->setMinimumWidth(txt_File->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);

    auto* fields = new QFormLayout;
    fields->addRow(tr("&iCalendar file:"), file);
    fields->addRow(tr("&From year:"), spn_FromYear);
    fields->addRow(tr("&To year:"), spn_ToYear);
    // The file label's mnemonic goes to the text box, not the row.
    if (auto* label = qobject_cast<QLabel*>(fields->labelForField(file)))
        label->setBuddy(txt_File);
    txt_File->setAccessibleName(tr("iCalendar file"));
    spn_FromYear->setAccessibleName(tr("From year"));
    spn_ToYear->setAccessibleName(tr("To year"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn_Import);
    buttons->addWidget(btn_Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    // Taken once all rows and buttons are in the layout, since the size hint counts only what has
    // been added.
    setFixedSize(sizeHint());

    // Enter imports, Escape cancels.
    btn_Import->setDefault(true);
    // With the focus on Cancel, Enter presses Cancel instead of the default Import.
    btn_Cancel->setAutoDefault(true);

    connect(btn_Browse, &QPushButton::clicked, this, Guarded(this, &Tfrm_ImportHolidays::btn_BrowseClick));
    connect(btn_Import, &QPushButton::clicked, this, Guarded(this, &Tfrm_ImportHolidays::btn_ImportClick));
    connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tfrm_ImportHolidays::FormShow()
{
    RestoreWindowPlacement(this, StoreKeys::ImportHolidays, false);
    txt_File->setFocus();
}

void Tfrm_ImportHolidays::FormClose()
{
    SaveWindowPlacement(this, StoreKeys::ImportHolidays, false);
}

void Tfrm_ImportHolidays::btn_BrowseClick()
{
    const QString fileName =
        Dialogs::instance().openFileName(tr("Open"), tr("iCalendar Files (*.ics)"));
    // An empty result keeps the path already in the box.
    if (!fileName.isEmpty())
        txt_File->setText(fileName);
}

void Tfrm_ImportHolidays::btn_ImportClick()
{
    // Blanks around a pasted path are dropped, and a path of blanks alone counts as none.
    const QString fileName = txt_File->text().trimmed();
    if (fileName.isEmpty()) {
        Dialogs::inform(tr("You must choose an iCalendar file first!"));
        return;
    }
    // Declared outside the block because it is needed after it. The block ends the BusyCursor's
    // life before either message box opens.
    HolidayImportReport report;
    {
        BusyCursor busyCursor; // a calendar of many years takes a moment
        report = ImportHolidayFile(fileName, spn_FromYear->value(), spn_ToYear->value());
    }
    // A refused file or store leaves the choice here, to mend or cancel.
    if (!report) {
        Dialogs::warn(HolidayImportReportText(fileName, report));
        return;
    }
    Dialogs::inform(HolidayImportReportText(fileName, report));
    // Reached only after a successful import. The Holiday Editor lists its year again after exec()
    // whether this dialog was accepted or cancelled.
    accept();
}
