#pragma once

#include <QString>

// The layout of the settings store below the settings root.
namespace StoreKeys {

// Ends with a backslash; helpers join it with a subpath by plain concatenation.
inline const QString SettingsRoot = QStringLiteral("\\Software\\Velmora\\Chronella\\");

inline const QString Events = QStringLiteral("Events");
// The whole calendar as a full store path, as the calendar file names it.
inline const QString EventsBranch = SettingsRoot + Events;
// Values of a day's key below "Events": its colour and its icon.
inline const QString CalColor = QStringLiteral("CalColor");
inline const QString CalIndex = QStringLiteral("CalIndex");
inline const QString Holidays = QStringLiteral("Holidays");
inline const QString Alarms = QStringLiteral("Alarms");
inline const QString DailyAlarms = QStringLiteral("Alarms\\Daily");
// Alarms that rang and wait for an answer (ringing_alarms.h), outside "Alarms".
inline const QString RingingAlarms = QStringLiteral("Ringing Alarms");
inline const QString Preferences = QStringLiteral("Preferences");
inline const QString Sync = QStringLiteral("Sync"); // calendar server settings and sync state
inline const QString PrintEvents = QStringLiteral("Print Events");
inline const QString IncludeHolidays = QStringLiteral("Include Holidays"); // in Print Events: "Yes" or "No"
inline const QString CustomColors = QStringLiteral("Custom Colors");

// Window placement keys.
inline const QString EventsWindow = QStringLiteral("Events Window");
inline const QString TaskWindow = QStringLiteral("Task Window");
inline const QString AlarmWindow = QStringLiteral("Alarm Window");
inline const QString AlarmForm = QStringLiteral("Alarm Form");
inline const QString HolidaysEditor = QStringLiteral("Holidays Editor");
inline const QString NewHoliday = QStringLiteral("New Holiday");
inline const QString ZonesWindow = QStringLiteral("Zones Window");
inline const QString SyncWindow = QStringLiteral("Sync Window");
inline const QString UpcomingWindow = QStringLiteral("Upcoming Window");

// Values of "Preferences".
inline const QString TrayDoubleClick = QStringLiteral("Tray Double Click");
inline const QString OpenCalendar = QStringLiteral("Open Calendar");
inline const QString OpenAlarmManager = QStringLiteral("Open Alarm Manager");
inline const QString OpenTaskLists = QStringLiteral("Open Task Lists");
inline const QString CalendarOnTop = QStringLiteral("Calendar OnTop");
inline const QString ColumnPrefix = QStringLiteral("Column");
inline const QString WeekdayBackColor = QStringLiteral("Weekday Back Color");
inline const QString WeekendBackColor = QStringLiteral("Weekend Back Color");
inline const QString CalTextColor = QStringLiteral("Cal Text Color");
inline const QString HolidayColor = QStringLiteral("Holiday Color");
inline const QString ShowHolidays = QStringLiteral("Show Holidays");
inline const QString WeekStartsOn = QStringLiteral("Week Starts On"); // "Sunday", "Monday"; else the locale's
inline const QString WeekNumbers = QStringLiteral("Week Numbers");    // "Yes" shows them
inline const QString TimeServer = QStringLiteral("Time Server"); // host name or address; missing: the built-in one
inline const QString TaskColumnPrefix = QStringLiteral("Task Column"); // + 0, 1, 2: widths, decimal
inline const QString LastTaskList = QStringLiteral("Last Task List"); // node in the tree's full order, decimal
inline const QString LastPriority = QStringLiteral("Last Priority"); // entry of the priority box, decimal
inline const QString TaskListOnTop = QStringLiteral("Task List OnTop");
inline const QString LastZone = QStringLiteral("Last Zone"); // row of the Time Zones list, decimal
inline const QString SnoozeIndex = QStringLiteral("Snooze Index"); // entry of the alarm windows' snooze box, decimal
inline const QString LastRun = QStringLiteral("Last Run"); // local time, ISO
inline const QString Locale = QStringLiteral("Locale"); // locale name
inline const QString DesktopNotifications = QStringLiteral("Desktop Notifications"); // flag, on unless "No"

// Flags.
inline const QString Yes = QStringLiteral("Yes");
inline const QString No = QStringLiteral("No");

} // namespace StoreKeys
