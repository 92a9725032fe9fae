#pragma once

#include "core/calendar/cell_colors.h"
#include "core/calendar/month_grid.h"
#include "core/store/settings_store.h"

#include <QDate>
#include <QHash>
#include <QWidget>

#include <optional>

class CalendarGrid;
class EventImages;
class PanelLabel;
class QToolButton;

// The Events Calendar's month: the heading with the month and year buttons,
// and the grid of its weeks, each day drawn in its colours with its icon and
// its events: a mark for each (up to three) in a small cell, their first
// titles in a cell tall enough.
class MonthView : public QWidget {
    Q_OBJECT
public:
    explicit MonthView(const EventImages& images, QWidget* parent = nullptr);

    // The colours of the heading and of the days, the first day of the week
    // and the week numbers; the selected date stays.
    void setPrefs(const CalendarPrefs& prefs);
    // Shows the month of the date with the date selected (no daySelected for it).
    void showMonth(const QDate& date);
    // The date of the selected cell.
    QDate selectedDate() const;
    // Selects a date of the shown weeks as a click would; others are ignored.
    void selectDate(const QDate& date);
    // Draws the days again: their colours and icons come from the store.
    void repaintDays();
    // Divides the grid among its cells, after a change of size.
    void sizeCells();
    // Makes the grid taller than designed by so many pixels (none when 0 or
    // less), to give the weeks room for their events' titles.
    void growBy(int pixels);
    static constexpr int DesignedGridHeight = 139;

signals:
    // The month or year buttons: so many months forward (back when negative).
    void monthsMoved(int months);
    // A double click on the heading.
    void todayRequested();
    // A cell chosen by click or key; a day of a month beside the shown one too.
    void daySelected(const QDate& date, bool inMonth);
    // The right button or the menu key on a day.
    void dayMenuRequested(const QDate& date, const QPoint& globalPos);
    // A drag dropped on a day: an icon from a picker or a row of a day list.
    void dropped(QWidget* source, const QDate& date, const QPoint& globalPos);
    // Enter on the grid: a new event on the selected day.
    void newEventRequested(const QDate& date);

protected:
    // The grid's cells follow its size, wider or taller.
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawCell(QPainter& painter, int column, int row, const QRect& rect, bool selected);
    QString cellName(int column, int row);
    void cellSelected();
    void cellDropped(QWidget* source, const QPoint& point);
    void drawDayNames(QPainter& painter, int column, const QRect& rect);
    void drawWeekNumber(QPainter& painter, int row, const QRect& rect);
    void drawEvents(QPainter& painter, const QStringList& titles, const QRect& rect, const QColor& color);
    // The titles of the events on a day of the weeks shown: asked of the
    // calendar once for all 42 days (at the first paint or when a screen
    // reader first asks), again after another month or a change.
    const QStringList& eventsOn(const QDate& date);

    const EventImages& images;
    MonthGrid grid{QDate(2000, 1, 1)};
    CalendarPrefs prefs = CalendarPrefs::defaults();
    bool ignoreSelection = false;
    bool reportedBadValue = false;
    // Asked once per paint, not once per cell; the cells' reads share one view.
    QDate paintedToday;
    std::optional<StoreReadScope> paintReads;
    std::optional<QHash<QDate, QStringList>> dayTitles;

    QToolButton* btn_BackYear;
    QToolButton* btn_BackMonth;
    PanelLabel* pnl_Date;
    QToolButton* btn_ForwardMonth;
    QToolButton* btn_ForwardYear;
    CalendarGrid* Grid1;
};
