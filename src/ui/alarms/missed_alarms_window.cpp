/*
 * Collects alarms that came due unheard into one sorted window, with a single desktop notice for
 * the whole list. Each batch is merged into the alarm list, from which the rows, heading and
 * notice are rebuilt. Row numbers double as indexes into that list, so the two must change
 * together. Opening a row hands its alarm to whoever listens to the signal; closing the window
 * lets go of the ringing entries still listed, unless the program is ending.
 */
#include "ui/alarms/missed_alarms_window.h"

#include "core/alarms/alarm_store.h"
#include "core/alarms/ringing_alarms.h"
#include "core/platform/date_format.h"
#include "core/store/preferences.h"
#include "ui/platform/grid_lines.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// Set by the constructor and null again once the window is destroyed, so test it before use.
QPointer<Tfrm_MissedAlarms> frm_MissedAlarms;

namespace {

// These values are the tree's column indexes, so their order must match the header labels set in
// the constructor.
enum MissedColumn { MissedDateColumn, MissedTimeColumn, MissedDescriptionColumn };

// The description column's least width: room for a usual description.
constexpr int MissedDescriptionWidth = 260;

} // namespace

Tfrm_MissedAlarms::Tfrm_MissedAlarms(QWidget* owner)
    : QWidget(owner, Qt::Window), Label1(Named<QLabel>("Label1")), lst_Missed(Named<QTreeWidget>("lst_Missed")),
      btn_DismissAll(NamedButton("btn_DismissAll", tr("Dismiss All"))),
      btn_Close(NamedButton("btn_Close", tr("Close")))
{
    frm_MissedAlarms = this;
    // May be null; both postNotice and the destructor test it before use.
    notifications = DesktopNotifications::program();
    setObjectName(QStringLiteral("frm_MissedAlarms"));
    setWindowTitle(tr("Missed Alarms"));
    setAttribute(Qt::WA_DeleteOnClose);

    Label1->setWordWrap(true);
    lst_Missed->setHeaderLabels({tr("Date"), tr("Time"), tr("Description")});
    lst_Missed->setAccessibleName(tr("Missed alarms"));
    ShowAsReport(lst_Missed);
    lst_Missed->header()->setStretchLastSection(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn_DismissAll);
    buttons->addWidget(btn_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(lst_Missed, 1);
    layout->addLayout(buttons);
    setTabOrder(lst_Missed, btn_DismissAll);
    setTabOrder(btn_DismissAll, btn_Close);
    lst_Missed->setFocus(); // Enter opens the first row at once

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // Needs no handler of its own: closeEvent drops whatever is still listed, whichever way the
    // window is closed.
    connect(btn_DismissAll, &QPushButton::clicked, this, &QWidget::close);
    connect(btn_Close, &QPushButton::clicked, this, &QWidget::close);
    // A double click or Enter.
    connect(lst_Missed, &QTreeWidget::itemActivated, this,
            Guarded([this](QTreeWidgetItem* item, int) { lst_MissedActivated(item); }));
}

Tfrm_MissedAlarms::~Tfrm_MissedAlarms()
{
    // Zero means no notice was posted. The pointer is tested too, since the notifier can be
    // destroyed before this window.
    if (notifications && notice != 0)
        notifications->close(notice);
}

void Tfrm_MissedAlarms::closeForProgramEnd()
{
    // Must be set before close(), which runs closeEvent at once; otherwise the remaining alarms
    // would be dropped instead of kept for the next start.
    programEnding = true;
    close();
}

void Tfrm_MissedAlarms::closeEvent(QCloseEvent* event)
{
    if (!programEnding) {
        // Alarms opened from the list were already removed from it, so their ringing entries are
        // left alone here.
        for (const DueAlarm& alarm : std::as_const(alarms))
            DropRinging(alarm.ringingId);
    }
    QWidget::closeEvent(event);
}

void Tfrm_MissedAlarms::addAlarms(const QList<DueAlarm>& missed)
{
    alarms += missed;
    // The stable sort keeps alarms with the same due time in the order they were added.
    std::stable_sort(alarms.begin(), alarms.end(),
                     [](const DueAlarm& a, const DueAlarm& b) { return a.missedAt < b.missedAt; });
    // Must follow the sort, because rows take their order from the list, and precede the measuring
    // below, which reads the column widths set there.
    fillList();
    postNotice();
    // Wide enough for every row's text, and tall enough for a few rows.
    int descriptionWidth = MissedDescriptionWidth;
    for (const DueAlarm& alarm : alarms)
        descriptionWidth = std::max(descriptionWidth, lst_Missed->fontMetrics().horizontalAdvance(alarm.description) + 16);
    const int columns = lst_Missed->header()->sectionSize(MissedDateColumn)
                      + lst_Missed->header()->sectionSize(MissedTimeColumn) + descriptionWidth;
    // Height for at least 5 and at most 12 rows: 3 alarms get room for 5, 20 get room for 12 and
    // scroll.
    const int rows = lst_Missed->sizeHintForRow(0) * std::clamp(int(alarms.size()), 5, 12);
    const QMargins margins = layout()->contentsMargins();
    const int width = columns + 2 * lst_Missed->frameWidth() + margins.left() + margins.right() + 24;
    const QSize wanted(std::min(width, 900), rows + lst_Missed->header()->sizeHint().height() + 110);
    // Added to while open, the list only grows: it does not jump under the mouse.
    if (isVisible()) {
        // Returning here also skips the centring below, so an open window stays where the user put
        // it.
        resize(size().expandedTo(wanted));
        return;
    }
    resize(wanted.expandedTo(minimumSizeHint()));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Tfrm_MissedAlarms::postNotice()
{
    // One notice for the whole list: a later batch replaces it with the new count.
    if (!notifications || !Prefs::desktopNotifications())
        return;
    if (notice != 0)
        notifications->close(notice);
    notice = notifications->post(NotificationForMissed(alarms));
}

void Tfrm_MissedAlarms::fillList()
{
    lst_Missed->clear();
    for (const DueAlarm& alarm : alarms) {
        auto* row = new QTreeWidgetItem(lst_Missed);
        row->setText(MissedDateColumn, FormatDateTime(AlarmDayKeyFormat, alarm.missedAt));
        row->setText(MissedTimeColumn, FormatDateTime(AlarmTimeKeyFormat, alarm.missedAt));
        row->setText(MissedDescriptionColumn, alarm.description);
    }
    lst_Missed->resizeColumnToContents(MissedDateColumn);
    lst_Missed->resizeColumnToContents(MissedTimeColumn);
    // Rebuilding puts the current row back at the top, ready for Enter.
    if (lst_Missed->topLevelItemCount() > 0)
        lst_Missed->setCurrentItem(lst_Missed->topLevelItem(0));
    updateHeading();
}

void Tfrm_MissedAlarms::updateHeading()
{
    Label1->setText(alarms.size() == 1 ? tr("1 alarm came due while Chronella could not ring. "
                                            "Double-click one, or press Enter, to open it.")
                                         : tr("%n alarms came due while Chronella could not ring. "
                                              "Double-click one, or press Enter, to open it.",
                                              nullptr, int(alarms.size())));
}

void Tfrm_MissedAlarms::lst_MissedActivated(QTreeWidgetItem* item)
{
    const int row = lst_Missed->indexOfTopLevelItem(item);
    if (row < 0 || row >= alarms.size())
        return;
    // Taken off the list before the signal goes out, so that closing the window later cannot drop
    // an alarm that now has its own window. The copy stays valid after the row is deleted.
    const DueAlarm alarm = alarms.takeAt(row);
    delete item;
    updateHeading();
    // Members are read after this call, so a connected slot must not delete this window directly.
    emit alarmOpened(alarm);
    // Every alarm opened: the list has done its job.
    if (alarms.isEmpty())
        close();
}
