#pragma once

#include "core/calendar/day_row.h"
#include "ui/platform/drag_start.h"

#include <QTreeWidget>

#include <functional>

// Set on the time of an occurrence of a repeating event: its line carries a repeat mark.
inline constexpr int RepeatsRole = Qt::UserRole + 1;

// The selected day's list of events (one line per row of the day list, ten
// columns of which the last six are hidden): where the typed rows become
// text. A left-button move of more than 10 pixels drags the selected row.
class EventList : public QTreeWidget {
    Q_OBJECT
public:
    explicit EventList(QWidget* parent = nullptr);

    void setRows(const QList<DayRow>& rows);
    // Takes one line away, as the day list took its row away.
    void removeLine(int index);
    // The line selected, or -1: the index of its row in the day list.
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
    QTreeWidgetItem* makeItem(const DayRow& row, const QString& dayText) const;
    const EventImages* images = nullptr;
    DragStart dragStart{11};
    std::function<void(EventList*)> launchDrag;
};
