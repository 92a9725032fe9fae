// Fills the data folder ($CHRONELLA_HOME) with a month of sample data around
// today: events of every frequency with reminders and icons, holidays, day
// colours and icons, alarms (one daily) and two task folders of lists.
// It writes through the same store rules as the program, in the date formats
// of the environment's locale, so Chronella started there reads it all.

#include "core/alarms/alarm_store.h"
#include "core/calendar/day_custom.h"
#include "core/calendar/event_book.h"
#include "core/calendar/event_store.h"
#include "core/holidays/holiday_store.h"
#include "core/platform/date_format.h"
#include "core/platform/date_settings.h"
#include "core/platform/paths.h"
#include "core/store/preferences.h"
#include "core/store/settings_store.h"
#include "core/tasks/task_file.h"
#include "core/tasks/task_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

// Shared by the failure paths below. QTextStream buffers, so a message may reach stderr only when
// this static object is destroyed at normal exit.
QTextStream err(stderr);

// A colour number as the store keeps it: red in the low byte.
int colorNumber(int red, int green, int blue)
{
    // Each part must already be 0 to 255, since nothing is masked and a larger value would spill
    // into the next byte. For example (255, 236, 170) gives 255 + 60416 + 11141120 = 11201791, or
    // 0xAAECFF.
    return red | (green << 8) | (blue << 16);
}

// Builds one event and stores it, naming it on stderr if the store refuses. The reminder is an
// index into the event's reminders, taken from the enum in storeEvents; the default of -1 sets
// none.
bool storeEvent(const QDate& date, QTime time, const QString& type, const QString& description,
                const QString& location, int icon, int reminder = -1)
{
    NewEvent event;
    event.moment = QDateTime(date, time);
    event.type = type;
    event.description = description;
    event.location = location;
    event.icon = icon;
    // Zero is a real index (DayBefore), so the test has to be >= 0 rather than > 0.
    if (reminder >= 0)
        event.reminders[reminder] = true;
    if (StoreNewEvent(event))
        return true;
    err << "Could not store the event " << description << ".\n";
    return false;
}

bool storeEvents(const QDate& today)
{
    enum { DayBefore, WeekBefore, TwoWeeksBefore, MonthBefore };
    const QDate first(today.year(), today.month(), 1);
    // The weekday after today, so the weekly event shows in the list soon.
    const QDate nextDay = today.addDays(1);
    bool ok = true;
    ok &= storeEvent(today, QTime(9, 0), EventType::Day, "Staff meeting", "Room 2", 12);
    ok &= storeEvent(today, QTime(12, 30), EventType::Day, "Lunch with Sam", "Corner café", 0);
    ok &= storeEvent(today, QTime(18, 0), EventType::Weekday, "Choir practice", "Town hall", 20);
    ok &= storeEvent(nextDay, QTime(7, 30), EventType::Weekday, "Swimming", "Leisure centre", 0);
    ok &= storeEvent(today.addDays(-6), QTime(14, 15), EventType::Day, "Dentist", "High Street", 5, DayBefore);
    ok &= storeEvent(today.addDays(3), QTime(10, 0), EventType::Day, "Car service", "Garage", 0, DayBefore);
    ok &= storeEvent(first, QTime(9, 0), EventType::MonthDay, "Pay the rent", "", 30);
    ok &= storeEvent(first.addDays(14), QTime(20, 0), EventType::MonthDay, "Book club", "Library", 0);
    ok &= storeEvent(today.addDays(9), QTime(19, 0), EventType::YearDay, "Anna's birthday", "", 8, WeekBefore);
    ok &= storeEvent(today.addDays(-11), QTime(11, 0), EventType::YearDay, "Wedding anniversary", "", 8,
                     TwoWeeksBefore);
    ok &= storeEvent(today.addDays(24), QTime(8, 0), EventType::Day, "Flight to Lisbon", "Airport", 40, MonthBefore);
    // All day over several dates: the grid marks each of them.
    CalendarEvent conference;
    conference.description = QStringLiteral("Design conference");
    conference.location = QStringLiteral("Exhibition centre");
    conference.allDay = true;
    conference.start = QDateTime(today.addDays(5), QTime(0, 0));
    conference.days = 3;
    if (!SaveBookEvent(conference)) {
        err << "Could not store the event " << conference.description << ".\n";
        ok = false;
    }
    return ok;
}

bool storeDays(const QDate& today)
{
    const QDate first(today.year(), today.month(), 1);
    bool ok = true;
    // Offsets count from the 1st, so 11 gives the 12th and 19 gives the 20th, both within the
    // current month whatever its length.
    ok &= StoreHoliday(first.addDays(11), QStringLiteral("Founders' Day"));
    ok &= StoreHoliday(first.addDays(19), QStringLiteral("Harvest Festival"));
    ok &= StoreHoliday(today.addDays(30), QStringLiteral("Spring Holiday"));
    // The day looks reuse offsets from storeEvents: 3 is the car service, 9 the birthday and 24
    // the flight. The icons 8 and 40 also match those two events, so change both places together.
    ok &= StoreDayColor(today.addDays(3), colorNumber(255, 236, 170));
    ok &= StoreDayColor(today.addDays(24), colorNumber(190, 225, 255));
    ok &= StoreDayIcon(today.addDays(9), 8);
    ok &= StoreDayIcon(today.addDays(24), 40);
    if (!ok)
        err << "Could not store the holidays and day looks.\n";
    return ok;
}

