/*
 * Keeps holidays as keys of the settings store and turns them into rows for a list and back. The
 * path helpers build the key names for reading, writing and removing alike, so all of these meet
 * at the same keys. A row carries the name of the key it was read from, and rewriting, removing or
 * moving it relies on that name to find the old key. Changes that touch several keys run in a
 * transaction, and its commit decides the result.
 */
#include "core/holidays/holiday_store.h"

#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

#include <QSet>

#include <algorithm>
#include <optional>

using StoreKeys::Holidays;
using StoreKeys::SettingsRoot;

namespace {

// Beside the year keys; no year is named so.
const QString EveryYear = QStringLiteral("Every Year");

// A year's key ("yyyy") or the every-year key.
QString branchPath(const QString& branch)
{
    return Holidays + QLatin1Char('\\') + branch;
}

QString keyPath(const QString& branch, const QString& keyName)
{
    return branchPath(branch) + QLatin1Char('\\') + keyName;
}

// Removes a holiday date key, and its year's key (or the every-year key) when
// that holds no other. Inside the caller's transaction.
void removeHolidayKey(const QString& branch, const QString& keyName)
{
    // The day's key has to go first, since the branch can only be found empty after that.
    StoreKey().deleteKey(SettingsRoot + keyPath(branch, keyName));
    DeleteKeyIfEmpty(SettingsRoot + branchPath(branch));
}

// A holiday date key "m/d" as a date of the year; invalid when it is none.
QDate dateOfKey(int year, const QString& keyName, QChar separator)
{
    // The caller must have made sure that the separator is there. Without one the position is -1
    // and both parts are the whole text, so "5" would pass for 5 May.
    const qsizetype at = keyName.indexOf(separator);
    bool monthRead = false;
    bool dayRead = false;
    const int month = keyName.left(at).toInt(&monthRead);
    const int day = keyName.mid(at + 1).toInt(&dayRead);
    // QDate itself refuses days the year does not have: "2/29" is a date in 2024 and invalid in
    // 2025.
    return monthRead && dayRead ? QDate(year, month, day) : QDate();
}

std::optional<QDate> readBack(const HolidayRow& row)
{
    if (row.date.isEmpty())
        return std::nullopt;
    return TryParseShortDate(row.date);
}

} // namespace

QString HolidayPath(const QDate& date)
{
    return Holidays + QLatin1Char('\\') + FormatDateTime(QStringLiteral("yyyy\\m/d"), date);
}

QString EveryYearHolidayPath(const QDate& date)
{
    return keyPath(EveryYear, FormatDateTime(QStringLiteral("m/d"), date));
}

QDate HolidayKeyDate(int year, const QString& keyName)
{
    const QChar separator = FormatSettings::current().dateSeparator;
    return keyName.contains(separator) ? dateOfKey(year, keyName, separator) : QDate();
}

// An empty name under the year counts as none, so the every-year holiday shows through it.
QString HolidayName(const QDate& date)
{
    const QString ofTheYear = ReadSetting(HolidayPath(date), QString());
    return ofTheYear.isEmpty() ? ReadSetting(EveryYearHolidayPath(date), QString()) : ofTheYear;
}

bool StoreHoliday(const QDate& date, const QString& name, bool everyYear)
{
    if (!everyYear)
        return WriteSetting(HolidayPath(date), QString(), name);
    // The year's own key must go as well, because a look-up asks the year first and would still
    // find the old name there. Other years' own holidays on that day are left and keep precedence.
    StoreTransaction transaction;
    WriteSetting(EveryYearHolidayPath(date), QString(), name);
    const QString year = FormatDateTime(QStringLiteral("yyyy"), date);
    const QString keyName = FormatDateTime(QStringLiteral("m/d"), date);
    if (SettingsStore::instance().findKey(SettingsRoot + keyPath(year, keyName)))
        removeHolidayKey(year, keyName);
    return transaction.commit();
}

