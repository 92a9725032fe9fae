/*
 * Gives the benchmarks a calendar store of known content in a temporary folder. Each of the two
 * classes closes the process's store, points CHRONELLA_HOME at its own folder and fills a store
 * there, one by writing settings directly, the other through the event book. The store and the
 * variable belong to the whole process, so the object made last decides where the data goes. All
 * content is computed from the event's number, so that repeated runs measure the same data.
 */
#include "bench_data.h"

#include "core/calendar/event_book.h"
#include "core/platform/date_format.h"
#include "core/platform/format_settings.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"

#include <QDate>
#include <QTimeZone>
#include <QUuid>

namespace {
const QDate firstDay(2020, 1, 1);
}

BenchStore::BenchStore(int events)
{
    SettingsStore::closeInstance();
    qputenv("CHRONELLA_HOME", dir.path().toUtf8());
    FillBenchEvents(events);
}

void FillBenchEvents(int events)
{
    // Set before a key is made, since dayKey and timeKey write their text in the current formats.
    // It stays in force after the fill.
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
        // Events 0, 10 and 20 fall on days 0, 3 and 6, so no day gets its colour twice.
        if (i % 10 == 0) {
            WriteSetting(key, "CalColor", "65535");
            WriteSetting(key, "CalIndex", QString::number(i % 40));
        }
    }
    transaction.commit();
}

BenchStore::~BenchStore()
{
    // This body runs before the member dir is destroyed, so the store is closed by the time its
    // folder is removed.
    SettingsStore::closeInstance();
}

QString BenchStore::dayKey(int i)
{
    // About three events a day.
    return FormatDateTime("ddddd", firstDay.addDays(i / 3));
}

// The three events of a day are at 8:30, 12:30 and 16:30 and so never share a key: event 7 is at
// 12:30 on 3 January 2020.
QString BenchStore::timeKey(int i)
{
    return FormatDateTime("t", QDateTime(firstDay, QTime(8 + i % 3 * 4, 30)));
}

void FillBenchBook(int events, int rules)
{
    FormatSettings::setCurrent(FormatSettings::us());
    const QTimeZone zones[] = {QTimeZone("Europe/Berlin"), QTimeZone("America/New_York"), QTimeZone("Asia/Tokyo"),
                               QTimeZone("Europe/London")};
    // A version 5 UUID depends on its input alone, so the UIDs are the same in every run. The
    // repeating events count on from `events` and share none with the others.
    const auto uid = [](int i) {
        return QUuid::createUuidV5(QUuid(), QString::number(i)).toString(QUuid::WithoutBraces) + QStringLiteral("@x.org");
    };
    StoreTransaction transaction;
    for (int i = 0; i < events; ++i) {
        CalendarEvent event;
        event.uid = uid(i);
        event.description = QStringLiteral("Project meeting no. %1").arg(i, 6, 10, QLatin1Char('0'));
        event.start = QDateTime(firstDay.addDays(i / 27), QTime(7 + i % 12, i % 4 * 15), zones[i % 4]);
        event.seconds = 1800 + i % 4 * 1800;
        SaveBookEvent(event);
    }
    for (int i = 0; i < rules; ++i) {
        CalendarEvent event;
        event.uid = uid(events + i);
        event.description = QStringLiteral("Series no. %1").arg(i, 4, 10, QLatin1Char('0'));
        event.start = QDateTime(firstDay.addDays(i * 3), QTime(9 + i % 8, 0), zones[i % 4]);
        event.seconds = 3600;
        event.repeat.kind = EventRepeat::Kind::Rule;
        RepeatRule& rule = event.repeat.rule;
        // The zone follows i % 4 too, so each kind of rule keeps to one zone: the weekly series to
        // Berlin, the daily ones to London.
        switch (i % 4) {
        case 0:
            rule.frequency = RepeatRule::Frequency::Weekly;
            rule.weekdays = {{0, Qt::DayOfWeek(event.start.date().dayOfWeek())}};
            break;
        case 1:
            rule.frequency = RepeatRule::Frequency::Monthly;
            rule.weekdays = {{2, Qt::Tuesday}};
            break;
        case 2:
            rule.frequency = RepeatRule::Frequency::Yearly;
            break;
        default:
            rule.frequency = RepeatRule::Frequency::Daily;
            rule.count = 30;
            break;
        }
        SaveBookEvent(event);
    }
    transaction.commit();
}

BenchBook::BenchBook(int events, int rules)
{
    SettingsStore::closeInstance();
    qputenv("CHRONELLA_HOME", dir.path().toUtf8());
    FillBenchBook(events, rules);
}

BenchBook::~BenchBook()
{
    SettingsStore::closeInstance();
}

QString BenchBook::storeFile() const
{
    return dir.path() + QStringLiteral("/settings.db");
}
