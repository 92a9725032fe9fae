/*
 * Turns the places of a grid into the dates of one month, and what is stored about those dates
 * into drawn or spoken cells. Grid1 calls back to have its cells drawn and named; its clicks,
 * drops and keys leave here as signals that carry dates. The month buttons only emit how far to
 * move, and the page turns when showMonth is called. Colours are looked up at each paint, but
 * event titles are read once into dayTitles and kept until the weeks change or repaintDays drops
 * them.
 */
#include "ui/calendar/month_view.h"

#include "core/calendar/day_titles.h"
#include "core/calendar/spoken_day.h"
#include "core/holidays/holiday_store.h"
#include "core/platform/clock.h"
#include "core/platform/convert_error.h"
#include "core/platform/date_format.h"
#include "core/platform/format_settings.h"
#include "core/store/color_number.h"
#include "ui/calendar/calendar_grid.h"
#include "ui/calendar/event_images.h"
#include "ui/platform/chronella_application.h"
#include "ui/platform/guarded.h"
#include "ui/platform/palette_colors.h"
#include "ui/platform/panel_label.h"
#include "ui/platform/picture_button.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The frames of the selected day and of today take two pixels of a cell's edge.
constexpr int NumberInset = 3;

} // namespace

// The picture set is held by reference, so it must outlive this widget.
MonthView::MonthView(const EventImages& pictures, QWidget* parent)
    : QWidget(parent), images(pictures),
      btn_BackYear(PictureButton("btn_BackYear", QStringLiteral("nav_back_year.png"), tr("Previous year"))),
      btn_BackMonth(PictureButton("btn_BackMonth", QStringLiteral("nav_back_month.png"), tr("Previous month"))),
      pnl_Date(new PanelLabel),
      btn_ForwardMonth(PictureButton("btn_ForwardMonth", QStringLiteral("nav_forward_month.png"),
                                     tr("Next month"))),
      btn_ForwardYear(PictureButton("btn_ForwardYear", QStringLiteral("nav_forward_year.png"),
                                    tr("Next year"))),
      Grid1(new CalendarGrid)
{
    pnl_Date->setObjectName(QStringLiteral("pnl_Date"));
    pnl_Date->setFixedHeight(18);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setFixedHeight(DesignedGridHeight);
    // Must run before the first cell is drawn: all day cells of a paint use this one date, so a
    // paint that runs across midnight still has a single today.
    Grid1->beginPaint = [this] {
        paintedToday = Clock::today();
        paintReads.emplace();
    };
    Grid1->endPaint = [this] { paintReads.reset(); };
    Grid1->drawCell = [this](QPainter& p, int c, int r, const QRect& rect, bool selected) {
        drawCell(p, c, r, rect, selected);
    };
    Grid1->cellName = [this](int c, int r) { return cellName(c, r); };

    auto* monthRow = new QHBoxLayout;
    monthRow->setSpacing(1);
    monthRow->addWidget(btn_BackYear);
    monthRow->addWidget(btn_BackMonth);
    monthRow->addWidget(pnl_Date, 1);
    monthRow->addWidget(btn_ForwardMonth);
    monthRow->addWidget(btn_ForwardYear);
    // Spaced as the rows of the window around it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(monthRow);
    layout->addWidget(Grid1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    connect(btn_BackYear, &QToolButton::clicked, this, [this] { emit monthsMoved(-12); });
    connect(btn_BackMonth, &QToolButton::clicked, this, [this] { emit monthsMoved(-1); });
    connect(btn_ForwardMonth, &QToolButton::clicked, this, [this] { emit monthsMoved(1); });
    connect(btn_ForwardYear, &QToolButton::clicked, this, [this] { emit monthsMoved(12); });
    connect(pnl_Date, &PanelLabel::doubleClicked, this, &MonthView::todayRequested);
    connect(Grid1, &CalendarGrid::selectionChanged, this, Guarded(this, &MonthView::cellSelected));
    connect(Grid1, &CalendarGrid::rightButtonPressed, this, [this](int column, int row, const QPoint& globalPos) {
        emit dayMenuRequested(grid.CellToDate(column, row).date, globalPos);
    });
    connect(Grid1, &CalendarGrid::dropped, this, Guarded(this, &MonthView::cellDropped));
    // Page Up and Page Down move as the month buttons do.
    connect(Grid1, &CalendarGrid::monthStepRequested, this, &MonthView::monthsMoved);
    connect(Grid1, &CalendarGrid::activated, this, [this] { emit newEventRequested(selectedDate()); });
}

// A new first day of the week puts other dates in the cells, so showMonth has to build the grid
// again and find the selected date's new place. New colours alone need only a repaint.
void MonthView::setPrefs(const CalendarPrefs& shown)
{
    const QDate selected = selectedDate();
    const bool weeksChanged = shown.firstDayOfWeek() != grid.firstDayOfWeek() || shown.weekNumbers != prefs.weekNumbers;
    prefs = shown;
    pnl_Date->setColors(ColorFromNumber(prefs.weekdayBack), ColorFromNumber(prefs.textColor));
    // Room for "53" and a little air on either side.
    Grid1->setLeadingWidth(prefs.weekNumbers ? Grid1->fontMetrics().horizontalAdvance(QStringLiteral("53")) + 7 : 0);
    // sizeCells takes the week numbers' width off that of the days, so it comes after
    // setLeadingWidth.
    sizeCells();
    if (weeksChanged)
        showMonth(selected);
    else
        Grid1->update();
}

void MonthView::showMonth(const QDate& date)
{
    const MonthGrid shown(date, prefs.firstDayOfWeek());
    // Another day of the same weeks keeps what was read of their events.
    if (shown.CellToDate(0, 1).date != grid.CellToDate(0, 1).date || shown.month() != grid.month())
        dayTitles.reset();
    grid = shown;
    pnl_Date->setText(FormatDateTime(QStringLiteral("mmmm yyyy"), date));
    Grid1->update();
    // A changed selection leads to cellSelected, which returns before it emits daySelected while
    // this is set. A month shown from code is thus not reported as the user's choice.
    ignoreSelection = true;
    // Selections count again however this ends.
    const std::unique_ptr<bool, void (*)(bool*)> selectionBack(&ignoreSelection, [](bool* flag) { *flag = false; });
    const QPoint cell = grid.cellOfDay(date.day());
    if (cell == QPoint(Grid1->column(), Grid1->row()))
        Grid1->announceSelection(); // the same place holds another day now
    else
        Grid1->selectCell(cell.x(), cell.y());
}

// No date is stored: the selected cell is read through the current grid, so the same cell gives
// another date once showMonth has replaced the grid.
QDate MonthView::selectedDate() const
{
    return grid.CellToDate(Grid1->column(), Grid1->row()).date;
}

void MonthView::selectDate(const QDate& date)
{
    for (int row = 1; row < CalendarGrid::Rows; ++row) {
        for (int column = 0; column < CalendarGrid::Columns; ++column) {
            if (grid.CellToDate(column, row).date == date)
                Grid1->selectCell(column, row);
        }
    }
}

// The titles are the only thing kept between paints, so they alone are dropped; the next call of
// eventsOn reads them again.
void MonthView::repaintDays()
{
    dayTitles.reset();
    Grid1->update();
}

// The growth counts from the designed height, not the present one, so calls do not add up:
// growBy(60) gives 139 + 60 = 199 however often it is called.
void MonthView::growBy(int pixels)
{
    Grid1->setFixedHeight(DesignedGridHeight + qMax(0, pixels));
    sizeCells();
}

void MonthView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    sizeCells();
}

