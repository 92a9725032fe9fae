/*
 * Fills a store in a temporary folder with repeatable calendar data. An event's number alone
 * decides its day, time and texts, so benchmarks can work out its keys again without reading the
 * store.
 */
#include "bench_data.h"

#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"

#include <QDate>

namespace {
const QDate firstDay(2020, 1, 1);
}

BenchStore::BenchStore(int events)
{
    // Closed before the folder changes, so that the fill below works on a store in the new folder.
    SettingsStore::closeInstance();
    qputenv("CHRONELLA_HOME", dir.path().toUtf8());
    FillBenchEvents(events);
}

void FillBenchEvents(int events)
{
    FormatSettings::setCurrent(FormatSettings::us());
    StoreTransaction transaction;
    for (int i = 0; i < events; ++i) {
        const QString key = "Events\\" + BenchStore::dayKey(i);
        const QString time = BenchStore::timeKey(i);
        WriteSetting(key + "\\Events", time, QStringLiteral("Event number %1").arg(i));
        WriteSetting(key + "\\Locations", time, QStringLiteral("Room %1").arg(i % 50));
        WriteSetting(key + "\\Icons", time, QString::number(i % 40));
        WriteSetting(key + "\\Reminders\\Day Before", time, "Yes");
        WriteSetting(key + "\\Reminders\\Week Before", time, "Yes");
        if (i % 10 == 0) {
            WriteSetting(key, "CalColor", "65535");
            WriteSetting(key, "CalIndex", QString::number(i % 40));
        }
    }
    transaction.commit();
}

BenchStore::~BenchStore()
{
    // The member dir removes its folder only after this body, so the store is closed while its
    // files still exist.
    SettingsStore::closeInstance();
}

QString BenchStore::dayKey(int i)
{
    // About three events a day.
    return FormatDateTime("ddddd", firstDay.addDays(i / 3));
}

QString BenchStore::timeKey(int i)
{
    // Gives 8:30, 12:30 and 16:30 in turn, so the three events of a day never share a time: 3, 4
    // and 5 all fall on 2 January 2020.
    return FormatDateTime("t", QDateTime(firstDay, QTime(8 + i % 3 * 4, 30)));
}
