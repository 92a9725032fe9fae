/*
 * Keeps a list of what is due in step with the store and the clock. Showing the window, a change
 * in the store and the turn of a minute all end in fillList, which collects the items anew and
 * rebuilds the rows. Store changes go through refreshSoon, which merges a burst of them into one
 * refill. Rows and items share their order, so a row's index finds its item, and an activated row
 * sends that item's date out as dayRequested.
 */
#include "ui/calendar/upcoming_window.h"

#include "core/alarms/alarm_minute.h"
#include "core/calendar/record_occurrences.h"
#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"
#include "ui/platform/grid_lines.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

QPointer<Tfrm_Upcoming> frm_Upcoming;

namespace {

// An item with a record gets the time text of that occurrence's details; one without gets the
// plain time of its moment.
QString timeText(const UpcomingItem& item)
{
    return item.record ? ListedTimeText(item.record->occurrence.details)
                       : FormatDateTime(QStringLiteral("t"), item.moment);
}

} // namespace

Tfrm_Upcoming::Tfrm_Upcoming(QWidget* parent)
    : WorkingWindow(StoreKeys::UpcomingWindow, QSize(520, 330), parent), lbl_Upcoming(Named<QLabel>("lbl_Upcoming")),
      lst_Upcoming(Named<QTreeWidget>("lst_Upcoming")),
      btn_Calendar(NamedButton("btn_Calendar", tr("&Show in Calendar"))),
      btn_Close(NamedButton("btn_Close", tr("Close"))), minuteTimer(new QTimer(this))
{
    frm_Upcoming = this;
    setObjectName(QStringLiteral("frm_Upcoming"));
    setWindowTitle(tr("Upcoming"));

    lbl_Upcoming->setWordWrap(true);
    lst_Upcoming->setHeaderLabels({tr("Date"), tr("Time"), tr("Kind"),
                                   tr("Description"), tr("Location")});
    lst_Upcoming->setAccessibleName(tr("Upcoming events and alarms"));
    lst_Upcoming->setAccessibleDescription(tr("Enter shows the selected day in the Events Calendar"));
    ShowAsReport(lst_Upcoming);
    lst_Upcoming->header()->setStretchLastSection(true);
    lst_Upcoming->setColumnWidth(0, 75);
    lst_Upcoming->setColumnWidth(1, 65);
    lst_Upcoming->setColumnWidth(2, 75);
    lst_Upcoming->setColumnWidth(3, 165);
    // The heading's texts for a filled list carry an & shortcut, and the buddy makes that shortcut
    // move the focus to the list.
    lbl_Upcoming->setBuddy(lst_Upcoming);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn_Calendar);
    buttons->addWidget(btn_Close);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(lbl_Upcoming);
    layout->addWidget(lst_Upcoming, 1);
    layout->addLayout(buttons);
    setCentralWidget(central);
    setTabOrder(lst_Upcoming, btn_Calendar);
    setTabOrder(btn_Calendar, btn_Close);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(btn_Close, &QPushButton::clicked, this, &QWidget::close);
    // A double click or Enter.
    connect(lst_Upcoming, &QTreeWidget::itemActivated, this,
            Guarded([this](QTreeWidgetItem* item, int) { lst_UpcomingActivated(item); }));
    connect(btn_Calendar, &QPushButton::clicked, this,
            Guarded([this] { lst_UpcomingActivated(lst_Upcoming->currentItem()); }));
    // A change made in any window, or by another program, shows here too.
    connect(&SettingsStore::instance().notifier(), &StoreNotifier::changed, this, &Tfrm_Upcoming::refreshSoon);
    // What has passed leaves the list at the turn of its minute.
    minuteTimer->setSingleShot(true);
    connect(minuteTimer, &QTimer::timeout, this, Guarded(this, &Tfrm_Upcoming::fillList));
}

void Tfrm_Upcoming::FormShow()
{
    fillList();
    lst_Upcoming->setFocus();
}

// Only the first change of a burst queues a refill; the others return at once, as that refill
// reads the store after them.
void Tfrm_Upcoming::refreshSoon()
{
    if (refreshPending)
        return;
    refreshPending = true;
    // Once per burst of changes, after the handler that wrote has ended.
    QTimer::singleShot(0, this, Guarded([this] {
        // Cleared before the refill, so that a failure in fillList cannot leave it set and block
        // later refreshes.
        refreshPending = false;
        fillList();
    }));
}

void Tfrm_Upcoming::fillList()
{
    const QDateTime now = Clock::now();
    // Each refill starts the single-shot timer again, which keeps the list following the clock. It
    // is started before the items are collected, so the next minute tries again even if that
    // fails.
    minuteTimer->start(MillisecondsToNextMinute(now));
    // The selection stays on its item when that is still listed.
    const int selected = lst_Upcoming->currentItem() ? lst_Upcoming->indexOfTopLevelItem(lst_Upcoming->currentItem()) : -1;
    // A copy, because both the items and the rows are replaced below.
    const std::optional<UpcomingItem> kept = selected >= 0 && selected < items.size()
                                               ? std::optional(items[selected]) : std::nullopt;
    items = CollectUpcoming(now, MostItems, Days);
    lst_Upcoming->clear();
    QList<QTreeWidgetItem*> rows;
    for (const UpcomingItem& item : std::as_const(items)) {
        rows << new QTreeWidgetItem(QStringList{FormatDateTime(QStringLiteral("ddddd"), item.moment), timeText(item),
                                                QCoreApplication::translate("UpcomingKindWord", qUtf8Printable(UpcomingKindWord(item.kind))), item.description, item.location});
    }
    lst_Upcoming->addTopLevelItems(rows);
    // The date, time and kind show whole, however long the locale's dates
    // and the language's words are: those columns grow to them.
    for (int column = 0; column < 3; ++column) {
        // Columns only ever grow: at a width of 75, contents of 60 leave it at 75 and contents of
        // 90 make it 90. A width the user has enlarged is kept as well.
        const int width = lst_Upcoming->columnWidth(column);
        lst_Upcoming->resizeColumnToContents(column);
        lst_Upcoming->setColumnWidth(column, std::max(width, lst_Upcoming->columnWidth(column)));
    }
    // -1 when nothing was selected or the item has left the list; the first row is selected then.
    const int again = kept ? int(items.indexOf(*kept)) : -1;
    if (!rows.isEmpty())
        lst_Upcoming->setCurrentItem(rows[std::max(again, 0)]);
    // Today is the first of the days, hence the - 1: from March 1, 14 days end on March 14. A list
    // that reaches MostItems names the count instead of this date, as it may stop before it.
    const QString last = FormatDateTime(QStringLiteral("dddd, mmmm d"), now.date().addDays(Days - 1));
    if (items.isEmpty())
        lbl_Upcoming->setText(tr("Nothing is due from now to %1.").arg(last));
    else if (items.size() >= MostItems)
        lbl_Upcoming->setText(tr("The first %1 &things due from now on:").arg(MostItems));
    else
        lbl_Upcoming->setText(tr("&Due from now to %1:").arg(last));
    btn_Calendar->setEnabled(!rows.isEmpty());
}

// The button passes the current item, which is null in an empty list; that gives row -1 and
// nothing is emitted.
void Tfrm_Upcoming::lst_UpcomingActivated(QTreeWidgetItem* item)
{
    const int row = item ? lst_Upcoming->indexOfTopLevelItem(item) : -1;
    if (row < 0 || row >= items.size())
        return;
    emit dayRequested(items[row].moment.date());
}
