/*
 * Holds one date's rows between reading them from the store and writing them back. A fill keeps
 * two copies: the stored rows, left untouched as the reference for staleness and rewriting, and
 * the listed rows, which are sorted and edited. A rewrite is planned from the rows still listed
 * and then written against the reference, while removed records are deleted separately. Store
 * changes are gathered into one queued refresh signal, held back while the list is busy.
 */
#include "core/calendar/day_list_model.h"

#include "core/calendar/day_list_rules.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"

#include <QTimer>

#include <algorithm>
#include <QCoreApplication>

QString DayRewritePlan::iconQuestion() const
{
    return QCoreApplication::translate("DayRewritePlan", "%1 does not contain any events. Do you want to remove the day's icon also?")
        .arg(FormatDateTime(QStringLiteral("dddddd"), rewrite.date));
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
    // -1 stands for no stored icon; a stored text that is no number becomes 0. Both let the rows
    // below supply one.
    rewrite.icon = storedIcon.isEmpty() ? -1 : storedIcon.toInt();
    rewrite.color = DayKeyColor(date);

    const QString day = FormatDateTime(EventType::Day, date);
    // A day's rows share a few dates and kinds: each is read and rendered once.
    QHash<QString, std::optional<QDate>> dates;
    QHash<std::pair<QString, QDate>, QString> keys;
    bool remainsOnDay = false;
    for (const EventRow& row : rows) {
        auto rowDate = dates.constFind(row.day);
        if (rowDate == dates.cend())
            rowDate = dates.insert(row.day, TryParseShortDate(row.day));
        const std::optional<QTime> rowTime = ReadTimeKey(row.time);
        if (*rowDate && rowTime) {
            auto key = keys.constFind({row.type, **rowDate});
            if (key == keys.cend())
                key = keys.insert({row.type, **rowDate}, FormatDateTime(row.type, **rowDate));
            // Rendered as a UTC time: the same text, without asking where local midnight falls.
            rewrite.places.append({*key, FormatDateTime(QStringLiteral("t"), QDateTime(**rowDate, *rowTime, Qt::UTC))});
        } else {
            rewrite.places.append({row.dateText, row.time});
        }
        // The first icon above zero wins. With nothing stored and rows carrying 0, 5 and 7, the
        // value goes from -1 to 0 to 5 and stays there.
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
    DayEvents day = ReadDayEvents(date);
    filled = std::move(day.stored);
    listed = std::move(day.rows);
    listDate = date;
    // Removals not yet carried out belong to the old list and are forgotten with it.
    removedRecords.clear();
    column = 0;
    sort();
}

std::optional<DayRow> DayListModel::refresh(const QDate& date)
{
    const int chosenColumn = column;
    const bool chosenReverse = reverse;
    fill(date);
    // Taken while the rows are still in the order fill gave them, before the chosen column is
    // applied.
    const std::optional<DayRow> first = listed.isEmpty() ? std::nullopt : std::optional(listed.first());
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
        // For column 0 the unreversed order puts later times first: 9:00 against 10:00 compares as
        // 1. Earliest first needs reverse set, as it is in a new model.
        reverse = false;
    }
    sort();
}

void DayListModel::sort()
{
    // Stable, so rows that compare equal keep their previous order, such as the time order among
    // equal descriptions.
    std::stable_sort(listed.begin(), listed.end(), [this](const DayRow& a, const DayRow& b) {
        return CompareDayRows(a, b, column, reverse) < 0;
    });
}

void DayListModel::removeRow(int index)
{
    if (index < 0 || index >= listed.size())
        return;
    // Only records need remembering. A row of the key layout goes simply by being absent from the
    // next planned rewrite.
    if (listed[index].isRecord())
        removedRecords.append(listed[index].place());
    listed.removeAt(index);
}

bool DayListModel::isStale() const
{
    // Reads the key layout again and compares it with the untouched copy, so sorting or removing
    // listed rows does not make the list stale.
    return CollectDayEvents(listDate) != filled;
}

std::optional<DayRewritePlan> DayListModel::planRewrite(const QDate& shownDate) const
{
    if (listDate != shownDate)
        return std::nullopt;
    // The rows of the key layout that stay, as the store holds them, in the
    // list's order.
    QHash<QString, const EventRow*> stored;
    stored.reserve(filled.size());
    // Key and value name together identify a row. The pointers lead into the filled list, which
    // must not change while they are in use.
    for (const EventRow& row : filled)
        stored.insert(row.dateText + QLatin1Char('\n') + row.time, &row);
    QList<EventRow> keyed;
    keyed.reserve(listed.size());
    bool recordStays = false;
    for (const DayRow& row : listed) {
        if (row.isRecord()) {
            recordStays = true;
        } else if (const EventRow* found = stored.value(row.place().key + QLatin1Char('\n') + row.place().time)) {
            keyed.append(*found);
        }
    }
    DayRewritePlan plan = PlanDayRewrite(listDate, keyed);
    // The plan sees only key layout rows, so a record still listed has to cancel the question
    // here.
    plan.asksAboutIcon = plan.asksAboutIcon && !recordStays;
    // Asked about stale rows, the user would answer for events they do not see.
    if (plan.asksAboutIcon && isStale())
        return std::nullopt;
    return plan;
}

RewriteResult DayListModel::write(const DayRewritePlan& plan) const
{
    return WriteDayRewrite(plan.rewrite, filled);
}

bool DayListModel::removeRecords()
{
    bool removed = true;
    // The removal stands left of && so that it runs for every place, even after an earlier one
    // failed.
    for (const EventPlace& place : std::as_const(removedRecords))
        removed = RemoveBookEvent(place) && removed;
    removedRecords.clear();
    return removed;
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
    if (!refreshPending)
        return; // the list was shown again meanwhile
    if (busy > 0)
        return; // still pending: the end of the busy stretch brings it
    refreshPending = false;
    emit refreshDue();
}

void DayListModel::beginBusy()
{
    ++busy;
}

void DayListModel::endBusy()
{
    if (--busy > 0 || !refreshPending)
        return;
    // Cleared first, or storeChanged would take the refresh as already queued and return. If an
    // older timer is still waiting, the first to run clears the flag and the other does nothing.
    refreshPending = false;
    storeChanged();
}
