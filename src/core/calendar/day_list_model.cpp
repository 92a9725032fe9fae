/*
 * Holds one day's events between the store and the view, and plans how an edited list goes back.
 * fill takes two copies of the store's rows: one stays untouched as the baseline for isStale and
 * write, the other is sorted and edited. Store changes pass through a zero timer to runRefresh,
 * which emits refreshDue or, during a busy stretch, leaves the pending flag for endBusy to act on.
 */
#include "core/calendar/day_list_model.h"

#include "core/calendar/day_list_rules.h"
#include "core/platform/date_format.h"
#include "core/platform/dialogs.h"
#include "core/store/settings_store.h"

#include <QTimer>

#include <algorithm>

QString DayRewritePlan::iconQuestion() const
{
    return FormatDateTime(QStringLiteral("dddd, mmmm d, yyyy "), rewrite.date)
        + QStringLiteral("does not contain any events. Do you want to remove the day's icon also?");
}

void DayRewritePlan::dropDayIcon()
{
    rewrite.icon = 0;
    rewrite.color = 0;
}

DayRewritePlan PlanDayRewrite(const QDate& date, const QList<EventRow>& rows)
{
    DayRewritePlan plan;
    DayRewrite& rewrite = plan.rewrite;
    rewrite.date = date;
    rewrite.rows = rows;
    const QString storedIcon = FindDayIcon(date, false);
    // A missing icon gives -1 and unreadable text gives 0; both are below 1, so a row's icon can
    // take over in the loop.
    rewrite.icon = storedIcon.isEmpty() ? -1 : storedIcon.toInt();
    rewrite.color = DayKeyColor(date);

    const QString day = FormatDateTime(EventType::Day, date);
    bool remainsOnDay = false;
    for (const EventRow& row : rows) {
        const std::optional<QDate> rowDate = TryParseShortDate(row.day);
        const std::optional<QTime> rowTime = TryParseShortTime(row.time);
        if (rowDate && rowTime) {
            const QDateTime moment(*rowDate, *rowTime);
            // The place is rebuilt from the row's type and moment, so a row whose type, date or
            // time was edited moves to a new key or value name.
            rewrite.places.append({FormatDateTime(row.type, moment), FormatDateTime(QStringLiteral("t"), moment)});
        } else {
            rewrite.places.append({row.dateText, row.time});
        }
        // The first positive icon wins: with none stored and rows carrying 0, 3 and 5, the result
        // goes from -1 to 0 to 3 and stays there.
        if (rewrite.icon < 1)
            rewrite.icon = row.icon;
        if (row.day == day)
            remainsOnDay = true;
    }
    plan.asksAboutIcon = !remainsOnDay && rewrite.icon > 0;
    return plan;
}

DayListModel::DayListModel(QObject* parent) : QObject(parent)
{
    connect(&SettingsStore::instance().notifier(), &StoreNotifier::changed, this, &DayListModel::storeChanged);
}

void DayListModel::fill(const QDate& date)
{
    // Read before any member changes, so an exception from the store leaves the previous list and
    // its date intact.
    const QList<EventRow> rows = CollectDayEvents(date);
    listDate = date;
    filled = rows;
    listed = rows;
    column = 0;
    sort();
}

std::optional<EventRow> DayListModel::refresh(const QDate& date)
{
    const int chosenColumn = column;
    const bool chosenReverse = reverse;
    fill(date);
    // Taken between the two sorts, while the rows are still in time order; after the sort by the
    // chosen column another row may come first.
    const std::optional<EventRow> first = listed.isEmpty() ? std::nullopt : std::optional(listed.first());
    // Sorted from the time order, as a click on the heading would.
    column = chosenColumn;
    reverse = chosenReverse;
    sort();
    return first;
}

void DayListModel::sortBy(int clicked)
{
    if (clicked == column) {
        reverse = !reverse;
    } else {
        column = clicked;
        reverse = false;
    }
    sort();
}

void DayListModel::sort()
{
    // Rows that compare equal keep their earlier order, so the result depends on how the list was
    // arranged before the sort as well as on the column.
    std::stable_sort(listed.begin(), listed.end(), [this](const EventRow& a, const EventRow& b) {
        return CompareEventRows(a, b, column, reverse) < 0;
    });
}

void DayListModel::removeRow(int index)
{
    if (index >= 0 && index < listed.size())
        listed.removeAt(index);
}

void DayListModel::replaceRow(const EventRow& edited, const EventRow& replacement)
{
    // Removes at most one equal row, so a duplicate of it stays. The replacement is appended even
    // if the edited row is no longer listed, and the list is not sorted again here.
    listed.removeOne(edited);
    listed.append(replacement);
}

bool DayListModel::isStale() const
{
    return CollectDayEvents(listDate) != filled;
}

std::optional<DayRewritePlan> DayListModel::planRewrite(const QDate& shownDate) const
{
    if (listDate != shownDate || isStale())
        return std::nullopt;
    return PlanDayRewrite(listDate, listed);
}

RewriteResult DayListModel::write(const DayRewritePlan& plan) const
{
    // The baseline goes along with the plan, not the edited rows: it says what the store held when
    // the list was filled.
    return WriteDayRewrite(plan.rewrite, filled);
}

RewriteResult DayListModel::rewrite(const QDate& shownDate) const
{
    std::optional<DayRewritePlan> plan = planRewrite(shownDate);
    if (!plan)
        return RewriteResult::DayChanged;
    if (plan->asksAboutIcon && Dialogs::askYesNo(plan->iconQuestion()))
        plan->dropDayIcon();
    return write(*plan);
}

void DayListModel::storeChanged()
{
    if (refreshPending)
        return;
    refreshPending = true;
    // Once per burst of changes, after the handler that wrote has ended.
    QTimer::singleShot(0, this, &DayListModel::runRefresh);
}

void DayListModel::runRefresh()
{
    if (busy > 0)
        return; // still pending: the end of the busy stretch brings it
    // Cleared before the signal, so that a store change made by a receiver of refreshDue schedules
    // a new refresh instead of being swallowed.
    refreshPending = false;
    emit refreshDue();
}

void DayListModel::beginBusy()
{
    ++busy;
}

void DayListModel::endBusy()
{
    // Busy stretches nest, and only the end of the outermost one can release a waiting refresh.
    if (--busy > 0 || !refreshPending)
        return;
    // storeChanged returns at once while the flag is set, so it has to be cleared first. Going
    // through the timer again keeps refreshDue out of the caller that ends the stretch, which may
    // be a destructor.
    refreshPending = false;
    storeChanged();
}
