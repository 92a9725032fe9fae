#pragma once

#include "core/calendar/event_store.h"
#include "ui/platform/drag_start.h"

#include <QTreeWidget>

#include <functional>

// The selected day's list of events (one row per event, ten columns of which
// the last six are hidden). A left-button move of more than 10 pixels drags
// the selected row.
class EventList : public QTreeWidget {
    Q_OBJECT
public:
    explicit EventList(QWidget* parent = nullptr);

    void setRows(const QList<EventRow>& rows);
    // The selected row, when there is one.
    std::optional<EventRow> selectedRow() const;
    int selectedIndex() const;
    void selectIndex(int index);

    // Draws each row's icon from this set.
    void setImages(const class EventImages* images);

    // What starts the drag; replaceable so tests can see a drag begin.
    void setDragLauncher(std::function<void(EventList*)> launch) { launchDrag = std::move(launch); }

signals:
    // Enter on the list: edit the selected row.
    void editRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum Column { Time, Description, Location, Date, DayBefore, WeekBefore, TwoWeeksBefore, MonthBefore, Type, Day };
    QTreeWidgetItem* makeItem(const EventRow& row) const;
    static EventRow rowOf(const QTreeWidgetItem* item);
    const EventImages* images = nullptr;
    DragStart dragStart{11};
    std::function<void(EventList*)> launchDrag;
};
