#include "core/store/preferences.h"

#include "core/platform/date_format.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

namespace Prefs {

namespace {

// How a stored flag reads. A flag that is on by default is on unless "No";
// one that is off by default is on only at exactly "Yes".
enum class FlagRule { OnlyYes, AllButNo };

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

QString read(const QString& name)
{
    return ReadSetting(StoreKeys::Preferences, name);
}

bool write(const QString& name, const QString& text)
{
    return WriteSetting(StoreKeys::Preferences, name, text);
}

bool readFlag(const Flag& flag)
{
    const QString stored = read(flag.name);
    return flag.rule == FlagRule::OnlyYes ? stored == StoreKeys::Yes : stored != StoreKeys::No;
}

const QString IsoFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

} // namespace

bool opensAtStart(Window window)
{
    return readFlag(startFlag(window));
}

bool setOpensAtStart(Window window, bool open)
{
    return write(startFlag(window).name, open ? StoreKeys::Yes : StoreKeys::No);
}

int trayDoubleClick()
{
    const QString stored = read(StoreKeys::TrayDoubleClick);
    return stored.isEmpty() ? int(Window::EventsCalendar) : ParseDecimal(stored);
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

QString recordedLocale()
{
    return read(StoreKeys::Locale);
}

bool setRecordedLocale(const QString& name)
{
    return write(StoreKeys::Locale, name);
}

} // namespace Prefs
