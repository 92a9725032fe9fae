#pragma once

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

// The Events Calendar's day list without its widgets: the date it shows, the
// rows it was filled with from the store, the rows as sorted and edited since,
// the check that the store still holds what it was filled with, the rewrite,
// and when a change in the store refreshes it.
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
    std::optional<EventRow> refresh(const QDate& date);

    QDate date() const { return listDate; }
    const QList<EventRow>& rows() const { return listed; }
    const QList<EventRow>& filledRows() const { return filled; }

    // A click on a column's heading: the same column again turns the order
    // round; another column sorts ascending.
    void sortBy(int column);
    int sortColumn() const { return column; }
    bool reverseSort() const { return reverse; }

    // Edits, kept until the list is written back.
    void removeRow(int index);
    // The editor's Save of an edited row: the old row leaves, the new one is appended.
    void replaceRow(const EventRow& edited, const EventRow& replacement);

    // The store's rows of the date are no longer those the list was filled with.
    bool isStale() const;

    // A rewrite is planned, then asked about, then written. There is no plan
    // when the list is not of `shownDate` or is stale: a rewrite from stale
    // rows would erase events.
    std::optional<DayRewritePlan> planRewrite(const QDate& shownDate) const;
    // Writes the plan over the rows the list was filled with.
    RewriteResult write(const DayRewritePlan& plan) const;
    // All three steps, the question asked through Dialogs.
    RewriteResult rewrite(const QDate& shownDate) const;

    // A change in the store (the store announces each one): refreshDue
    // follows once per burst of changes, after the running handler has ended.
    // While the list is busy (being edited or written back) it waits, and
    // comes when the busy stretch ends.
    void storeChanged();
    void beginBusy();
    void endBusy();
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
    QList<EventRow> listed;
    // The list opens by time, earliest first.
    int column = 0;
    bool reverse = true;
    int busy = 0;
    bool refreshPending = false;
};