QList<HolidayRow> CollectHolidayRows(const QString& year)
{
    QList<HolidayRow> rows;
    StoreReadScope reads;
    StoreKey key;
    const QChar separator = FormatSettings::current().dateSeparator;
    const int yearNumber = year.toInt();
    // A year without a key is no error: it has no rows of its own, and the every-year ones are
    // still added below.
    const QStringList yearKeys = key.openKey(SettingsRoot + branchPath(year), false) ? key.subkeyNames() : QStringList();
    for (const QString& keyName : yearKeys) {
        HolidayRow row;
        row.keyName = keyName;
        row.name = ReadSetting(branchPath(year) + QLatin1Char('\\') + keyName, QString());
        // Rows whose key name is no date are kept too. Rewriting the year deletes its whole branch
        // and writes back just the rows it is given, so a row left out here would be lost then.
        row.listed = keyName.contains(separator);
        const QDate date = row.listed ? dateOfKey(yearNumber, keyName, separator) : QDate();
        if (date.isValid())
            row.date = FormatDateTime(QStringLiteral("ddddd"), date);
        rows.append(row);
    }
    if (key.openKey(SettingsRoot + branchPath(EveryYear), false)) {
        for (const QString& keyName : key.subkeyNames()) {
            // 29 February is a holiday of the leap years only.
            const QDate date = HolidayKeyDate(yearNumber, keyName);
            if (date.isValid())
                rows.append({FormatDateTime(QStringLiteral("ddddd"), date),
                             ReadSetting(keyPath(EveryYear, keyName), QString()), keyName, true, true});
        }
    }
    // The year's own rows were appended first, and the stable sort leaves them ahead of an
    // every-year row of the same date.
    SortHolidayRows(rows);
    return rows;
}

void SortHolidayRows(QList<HolidayRow>& rows)
{
    struct Keyed {
        std::optional<QDate> date;
        HolidayRow row;
    };
    // Each date is parsed once beforehand, not again in every comparison.
    QList<Keyed> keyed;
    keyed.reserve(rows.size());
    for (const HolidayRow& row : rows)
        keyed.append({readBack(row), row});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // A row with a date comes before one without. Two rows without dates must compare as
        // equal, or the order would be inconsistent and they would not keep their places.
        if (!a.date || !b.date)
            return a.date.has_value() && !b.date.has_value();
        return *a.date < *b.date;
    });
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i] = keyed[i].row;
}

bool RewriteHolidayYear(const QString& year, const QList<HolidayRow>& allRows)
{
    QList<HolidayRow> rows = allRows;
    rows.removeIf([](const HolidayRow& row) { return row.everyYear; });
    // Rows already under their date's key keep it; the others take their
    // date's key when it is free and stay under their own key otherwise.
    QList<QString> targets(rows.size());
    QSet<QString> taken; // lower case: store names compare without regard to case
    auto ownPath = [&](const HolidayRow& row) { return keyPath(year, row.keyName); };
    QList<std::optional<QDate>> dates;
    // Rows that stay where they are claim their keys first, whatever their place in the list. If
    // both "05/01" and "5/1" exist, the latter is the proper key of 1 May and is held here, so the
    // former stays under its own name in the next loop; alone, it would move to "5/1".
    for (qsizetype i = 0; i < rows.size(); ++i) {
        dates.append(readBack(rows[i]));
        const QString own = ownPath(rows[i]);
        if (!dates[i] || HolidayPath(*dates[i]).compare(own, Qt::CaseInsensitive) == 0) {
            targets[i] = own;
            taken.insert(own.toLower());
        }
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!targets[i].isEmpty())
            continue;
        // The date is present here, as a row without one got its own key as target in the first
        // loop.
        const QString path = HolidayPath(*dates[i]);
        targets[i] = taken.contains(path.toLower()) ? ownPath(rows[i]) : path;
        taken.insert(targets[i].toLower());
    }

    StoreTransaction transaction;
    // The whole branch goes before the rows are written, so a holiday missing from the list is
    // thereby removed, and an empty list leaves the year without a key.
    StoreKey().deleteKey(SettingsRoot + branchPath(year));
    for (qsizetype i = 0; i < rows.size(); ++i)
        WriteSetting(targets[i], QString(), rows[i].name);
    return transaction.commit();
}

bool DeleteEveryYearHoliday(const HolidayRow& row)
{
    StoreTransaction transaction;
    // The row's everyYear flag is not checked: the key name is looked for among the every-year
    // holidays whichever branch the row came from.
    removeHolidayKey(EveryYear, row.keyName);
    return transaction.commit();
}

bool SetHolidayEveryYear(const QString& year, const HolidayRow& row, bool everyYear)
{
    // A row whose key names no date in this year has no place to move to, and one already on the
    // wanted side has no need; both give false with nothing changed.
    const QDate date = HolidayKeyDate(year.toInt(), row.keyName);
    if (!date.isValid() || row.everyYear == everyYear)
        return false;
    StoreTransaction transaction;
    WriteSetting(everyYear ? EveryYearHolidayPath(date) : HolidayPath(date), QString(), row.name);
    // The old key is removed by the name it was read under, not by its date, since "05/01" and
    // "5/1" are the same day but different keys. It lies in the other branch, so the name just
    // written is not hit.
    removeHolidayKey(row.everyYear ? EveryYear : year, row.keyName);
    return transaction.commit();
}
