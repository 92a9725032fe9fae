/*
 * Shows the task folders and lists as a tree built from the disk, and turns what the user does
 * there into signals. Each node carries its kind as a picture number, and its path is worked out
 * from the texts of the nodes above it, so a node's text and place must agree with the disk.
 * Renames and drops change nothing here: they are reported through renameRequested and dropped,
 * and the receiver moves nodes with placeSorted. A drag starts in the mouse handlers, which leave
 * the node in draggedNode for the receiver to take.
 */
#include "ui/tasks/task_tree.h"

#include "core/platform/paths.h"
#include "ui/platform/program_icon.h"

#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>

namespace {

// The node's picture number, which also tells its kind.
constexpr int ImageRole = Qt::UserRole;
constexpr int FolderImage = 0;
constexpr int ListImage = 2;

QIcon folderIcon()
{
    // A folder shows itself open while it is selected.
    QIcon icon(ProgramPicture(QStringLiteral("tree_folder.png")));
    icon.addPixmap(ProgramPicture(QStringLiteral("tree_folder_open.png")), QIcon::Selected);
    return icon;
}

// The in-place edit hands its text to the tree instead of the node: the
// node takes a new name only once the file on disk has it.
class RenameDelegate : public QStyledItemDelegate {
public:
    RenameDelegate(QObject* parent, std::function<void(const QModelIndex&, const QString&)> onCommit)
        : QStyledItemDelegate(parent), commit(std::move(onCommit))
    {
    }

    // The base class is not called, so the model keeps the old text until someone sets it on the
    // node.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            commit(index, edit->text());
    }

private:
    std::function<void(const QModelIndex&, const QString&)> commit;
};

} // namespace

TaskTree::TaskTree(QWidget* parent)
    : QTreeWidget(parent), folderPicture(folderIcon()), listPicture(ProgramPicture(QStringLiteral("menu_tasks.png")))
{
    setHeaderHidden(true);
    setIndentation(19);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setAcceptDrops(true);
    setItemDelegate(new RenameDelegate(this, [this](const QModelIndex& index, const QString& text) {
        QTreeWidgetItem* node = itemFromIndex(index);
        // An edit that ends with the text unchanged asks for no rename.
        if (!node || text == node->text(0))
            return;
        // After the editor has closed: the rename may ask the user something.
        QMetaObject::invokeMethod(this, [this, node, text] { emit renameRequested(node, text); },
                                  Qt::QueuedConnection);
    }));
    // The mime data is just a marker, needed because a QDrag does not start without any; the node
    // itself travels in draggedNode.
    launchDrag = [](TaskTree* tree) {
        auto* drag = new QDrag(tree);
        auto* mime = new QMimeData;
        mime->setData(QStringLiteral("application/x-chronella-task-node"), QByteArray());
        drag->setMimeData(mime);
        drag->exec(Qt::MoveAction);
    };
    // The signal carries no node: receivers look at currentItem(), which the click has already
    // set.
    connect(this, &QTreeWidget::itemClicked, this, [this] { emit nodeOpened(); });
}

// The node has no parent yet and belongs to the caller until it is inserted. Items are not
// editable by default, so the flag is added for in-place renaming.
QTreeWidgetItem* TaskTree::makeNode(const QString& text, TaskNodeKind kind) const
{
    auto* node = new QTreeWidgetItem({text});
    const bool list = kind == TaskNodeKind::List;
    node->setIcon(0, list ? listPicture : folderPicture);
    node->setData(0, ImageRole, list ? ListImage : FolderImage);
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    return node;
}

// clear() deletes the items, so node pointers taken before a rebuild must not be used after it.
void TaskTree::rebuild()
{
    clear();
    TaskNode root{TopNodeText, TaskNodeKind::Folder, {}};
    ScanTaskFolder(TaskRootFolder(), root);
    QTreeWidgetItem* top = makeNode(TopNodeText, TaskNodeKind::Folder);
    // The task root keeps its name.
    top->setFlags(top->flags() & ~Qt::ItemIsEditable);
    // Built whole before it joins the tree: one insertion for the view.
    addChildren(top, root);
    addTopLevelItem(top);
    // Expanding has no effect on an item outside a tree, so this comes after the insertion.
    top->setExpanded(true);
}

void TaskTree::addChildren(QTreeWidgetItem* parent, const TaskNode& node)
{
    for (const TaskNode& child : node.children) {
        QTreeWidgetItem* item = makeNode(child.text, child.kind);
        parent->addChild(item);
        addChildren(item, child);
    }
}

// Anything without the list picture counts as a folder. The node must not be null; isList checks
// that first.
TaskNodeKind TaskTree::kindOf(const QTreeWidgetItem* node)
{
    return node->data(0, ImageRole).toInt() == ListImage ? TaskNodeKind::List : TaskNodeKind::Folder;
}

// Walks up from the node, putting each text in front, so a list Home in the folder Work gives the
// top node's text, Work, Home. The node must already hang in its place, or the path is cut short.
QString TaskTree::diskPath(const QTreeWidgetItem* node)
{
    QStringList texts;
    for (const QTreeWidgetItem* up = node; up; up = up->parent())
        texts.prepend(up->text(0));
    return TaskNodeDiskPath(texts, kindOf(node));
}

