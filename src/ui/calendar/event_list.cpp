/*
 * Turns the typed rows of one day into the lines of a tree widget, and answers the keys and drags
 * made on them. Filling clears the list and makes one item per row in the same order, so a line's
 * index is also its row's index; a row taken from the day list needs its line removed at the same
 * index to keep that true. The icon set is looked at while an item is made, so it has to be set
 * before the rows for icons to show. A drag starts with the press, which notes the point and
 * selects, and goes on in the move, which calls the launcher.
 */
#include "ui/calendar/event_list.h"

#include "core/calendar/repeat_description.h"
#include "core/platform/date_format.h"

#include "ui/calendar/event_images.h"
#include "ui/platform/grid_lines.h"

#include <algorithm>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Marks the time of an occurrence of a repeating event with a repeat sign at
// the cell's right, in the room the column keeps beside the longest time.
class RepeatMarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class goes first: it paints the cell's background, which would cover a mark
        // drawn earlier.
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(RepeatsRole).toBool())
            return;
        // The painter is shared with the cells drawn after this one, so the changed pen must not
        // outlast the mark.
        painter->save();
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        // On a selected row the mark takes the highlighted text colour, to stand out from the
        // selection as the time does.
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(0, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter,
                          QStringLiteral("\u21BB"));
        painter->restore();
    }
};

} // namespace

