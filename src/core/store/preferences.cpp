/*
 * Gives each preference a typed getter and setter over settings that are stored as text. Calls go
 * through a few private helpers that pick the value name, the store key and the rule for reading
 * the text, so a getter and its setter stay in step. Numbers that don't parse become a default or
 * nothing, and setters pass on the result of the write.
 */
#include "core/store/preferences.h"

#include "core/platform/date_format.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

namespace Prefs {

namespace {

// How a stored flag reads. A flag that is on by default is on unless "No";
// one that is off by default is on only at exactly "Yes".
enum class FlagRule { OnlyYes, AllButNo };

// The name is a reference, so a Flag must be made from a string that outlives it, as the StoreKeys
// constants do; one made from a temporary and then returned would dangle.
struct Flag {
    const QString& name;
    FlagRule rule;
};

Flag startFlag(Window window)
{
    switch (window) {
    case Window::EventsCalendar:
        return {StoreKeys::OpenCalendar, FlagRule::AllButNo};
    case Window::AlarmManager:
        return {StoreKeys::OpenAlarmManager, FlagRule::OnlyYes};
    case Window::TaskLists:
        break;
    }
    return {StoreKeys::OpenTaskLists, FlagRule::OnlyYes};
}

QString read(const QString& name, const QString& key = StoreKeys::Preferences)
{
    return ReadSetting(key, name);
}

bool write(const QString& name, const QString& text, const QString& key = StoreKeys::Preferences)
{
    return WriteSetting(key, name, text);
}

// Comparison is exact. A stored "yes" is off under OnlyYes but on under AllButNo, and so an empty
// text gives each rule its default.
bool readFlag(const Flag& flag, const QString& key = StoreKeys::Preferences)
{
    const QString stored = read(flag.name, key);
    return flag.rule == FlagRule::OnlyYes ? stored == StoreKeys::Yes : stored != StoreKeys::No;
}

// Both states are written out, so once a flag has been set its default no longer decides.
bool writeFlag(const Flag& flag, bool on, const QString& key = StoreKeys::Preferences)
{
    return write(flag.name, on ? StoreKeys::Yes : StoreKeys::No, key);
}

// A decimal that the user may not have stored yet, or damaged by hand: none
// either way, so that the caller takes its default.
std::optional<int> readNumber(const QString& name)
{
    return TryParseInteger(read(name));
}

Flag floatingFlag(Floating window)
{
    return {window == Floating::EventsCalendar ? StoreKeys::CalendarOnTop : StoreKeys::TaskListOnTop,
            FlagRule::OnlyYes};
}

// Each list has its own prefix, so column 2 of one doesn't overwrite column 2 of the other.
QString columnName(ColumnList list, int column)
{
    return (list == ColumnList::DayEvents ? StoreKeys::ColumnPrefix : StoreKeys::TaskColumnPrefix)
           + QString::number(column);
}

const QString PrintRange = QStringLiteral("Option Index");
const Flag PrintHolidays{StoreKeys::IncludeHolidays, FlagRule::AllButNo};

const Flag Notifications{StoreKeys::DesktopNotifications, FlagRule::AllButNo};

// Used for both writing and reading the last run. It has no milliseconds and no zone, so the
// fraction is dropped and the text reads back as local time.
const QString IsoFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

} // namespace

bool opensAtStart(Window window)
{
    return readFlag(startFlag(window));
}

bool setOpensAtStart(Window window, bool open)
{
    return writeFlag(startFlag(window), open);
}

// Only parsing is checked here: a stored 7 is returned as 7, and the caller must cope with a
// number that is no Window.
int trayDoubleClick()
{
    return readNumber(StoreKeys::TrayDoubleClick).value_or(int(Window::EventsCalendar));
}

bool setTrayDoubleClick(int window)
{
    return write(StoreKeys::TrayDoubleClick, QString::number(window));
}

QString timeServer()
{
    return read(StoreKeys::TimeServer);
}

bool setTimeServer(const QString& server)
{
    return write(StoreKeys::TimeServer, server);
}

// With 8 entries, "7" gives 7, "8" and an empty text give DefaultSnoozeEntry, and "-3" gives -1.
// Negative numbers fold into one value so that callers have a single "no entry" to test for.
int snoozeEntry(int entryCount)
{
    bool ok = false;
    const int entry = read(StoreKeys::SnoozeIndex).toInt(&ok);
    if (!ok || entry >= entryCount)
        return DefaultSnoozeEntry;
    return entry < 0 ? -1 : entry;
}

bool setSnoozeEntry(int entry)
{
    return write(StoreKeys::SnoozeIndex, QString::number(entry));
}

// An empty text is treated as "0" and then checked like any other, so a list without rows still
// gives nothing. With 5 rows, "4" gives 4 and "5" gives nothing.
std::optional<int> lastZone(int rowCount)
{
    QString stored = read(StoreKeys::LastZone);
    if (stored.isEmpty())
        stored = QStringLiteral("0");
    bool ok = false;
    const int row = stored.toInt(&ok);
    if (!ok || row < 0 || row >= rowCount)
        return std::nullopt;
    return row;
}

bool setLastZone(int row)
{
    return write(StoreKeys::LastZone, QString::number(row));
}

QDateTime lastRun()
{
    return QDateTime::fromString(read(StoreKeys::LastRun), IsoFormat);
}

bool setLastRun(const QDateTime& moment)
{
    return write(StoreKeys::LastRun, moment.toString(IsoFormat));
}

bool floatsOnTop(Floating window)
{
    return readFlag(floatingFlag(window));
}

bool setFloatsOnTop(Floating window, bool on)
{
    return writeFlag(floatingFlag(window), on);
}

std::optional<int> columnWidth(ColumnList list, int column)
{
    return readNumber(columnName(list, column));
}

bool setColumnWidth(ColumnList list, int column, int width)
{
    return write(columnName(list, column), QString::number(width));
}

// Not checked against the tree, which may have fewer nodes than when the position was stored.
int lastTaskList()
{
    return readNumber(StoreKeys::LastTaskList).value_or(1);
}

bool setLastTaskList(int position)
{
    return write(StoreKeys::LastTaskList, QString::number(position));
}

std::optional<int> lastPriority()
{
    return readNumber(StoreKeys::LastPriority);
}

bool setLastPriority(int entry)
{
    return write(StoreKeys::LastPriority, QString::number(entry));
}

// Parses directly because readNumber looks only under StoreKeys::Preferences, while the print
// options have their own key.
std::optional<int> printRange()
{
    return TryParseInteger(read(PrintRange, StoreKeys::PrintEvents));
}

bool setPrintRange(int option)
{
    return write(PrintRange, QString::number(option), StoreKeys::PrintEvents);
}

bool printIncludesHolidays()
{
    return readFlag(PrintHolidays, StoreKeys::PrintEvents);
}

// Must name the same key as the getter; without it the flag would land under
// StoreKeys::Preferences and never be read back.
bool setPrintIncludesHolidays(bool include)
{
    return writeFlag(PrintHolidays, include, StoreKeys::PrintEvents);
}

bool desktopNotifications()
{
    return readFlag(Notifications);
}

bool setDesktopNotifications(bool show)
{
    return writeFlag(Notifications, show);
}

QString recordedLocale()
{
    return read(StoreKeys::Locale);
}

bool setRecordedLocale(const QString& name)
{
    return write(StoreKeys::Locale, name);
}

} // namespace Prefs
