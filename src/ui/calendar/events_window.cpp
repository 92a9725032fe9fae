#include "ui/calendar/events_window.h"

#include "core/calendar/event_store.h"
#include "core/holidays/holiday_store.h"
#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "core/store/color_number.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "ui/platform/chronella_application.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/palette_colors.h"
#include "ui/platform/picture_button.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace StoreKeys;

QPointer<Tfrm_Events> frm_Events;

namespace {

QPushButton* button(const char* name, const QString& caption)
{
    auto* b = NamedButton(name, caption);
    b->setFixedSize(45, 21);
    return b;
}

} // namespace

Tfrm_Events::Tfrm_Events(QWidget* parent)
    : WorkingWindow(EventsWindow, QSize(273, 356), parent),
      btn_BackYear(PictureButton("btn_BackYear", QStringLiteral("nav_back_year.png"), QStringLiteral("Year back"))),
      btn_BackMonth(PictureButton("btn_BackMonth", QStringLiteral("nav_back_month.png"), QStringLiteral("Month back"))),
      pnl_Date(new PanelLabel),
      btn_ForwardMonth(PictureButton("btn_ForwardMonth", QStringLiteral("nav_forward_month.png"),
                                     QStringLiteral("Month forward"))),
      btn_ForwardYear(PictureButton("btn_ForwardYear", QStringLiteral("nav_forward_year.png"),
                                    QStringLiteral("Year forward"))),
      Grid1(new CalendarGrid),
      btn_BackDay(PictureButton("btn_BackDay", QStringLiteral("nav_back_day.png"), QStringLiteral("Day back"))),
      btn_ForwardDay(PictureButton("btn_ForwardDay", QStringLiteral("nav_forward_day.png"), QStringLiteral("Day forward"))),
      pnl_Day(new PanelLabel), lsv_Events(new EventList),
      gbx_Custom(new QGroupBox(QStringLiteral("Customize Selected Date"))), pnl_Active(new PanelLabel),
      btn_Color(new QPushButton(QStringLiteral("Color"))), btn_Default(new QPushButton(QStringLiteral("Default"))),
      btn_ClearIcon(new QPushButton(QStringLiteral("Clear Icon"))), Grid2(new IconPicker),
      btn_Icons(button("btn_Icons", QStringLiteral("Custom"))), btn_Delete(button("btn_Delete", QStringLiteral("Delete"))),
      btn_Edit(button("btn_Edit", QStringLiteral("Edit"))), btn_New(button("btn_New", QStringLiteral("New"))),
      btn_Close(button("btn_Close", QStringLiteral("Close")))
{
    setObjectName(QStringLiteral("frm_Events"));
    setWindowTitle(QStringLiteral("Events Calendar"));
    setMinimumSize(281, 216);

    pnl_Date->setObjectName(QStringLiteral("pnl_Date"));
    pnl_Day->setObjectName(QStringLiteral("pnl_Day"));
    pnl_Date->setFixedHeight(18);
    pnl_Day->setFixedHeight(18);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setFixedHeight(139);
    Grid1->beginPaint = [this] {
        paintedToday = Clock::today();
        paintReads.emplace();
    };
    Grid1->endPaint = [this] { paintReads.reset(); };
    Grid1->drawCell = [this](QPainter& p, int c, int r, const QRect& rect, bool selected) {
        Grid1DrawCell(p, c, r, rect, selected);
    };
    lsv_Events->setObjectName(QStringLiteral("lsv_Events"));
    lsv_Events->setImages(&images);
    lsv_Events->setContextMenuPolicy(Qt::CustomContextMenu);

    // The day customisation panel lies over the day list.
    gbx_Custom->setObjectName(QStringLiteral("gbx_Custom"));
    pnl_Active->setObjectName(QStringLiteral("pnl_Active"));
    pnl_Active->setText(QStringLiteral("00"));
    pnl_Active->setFixedSize(33, 21);
    btn_Color->setObjectName(QStringLiteral("btn_Color"));
    btn_Default->setObjectName(QStringLiteral("btn_Default"));
    btn_ClearIcon->setObjectName(QStringLiteral("btn_ClearIcon"));
    Grid2->setObjectName(QStringLiteral("Grid2"));
    Grid2->setImages(&images);
    Grid2->setDraggingEnabled(true);
    // The panel covers the day list exactly, however small the window is.
    Grid2->setMinimumHeight(3 * 18 + 2); // three full rows of icons
    Grid2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    gbx_Custom->setAutoFillBackground(true);
    gbx_Custom->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    for (QPushButton* b : {btn_Color, btn_Default, btn_ClearIcon}) {
        b->setAutoDefault(false);
        b->setFixedHeight(21);
    }
    auto* customButtons = new QHBoxLayout;
    customButtons->addWidget(pnl_Active);
    customButtons->addWidget(btn_Color);
    customButtons->addWidget(btn_Default);
    customButtons->addWidget(btn_ClearIcon);
    customButtons->setSpacing(4);
    auto* customLayout = new QVBoxLayout(gbx_Custom);
    customLayout->setContentsMargins(4, 2, 4, 2);
    customLayout->setSpacing(3);
    customLayout->addLayout(customButtons);
    customLayout->addWidget(Grid2, 1);
    gbx_Custom->hide();

    auto* monthRow = new QHBoxLayout;
    monthRow->setSpacing(1);
    monthRow->addWidget(btn_BackYear);
    monthRow->addWidget(btn_BackMonth);
    monthRow->addWidget(pnl_Date, 1);
    monthRow->addWidget(btn_ForwardMonth);
    monthRow->addWidget(btn_ForwardYear);
    auto* dayRow = new QHBoxLayout;
    dayRow->setSpacing(3);
    dayRow->addWidget(btn_BackDay);
    dayRow->addWidget(pnl_Day, 1);
    dayRow->addWidget(btn_ForwardDay);
    auto* dayArea = new QGridLayout;
    dayArea->addWidget(lsv_Events, 0, 0);
    dayArea->addWidget(gbx_Custom, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(7);
    buttons->addStretch();
    for (QPushButton* b : {btn_Icons, btn_Delete, btn_Edit, btn_New, btn_Close})
        buttons->addWidget(b);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(4);
    layout->addLayout(monthRow);
    layout->addWidget(Grid1);
    layout->addSpacing(3);
    layout->addLayout(dayRow);
    layout->addLayout(dayArea, 1);
    layout->addLayout(buttons);
    setCentralWidget(central);

    buildMenus();
    buildConnections();
    connect(&SettingsStore::instance().notifier(), &StoreNotifier::changed, this, &Tfrm_Events::storeChanged);
}

void Tfrm_Events::buildConnections()
{
    connect(btn_BackYear, &QToolButton::clicked, this, Guarded([this] { moveMonths(-12); }));
    connect(btn_BackMonth, &QToolButton::clicked, this, Guarded([this] { moveMonths(-1); }));
    connect(btn_ForwardMonth, &QToolButton::clicked, this, Guarded([this] { moveMonths(1); }));
    connect(btn_ForwardYear, &QToolButton::clicked, this, Guarded([this] { moveMonths(12); }));
    connect(btn_BackDay, &QToolButton::clicked, this, Guarded([this] { moveDays(-1); }));
    connect(btn_ForwardDay, &QToolButton::clicked, this, Guarded([this] { moveDays(1); }));
    connect(pnl_Date, &PanelLabel::doubleClicked, this, Guarded([this] { goToDate(Clock::today()); }));
    connect(pnl_Day, &PanelLabel::doubleClicked, this, Guarded([this] { goToDate(Clock::today()); }));
    connect(Grid1, &CalendarGrid::selectionChanged, this, Guarded(this, &Tfrm_Events::Grid1Click));
    connect(Grid1, &CalendarGrid::rightButtonPressed, this, Guarded(this, &Tfrm_Events::Grid1MouseDown));
    connect(Grid1, &CalendarGrid::dropped, this, Guarded(this, &Tfrm_Events::Grid1DragDrop));
    connect(lsv_Events->header(), &QHeaderView::sectionClicked, this,
            Guarded(this, &Tfrm_Events::lsv_EventsColumnClick));
    connect(lsv_Events, &QTreeWidget::itemDoubleClicked, this, Guarded(this, &Tfrm_Events::btn_EditClick));
    connect(lsv_Events, &EventList::editRequested, this, Guarded(this, &Tfrm_Events::btn_EditClick));
    connect(lsv_Events, &QWidget::customContextMenuRequested, this,
            Guarded([this](const QPoint& at) { pop_Events->popup(lsv_Events->viewport()->mapToGlobal(at)); }));
    connect(btn_Icons, &QPushButton::clicked, this, Guarded(this, &Tfrm_Events::btn_IconsClick));
    connect(btn_Delete, &QPushButton::clicked, this, Guarded(this, &Tfrm_Events::btn_DeleteClick));
    connect(btn_Edit, &QPushButton::clicked, this, Guarded(this, &Tfrm_Events::btn_EditClick));
    connect(btn_New, &QPushButton::clicked, this, Guarded(this, &Tfrm_Events::btn_NewClick));
    connect(btn_Close, &QPushButton::clicked, this, &QWidget::close);
    connect(btn_Color, &QPushButton::clicked, this, Guarded(this, &Tfrm_Events::btn_ColorClick));
    connect(btn_Default, &QPushButton::clicked, this, Guarded(this, &Tfrm_Events::btn_DefaultClick));
    connect(btn_ClearIcon, &QPushButton::clicked, this, Guarded(this, &Tfrm_Events::btn_ClearIconClick));
    connect(Grid2, &IconPicker::iconChosen, this, Guarded(this, &Tfrm_Events::ApplyDayIcon));
}

// ---- Opening and closing ----

void Tfrm_Events::FormShow()
{
    sortColumn = 0;
    reverseSort = true;
    currentDate = Clock::today();
    // Each step on its own: a damaged stored value costs that step only, and
    // the window stands (grid sized first) before its message shows.
    SizeGridCells();
    const auto step = [this](auto&& run) {
        try {
            run();
        } catch (const ConvertError& error) {
            QTimer::singleShot(0, this, [text = error.message()] { ShowUnexpectedError(text); });
        }
    };
    step([this] {
        prefs = CalendarPrefs::defaults();
        LoadCalendarPrefs();
    });
    LoadDayImages();
    step([this] { UpdateCalendar(); });
    if (ReadSetting(Preferences, CalendarOnTop) == Yes)
        setFloating(true);
}

void Tfrm_Events::FormClose()
{
    // A failed save is reported by the store; the window closes all the same.
    StoreTransaction transaction;
    for (int c = 0; c < 4; ++c)
        WriteSetting(Preferences, ColumnPrefix + QString::number(c), QString::number(lsv_Events->columnWidth(c)));
    transaction.commit();
}

void Tfrm_Events::LoadDayImages()
{
    images = EventImages::load();
    Grid2->viewport()->update();
}

void Tfrm_Events::LoadCalendarPrefs()
{
    prefs = CalendarPrefs::load();
    const QColor back = ColorFromNumber(prefs.weekdayBack);
    const QColor text = ColorFromNumber(prefs.textColor);
    pnl_Date->setColors(back, text);
    pnl_Day->setColors(back, text);
    for (int c = 0; c < 4; ++c) {
        const QString width = ReadSetting(Preferences, ColumnPrefix + QString::number(c));
        if (!width.isEmpty())
            lsv_Events->setColumnWidth(c, ParseDecimal(width));
    }
}

void Tfrm_Events::SizeGridCells()
{
    const int lines = (CalendarGrid::Columns - 1) * CalendarGrid::LineWidth;
    Grid1->setCellSize((Grid1->width() - lines) / 7, (Grid1->height() - lines) / 7);
}

void Tfrm_Events::resizeEvent(QResizeEvent* event)
{
    WorkingWindow::resizeEvent(event);
    SizeGridCells();
}
// ---- The month ----

void Tfrm_Events::UpdateCalendar()
{
    grid = MonthGrid(currentDate);
    displayedDay = currentDate.day();
    pnl_Date->setText(FormatDateTime(QStringLiteral("mmmm yyyy"), currentDate));
    Grid1->update();
    ignoreClicks = true;
    // Clicks count again however this ends (a damaged stored value throws).
    const std::unique_ptr<bool, void (*)(bool*)> clicksBack(&ignoreClicks, [](bool* flag) { *flag = false; });
    const QPoint cell = grid.cellOfDay(displayedDay);
    Grid1->selectCell(cell.x(), cell.y());
    FillEventList();
}

void Tfrm_Events::goToDate(const QDate& date)
{
    currentDate = date;
    UpdateCalendar();
}

void Tfrm_Events::moveMonths(int months)
{
    goToDate(AddMonthsClamped(currentDate, months));
}

void Tfrm_Events::moveDays(int days)
{
    goToDate(currentDate.addDays(days));
}

QDate Tfrm_Events::selectedCellDate() const
{
    return grid.CellToDate(Grid1->column(), Grid1->row()).date;
}

void Tfrm_Events::Grid1Click()
{
    if (ignoreClicks)
        return;
    const MonthGrid::Cell cell = grid.CellToDate(Grid1->column(), Grid1->row());
    if (cell.inMonth) {
        showDay(cell.date);
    } else {
        currentDate = cell.date;
        UpdateCalendar();
    }
}

void Tfrm_Events::showDay(const QDate& date)
{
    const QList<EventRow> rows = CollectDayEvents(date);
    currentDate = date;
    displayedDay = date.day();
    lsv_Events->setRows(rows);
    listDate = date;
    filledRows = rows;
    sortColumn = 0;
    sortEventList();
    if (lsv_Events->topLevelItemCount() > 0)
        lsv_Events->selectIndex(0);
    showDayLook();
}

// The day heading, its colour and the picker's icon follow the store.
void Tfrm_Events::showDayLook()
{
    const QString holiday = prefs.showHolidays ? HolidayName(currentDate) : QString();
    const QString dayColor = FindDayColor(currentDate);
    const int color = dayColor.isEmpty() ? ColorNumber::White : dayColor.toInt();
    if (!holiday.isEmpty())
        pnl_Day->setText(FormatDateTime(QStringLiteral("ddddd - "), currentDate) + holiday);
    else
        pnl_Day->setText(FormatDateTime(QStringLiteral("dddd, mmmm d"), currentDate));
    // A long holiday name does not fit the heading: hovering shows it whole.
    pnl_Day->setToolTip(pnl_Day->text());
    pnl_Day->setColors(ColorFromNumber(color),
                       ColorFromNumber(holiday.isEmpty() ? prefs.textColor : prefs.holidayColor));
    setSampleColor(color);
    const QString icon = FindDayIcon(currentDate, true);
    Grid2->selectIcon(icon.isEmpty() ? 0 : icon.toInt());
}

void Tfrm_Events::Grid1DrawCell(QPainter& painter, int column, int row, const QRect& rect, bool selected)
{
    if (row == 0) {
        const QString name = column == 0 ? QStringLiteral("Sun") : FormatSettings::current().shortDayNames.value(column);
        painter.fillRect(rect, ColorFromNumber(ColorNumber::ButtonFace));
        painter.setPen(ColorFromNumber(ColorNumber::ButtonText));
        painter.drawText(rect, Qt::AlignCenter, name);
        painter.setPen(ColorFromNumber(ColorNumber::ButtonHighlight));
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.drawLine(rect.topLeft(), rect.topRight());
        return;
    }
    DayCellLook look;
    try {
        look = LookOfDayCell(grid, column, row, selected, prefs, paintedToday);
    } catch (const ConvertError& error) {
        // A damaged stored number: the plain cell, and one message rather
        // than one per repaint.
        look = DayCellLook{};
        look.dayShown = grid.CellToDate(column, row).dayShown;
        look.back = ColorNumber::White;
        if (!reportedBadValue) {
            reportedBadValue = true;
            QTimer::singleShot(0, this, [text = error.message()] { ShowUnexpectedError(text); });
        }
    }
    painter.fillRect(rect, ColorFromNumber(look.back));
    painter.setPen(ColorFromNumber(look.text));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop, QString::number(look.dayShown));
    if (images.has(look.icon))
        painter.drawPixmap(rect.right() + 1 - 17, rect.top() + 1, images.at(look.icon));
    if (look.focus) {
        // Solid and two pixels wide in the cell's text colour: clear on any day colour.
        painter.setPen(QPen(ColorFromNumber(look.text), 2));
        painter.drawRect(rect.adjusted(1, 1, -1, -1));
    }
    if (look.todayFrame) {
        painter.setPen(QPen(ColorFromNumber(prefs.holidayColor), 1));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

// ---- Changes made elsewhere ----

void Tfrm_Events::storeChanged()
{
    if (refreshPending)
        return;
    refreshPending = true;
    // Once per burst of changes, after the handler that wrote has ended.
    QTimer::singleShot(0, this, Guarded(this, &Tfrm_Events::refreshFromStore));
}

void Tfrm_Events::refreshFromStore()
{
    if (busy > 0)
        return; // still pending: the busy stretch runs it when it ends
    refreshPending = false;
    const std::optional<EventRow> selected = lsv_Events->selectedRow();
    Grid1->update();
    const int column = sortColumn;
    const bool reverse = reverseSort;
    showDay(currentDate);
    sortColumn = column;
    reverseSort = reverse;
    sortEventList();
    if (selected) {
        // A row that went is not silently swapped for another one.
        const int index = int(lsv_Events->rows().indexOf(*selected));
        if (index >= 0)
            lsv_Events->selectIndex(index);
        else
            lsv_Events->clearSelection();
    }
}

void Tfrm_Events::endBusy()
{
    if (--busy > 0 || !refreshPending)
        return;
    refreshPending = false;
    storeChanged();
}

void Tfrm_Events::changeEvent(QEvent* event)
{
    WorkingWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        SettingsStore::instance().checkOutsideChanges();
}
