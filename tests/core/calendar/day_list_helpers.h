#pragma once

// The day list as the calendar window drives it, for the tests of the core.

#include "core/calendar/day_list_model.h"
#include "core/platform/dialogs.h"

#include <QTest>

// The row of the list with that description; QFAIL when there is none.
inline std::optional<DayRow> rowNamed(const QList<DayRow>& rows, const QString& description)
{
    for (const DayRow& row : rows) {
        if (row.details().description == description)
            return row;
    }
    qWarning("no row %s", qPrintable(description));
    return std::nullopt;
}

// The day's rewrite as the calendar window runs it: planned, the day's icon
// question asked through Dialogs, written.
inline RewriteResult rewriteDay(DayListModel& list, const QDate& date)
{
    std::optional<DayRewritePlan> plan = list.planRewrite(date);
    if (!plan)
        return RewriteResult::DayChanged;
    if (plan->asksAboutIcon && Dialogs::askYesNo(plan->iconQuestion()))
        plan->dropDayIcon();
    return list.write(*plan);
}
