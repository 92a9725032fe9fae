#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <QCoreApplication>

// Calendar events live below "Events" of the settings root. The kind of an
// event is the date format that names its key; the same date rendered with
// all four formats gives the four keys to read for that date.
namespace EventType {
inline const QString Day = QStringLiteral("ddddd");      // this day only: 12/14/1999
inline const QString Weekday = QStringLiteral("ddd");    // weekly: Tue
inline const QString MonthDay = QStringLiteral("d");     // monthly: 14
inline const QString YearDay = QStringLiteral("m/d");    // yearly: 12/14
inline const QStringList All = {Day, Weekday, MonthDay, YearDay};
} // namespace EventType

// The reminder subkeys below "Events\" K "\Reminders", in the order of an event row.
// Names in the store, translated ("ReminderKinds") only where they are shown.
inline const QStringList ReminderKinds = {QStringLiteral(QT_TRANSLATE_NOOP("ReminderKinds", "Day Before")),
                                          QStringLiteral(QT_TRANSLATE_NOOP("ReminderKinds", "Week Before")),
                                          QStringLiteral(QT_TRANSLATE_NOOP("ReminderKinds", "2 Weeks Before")),
                                          QStringLiteral(QT_TRANSLATE_NOOP("ReminderKinds", "Month Before"))};

// One event as listed for one selected day.
struct EventRow {
    QString time;           // time key, "9:30 AM"
    QString description;
    QString location;
    QString dateText;       // the key it was found under or goes to
    QString reminders[4];   // raw reminder values ("Yes" or empty), in ReminderKinds order
    QString type;           // one of EventType
    QString day;            // the date the row belongs to, short date
    int icon = 0;
    QString uid;            // the event's identity; empty for events stored before there were any

    bool operator==(const EventRow& other) const;
};

// The four keys of a date, in visiting order: day, weekday, month-day, year-day.
struct DayKeys {
    QString day;
    QString weekday;
    QString monthDay;
    QString yearDay;
    QStringList inOrder() const { return {day, weekday, monthDay, yearDay}; }
};
DayKeys KeysOfDate(const QDate& date);

// "Events\" + key, relative to the settings root.
QString EventKeyPath(const QString& key);

// Every event has an identity that other calendars know it by: "UIDs" beside
// "Locations" holds it under the event's time key. A copy is a new event
// with an identity of its own; a moved or edited event keeps its identity.
inline const QString UidsSubkey = QStringLiteral("UIDs");
// A fresh identity: "<uuid>@chronella".
QString NewEventUid();

// The events that the layout above cannot hold are records (event_book.h)
// below "Events\Records", a key that names no date: the readers of the
// layout pass over it.
inline const QString RecordsSubkey = QStringLiteral("Records");
// True for "Records", whatever its case.
bool IsRecordsKey(const QString& key);

// The events of a date: the day key's first, then the weekday, month-day and
// year-day keys', each in the store's order; nothing merged. A damaged icon
// number reads as no icon.
QList<EventRow> CollectDayEvents(const QDate& date);

// The first "CalColor" of the four keys that holds a number, or empty.
QString FindDayColor(const QDate& date);
// The first "CalIndex" that holds a number: day, month-day, year-day key (the grid's
// order), or with the weekday key second (the icon picker's order).
QString FindDayIcon(const QDate& date, bool withWeekday);

// A new event from the editor; the caller has asked about a conflict.
struct NewEvent {
    QDateTime moment;
    QString type;
    QString description;
    QString location;
    bool reminders[4] = {false, false, false, false};
    int icon = 0;
    QString uid; // empty: the identity of the event it replaces, else a fresh one
};
// True when it was saved.
bool StoreNewEvent(const NewEvent& event);
// What a new event without a description is refused with.
inline QString MissingEventDescriptionText()
{
    return QCoreApplication::translate("EventStore", "You must enter a description before saving this new event.");
}

// True when an event of that kind exists at that date and minute.
bool EventExists(const QDateTime& moment, const QString& type);

// Removes the event of that kind at that date and minute: its description,
// location, icon, identifier and reminder flags, then the keys left empty.
// The day's own icon and colour stay. True when it was deleted.
bool DeleteEvent(const QDateTime& moment, const QString& type);

// Where a row of a day's list is written: the key of its kind and date, and
// its value name.
struct EventPlace {
    QString key;
    QString time;
};

// A day's events as its list writes them back: each row at its place, then
// the icon and the colour the day's own key keeps (only numbers above 0 are
// written, so a black or system day colour does not survive a rewrite).
struct DayRewrite {
    QDate date;
    QList<EventRow> rows;
    QList<EventPlace> places; // one for each row, in the same order
    int icon = -1;
    int color = -1;
};

// Rebuilds the four keys of the date from the rewrite in one store
// transaction, provided the date's events in the store are still `stored`
// (what the list was filled with), compared under the write lock. Every key
// written carries its last row's icon.
enum class RewriteResult { Saved, Failed, DayChanged };
RewriteResult WriteDayRewrite(const DayRewrite& rewrite, const QList<EventRow>& stored);

// The colour number on the date's own key (not a shared weekday, month-day
// or year-day key); -1 when there is none or it is no number.
int DayKeyColor(const QDate& date);

// Deletes every event, day colour and day icon. True when done.
bool DeleteAllEvents();

// The clock time a time key names under the current time formats; none
// for a name that is no time. Read once per key and formats: a calendar's
// time keys are a few hundred texts that recur throughout.
std::optional<QTime> ReadTimeKey(const QString& text);