// Shares what the grid lines and the week numbers leave. With lines one pixel wide, the designed
// height gives 139 - 6 = 133, a heading of 19 and weeks of (133 - 19) / 6 = 19. At a height of 199
// the heading stays at 19 and each week gets (193 - 19) / 6 = 29.
void MonthView::sizeCells()
{
    const int lines = (CalendarGrid::Columns - 1) * CalendarGrid::LineWidth;
    const int width = Grid1->width() - Grid1->leadingWidth() - lines;
    const int height = Grid1->height() - lines;
    // The day names keep the designed row height (a seventh of the designed
    // grid); the weeks share the rest.
    const int heading = qMin(height / 7, (DesignedGridHeight - lines) / 7);
    Grid1->setCellSize(width / 7, (height - heading) / 6, heading);
}

void MonthView::cellSelected()
{
    if (ignoreSelection)
        return;
    const MonthGrid::Cell cell = grid.CellToDate(Grid1->column(), Grid1->row());
    emit daySelected(cell.date, cell.inMonth);
}

void MonthView::cellDropped(QWidget* source, const QPoint& point)
{
    const QPoint cell = Grid1->cellAt(point);
    if (cell.x() < 0)
        return;
    emit dropped(source, grid.CellToDate(cell.x(), cell.y()).date, Grid1->mapToGlobal(point));
}