bool storeAlarms(const QDate& today)
{
    // Every one-off alarm lies ahead, whatever the hour the data is made at:
    // one already passed would ring as missed at the program's first tick.
    const QList<NewAlarm> alarms{
        {today.addDays(1), QTime(17, 45), false, "Leave for the choir", "Chimes.wav"},
        {today.addDays(2), QTime(8, 30), false, "Call the garage", "Bell.wav"},
        {today.addDays(9), QTime(9, 0), false, "Anna's birthday: send a card", "Rising Tone.wav"},
        {today, QTime(6, 45), true, "Wake up", "Chronella Alarm.wav"},
    };
    for (const NewAlarm& alarm : alarms) {
        if (StoreNewAlarm(alarm).result != CreateResult::Created) {
            err << "Could not store the alarm " << alarm.description << ".\n";
            return false;
        }
    }
    return true;
}

// Gives the date as text under the current date settings, so main calls UseDateSettings before any
// task is written.
QString shortDate(const QDate& date)
{
    return FormatDateTime(QStringLiteral("ddddd"), date);
}

bool storeTasks(const QDate& today)
{
    // The priorities deliberately mix words and numbers, both kept as text. A new folder or list
    // that sorts ahead of Shopping moves its place in the tree: a "Baking" list under Home would
    // make it 4 instead of 3.
    const struct {
        QString folder;
        QString list;
        QList<Task> tasks;
    } lists[] = {
        {"Home", "Shopping",
         {{"Bread and milk", shortDate(today), "High", false},
          {"Birthday present for Anna", shortDate(today.addDays(5)), "1", false},
          {"Light bulbs", shortDate(today.addDays(2)), "3", true},
          {"Coffee beans", shortDate(today.addDays(1)), "2", false}}},
        {"Home", "Chores",
         {{"Clean the gutters", shortDate(today.addDays(6)), "Low", false},
          {"Renew the car insurance", shortDate(today.addDays(12)), "Top", false},
          {"Water the plants", shortDate(today), "2", true}}},
        {"Work", "Project Falcon",
         {{"Draft the report", shortDate(today.addDays(4)), "1", false},
          {"Review the budget", shortDate(today.addDays(2)), "High", false},
          {"Send the minutes", shortDate(today.addDays(-1)), "3", true},
          {"Book the meeting room", shortDate(today.addDays(7)), "4", false}}},
        {"Work", "Calls",
         {{"Ring the printer supplier", shortDate(today.addDays(1)), "2", false},
          {"Call back Mrs Lee", shortDate(today), "Top", false}}},
    };
    for (const auto& list : lists) {
        const QString folder = TaskRootFolder() + "/" + list.folder;
        // mkpath also succeeds when the folder exists, as it does for the second list of Home and
        // of Work. If it fails, the write is skipped.
        if (!QDir().mkpath(folder) || !WriteTaskList(folder + "/" + list.list + TaskListExtension, list.tasks)) {
            err << "Could not write the task list " << list.list << ".\n";
            return false;
        }
    }
    // The Task Lists open on "Shopping": in the tree's full order Task
    // Folders, Home, Chores, Shopping, Work, Calls, Project Falcon.
    return Prefs::setLastTaskList(3);
}

} // namespace

int main(int argc, char** argv)
{
    // Not used by name, but it must live until main returns because the Qt code below expects an
    // application object.
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("CHRONELLA_HOME")) {
        // Never mixes samples into someone's own calendar.
        err << "Set CHRONELLA_HOME to the (empty) folder to fill.\n";
        return 1;
    }
    // An empty string means success. The folder is prepared before the settings store is first
    // asked for here, and a folder problem takes precedence over the store's own error in the
    // message.
    const QString folderProblem = PrepareUserDataFolder();
    if (!folderProblem.isEmpty() || !SettingsStore::instance().isOpen()) {
        err << (folderProblem.isEmpty() ? SettingsStore::instance().lastError() : folderProblem) << '\n';
        return 1;
    }
    const QLocale locale = EnvironmentTimeLocale().value_or(QLocale::system());
    // Has to come before storeTasks, whose deadlines are written as locale-dependent text.
    UseDateSettings(locale);
    RecordLocale(locale);

    // Read once and passed on, so a run that crosses midnight still places everything around the
    // same day.
    const QDate today = QDate::currentDate();
    // && stops at the first group that fails; what was stored up to then is not rolled back.
    const bool ok = storeEvents(today) && storeDays(today) && storeAlarms(today) && storeTasks(today);
    return ok ? 0 : 1;
}
