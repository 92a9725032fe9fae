#include "ui/holidays/holidays_window.h"

#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "core/store/store_keys.h"
#include "ui/platform/panel_label.h"
#include "ui/help/help_window.h"
#include "ui/holidays/import_holidays_dialog.h"
#include "ui/holidays/new_holiday_dialog.h"
#include "ui/platform/grid_lines.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/picture_button.h"
#include "ui/platform/placement_widgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

QPointer<Tfrm_Holidays> frm_Holidays;

namespace {

// This text is the heading as well as the year given to the store when rows are read.
QString yearOf(const QDate& date)
{
    return FormatDateTime(QStringLiteral("yyyy"), date);
}

} // namespace

Tfrm_Holidays::Tfrm_Holidays(QWidget* parent)
    : FormDialog(parent),
      btn_BackYear(PictureButton("btn_BackYear", QStringLiteral("nav_back_year.png"), tr("Previous year"))),
      pnl_Date(Named<PanelLabel>("pnl_Date")),
      btn_ForwardYear(
          PictureButton("btn_ForwardYear", QStringLiteral("nav_forward_year.png"), tr("Next year"))),
      ListView1(Named<QTreeWidget>("ListView1")), btn_Help(NamedButton("btn_Help", tr("Help"))),
      btn_Import(NamedButton("btn_Import", tr("Import..."))),
      btn_Delete(NamedButton("btn_Delete", tr("Delete"))),
      btn_New(NamedButton("btn_New", tr("New"))),
      btn_Close(NamedButton("btn_Close", tr("Close")))
{
    frm_Holidays = this;
    setObjectName(QStringLiteral("frm_Holidays"));
    setWindowTitle(tr("Holiday Editor"));
    setSizeGripEnabled(true);

    pnl_Date->setColors(Qt::white, QColor(0, 0, 128));
    pnl_Date->setAlignment(Qt::AlignCenter);
    pnl_Date->setFixedHeight(18);

    ListView1->setHeaderLabels({tr("Date"), tr("Holiday"), tr("Every Year")});
    ListView1->setAccessibleName(tr("Holidays of the year"));
    ShowAsReport(ListView1);
    ListView1->header()->setSectionsClickable(false);
    ListView1->setColumnWidth(DateColumn, 100);
    ListView1->setColumnWidth(HolidayColumn, 250);
    const int everyYearWidth = ListView1->header()->fontMetrics().horizontalAdvance(tr("Every Year")) + 16;
    ListView1->setColumnWidth(EveryYearColumn, everyYearWidth);

    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(btn_BackYear);
    yearRow->addWidget(pnl_Date, 1);
    yearRow->addWidget(btn_ForwardYear);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btn_Help);
    buttons->addStretch();
    for (QPushButton* button : {btn_Import, btn_Delete, btn_New, btn_Close})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(yearRow);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);
    // Wide enough that the columns show whole, unless a stored size says otherwise.
    const QMargins margins = layout->contentsMargins();
    const int columns = 100 + 250 + everyYearWidth + 2 * ListView1->frameWidth()
                        + ListView1->verticalScrollBar()->sizeHint().width();
    resize(qMax(319, columns + margins.left() + margins.right()), qMax(424, minimumSizeHint().height()));

    // As laid out: the year, the list, the buttons from the left (the list has the focus first).
    const QList<QWidget*> tabOrder{btn_BackYear, btn_ForwardYear, ListView1, btn_Help,
                                   btn_Import,   btn_Delete,      btn_New,   btn_Close};
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(btn_BackYear, &QToolButton::clicked, this, Guarded(this, &Tfrm_Holidays::btn_BackYearClick));
    connect(btn_ForwardYear, &QToolButton::clicked, this, Guarded(this, &Tfrm_Holidays::btn_ForwardYearClick));
    connect(ListView1, &QTreeWidget::itemChanged, this, Guarded(this, &Tfrm_Holidays::ListView1ItemChanged));
    // Space ticks or unticks the selected row, as a click on its tick does.
    auto* tick = new QShortcut(QKeySequence(Qt::Key_Space), ListView1, nullptr, nullptr, Qt::WidgetShortcut);
    connect(tick, &QShortcut::activated, this, Guarded([this] {
                QTreeWidgetItem* item = ListView1->currentItem();
                if (item && item->isSelected() && item->data(EveryYearColumn, Qt::CheckStateRole).isValid())
                    item->setCheckState(EveryYearColumn,
                                        item->checkState(EveryYearColumn) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            }));
    connect(btn_Import, &QPushButton::clicked, this, Guarded(this, &Tfrm_Holidays::btn_ImportClick));
    connect(btn_Delete, &QPushButton::clicked, this, Guarded(this, &Tfrm_Holidays::btn_DeleteClick));
    connect(btn_New, &QPushButton::clicked, this, Guarded(this, &Tfrm_Holidays::btn_NewClick));
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_Help, &QPushButton::clicked, this, Guarded([] { ShowHelpTopic(HelpTopic::HolidayEditor); }));
}

