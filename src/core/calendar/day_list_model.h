#pragma once

#include "core/calendar/day_row.h"
#include "core/calendar/event_store.h"

#include <QDate>
#include <QList>
#include <QObject>

#include <optional>

// How a day's list is to be written back: each row's place in the store, and
// what the day keeps of its icon and colour. Worked out before the store is
// touched, so that the question below is never asked while a write
// transaction holds the store.
struct DayRewritePlan {
    DayRewrite rewrite;
    // No row stays on the date, and the date has an icon: the user is asked
    // whether the icon goes too.
    bool asksAboutIcon = false;

    QString iconQuestion() const;
    // The answer Yes: neither the day's icon nor its colour is written back.
    void dropDayIcon();
};

// A row whose time cannot be read is planned under its own key and value
// name: it stays where it is, and the other events of the day stay editable.
DayRewritePlan PlanDayRewrite(const QDate& date, const QList<EventRow>& rows);

// The Events Calendar's day list without its widgets: the date it shows, its
// typed rows (every occurrence on the date) as sorted and edited since it was
// filled, the check that the store still holds what it was filled with, the
// rewrite of the date's keys, and when a change in the store refreshes it.
class DayListModel : public QObject {
    Q_OBJECT
public:
    explicit DayListModel(QObject* parent = nullptr);

    // The date's rows from the store, by time: the sort column goes back to
    // the time, its direction stays.
    void fill(const QDate& date);
    // The date's rows from the store again, in the order the user chose.
    // Gives the row a fill would have listed first (a list without a
    // selection selects it).
    std::optional<DayRow> refresh(const QDate& date);

    QDate date() const { return listDate; }
    const QList<DayRow>& rows() const { return listed; }
    // The date's events of the key layout as the store held them at the
    // fill, in the store's order: what a rewrite checks and writes back.
    const QList<EventRow>& filledRows() const { return filled; }

    // A click on a column's heading: the same column again turns the order
    // round; another column sorts ascending.
    void sortBy(int column);
    int sortColumn() const { return column; }
    bool reverseSort() const { return reverse; }

    // Edits, kept until the list is written back.
    void removeRow(int index);
    // The removed rows of records leave the store (the keys do not hold
    // them). False when the store refused.
    bool removeRecords();

    // The store's rows of the date are no longer those the list was filled with.
    bool isStale() const;

    // A rewrite is planned, then asked about by the window, then written.
    // There is no plan when the list is not of `shownDate`, nor when it would
    // ask and the list is stale (the write checks again under the store's
    // lock: a rewrite from stale rows would erase events). Only events of the
    // key layout are rewritten; the others count as staying on the date.
    std::optional<DayRewritePlan> planRewrite(const QDate& shownDate) const;
    // Writes the plan over the rows the list was filled with.
    RewriteResult write(const DayRewritePlan& plan) const;

    // A change in the store (the store announces each one): refreshDue
    // follows once per burst of changes, after the running handler has ended.
    // While the list is busy (being edited or written back) it waits, and
    // comes when the busy stretch ends.
    void storeChanged();
    void beginBusy();
    void endBusy();
    // The list and the grid were just shown again from the store as it is
    // now: the refresh that the caller's own writes made due is not needed.
    void markShown() { refreshPending = false; }
    bool isBusy() const { return busy > 0; }

    // A busy stretch for a scope; it ends however the scope is left.
    class BusyStretch {
    public:
        explicit BusyStretch(DayListModel& model) : list(model) { model.beginBusy(); }
        ~BusyStretch() { list.endBusy(); }
        Q_DISABLE_COPY_MOVE(BusyStretch)

    private:
        DayListModel& list;
    };

signals:
    void refreshDue();

private:
    void sort();
    void runRefresh();

    QDate listDate;
    QList<EventRow> filled;
    QList<DayRow> listed;
    QList<EventPlace> removedRecords;
    // The list opens by time, earliest first.
    int column = 0;
    bool reverse = true;
    int busy = 0;
    bool refreshPending = false;
};
