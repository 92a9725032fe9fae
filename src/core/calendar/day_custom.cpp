/*
 * Stores and removes a date's own colour and icon as values on the date's keys. Each function
 * derives the keys from the date and writes through one helper, where an empty text means
 * deletion. The functions that touch several values group their writes in a store transaction and
 * return the result of its commit.
 */
#include "core/calendar/day_custom.h"

#include "core/calendar/event_store.h"
#include "core/store/color_number.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

using StoreKeys::CalColor;
using StoreKeys::CalIndex;
using StoreKeys::SettingsRoot;

namespace {

// Writing the empty text deletes the value (and, like every write, creates the key).
bool writeDayValue(const QString& key, const QString& name, const QString& text)
{
    return WriteStoreString(SettingsRoot, EventKeyPath(key), name, text);
}

void deleteEmptyKeys(const DayKeys& keys)
{
    for (const QString& key : keys.inOrder())
        DeleteKeyIfEmpty(SettingsRoot + EventKeyPath(key));
}

} // namespace

bool StoreDayColor(const QDate& date, int colorNumber)
{
    const DayKeys keys = KeysOfDate(date);
    StoreTransaction transaction;
    if (colorNumber == ColorNumber::White) {
        writeDayValue(keys.day, CalColor, QString());
        // Clearing a colour the day never had still creates the day key, so the sweep comes after
        // the write.
        deleteEmptyKeys(keys);
    } else {
        writeDayValue(keys.day, CalColor, QString::number(colorNumber));
    }
    return transaction.commit();
}

bool StoreDayIcon(const QDate& date, int icon)
{
    const DayKeys keys = KeysOfDate(date);
    StoreTransaction transaction;
    if (icon != 0) {
        writeDayValue(keys.day, CalIndex, QString::number(icon));
        // The day key now holds the icon, so the other three keys give theirs up.
        for (const QString& key : {keys.monthDay, keys.weekday, keys.yearDay})
            writeDayValue(key, CalIndex, QString());
    } else {
        for (const QString& key : keys.inOrder())
            writeDayValue(key, CalIndex, QString());
    }
    // Needed in both branches, since clearing a value can leave a key with nothing in it.
    deleteEmptyKeys(keys);
    return transaction.commit();
}

bool RemoveDaysIcon(const QDate& date)
{
    StoreTransaction transaction;
    for (const QString& key : KeysOfDate(date).inOrder())
        writeDayValue(key, CalIndex, QString());
    return transaction.commit();
}

bool SetDayKeyIcon(const QDate& date, int icon)
{
    // Zero is not special here: it is stored as the text "0", where StoreDayIcon would delete the
    // value.
    return writeDayValue(KeysOfDate(date).day, CalIndex, QString::number(icon));
}
