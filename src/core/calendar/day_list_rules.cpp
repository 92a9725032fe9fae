#include "core/calendar/day_list_rules.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

constexpr int MenuDescriptionLength = 45;

int sign(int value)
{
    // QString::compare promises only a sign, not a size; this brings it to -1, 0 or 1, so 7 gives
    // 1 - 0 = 1.
    return (value > 0) - (value < 0);
}

// An all-day row sorts as a time before midnight; a time key that names
// no time has none.
bool hasTime(const DayRow& row)
{
    return row.allDay || row.time.isValid();
}

int minuteOf(const DayRow& row)
{
    return row.allDay ? -1 : row.time.msecsSinceStartOfDay();
}

} // namespace

int CompareDayRows(const DayRow& a, const DayRow& b, int sortColumn, bool reverse)
{
    int r = 0;
    if (sortColumn == 0) {
        // A value name that is no time comes after the times, either way round.
        if (!hasTime(a) || !hasTime(b)) {
            if (hasTime(a) != hasTime(b))
                return hasTime(a) ? -1 : 1;
            r = sign(QString::compare(a.place().time, b.place().time, Qt::CaseSensitive));
            return reverse ? -r : r;
        }
        const int timeA = minuteOf(a);
        const int timeB = minuteOf(b);
        r = timeA < timeB ? 1 : timeB < timeA ? -1 : 0;
    } else if (sortColumn == 1 || sortColumn == 2) {
        const QString& textA = sortColumn == 1 ? a.details().description : a.details().location;
        const QString& textB = sortColumn == 1 ? b.details().description : b.details().location;
        // Case-sensitive comparison by UTF-16 code unit, a prefix first.
        r = sign(QString::compare(textA, textB, Qt::CaseSensitive));
    }
    return reverse ? -r : r;
}

QStringList DayMenuItems(const QList<DayRow>& rows)
{
    QStringList items;
    for (const DayRow& row : rows) {
        QString description = row.details().description;
        if (description.size() > MenuDescriptionLength)
            description = description.left(MenuDescriptionLength) + QStringLiteral("...");
        items << description + QLatin1Char('\t') + DayRowTimeText(row);
    }
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(items.begin(), items.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return items;
}

QString DayMenuItemTime(const QString& caption)
{
    const qsizetype tab = caption.indexOf(QLatin1Char('\t'));
    return tab < 0 ? caption : caption.mid(tab + 1);
}