void Tfrm_Holidays::FormShow()
{
    // Starts again at the current year, whatever year was shown before. It has to be set before
    // showYear below uses it.
    editorDate = Clock::today();
    RestoreWindowPlacement(this, StoreKeys::HolidaysEditor, true);
    showYear(yearOf(editorDate));
    ListView1->setFocus();
}

void Tfrm_Holidays::FormClose()
{
    SaveWindowPlacement(this, StoreKeys::HolidaysEditor, true);
}

void Tfrm_Holidays::showYear(const QString& year)
{
    rows = CollectHolidayRows(year);
    ListView1->clear();
    QList<QTreeWidgetItem*> items;
    for (const HolidayRow& row : rows) {
        auto* item = new QTreeWidgetItem(row.listed ? QStringList{row.date, row.name} : QStringList{QString(), QString()});
        // Only a holiday on a date of the year can be every year's: the others show no tick.
        if (row.listed && !row.date.isEmpty())
            item->setCheckState(EveryYearColumn, row.everyYear ? Qt::Checked : Qt::Unchecked);
        items << item;
    }
    ListView1->addTopLevelItems(items);
    pnl_Date->setText(year);
}

void Tfrm_Holidays::moveYears(int years)
{
    // QDate cuts 29 February to the 28th in a year without it.
    editorDate = editorDate.addYears(years);
    showYear(yearOf(editorDate));
}

void Tfrm_Holidays::btn_BackYearClick()
{
    moveYears(-1);
}

void Tfrm_Holidays::btn_ForwardYearClick()
{
    moveYears(1);
}

void Tfrm_Holidays::btn_DeleteClick()
{
    const int index = ListView1->indexOfTopLevelItem(ListView1->currentItem());
    if (index < 0 || !ListView1->currentItem()->isSelected())
        return;
    delete ListView1->takeTopLevelItem(index);
    const HolidayRow deleted = rows.takeAt(index);
    // The list moves its selection on to the next row: a second Delete must
    // not remove that one unasked.
    ListView1->clearSelection();
    // An every-year holiday goes from every year; the year's own are the
    // year's key rewritten. A refused write changed nothing: show what the
    // store still holds.
    if (!(deleted.everyYear ? DeleteEveryYearHoliday(deleted) : RewriteHolidayYear(pnl_Date->text(), rows)))
        showYear(pnl_Date->text());
}

void Tfrm_Holidays::ListView1ItemChanged(QTreeWidgetItem* item, int column)
{
    const int index = ListView1->indexOfTopLevelItem(item);
    if (column != EveryYearColumn || index < 0)
        return;
    const bool everyYear = item->checkState(EveryYearColumn) == Qt::Checked;
    if (rows[index].everyYear == everyYear)
        return;
    SetHolidayEveryYear(pnl_Date->text(), rows[index], everyYear);
    // The row moved, and may have replaced another: list the year again, once
    // the list is done with the item (a refused move shows the tick as stored).
    QMetaObject::invokeMethod(this, [this] { showYear(pnl_Date->text()); }, Qt::QueuedConnection);
}

void Tfrm_Holidays::btn_ImportClick()
{
    auto* dialog = new Tfrm_ImportHolidays(editorDate.year(), this);
    dialog->exec();
    showYear(yearOf(editorDate));
}

void Tfrm_Holidays::btn_NewClick()
{
    auto* dialog = new Tfrm_NewHoliday(this);
    // Proposes the whole date, not just the year: opened on 15 May and moved two years back, the
    // editor offers 15 May of that earlier year.
    dialog->setDate(editorDate);
    dialog->exec();
    // Read again after Cancel too. The year shown stays that of editorDate, so a holiday saved for
    // another year does not appear until the user moves there.
    showYear(yearOf(editorDate));
}
