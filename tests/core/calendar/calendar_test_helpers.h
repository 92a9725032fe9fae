#pragma once

// Events and their values in the store, as the calendar tests of the core
// set them up and read them back.

#include "core/calendar/event_store.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

#include <QTest>

#include <sqlite3.h>

// Tuesday, December 15, 2026: keys 12/15/2026, Tue, 15 and 12/15.
inline const QDate Tuesday(2026, 12, 15);

inline QDateTime at(const QDate& date, int hour, int minute = 0)
{
    return QDateTime(date, QTime(hour, minute));
}

inline NewEvent makeEvent(const QDateTime& moment, const QString& type, const QString& description,
                          const QString& location = {}, int icon = 0)
{
    NewEvent event;
    event.moment = moment;
    event.type = type;
    event.description = description;
    event.location = location;
    event.icon = icon;
    return event;
}

// A value below "Events\" key; sub is "" or "\Events", "\Icons", ...
// Tuesday with "Broken" at 9:00 AM, whose icon is no number, "Standup" on
// Tuesdays at 10:00 AM, a day icon and colour that are no numbers, and "Odd
// one" under a value name that is no time.
inline void StoreDamagedTuesday()
{
    StoreNewEvent(makeEvent(at(Tuesday, 9), EventType::Day, "Broken"));
    StoreNewEvent(makeEvent(at(Tuesday, 10), EventType::Weekday, "Standup"));
    QVERIFY(WriteSetting("Events\\12/15/2026\\Icons", "9:00 AM", "five"));
    QVERIFY(WriteSetting("Events\\12/15/2026", "CalIndex", "star"));
    QVERIFY(WriteSetting("Events\\12/15/2026", "CalColor", "abc"));
    QVERIFY(WriteSetting("Events\\12/15/2026\\Events", "quarter past", "Odd one"));
}

inline QString eventValue(const QString& key, const QString& sub, const QString& name)
{
    return ReadSetting(EventKeyPath(key) + sub, name);
}

inline void setEventValue(const QString& key, const QString& name, const QString& text)
{
    QVERIFY(WriteSetting(EventKeyPath(key), name, text));
}

inline bool eventKeyExists(const QString& key)
{
    StoreKey handle;
    return handle.openKey(StoreKeys::SettingsRoot + EventKeyPath(key), false);
}

// Every key and value below a path, one line each, to compare whole branches.
inline QStringList dump(const QString& path = StoreKeys::SettingsRoot)
{
    QStringList lines;
    StoreKey key;
    if (!key.openKey(path, false))
        return lines;
    for (const QString& name : key.valueNames())
        lines << path + " [" + name + "] = " + key.readValue(name);
    for (const QString& sub : key.subkeyNames())
        lines << path + "\\" + sub << dump(path + "\\" + sub);
    return lines;
}

// A second connection to the store file, as another instance would have.
class OtherConnection {
public:
    OtherConnection() { sqlite3_open(qPrintable(SettingsStore::instance().filePath()), &db); }
    ~OtherConnection() { sqlite3_close(db); }
    Q_DISABLE_COPY_MOVE(OtherConnection)
    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db = nullptr;
};
