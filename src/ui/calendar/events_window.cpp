#include "ui/calendar/events_window.h"

#include "ui/help/about_box.h"
#include "ui/platform/chronella_application.h"
#include "ui/help/help_window.h"
#include "ui/platform/named_widgets.h"
#include "ui/alarms/alarms_window.h"
#include "ui/calendar/cal_prefs_window.h"
#include "core/calendar/day_custom.h"
#include "core/calendar/day_list_rules.h"
#include "ui/calendar/event_editor.h"
#include "core/holidays/holiday_store.h"
#include "core/platform/clock.h"
#include "core/platform/convert_error.h"
#include "core/platform/date_format.h"
#include "core/platform/dialogs.h"
#include "ui/platform/palette_colors.h"
#include "core/platform/paths.h"
#include "core/store/color_number.h"
#include "core/store/custom_colors.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <memory>

using namespace StoreKeys;

QPointer<Tfrm_Events> frm_Events;

namespace {

QToolButton* pictureButton(const char* name, const QString& picture, const QString& tip)
{
    auto* button = Named<QToolButton>(name);
    button->setAutoRaise(true);
    button->setIcon(QIcon(ProgramFolder() + QLatin1Char('/') + picture));
    button->setToolTip(tip);
    button->setFixedSize(20, 18);
    return button;
}

QPushButton* button(const char* name, const QString& caption)
{
    auto* b = NamedButton(name, caption);
    b->setFixedSize(45, 21);
    return b;
}

QAction* menuItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

// Menu captions show "&" as a mnemonic; an event's own text keeps its ampersands.
QString menuText(const QString& text)
{
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

const QString CancelMenu = QStringLiteral("Cancel Menu");

} // namespace

Tfrm_Events::Tfrm_Events(QWidget* parent)
    : WorkingWindow(EventsWindow, QSize(273, 336), parent),
      btn_BackYear(pictureButton("btn_BackYear", QStringLiteral("nav_back_year.png"), QStringLiteral("Year back"))),
      btn_BackMonth(pictureButton("btn_BackMonth", QStringLiteral("nav_back_month.png"), QStringLiteral("Month back"))),
      pnl_Date(new PanelLabel),
      btn_ForwardMonth(pictureButton("btn_ForwardMonth", QStringLiteral("nav_forward_month.png"),
                                     QStringLiteral("Month forward"))),
      btn_ForwardYear(pictureButton("btn_ForwardYear", QStringLiteral("nav_forward_year.png"),
                                    QStringLiteral("Year forward"))),
      Grid1(new CalendarGrid),
      btn_BackDay(pictureButton("btn_BackDay", QStringLiteral("nav_back_day.png"), QStringLiteral("Day back"))),
      btn_ForwardDay(pictureButton("btn_ForwardDay", QStringLiteral("nav_forward_day.png"), QStringLiteral("Day forward"))),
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
    Grid2->setMinimumHeight(2 * 18);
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
    customLayout->setContentsMargins(4, 2, 4, 4);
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