// The reference points into dayTitles or at a shared empty list, so it must not be held past a
// reset of dayTitles, as in showMonth or repaintDays.
const QStringList& MonthView::eventsOn(const QDate& date)
{
    if (!dayTitles) {
        const QDate first = grid.CellToDate(0, 1).date;
        const QDate last = grid.CellToDate(CalendarGrid::Columns - 1, CalendarGrid::Rows - 1).date;
        // When no titles can be had, an empty set is stored: the days then show no events, and the
        // question is not repeated until the next reset.
        dayTitles = DayTitlesBetween(first, last).value_or(QHash<QDate, QStringList>{});
    }
    static const QStringList none;
    const auto found = dayTitles->constFind(date);
    return found == dayTitles->constEnd() ? none : *found;
}

// Asks the clock itself rather than using paintedToday, which is as old as the last paint and not
// set at all before the first one.
QString MonthView::cellName(int column, int row)
{
    if (row == 0)
        return FormatSettings::current().longDayNames.value(grid.weekdayOfColumn(column) % 7);
    const QDate date = grid.CellToDate(column, row).date;
    const int week = prefs.weekNumbers ? grid.weekNumberOfRow(row) : 0;
    try {
        const QString holiday = prefs.showHolidays ? HolidayName(date) : QString();
        return SpokenDayName(date, int(eventsOn(date).size()), holiday, date == Clock::today(), week);
    } catch (const ConvertError&) {
        // A damaged stored value: the date alone is still worth saying.
        return SpokenDayName(date, 0, QString(), date == Clock::today(), week);
    }
}

// Weekday 7 becomes 7 % 7 = 0 for Sunday; 1 to 6 stay as they are.
void MonthView::drawDayNames(QPainter& painter, int column, const QRect& rect)
{
    // The locale's names, as in the dates: LC_TIME, not the texts' language.
    const QString name = FormatSettings::current().shortDayNames.value(grid.weekdayOfColumn(column) % 7); // Sunday 0
    const QColor face = ColorFromNumber(ColorNumber::ButtonFace);
    painter.fillRect(rect, face);
    painter.setPen(ReadableTextOn(ColorFromNumber(ColorNumber::ButtonText), face));
    painter.drawText(rect, Qt::AlignCenter, name);
    painter.setPen(ColorFromNumber(ColorNumber::ButtonHighlight));
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.drawLine(rect.topLeft(), rect.topRight());
}

void MonthView::drawWeekNumber(QPainter& painter, int row, const QRect& rect)
{
    const QColor face = ColorFromNumber(ColorNumber::ButtonFace);
    painter.fillRect(rect, face);
    if (row == 0)
        return;
    painter.setPen(ReadableTextOn(ColorFromNumber(ColorNumber::ButtonText), face));
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop, QString::number(grid.weekNumberOfRow(row)));
}

