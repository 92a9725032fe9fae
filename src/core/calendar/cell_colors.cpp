/*
 * Decides how one day cell of the month looks, from the stored preferences, the day's own colour
 * and icon, its holiday and the selection. load() gathers the preferences once, and
 * LookOfDayCell() applies them to a grid position. The background is settled first because the
 * text colour is derived from it, and the holiday colour is laid over that last.
 */
#include "core/calendar/cell_colors.h"

#include "core/calendar/event_store.h"
#include "core/calendar/month_grid.h"
#include "core/holidays/holiday_store.h"
#include "core/platform/date_format.h"
#include "core/platform/format_settings.h"
#include "core/store/settings_store.h"
#include "core/store/color_number.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

namespace {

int readColor(const QString& name, int fallback)
{
    // A damaged number costs the calendar nothing but that colour.
    return TryParseInteger(ReadSetting(StoreKeys::Preferences, name)).value_or(fallback);
}

} // namespace

CalendarPrefs CalendarPrefs::defaults()
{
    // The values are positional and must follow the order in which the members are declared; the
    // week settings are not listed and keep their own initial values.
    return {ColorNumber::White, ColorNumber::InfoBack, ColorNumber::Black, ColorNumber::Red, true};
}

Qt::DayOfWeek CalendarPrefs::firstDayOfWeek() const
{
    switch (weekStart) {
    case WeekStart::Sunday: return Qt::Sunday;
    case WeekStart::Monday: return Qt::Monday;
    case WeekStart::Locale: break;
    }
    // The locale's first day is asked for at each call, not stored with the preferences.
    return FormatSettings::current().firstDayOfWeek;
}

QString CalendarPrefs::weekStartText(WeekStart start)
{
    switch (start) {
    case WeekStart::Sunday: return QStringLiteral("Sunday");
    case WeekStart::Monday: return QStringLiteral("Monday");
    case WeekStart::Locale: break;
    }
    return QStringLiteral("Locale");
}

CalendarPrefs::WeekStart CalendarPrefs::weekStartOf(const QString& text)
{
    // Matching against weekStartText() keeps reading and writing to the same words. Case is
    // ignored, so "sunday" is Sunday, and any other text, an empty one included, means the
    // locale's day.
    for (const WeekStart start : {WeekStart::Sunday, WeekStart::Monday}) {
        if (text.compare(weekStartText(start), Qt::CaseInsensitive) == 0)
            return start;
    }
    return WeekStart::Locale;
}

CalendarPrefs CalendarPrefs::load()
{
    const CalendarPrefs fallback = defaults();
    CalendarPrefs prefs;
    prefs.weekdayBack = readColor(StoreKeys::WeekdayBackColor, fallback.weekdayBack);
    prefs.weekendBack = readColor(StoreKeys::WeekendBackColor, fallback.weekendBack);
    prefs.textColor = readColor(StoreKeys::CalTextColor, fallback.textColor);
    prefs.holidayColor = readColor(StoreKeys::HolidayColor, fallback.holidayColor);
    // The two switches lean opposite ways: holidays show unless the setting is exactly No, while
    // week numbers below stay hidden unless theirs is exactly Yes.
    prefs.showHolidays = ReadSetting(StoreKeys::Preferences, StoreKeys::ShowHolidays) != StoreKeys::No;
    prefs.weekStart = weekStartOf(ReadSetting(StoreKeys::Preferences, StoreKeys::WeekStartsOn));
    prefs.weekNumbers = ReadSetting(StoreKeys::Preferences, StoreKeys::WeekNumbers) == StoreKeys::Yes;
    return prefs;
}

int TextColorForBack(int backColor, int textColor)
{
    using namespace ColorNumber;
    // Only exact colours match: rgb(255, 0, 0) gets white text, but rgb(254, 0, 0) falls through
    // to the caller's textColor. The two system colours at the end bring their own text colours.
    switch (backColor) {
    case rgb(0, 0, 0):        // black
    case rgb(128, 0, 0):      // maroon
    case rgb(255, 0, 0):      // red
    case rgb(0, 128, 0):      // green
    case rgb(128, 128, 0):    // olive
    case rgb(0, 0, 128):      // navy
    case rgb(128, 0, 128):    // purple
    case rgb(0, 0, 255):      // blue
        return White;
    case rgb(0, 255, 0):      // lime
    case rgb(255, 255, 0):    // yellow
    case rgb(0, 128, 128):    // teal
    case rgb(128, 128, 128):  // grey
    case rgb(192, 192, 192):  // silver
    case rgb(255, 0, 255):    // fuchsia
    case rgb(0, 255, 255):    // aqua
        return Black;
    case Highlight:
        return HighlightText;
    case InfoBack:
        return InfoText;
    default:
        return textColor;
    }
}

DayCellLook LookOfDayCell(const MonthGrid& grid, int column, int row, bool selected, const CalendarPrefs& prefs,
                          const QDate& today)
{
    // Held until the function returns, so it spans the colour, holiday and icon look-ups below.
    const StoreReadScope oneView;
    const MonthGrid::Cell cell = grid.CellToDate(column, row);
    DayCellLook look;
    look.date = cell.date;
    look.dayShown = cell.dayShown;

    const QString dayColor = FindDayColor(cell.date);
    if (selected) {
        look.back = ColorNumber::Highlight;
    } else if (cell.inMonth) {
        const bool weekend = cell.date.dayOfWeek() == Qt::Saturday || cell.date.dayOfWeek() == Qt::Sunday;
        look.back = weekend ? prefs.weekendBack : prefs.weekdayBack;
    } else {
        look.back = ColorNumber::Light3D;
    }
    // The day's own colour replaces whichever background was chosen, the selection's too; such a
    // cell is then marked as selected by its focus flag.
    if (!dayColor.isEmpty())
        look.back = ParseDecimal(dayColor);

    // The second argument counts only for a background TextColorForBack() does not list. A weekend
    // in InfoBack gets InfoText, whereas a selected day with an unlisted colour of its own gets
    // HighlightText.
    look.text = TextColorForBack(look.back, selected ? ColorNumber::HighlightText : ColorNumber::Black);
    // Copied before the holiday colour is applied, so a holiday recolours look.text but leaves the
    // event text readable against the background.
    look.eventText = look.text;
    if (prefs.showHolidays && !HolidayName(cell.date).isEmpty())
        look.text = prefs.holidayColor;

    const QString icon = FindDayIcon(cell.date, false);
    // -1 stands for no icon.
    look.icon = icon.isEmpty() ? -1 : ParseDecimal(icon);
    look.focus = selected;
    // Today is recognised by its formatted text, so the Day format decides which dates count as
    // equal.
    look.todayFrame = FormatDateTime(EventType::Day, cell.date) == FormatDateTime(EventType::Day, today);
    return look;
}