    connect(btn_BackYear, &QToolButton::clicked, this, [this] { moveMonths(-12); });
    connect(btn_BackMonth, &QToolButton::clicked, this, [this] { moveMonths(-1); });
    connect(btn_ForwardMonth, &QToolButton::clicked, this, [this] { moveMonths(1); });
    connect(btn_ForwardYear, &QToolButton::clicked, this, [this] { moveMonths(12); });
    connect(btn_BackDay, &QToolButton::clicked, this, [this] { moveDays(-1); });
    connect(btn_ForwardDay, &QToolButton::clicked, this, [this] { moveDays(1); });
    connect(pnl_Date, &PanelLabel::doubleClicked, this, [this] { goToDate(Clock::today()); });
    connect(pnl_Day, &PanelLabel::doubleClicked, this, [this] { goToDate(Clock::today()); });
    connect(Grid1, &CalendarGrid::selectionChanged, this, &Tfrm_Events::Grid1Click);
    connect(Grid1, &CalendarGrid::rightButtonPressed, this, &Tfrm_Events::Grid1MouseDown);
    connect(Grid1, &CalendarGrid::dropped, this, &Tfrm_Events::Grid1DragDrop);
    connect(lsv_Events->header(), &QHeaderView::sectionClicked, this, &Tfrm_Events::lsv_EventsColumnClick);
    connect(lsv_Events, &QTreeWidget::itemDoubleClicked, this, [this] { btn_EditClick(); });
    connect(lsv_Events, &EventList::editRequested, this, &Tfrm_Events::btn_EditClick);
    connect(lsv_Events, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pop_Events->popup(lsv_Events->viewport()->mapToGlobal(at)); });
    connect(btn_Icons, &QPushButton::clicked, this, &Tfrm_Events::btn_IconsClick);
    connect(btn_Delete, &QPushButton::clicked, this, &Tfrm_Events::btn_DeleteClick);
    connect(btn_Edit, &QPushButton::clicked, this, &Tfrm_Events::btn_EditClick);
    connect(btn_New, &QPushButton::clicked, this, &Tfrm_Events::btn_NewClick);
    connect(btn_Close, &QPushButton::clicked, this, &QWidget::close);
    connect(btn_Color, &QPushButton::clicked, this, &Tfrm_Events::btn_ColorClick);
    connect(btn_Default, &QPushButton::clicked, this, &Tfrm_Events::btn_DefaultClick);
    connect(btn_ClearIcon, &QPushButton::clicked, this, &Tfrm_Events::btn_ClearIconClick);
    connect(Grid2, &IconPicker::iconChosen, this, &Tfrm_Events::ApplyDayIcon);
}