QTreeWidgetItem* TaskTree::folderOf(QTreeWidgetItem* node)
{
    return isList(node) ? node->parent() : node;
}

QList<QTreeWidgetItem*> TaskTree::fullOrder() const
{
    QList<QTreeWidgetItem*> nodes;
    // The iterator takes a non-const tree, though it is used here just for reading.
    for (QTreeWidgetItemIterator it(const_cast<TaskTree*>(this)); *it; ++it)
        nodes << *it;
    return nodes;
}

// Counts from 0 at the top node, and gives -1 for null or a node outside this tree. Adding, moving
// or removing nodes shifts the positions after them.
int TaskTree::positionOf(const QTreeWidgetItem* node) const
{
    return fullOrder().indexOf(node);
}

QTreeWidgetItem* TaskTree::addNode(QTreeWidgetItem* parent, const QString& text, TaskNodeKind kind)
{
    QTreeWidgetItem* node = makeNode(text, kind);
    placeSorted(parent, node);
    return node;
}

// Taking a node out of the tree loses its expanded state and its selection, so both are noted
// first and put back at the end. It has to leave its old parent because insertChild ignores an
// item that still has one; this also keeps it from being compared with itself. Placing Bills among
// Auto and Home stops at Home, index 1; a node goes before others with an equal name.
void TaskTree::placeSorted(QTreeWidgetItem* parent, QTreeWidgetItem* node)
{
    const bool wasCurrent = currentItem() == node;
    const bool wasExpanded = node->isExpanded();
    if (QTreeWidgetItem* oldParent = node->parent())
        oldParent->removeChild(node);
    int index = 0;
    while (index < parent->childCount() && TaskNodeTextLess(parent->child(index)->text(0), node->text(0)))
        ++index;
    parent->insertChild(index, node);
    node->setExpanded(wasExpanded);
    if (wasCurrent)
        selectNode(node);
}

void TaskTree::selectNode(QTreeWidgetItem* node)
{
    setCurrentItem(node);
    // Scrolling is what opens the collapsed folders above the node.
    scrollToItem(node);
}

// Takes a point in viewport coordinates. With the row starting at 38, a picture 16 wide and a text
// of 50, the label ends at 38 + 16 + 50 + 12 = 116. A node inside a collapsed folder has an empty
// rectangle, so no point matches.
bool TaskTree::onLabel(const QTreeWidgetItem* node, const QPoint& point) const
{
    const QRect rect = visualItemRect(node);
    const int labelEnd = rect.left() + iconSize().width() + fontMetrics().horizontalAdvance(node->text(0)) + 12;
    return rect.top() <= point.y() && point.y() <= rect.bottom() && point.x() <= labelEnd;
}

void TaskTree::keyPressEvent(QKeyEvent* event)
{
    // During an in-place edit, Enter belongs to the editor and must not open the node.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        emit nodeOpened();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void TaskTree::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragStart.press(event->position().toPoint());
    QTreeWidget::mousePressEvent(event);
}

void TaskTree::mouseMoveEvent(QMouseEvent* event)
{
    // While the button is down the tree does not move its selection along.
    if (event->buttons() & Qt::LeftButton) {
        if (dragStart.movedFarEnough(event->position().toPoint()) && currentItem() && currentItem() != topNode()) {
            // Set before the launch, since the drop can arrive while launchDrag is still running.
            draggedNode = currentItem();
            launchDrag(this);
        }
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void TaskTree::mouseReleaseEvent(QMouseEvent* event)
{
    dragStart.release();
    QTreeWidget::mouseReleaseEvent(event);
}

// Keeps at most one node highlighted. An empty QVariant gives the old target its normal background
// back, and null, as over the blank area, just clears the highlight.
void TaskTree::setDropTarget(QTreeWidgetItem* node)
{
    if (dropTarget == node)
        return;
    if (dropTarget)
        dropTarget->setData(0, Qt::BackgroundRole, QVariant());
    dropTarget = node;
    if (dropTarget)
        dropTarget->setData(0, Qt::BackgroundRole, palette().color(QPalette::Highlight).lighter(160));
}

void TaskTree::dragEnterEvent(QDragEnterEvent* event)
{
    // The base class is left out, as it would judge the drag by its own mime types; here drags
    // from any source are let in.
    event->acceptProposedAction();
}

void TaskTree::dragMoveEvent(QDragMoveEvent* event)
{
    setDropTarget(itemAt(event->position().toPoint()));
    event->acceptProposedAction();
}

void TaskTree::dragLeaveEvent(QDragLeaveEvent* event)
{
    setDropTarget(nullptr);
    QTreeWidget::dragLeaveEvent(event);
}

void TaskTree::dropEvent(QDropEvent* event)
{
    // Cleared before the signal, because its receiver may move or delete the highlighted node.
    setDropTarget(nullptr);
    event->acceptProposedAction();
    // The source is null when the drag comes from another program. The base class does not run, so
    // the view moves no items by itself.
    emit dropped(qobject_cast<QWidget*>(event->source()), event->position().toPoint());
}