EventList::EventList(QWidget* parent) : QTreeWidget(parent)
{
    // The view does not take ownership of a column's delegate; the list as its parent deletes it.
    setItemDelegateForColumn(Time, new RepeatMarkDelegate(this));
    // The number of labels sets the number of columns, and their order must match the Column enum,
    // by which makeItem and the hiding below address them.
    setHeaderLabels({tr("Time"), tr("Description"), tr("Location"),
                     tr("Date"), tr("Day Before"), tr("Week Before"),
                     tr("2 Weeks Before"), tr("Month Before"), tr("Type"),
                     QStringLiteral("ddddd")});
    // Designed widths: the time column holds an icon and the longest time
    // key whole; stored widths replace these.
    const int timeText = std::max(fontMetrics().horizontalAdvance(QStringLiteral("12:00 PM")),
                                  fontMetrics().horizontalAdvance(
                                      FormatDateTime(QStringLiteral("t"), QDateTime(QDate(2000, 1, 1), QTime(12, 0)))));
    // 16 is the icon's width, and 24 leaves room for the margins and the repeat mark: a longest
    // time of 50 pixels gives a column of 90.
    const int widths[] = {timeText + 16 + 24, 100, 100, 75};
    for (int c = 0; c < 4; ++c)
        setColumnWidth(c, widths[c]);
    // An empty list has nothing to scroll to.
    const auto scrollOnlyWithRows = [this] {
        setHorizontalScrollBarPolicy(topLevelItemCount() > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    };
    // Called once by hand, as no signal tells of the empty state the list starts in. Afterwards
    // the three signals cover it: clear() reports a model reset, not removed rows.
    scrollOnlyWithRows();
    connect(model(), &QAbstractItemModel::rowsInserted, this, scrollOnlyWithRows);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, scrollOnlyWithRows);
    connect(model(), &QAbstractItemModel::modelReset, this, scrollOnlyWithRows);
    for (int c = DayBefore; c <= Day; ++c)
        setColumnHidden(c, true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    setAcceptDrops(true);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(false);
    ShowGridLines(this);
    // The drag carries the selected line's index as decimal text, "2" for the third line. The mime
    // data belongs to the drag once set, and exec returns when the drag is over.
    launchDrag = [](EventList* list) {
        auto* drag = new QDrag(list);
        auto* mime = new QMimeData;
        mime->setData(QStringLiteral("application/x-chronella-event"), QByteArray::number(list->selectedIndex()));
        drag->setMimeData(mime);
        drag->exec(Qt::MoveAction | Qt::CopyAction);
    };
}

void EventList::setImages(const EventImages* set)
{
    // The pointer is kept, not the set, so the set must outlive its use here; null means no icons.
    // Lines already made keep the icons they have.
    images = set;
}

QTreeWidgetItem* EventList::makeItem(const DayRow& row, const QString& dayText) const
{
    const EventDetails& details = row.details();
    const EventReminders& reminders = details.reminders;
    const auto flag = [](bool on) { return on ? tr("Yes") : QString(); };
    auto* item = new QTreeWidgetItem(
        QStringList{DayRowTimeText(row), details.description, details.location, DayRowDateText(row),
                    flag(reminders.dayBefore), flag(reminders.weekBefore), flag(reminders.twoWeeksBefore),
                    flag(reminders.monthBefore), row.kind, dayText});
    // An icon number past the end of the set, such as 12 with ten pictures loaded, leaves the line
    // without an icon.
    if (images && images->has(details.icon))
        item->setIcon(0, images->at(details.icon));
    if (row.event->event.repeat.repeats()) {
        // Occurrences of a repeating event carry a repeat mark, and say so.
        const QString repeats = tr("repeats ") + DescribeRepeat(row.event->event);
        // This flag is what RepeatMarkDelegate looks for when it paints the time.
        item->setData(Time, RepeatsRole, true);
        item->setToolTip(Time, repeats);
        item->setToolTip(Description, repeats);
        // Accessible text replaces the shown text for a screen reader, so the description has to
        // be said again before the repeat.
        item->setData(Description, Qt::AccessibleTextRole, details.description + QStringLiteral(", ") + repeats);
    }
    return item;
}

void EventList::setRows(const QList<DayRow>& newRows)
{
    clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(newRows.size());
    // A list shows one day: its text is made once.
    QDate day;
    QString dayText;
    for (const DayRow& row : newRows) {
        // The date starts out invalid, so the first row with a valid day makes the text; later
        // rows of that day reuse it.
        if (row.day != day) {
            day = row.day;
            dayText = FormatDateTime(QStringLiteral("ddddd"), day);
        }
        items.append(makeItem(row, dayText));
    }
    // Added in one call, so the view handles one insertion instead of one per row.
    addTopLevelItems(items);
}

void EventList::removeLine(int index)
{
    // Taking an item out hands its ownership to the caller, hence the delete. An index outside the
    // list yields null, which delete ignores.
    delete takeTopLevelItem(index);
}

int EventList::selectedIndex() const
{
    const QList<QTreeWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : indexOfTopLevelItem(chosen.first());
}

void EventList::selectIndex(int index)
{
    // Cleared first, so that an index without a line, such as -1, leaves nothing selected.
    clearSelection();
    if (QTreeWidgetItem* item = topLevelItem(index)) {
        item->setSelected(true);
        setCurrentItem(item);
    }
}

void EventList::keyPressEvent(QKeyEvent* event)
{
    // Both the main Return key and the keypad's Enter count. Neither is passed on to the base
    // class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit editRequested();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void EventList::mousePressEvent(QMouseEvent* event)
{
    // The point is noted before the base class selects the row; mouseMoveEvent measures the
    // distance from it and drags whatever is selected by then.
    dragStart.press(event->position().toPoint());
    QTreeWidget::mousePressEvent(event);
}

void EventList::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        // Only the press selects: a row the pointer passes on its way must
        // not become the one that is dragged.
        if (dragStart.movedFarEnough(event->position().toPoint()) && selectedIndex() >= 0)
            launchDrag(this);
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void EventList::mouseReleaseEvent(QMouseEvent* event)
{
    dragStart.release();
    QTreeWidget::mouseReleaseEvent(event);
}

void EventList::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepted here and in dragMoveEvent, as Qt delivers no drop to a widget that refused the
    // drag.
    event->acceptProposedAction();
}

void EventList::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void EventList::dropEvent(QDropEvent* event)
{
    // A drop on the list itself changes nothing.
    event->ignore();
}