void Tfrm_Events::buildMenus()
{
    QMenu* calendar = menuBar()->addMenu(QStringLiteral("&Calendar"));
    mnu_CalPrefs = menuItem(calendar, "mnu_CalPrefs", QStringLiteral("&Calendar Preferences"));
    mnu_HolidayEditor = menuItem(calendar, "mnu_HolidayEditor", QStringLiteral("&Holiday Editor"));
    calendar->addSeparator();
    mnu_PrintEvents = menuItem(calendar, "mnu_PrintEvents", QStringLiteral("&Print List of Events..."));
    calendar->addSeparator();
    mnu_SaveEvents = menuItem(calendar, "mnu_SaveEvents", QStringLiteral("&Save Calendar Events"));
    mnu_ImportEvents = menuItem(calendar, "mnu_ImportEvents", QStringLiteral("&Import Calendar Events..."));
    calendar->addSeparator();
    mnu_DeleteAllEvents = menuItem(calendar, "mnu_DeleteAllEvents", QStringLiteral("&Delete All Calendar Events"));
    calendar->addSeparator();
    mnu_Exit = menuItem(calendar, "mnu_Exit", QStringLiteral("E&xit"));
    // Holidays, printing and calendar files arrive with their own windows.
    for (QAction* later : {mnu_HolidayEditor, mnu_PrintEvents, mnu_SaveEvents, mnu_ImportEvents, mnu_DeleteAllEvents})
        later->setEnabled(false);

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnu_AlarmManager = menuItem(tools, "mnu_AlarmManager", QStringLiteral("&Alarm Manager"));
    mnu_TaskLists = menuItem(tools, "mnu_TaskLists", QStringLiteral("&Task Lists"));
    tools->addSeparator()->setVisible(false);
    mnu_OnTop = menuItem(tools, "mnu_OnTop", QStringLiteral("Float Events Calendar Window"));
    mnu_OnTop->setCheckable(true);
    mnu_OnTop->setVisible(false);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnu_Help = menuItem(help, "mnu_Help", QStringLiteral("Chronella Help"));
    help->addSeparator();
    mnu_About = menuItem(help, "mnu_About", QStringLiteral("&About Chronella"));

    connect(mnu_CalPrefs, &QAction::triggered, this, &Tfrm_Events::mnu_CalPrefsClick);
    connect(mnu_Exit, &QAction::triggered, this, &QWidget::close);
    connect(mnu_AlarmManager, &QAction::triggered, this, &Tfrm_Events::alarmManagerRequested);
    connect(mnu_TaskLists, &QAction::triggered, this, &Tfrm_Events::taskListsRequested);
    connect(mnu_OnTop, &QAction::triggered, this, [this](bool on) { setFloating(on); });
    connect(mnu_Help, &QAction::triggered, this, [this] {
        switchFloatingOff();
        ShowHelpTopic(QStringLiteral("Contents"));
    });
    connect(mnu_About, &QAction::triggered, this, [this] {
        switchFloatingOff();
        frm_About = new Tfrm_About(this);
        frm_About->exec();
    });

    pop_Cal = new QMenu(this);
    pop_Cal->setObjectName(QStringLiteral("pop_Cal"));
    NewEvent1 = menuItem(pop_Cal, "NewEvent1", QStringLiteral("New Event..."));
    pop_Cal->addSeparator();
    RemoveDaysIcon1 = menuItem(pop_Cal, "RemoveDaysIcon1", QStringLiteral("Remove Day's Icon"));
    pop_Cal->addSeparator();
    connect(pop_Cal, &QMenu::triggered, this, [this](QAction* item) {
        if (item == RemoveDaysIcon1)
            RemoveDaysIcon1Click();
        else
            NewEvent1Click(item);
    });

    pop_Events = new QMenu(this);
    pop_Events->setObjectName(QStringLiteral("pop_Events"));
    mnu_EventCreateAlarm = menuItem(pop_Events, "mnu_EventCreateAlarm",
                                    QStringLiteral("Create Alarm to remind me of this event..."));
    pop_Events->addSeparator();
    mnu_EventNew = menuItem(pop_Events, "mnu_EventNew", QStringLiteral("New"));
    mnu_EventEdit = menuItem(pop_Events, "mnu_EventEdit", QStringLiteral("Edit"));
    pop_Events->addSeparator();
    mnu_EventDelete = menuItem(pop_Events, "mnu_EventDelete", QStringLiteral("Delete"));
    pop_Events->addSeparator();
    menuItem(pop_Events, "mnu_EventCancel", CancelMenu);
    connect(mnu_EventCreateAlarm, &QAction::triggered, this, &Tfrm_Events::mnu_EventCreateAlarmClick);
    connect(mnu_EventNew, &QAction::triggered, this, &Tfrm_Events::btn_NewClick);
    connect(mnu_EventEdit, &QAction::triggered, this, &Tfrm_Events::btn_EditClick);
    connect(mnu_EventDelete, &QAction::triggered, this, &Tfrm_Events::btn_DeleteClick);

    pop_Drop = new QMenu(this);
    pop_Drop->setObjectName(QStringLiteral("pop_Drop"));
    mnu_MoveListItems = menuItem(pop_Drop, "mnu_MoveListItems", QStringLiteral("Move To"));
    mnu_CopyListItems = menuItem(pop_Drop, "mnu_CopyListItems", QStringLiteral("Copy To"));
    pop_Drop->addSeparator();
    menuItem(pop_Drop, "mnu_DropCancel", CancelMenu);
    connect(mnu_MoveListItems, &QAction::triggered, this, &Tfrm_Events::mnu_MoveListItemsClick);
    connect(mnu_CopyListItems, &QAction::triggered, this, &Tfrm_Events::mnu_CopyListItemsClick);
}

// ---- Opening and closing ----

void Tfrm_Events::FormShow()
{
    sortColumn = 0;
    reverseSort = true;
    currentDate = Clock::today();
    try {
        LoadCalendarPrefs();
    } catch (const ConvertError& error) {
        // A damaged preference: say so once the window stands, with the defaults.
        prefs = CalendarPrefs::defaults();
        QTimer::singleShot(0, this, [text = error.message()] { ShowUnexpectedError(text); });
    }
    LoadDayImages();
    currentDate = Clock::today();
    UpdateCalendar();
    SizeGridCells();
    if (ReadSetting(Preferences, CalendarOnTop) == Yes)
        setFloating(true);
}

