/*
 * Text fields for a date and a time whose only stored value is the text itself. It is parsed anew
 * at each call of date or time, which raise ConvertError when it cannot be read; acceptEntry turns
 * that error into a warning and a false result. The drop-down calendar starts from the parsed date
 * and writes the chosen day back as text through setDate.
 */
#include "ui/platform/date_edit.h"

#include "core/calendar/cell_colors.h"
#include "core/platform/clock.h"
#include "core/platform/convert_error.h"
#include "core/platform/date_format.h"
#include "core/platform/dialogs.h"
#include "ui/platform/calendar_colours.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFrame>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// An edit refuses an entry it cannot read: the user hears why and stays in it.
template <typename Parse>
bool acceptOrRefuse(QLineEdit* edit, Parse parse)
{
    // Only the success of the parse counts and its value is dropped. Errors other than
    // ConvertError pass on to the caller.
    try {
        parse();
        return true;
    } catch (const ConvertError& error) {
        Dialogs::warn(error.message());
        // Focus is set after the warning, and the whole text is selected so that typing replaces
        // the refused entry.
        edit->setFocus();
        edit->selectAll();
        return false;
    }
}

} // namespace

DateEdit::DateEdit(int yearWindow, QWidget* parent) : QLineEdit(parent), window(yearWindow)
{
    // The action's text names the drop button for screen readers.
    auto* drop = new QAction(style()->standardIcon(QStyle::SP_ArrowDown), tr("Choose a date"), this);
    addAction(drop, QLineEdit::TrailingPosition);
    connect(drop, &QAction::triggered, this, &DateEdit::showCalendar);
}

QDate DateEdit::date() const
{
    if (todayShortcut && text().trimmed() == QLatin1String("/"))
        return Clock::today();
    return ParseShortDate(text(), window);
}

bool DateEdit::acceptEntry()
{
    return acceptOrRefuse(this, [this] { date(); });
}

void DateEdit::setDate(const QDate& value)
{
    setText(FormatDateTime(QStringLiteral("ddddd"), value));
}

void DateEdit::showCalendar()
{
    // Built at the first opening, then hidden and reused. The layout hands the calendar and button
    // to the popup, which the edit owns.
    if (!popup) {
        popup = new QFrame(this, Qt::Popup);
        popup->setFrameStyle(QFrame::Box | QFrame::Plain);
        calendar = new QCalendarWidget;
        calendar->setGridVisible(true);
        calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        ShowRedWeekendsAndActiveDay(calendar);
        auto* today = new QPushButton(tr("Today"));
        auto* layout = new QVBoxLayout(popup);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->addWidget(calendar);
        layout->addWidget(today);
        // Selecting a date by code emits neither clicked nor activated, so Today only moves the
        // mark: the popup stays open and the text is unchanged until a day is chosen.
        connect(today, &QPushButton::clicked, calendar, [this] { calendar->setSelectedDate(Clock::today()); });
        // Enter on a day arrives as activated and a single mouse click as clicked, so both are
        // connected.
        connect(calendar, &QCalendarWidget::activated, this, [this](const QDate& chosen) {
            setDate(chosen);
            popup->hide();
        });
        connect(calendar, &QCalendarWidget::clicked, this, [this](const QDate& chosen) {
            setDate(chosen);
            popup->hide();
        });
    }
    QDate shown = Clock::today();
    try {
        shown = date();
    } catch (const ConvertError&) {
        // An unfinished entry: the calendar opens at today.
    }
    // Read each time: the week's first day may have changed since.
    calendar->setFirstDayOfWeek(CalendarPrefs::load().firstDayOfWeek());
    calendar->setSelectedDate(shown);
    popup->adjustSize();
    // The popup is a window of its own, so the edit's lower left corner is converted to screen
    // coordinates.
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
}

TimeEdit::TimeEdit(bool defaultToPm, QWidget* parent) : QLineEdit(parent), afternoon(defaultToPm) {}

QTime TimeEdit::time() const
{
    if (nowShortcut && text().trimmed() == QLatin1String(":")) {
        const QTime now = Clock::now().time();
        // Seconds are dropped, as in a typed time: 14:35:50 becomes 14:35:00.
        return QTime(now.hour(), now.minute());
    }
    return ParseShortTime(text(), afternoon);
}

bool TimeEdit::acceptEntry()
{
    return acceptOrRefuse(this, [this] { time(); });
}

void TimeEdit::setTime(const QTime& value)
{
    // The date is only a carrier for the time and does not reach the text.
    setText(FormatDateTime(QStringLiteral("t"), QDateTime(QDate(2000, 1, 1), value)));
}