// Fits whole text lines into the height below the day number. With lines of 15 pixels, a cell 19
// high leaves 19 - 15 - 2 = 2, room for no line, so dots are drawn; a cell 50 high leaves 33, room
// for two lines.
void MonthView::drawEvents(QPainter& painter, const QStringList& titles, const QRect& rect, const QColor& color)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    // Below the number's line, inside the frames.
    const QRect area = rect.adjusted(NumberInset, line, -NumberInset, -2);
    const int lines = area.height() / line;
    painter.setPen(color);
    if (lines < 1) {
        // Too small for a title: a dot for each event, up to three, under the number.
        constexpr int Dot = 3;
        painter.setRenderHint(QPainter::Antialiasing, false);
        // The dots start 3, 8 and 13 pixels from the cell's left edge and stop above its bottom
        // two pixels, where the frames run.
        for (int i = 0; i < qMin(3, int(titles.size())); ++i)
            painter.fillRect(rect.left() + NumberInset + i * (Dot + 2), rect.bottom() - Dot - 1, Dot, Dot, color);
        return;
    }
    const QStringList shown = ShownTitles(titles, lines);
    for (int i = 0; i < shown.size(); ++i) {
        const QRect box(area.left(), area.top() + i * line, area.width(), line);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(shown[i], Qt::ElideRight, box.width()));
    }
}

void MonthView::drawCell(QPainter& painter, int column, int row, const QRect& rect, bool selected)
{
    if (column < 0)
        return drawWeekNumber(painter, row, rect);
    if (row == 0)
        return drawDayNames(painter, column, rect);
    DayCellLook look;
    try {
        look = LookOfDayCell(grid, column, row, selected, prefs, paintedToday);
    } catch (const ConvertError& error) {
        // A damaged stored number: the plain cell, and one message rather
        // than one per repaint.
        look = DayCellLook{};
        look.date = grid.CellToDate(column, row).date;
        look.dayShown = grid.CellToDate(column, row).dayShown;
        look.back = ColorNumber::White;
        if (!reportedBadValue) {
            reportedBadValue = true;
            // Waits for the event loop, since a message box must not open in the middle of a
            // paint. The text is copied because the error is gone by then.
            QTimer::singleShot(0, this, [text = error.message()] { ShowUnexpectedError(text); });
        }
    }
    const QColor back = ColorFromNumber(look.back);
    // The day number keeps its contrast on any day colour: on a dark one it
    // turns white, a holiday colour turns as much darker as it must.
    const QColor text = ReadableTextOn(ColorFromNumber(look.text), back);
    painter.fillRect(rect, back);
    painter.setPen(text);
    // Clear of the selection's and today's frames, which would otherwise run
    // into the number's first digit.
    painter.drawText(rect.adjusted(NumberInset, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(look.dayShown));
    // One past the right edge, less 17, leaves one free pixel beside a picture 16 wide: in a cell
    // 30 wide from x = 0 it covers 13 to 28.
    if (images.has(look.icon))
        painter.drawPixmap(rect.right() + 1 - 17, rect.top() + 1, images.at(look.icon));
    if (const QStringList& titles = eventsOn(look.date); !titles.isEmpty())
        drawEvents(painter, titles, rect, ReadableTextOn(ColorFromNumber(look.eventText), back));
    if (look.focus) {
        // Solid and two pixels wide in the cell's text colour: clear on any day colour.
        painter.setPen(QPen(text, 2));
        // A pen of 2 covers a pixel on either side of its line, so the inset keeps the frame
        // inside: in a cell 30 wide from x = 0 the sides cover 0 to 1 and 28 to 29.
        painter.drawRect(rect.adjusted(1, 1, -1, -1));
    }
    if (look.todayFrame) {
        painter.setPen(QPen(ColorFromNumber(prefs.holidayColor), 1));
        // Drawn last, over the outer pixel of the selection's frame, whose inner pixel still shows
        // when today is selected.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}