void Tfrm_Events::FormClose()
{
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
    displayedYear = currentDate.year();
    displayedMonth = currentDate.month();
    displayedDay = currentDate.day();
    pnl_Date->setText(FormatDateTime(QStringLiteral("mmmm yyyy"), currentDate));
    ignoreClicks = true;
    // Clicks count again however this ends (a damaged stored value throws).
    const std::unique_ptr<bool, void (*)(bool*)> clicksBack(&ignoreClicks, [](bool* flag) { *flag = false; });
    const QPoint cell = grid.cellOfDay(displayedDay);
    Grid1->selectCell(cell.x(), cell.y());
    Grid1->update();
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
        displayedDay = cell.dayShown;
        currentDate = cell.date;
        FillEventList();
        const QString dayColor = FindDayColor(currentDate);
        const int color = dayColor.isEmpty() ? ColorNumber::White : ParseDecimal(dayColor);
        pnl_Day->setColors(ColorFromNumber(color), pnl_Day->textColor());
        setSampleColor(color);
    } else {
        currentDate = cell.date;
        UpdateCalendar();
    }
    const QString icon = FindDayIcon(currentDate, true);
    Grid2->selectIcon(icon.isEmpty() ? 0 : ParseDecimal(icon));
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
        QPen dotted(ColorFromNumber(look.text), 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    if (look.todayFrame) {
        painter.setPen(QPen(ColorFromNumber(prefs.holidayColor), 1));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

// ---- The day list ----

void Tfrm_Events::FillEventList()
{
    sortColumn = 0;
    lsv_Events->setRows(CollectDayEvents(currentDate));
    const QString holiday = prefs.showHolidays ? HolidayName(currentDate) : QString();
    if (!holiday.isEmpty()) {
        pnl_Day->setText(FormatDateTime(QStringLiteral("ddddd - "), currentDate) + holiday);
        pnl_Day->setColors(pnl_Day->backColor(), ColorFromNumber(prefs.holidayColor));
    } else {
        pnl_Day->setText(FormatDateTime(QStringLiteral("dddd, mmmm d"), currentDate));
        pnl_Day->setColors(pnl_Day->backColor(), ColorFromNumber(prefs.textColor));
    }
    sortEventList();
    if (lsv_Events->topLevelItemCount() > 0)
        lsv_Events->selectIndex(0);
}

void Tfrm_Events::lsv_EventsColumnClick(int column)
{
    if (column == sortColumn) {
        reverseSort = !reverseSort;
    } else {
        sortColumn = column;
        reverseSort = false;
    }
    sortEventList();
}

void Tfrm_Events::sortEventList()
{
    const std::optional<EventRow> selected = lsv_Events->selectedRow();
    QList<EventRow> rows = lsv_Events->rows();
    std::stable_sort(rows.begin(), rows.end(), [this](const EventRow& a, const EventRow& b) {
        return CompareEventRows(a, b, sortColumn, reverseSort) < 0;
    });
    lsv_Events->setRows(rows);
    if (selected)
        lsv_Events->selectIndex(int(rows.indexOf(*selected)));
}

void Tfrm_Events::btn_DeleteClick()
{
    const int index = lsv_Events->selectedIndex();
    if (index < 0)
        return;
    delete lsv_Events->takeTopLevelItem(index);
    try {
        RewriteDayEvents(currentDate, lsv_Events->rows());
    } catch (const ConvertError&) {
        FillEventList(); // nothing was written: the list shows the store again
        throw;
    }
    Grid1->update();
}

void Tfrm_Events::btn_NewClick()
{
    switchFloatingOff();
    auto* editor = new Tfrm_NewEvent(this, std::nullopt);
    frm_NewEvent = editor;
    // The current date carries no time of day: midnight is proposed.
    editor->setTimeText(FormatDateTime(QStringLiteral("t"), QDateTime(currentDate, QTime(0, 0))));
    editor->setDateText(FormatDateTime(QStringLiteral("ddddd"), currentDate));
    editor->exec();
    Grid1->update();
    FillEventList();
}

void Tfrm_Events::fillEditor(Tfrm_NewEvent* editor, const EventRow& row, const QString& dateText)
{
    editor->setDateText(dateText);
    editor->setTimeText(row.time);
    editor->setDescription(row.description);
    editor->setLocation(row.location);
    for (int k = 0; k < 4; ++k)
        editor->setReminder(k, row.reminders[k] == Yes);
    editor->setFrequency(int(EventType::All.indexOf(row.type)));
    editor->setIcon(row.icon);
}

void Tfrm_Events::btn_EditClick()
{
    const std::optional<EventRow> row = lsv_Events->selectedRow();
    if (!row) {
        Dialogs::inform(QStringLiteral("Nothing selected to edit!"));
        return;
    }
    auto* editor = new Tfrm_NewEvent(this, row);
    frm_NewEvent = editor;
    fillEditor(editor, *row, row->day);
    editor->exec();
    // Saved or not, the day is rebuilt from its list.
    RewriteDayEvents(currentDate, lsv_Events->rows());
    FillEventList();
}

void Tfrm_Events::replaceEditedRow(const EventRow& edited, const EventRow& replacement)
{
    const int index = int(lsv_Events->rows().indexOf(edited));
    if (index >= 0)
        delete lsv_Events->takeTopLevelItem(index);
    lsv_Events->addRow(replacement);
}

void Tfrm_Events::mnu_EventCreateAlarmClick()
{
    const std::optional<EventRow> row = lsv_Events->selectedRow();
    if (!row)
        return;
    emit alarmManagerRequested();
    // The Alarm Manager takes the event; the user completes the alarm there.
    if (frm_Alarms)
        frm_Alarms->prefill(row->description, row->time, FormatDateTime(QStringLiteral("ddddd"), currentDate));
}

// ---- The day menu ----

void Tfrm_Events::Grid1MouseDown(int column, int row, const QPoint& globalPos)
{
    menuDate = grid.CellToDate(column, row).date;
    const QStringList items = DayMenuItems(menuDate);
    const QList<QAction*> actions = pop_Cal->actions();
    for (int i = 4; i < actions.size(); ++i) {
        pop_Cal->removeAction(actions[i]);
        actions[i]->deleteLater();
    }
    for (const QString& text : items) {
        QAction* item = pop_Cal->addAction(menuText(text));
        item->setData(text);
    }
    if (!items.isEmpty())
        pop_Cal->addSeparator();
    const QString holiday = prefs.showHolidays ? HolidayName(menuDate) : QString();
    if (!holiday.isEmpty()) {
        const QString caption = QStringLiteral("Holiday - ") + holiday;
        QAction* item = pop_Cal->addAction(menuText(caption));
        item->setData(caption);
        item->setCheckable(true);
        item->setChecked(true);
        pop_Cal->addSeparator();
    }
    pop_Cal->addAction(CancelMenu)->setData(CancelMenu);
    pop_Cal->popup(globalPos);
}

void Tfrm_Events::NewEvent1Click(QAction* item)
{
    const QString caption = item == NewEvent1 ? NewEvent1->text() : item->data().toString();
    if (caption == CancelMenu)
        return;
    currentDate = menuDate;
    UpdateCalendar();
    if (item == NewEvent1) {
        btn_NewClick();
        return;
    }
    const int tab = caption.indexOf(QLatin1Char('\t'));
    const QString time = tab < 0 ? caption : caption.mid(tab + 1);
    const QList<EventRow> rows = lsv_Events->rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].time == time) {
            lsv_Events->selectIndex(i);
            btn_EditClick();
            return;
        }
    }
}

