/*
 * A scrolling grid of day icons, where a cell stands for the number row * Columns + column. The
 * cells hold no pictures: the delegate looks each one up by that number when it paints. A left
 * click or a key press ends in the iconChosen signal, which carries a viewport point that iconAt
 * turns back into a number. A right-button drag carries the number itself as MIME data and leaves
 * the selection alone.
 */
#include "ui/calendar/icon_picker.h"

#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Draws a cell's picture one pixel in from its top left corner.
class PictureDelegate : public QStyledItemDelegate {
public:
    // Takes the address of the picker's pointer, not its value, so a set given later through
    // setImages is painted without a new delegate.
    PictureDelegate(IconPicker* picker, const EventImages* const* pictures)
        : QStyledItemDelegate(picker), images(pictures) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        const int number = index.row() * IconPicker::Columns + index.column();
        // Before a set is given, or where it has no picture for this number, the cell shows only
        // its background.
        if (*images && (*images)->has(number))
            painter->drawPixmap(option.rect.topLeft() + QPoint(1, 1), (*images)->at(number));
    }

private:
    const EventImages* const* images;
};

} // namespace

IconPicker::IconPicker(QWidget* parent) : QTableWidget(RowCount, Columns, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A style's minimum section size can be larger than 18 pixels, so it is lowered before that
    // size is asked for.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(18);
    verticalHeader()->setDefaultSectionSize(18);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    // Tab leaves the picker like any other control; the arrow keys move inside it.
    setTabKeyNavigation(false);
    setItemDelegate(new PictureDelegate(this, &images));
    // A screen reader says each cell's icon number, as the icon is stored.
    setAccessibleName(tr("Day icons"));
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < Columns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
            item->setData(Qt::AccessibleTextRole, QStringLiteral("Icon %1").arg(row * Columns + column));
            setItem(row, column, item);
        }
    }
    setCurrentCell(0, 0);
    launchDrag = [](IconPicker* picker) {
        auto* drag = new QDrag(picker);
        auto* mime = new QMimeData;
        // The number travels as decimal text: icon 12 is the two bytes "12".
        mime->setData(QStringLiteral("application/x-chronella-icon"), QByteArray::number(picker->draggedIcon()));
        drag->setMimeData(mime);
        if (picker->images && picker->images->has(picker->draggedIcon()))
            drag->setPixmap(picker->images->at(picker->draggedIcon()));
        drag->exec(Qt::CopyAction);
    };
}

// Only the pointer is kept, so the caller's set must outlive its use here for painting and
// dragging.
void IconPicker::setImages(const EventImages* set)
{
    images = set;
    viewport()->update();
}

int IconPicker::selectedIcon() const
{
    // With no current cell the answer is 0, the same as for the first icon.
    return currentRow() < 0 ? 0 : currentRow() * Columns + qMax(0, currentColumn());
}

void IconPicker::selectIcon(int number)
{
    // The reverse of row * Columns + column: with 8 columns, 19 would be row 2, column 3.
    setCurrentCell(number / Columns, number % Columns);
}

int IconPicker::iconAt(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    return index.isValid() ? index.row() * Columns + index.column() : 0;
}

void IconPicker::mousePressEvent(QMouseEvent* event)
{
    // Noted for either button, since mouseMoveEvent measures the drag distance from here.
    dragStart.press(event->position().toPoint());
    // The right button only starts a drag; the chosen icon stays.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void IconPicker::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (dragging && (event->buttons() & Qt::RightButton) && dragStart.movedFarEnough(point)) {
        // Outside the rows the previous number stays.
        if (indexAt(point).isValid())
            dragIcon = iconAt(point);
        // QDrag::exec returns only once the drag has ended; the base class never sees this move.
        launchDrag(this);
        return;
    }
    QTableWidget::mouseMoveEvent(event);
}

void IconPicker::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit iconChosen(event->position().toPoint());
}

void IconPicker::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        // A key has no mouse position, so the middle of the current cell stands in and iconAt
        // finds that cell again.
        emit iconChosen(visualRect(currentIndex()).center());
        return;
    }
    QTableWidget::keyPressEvent(event);
}
