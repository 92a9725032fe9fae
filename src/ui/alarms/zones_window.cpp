#include "ui/alarms/zones_window.h"

#include "core/alarms/zone_rows.h"
#include "core/platform/clock.h"
#include "core/store/preferences.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"
#include "ui/platform/guarded.h"
#include "ui/platform/grid_lines.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/placement_widgets.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

QPointer<Tfrm_Zones> frm_Zones;

namespace {

// Designed widths; a column whose longest text is wider grows to hold it.
constexpr int ZoneWidth = 100;
constexpr int TimeWidth = 75;
constexpr int LocationWidth = 250;

} // namespace

Tfrm_Zones::Tfrm_Zones(QWidget* owner)
    : QWidget(owner, Qt::Window), ListView1(Named<QTreeWidget>("ListView1")),
      btn_Close(NamedButton("btn_Close", tr("Close"))), Timer1(Named<QTimer>("Timer1", this))
{
    frm_Zones = this;
    setObjectName(QStringLiteral("frm_Zones"));
    setWindowTitle(tr("Time Zones"));
    setAttribute(Qt::WA_DeleteOnClose);

    ListView1->setHeaderLabels({tr("Zone"), tr("Current Time"), tr("Location")});
    ListView1->headerItem()->setTextAlignment(TimeColumn, Qt::AlignCenter);
    ShowAsReport(ListView1);
    ListView1->setAccessibleName(tr("Time zones"));
    // The rows come sorted by zone and the stored row counts in that order,
    // so the header does not re-sort them.
    ListView1->header()->setSectionsClickable(false);
    ListView1->header()->setStretchLastSection(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn_Close);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);
    resize(279, 407);

    Timer1->setSingleShot(true);
    Timer1->setInterval(100);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, Guarded(this, &Tfrm_Zones::btn_CloseClick));
    connect(btn_Close, &QPushButton::clicked, this, Guarded(this, &Tfrm_Zones::btn_CloseClick));
    connect(Timer1, &QTimer::timeout, this, Guarded(this, &Tfrm_Zones::Timer1Timer));
}

void Tfrm_Zones::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown)
        return;
    shown = true;
    RunGuarded(&Tfrm_Zones::FormShow, this);
}

void Tfrm_Zones::FormShow()
{
    fillList();
    // Wide enough that every column shows whole, unless a stored size says otherwise.
    const int columns = ListView1->header()->length() + 2 * ListView1->frameWidth() +
                        ListView1->verticalScrollBar()->sizeHint().width();
    const QMargins margins = layout()->contentsMargins();
    resize(std::max(width(), columns + margins.left() + margins.right()), height());
    RestoreWindowPlacement(this, StoreKeys::ZonesWindow, true);
    Timer1->start();
}

void Tfrm_Zones::fillList()
{
    // One moment for every row: the times show when the window opened.
    const QDateTime nowUtc = Clock::now().toUTC();
    const QList<ZoneRow> rows = zoneRows(nowUtc);
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const ZoneRow& row : rows) {
        items << new QTreeWidgetItem(QStringList{row.zone, zoneTimeText(row.id, nowUtc), row.location});
        items.last()->setTextAlignment(TimeColumn, Qt::AlignCenter);
    }
    ListView1->clear();
    ListView1->addTopLevelItems(items);

    const int designed[] = {ZoneWidth, TimeWidth, LocationWidth};
    for (int column : {ZoneColumn, TimeColumn, LocationColumn}) {
        ListView1->resizeColumnToContents(column);
        ListView1->setColumnWidth(column, std::max(designed[column], ListView1->columnWidth(column)));
    }
}

void Tfrm_Zones::Timer1Timer()
{
    const std::optional<int> row = Prefs::lastZone(ListView1->topLevelItemCount());
    if (!row)
        return;
    QTreeWidgetItem* item = ListView1->topLevelItem(*row);
    ListView1->setCurrentItem(item);
    ListView1->scrollToItem(item, QAbstractItemView::EnsureVisible);
}

void Tfrm_Zones::btn_CloseClick()
{
    close();
}

// Runs only for a close the user asks for: a window destroyed with its owner
// is past its own destructor when the owner's takes it down, and stores nothing.
void Tfrm_Zones::closeEvent(QCloseEvent* event)
{
    StoreTransaction transaction;
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    if (!selected.isEmpty())
        Prefs::setLastZone(ListView1->indexOfTopLevelItem(selected.first()));
    SaveWindowPlacement(this, StoreKeys::ZonesWindow, true);
    transaction.commit();
    event->accept();
}