void Tfrm_Events::RemoveDaysIcon1Click()
{
    RemoveDaysIcon(menuDate);
    Grid1->update();
}

// ---- Day customisation ----

void Tfrm_Events::btn_IconsClick()
{
    if (gbx_Custom->isVisible()) {
        gbx_Custom->hide();
        btn_Icons->setText(QStringLiteral("Custom"));
    } else {
        gbx_Custom->raise();
        gbx_Custom->show();
        btn_Icons->setText(QStringLiteral("<-Back"));
    }
}

void Tfrm_Events::setSampleColor(int colorNumber)
{
    sampleNumber = colorNumber;
    pnl_Active->setColors(ColorFromNumber(colorNumber), Qt::black);
}

void Tfrm_Events::btn_ColorClick()
{
    QStringList custom = LoadCustomColors();
    const std::optional<int> chosen = Dialogs::instance().chooseColor(sampleNumber, custom);
    if (!chosen)
        return;
    setSampleColor(*chosen);
    ApplyDayColor();
    SaveCustomColors(custom);
}

void Tfrm_Events::btn_DefaultClick()
{
    setSampleColor(ColorNumber::White);
    ApplyDayColor();
}

void Tfrm_Events::ApplyDayColor()
{
    ::ApplyDayColor(selectedCellDate(), sampleNumber);
    Grid1->update();
}

