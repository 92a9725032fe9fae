#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Chronella's preferences, the values of "Preferences" in the settings store.
// Each is read only here, where its value name, what it is when nothing is
// stored and the rule its text is read by stand together; its write stores
// what the read takes back. The calendar's colours are read whole by
// CalendarPrefs (core/calendar/cell_colors.h).
namespace Prefs {

// The working windows, in the order the Preferences window lists them and
// "Tray Double Click" numbers them.
enum class Window { EventsCalendar, AlarmManager, TaskLists };
inline constexpr Window Windows[] = {Window::EventsCalendar, Window::AlarmManager, Window::TaskLists};

// Whether the window opens when Chronella starts: the calendar unless "No" is
// stored, so that a first start shows it; the others only at exactly "Yes".
bool opensAtStart(Window window);
bool setOpensAtStart(Window window, bool open);

// The window a double click on the tray icon opens, by its number (Window);
// a number of no window opens none. 0 when nothing or no number is stored.
int trayDoubleClick();
bool setTrayDoubleClick(int window);

// "Time Server" as stored: a host with an optional port; empty or blank for
// the built-in server. Writing the empty text removes it.
QString timeServer();
bool setTimeServer(const QString& server);

// The snooze entry an alarm window shows first, of entryCount entries: the
// stored one; DefaultSnoozeEntry when nothing, no number or a number past the
// entries is stored; -1 (no entry) when a negative one is.
inline constexpr int DefaultSnoozeEntry = 5; // "10 minutes"
int snoozeEntry(int entryCount);
bool setSnoozeEntry(int entry);

// The row of the Time Zones list chosen last, of rowCount rows: row 0 when
// nothing is stored; nothing when the text is no number or no row.
std::optional<int> lastZone(int rowCount);
bool setLastZone(int row);

// When Chronella last ran, local time as ISO text (locale-free, so that a
// changed date format still reads it); invalid when missing or unreadable.
// It lives outside "Alarms", which the Alarm Manager's Delete rewrites whole.
QDateTime lastRun();
bool setLastRun(const QDateTime& moment);

// Whether a working window floats above the others: only at exactly "Yes".
enum class Floating { EventsCalendar, TaskLists };
bool floatsOnTop(Floating window);
bool setFloatsOnTop(Floating window, bool on);

// The width of a column of the calendar's day list or of the task list;
// nothing when none or no number is stored (the window keeps its own).
enum class ColumnList { DayEvents, Tasks };
std::optional<int> columnWidth(ColumnList list, int column);
bool setColumnWidth(ColumnList list, int column, int width);

// The Task Lists' node opened last, by its place in the tree's full order: 1
// when nothing or no number is stored.
int lastTaskList();
bool setLastTaskList(int position);

// The priority box's entry chosen last; nothing when none or no number is
// stored.
std::optional<int> lastPriority();
bool setLastPriority(int entry);

// The event print's range (the number of its option) chosen last; nothing
// when none or no number is stored.
std::optional<int> printRange();
bool setPrintRange(int option);

// Whether the event print includes holidays: yes unless "No" is stored.
bool printIncludesHolidays();
bool setPrintIncludesHolidays(bool include);

// Whether alarm and reminder windows also post a desktop notification: yes
// unless "No" is stored.
bool desktopNotifications();
bool setDesktopNotifications(bool show);

// The name of the locale Chronella ran with ("de_DE"); empty when none was recorded.
QString recordedLocale();
bool setRecordedLocale(const QString& name);

} // namespace Prefs
