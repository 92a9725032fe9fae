#pragma once

#include "core/tasks/task_folders.h"
#include "ui/platform/drag_start.h"

#include <QTreeWidget>

#include <functional>
#include <utility>

// The tree of task folders and lists. It mirrors the task root folder: every
// node's file is found from the node texts down to it. Nodes open on a click
// or Enter, never when the keyboard moves the selection. A left-button move
// of 4 pixels or more drags the selected node (never the top one); drops from
// any source are reported with the point they landed on.
class TaskTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit TaskTree(QWidget* parent = nullptr);

    // Clears the tree and builds it from the disk, top node expanded.
    void rebuild();
    QTreeWidgetItem* topNode() const { return topLevelItem(0); }

    static TaskNodeKind kindOf(const QTreeWidgetItem* node);
    static bool isList(const QTreeWidgetItem* node) { return node && kindOf(node) == TaskNodeKind::List; }
    // The file of the node: a folder's path, or a list's path with ".lst".
    static QString diskPath(const QTreeWidgetItem* node);
    // The node itself when it is a folder, else the folder that holds it.
    static QTreeWidgetItem* folderOf(QTreeWidgetItem* node);

    // Every node, depth first, collapsed ones too; the top node comes first.
    QList<QTreeWidgetItem*> fullOrder() const;
    int positionOf(const QTreeWidgetItem* node) const;

    // A new node under the parent, in its alphabetical place.
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& text, TaskNodeKind kind);
    // Puts the node in its alphabetical place among the parent's children,
    // moving it there from wherever it was.
    void placeSorted(QTreeWidgetItem* parent, QTreeWidgetItem* node);

    // Selects the node, opening the folders above it so that it shows.
    void selectNode(QTreeWidgetItem* node);

    // Whether the point lies on the node's picture or text or to their left.
    bool onLabel(const QTreeWidgetItem* node, const QPoint& point) const;

    // The node the drag from this tree carries, handed over once; none
    // outside a drag.
    QTreeWidgetItem* takeDraggedNode() { return std::exchange(draggedNode, nullptr); }
    // Starts the drag; replaceable so tests can see a drag begin.
    void setDragLauncher(std::function<void(TaskTree*)> launch) { launchDrag = std::move(launch); }

signals:
    // A click on a node, or Enter.
    void nodeOpened();
    // The in-place edit of the node ended with this text.
    void renameRequested(QTreeWidgetItem* node, const QString& text);
    void dropped(QWidget* source, const QPoint& point);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QTreeWidgetItem* makeNode(const QString& text, TaskNodeKind kind) const;
    void addChildren(QTreeWidgetItem* parent, const TaskNode& node);
    void setDropTarget(QTreeWidgetItem* node);
    QTreeWidgetItem* dropTarget = nullptr;
    QTreeWidgetItem* draggedNode = nullptr;
    DragStart dragStart{4};
    std::function<void(TaskTree*)> launchDrag;
    // Shared by every node: loaded once per tree.
    QIcon folderPicture;
    QIcon listPicture;
};