void Tfrm_Events::ApplyDayIcon(const QPoint& point)
{
    ::ApplyDayIcon(selectedCellDate(), Grid2->iconAt(point));
    Grid1->update();
}

void Tfrm_Events::btn_ClearIconClick()
{
    Grid2->selectIcon(0);
    ApplyDayIcon(Grid2->visualRect(Grid2->model()->index(0, 0)).topLeft() + QPoint(1, 1));
}

// ---- Drops on the month grid ----

void Tfrm_Events::Grid1DragDrop(QWidget* source, const QPoint& point)
{
    const QPoint cell = Grid1->cellAt(point);
    if (cell.x() < 0)
        return;
    const QDate target = grid.CellToDate(cell.x(), cell.y()).date;
    if (auto* picker = qobject_cast<IconPicker*>(source)) {
        ::ApplyDayIcon(target, picker->draggedIcon());
        Grid1->selectCell(cell.x(), cell.y());
        Grid1->update();
        return;
    }
    if (!qobject_cast<EventList*>(source))
        return;
    dropDate = target;
    if (dropDate != currentDate) {
        // Opened once the drag has let go of the pointer.
        const QPoint at = Grid1->mapToGlobal(point);
        QTimer::singleShot(0, this, [this, at] { pop_Drop->popup(at); });
        return;
    }
    if (const std::optional<EventRow> row = lsv_Events->selectedRow())
        SetDayKeyIcon(currentDate, row->icon);
    Grid1->update();
}

void Tfrm_Events::mnu_MoveListItemsClick()
{
    const std::optional<EventRow> row = lsv_Events->selectedRow();
    if (!row)
        return;
    auto* editor = new Tfrm_NewEvent(this, row);
    frm_NewEvent = editor;
    fillEditor(editor, *row, FormatDateTime(QStringLiteral("ddddd"), dropDate));
    editor->exec();
    RewriteDayEvents(currentDate, lsv_Events->rows());
    FillEventList();
}

void Tfrm_Events::mnu_CopyListItemsClick()
{
    const std::optional<EventRow> row = lsv_Events->selectedRow();
    if (!row)
        return;
    auto* editor = new Tfrm_NewEvent(this, std::nullopt);
    frm_NewEvent = editor;
    fillEditor(editor, *row, FormatDateTime(QStringLiteral("ddddd"), dropDate));
    editor->exec();
}

// ---- Floating and preferences ----

bool Tfrm_Events::isFloating() const
{
    return mnu_OnTop->isChecked();
}

void Tfrm_Events::setFloating(bool on)
{
    mnu_OnTop->setChecked(on);
    // Changing the hint on the live window keeps it in place, without the
    // hide and re-create that a widget flag change brings.
    const Qt::WindowFlags flags = on ? windowFlags() | Qt::WindowStaysOnTopHint
                                     : windowFlags() & ~Qt::WindowStaysOnTopHint;
    overrideWindowFlags(flags);
    if (QWindow* window = windowHandle())
        window->setFlags(flags);
    WriteSetting(Preferences, CalendarOnTop, on ? Yes : No);
}

void Tfrm_Events::switchFloatingOff()
{
    if (isFloating())
        setFloating(false);
}

void Tfrm_Events::mnu_CalPrefsClick()
{
    switchFloatingOff();
    frm_CalPrefs = new Tfrm_CalPrefs(this);
    frm_CalPrefs->exec();
    LoadCalendarPrefs();
    Grid1->update();
}
