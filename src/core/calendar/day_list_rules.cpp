/*
 * Orders the rows of the day list, and builds and takes apart the captions of the day menu.
 * CompareEventRows works on two rows alone, without the store, while DayMenuItems reads the store
 * for one date. The tab that DayMenuItems puts between description and time is what
 * DayMenuItemTime later splits a caption on.
 */
#include "core/calendar/day_list_rules.h"

#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"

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

QTime readTime(const QString& text)
{
    // Text that is no time becomes a null QTime, which CompareEventRows recognises by isValid().
    return TryParseShortTime(text).value_or(QTime());
}

} // namespace

int CompareEventRows(const EventRow& a, const EventRow& b, int sortColumn, bool reverse)
{
    int r = 0;
    if (sortColumn == 0) {
        // A value name that is no time comes after the times, either way round.
        const QTime timeA = readTime(a.time);
        const QTime timeB = readTime(b.time);
        if (!timeA.isValid() || !timeB.isValid()) {
            if (timeA.isValid() != timeB.isValid())
                return timeA.isValid() ? -1 : 1;
            r = sign(QString::compare(a.time, b.time, Qt::CaseSensitive));
            return reverse ? -r : r;
        }
        // Later goes first: 9:00 against 17:00 gives 1, which puts 17:00 ahead until reverse
        // negates it.
        r = timeA < timeB ? 1 : timeB < timeA ? -1 : 0;
    } else if (sortColumn == 1 || sortColumn == 2) {
        const QString& textA = sortColumn == 1 ? a.description : a.location;
        const QString& textB = sortColumn == 1 ? b.description : b.location;
        // Case-sensitive comparison by UTF-16 code unit, a prefix first.
        r = sign(QString::compare(textA, textB, Qt::CaseSensitive));
    }
    return reverse ? -r : r;
}

QStringList DayMenuItems(const QDate& date)
{
    const StoreReadScope oneView;
    QStringList items;
    StoreKey events;
    for (const QString& key : KeysOfDate(date).inOrder()) {
        if (!events.openKey(StoreKeys::SettingsRoot + EventKeyPath(key) + QStringLiteral("\\Events"), false))
            continue;
        for (const QString& time : events.valueNames()) {
            QString description = events.readValue(time);
            // 45 characters stay whole; 46 become 45 and three dots.
            if (description.size() > MenuDescriptionLength)
                description = description.left(MenuDescriptionLength) + QStringLiteral("...");
            items << description + QLatin1Char('\t') + time;
        }
    }
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Captions that collate as equal keep the order in which their keys were visited.
    std::stable_sort(items.begin(), items.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return items;
}

QString DayMenuItemTime(const QString& caption)
{
    const qsizetype tab = caption.indexOf(QLatin1Char('\t'));
    return tab < 0 ? caption : caption.mid(tab + 1);
}
