#include "ui/calendar/events_window.h"

#include "core/calendar/event_store.h"
#include "core/holidays/holiday_store.h"
#include "core/platform/clock.h"
#include "core/platform/convert_error.h"
#include "core/platform/date_format.h"
#include "core/platform/dialogs.h"
#include "core/store/color_number.h"
#include "core/store/preferences.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"
#include "ui/calendar/day_custom_panel.h"
#include "ui/calendar/event_editor.h"
#include "ui/calendar/event_list.h"
#include "ui/calendar/event_search_panel.h"
#include "ui/calendar/month_view.h"
#include "ui/platform/chronella_application.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/palette_colors.h"
#include "ui/platform/panel_label.h"
#include "ui/platform/picture_button.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace StoreKeys;

// A QPointer turns null by itself when the window is destroyed, so test it before use.
QPointer<Tfrm_Events> frm_Events;

namespace {

constexpr int DesignedHeight = 356;

// The day list's buttons: 45 x 21 as designed, wider where a caption needs
// it (in German, say): `other` is the caption it shows at times instead.
QPushButton* button(const char* name, const QString& caption, const QString& other = QString())
{
    auto* b = NamedButton(name, caption);
    QStyleOptionButton option;
    option.initFrom(b);
    const int frame = option.rect.width() - b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width();
    const int text = std::max(b->fontMetrics().size(Qt::TextShowMnemonic, caption).width(),
                              b->fontMetrics().size(Qt::TextShowMnemonic, other).width());
    b->setFixedSize(std::max(45, text + frame + 4), 21);
    return b;
}

} // namespace

Tfrm_Events::Tfrm_Events(QWidget* parent)
    : WorkingWindow(EventsWindow, QSize(273, DesignedHeight), parent), month(new MonthView(images)),
      btn_BackDay(PictureButton("btn_BackDay", QStringLiteral("nav_back_day.png"), tr("Previous day"))),
      btn_ForwardDay(PictureButton("btn_ForwardDay", QStringLiteral("nav_forward_day.png"), tr("Next day"))),
      pnl_Day(Named<PanelLabel>("pnl_Day")), lsv_Events(Named<EventList>("lsv_Events")),
      gbx_Custom(new DayCustomPanel(images, [this] { return month->selectedDate(); })),
      pnl_Search(new EventSearchPanel),
      btn_Icons(button("btn_Icons", tr("Custom"), tr("<-Back"))), btn_Delete(button("btn_Delete", tr("Delete"))),
      btn_Edit(button("btn_Edit", tr("Edit"))), btn_New(button("btn_New", tr("New"))),
      btn_Close(button("btn_Close", tr("Close")))
{
    setObjectName(QStringLiteral("frm_Events"));
    setWindowTitle(tr("Events Calendar"));
    setMinimumSize(281, 216);

    pnl_Day->setFixedHeight(18);
    lsv_Events->setImages(&images);
    lsv_Events->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lists take no name from a label: screen readers hear these words.
    lsv_Events->setAccessibleName(tr("Events of the selected day"));
    lsv_Events->setAccessibleDescription(
        tr("Enter edits the selected event; the list's menu creates an alarm for it"));
    // The day customisation panel lies over the day list.
    gbx_Custom->hide();
    pnl_Search->hide();

    auto* dayRow = new QHBoxLayout;
    dayRow->setSpacing(3);
    dayRow->addWidget(btn_BackDay);
    dayRow->addWidget(pnl_Day, 1);
    dayRow->addWidget(btn_ForwardDay);
    auto* dayArea = new QGridLayout;
    dayArea->addWidget(lsv_Events, 0, 0);
    dayArea->addWidget(gbx_Custom, 0, 0);
    dayArea->addWidget(pnl_Search, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(7);
    buttons->addStretch();
    for (QPushButton* b : {btn_Icons, btn_Delete, btn_Edit, btn_New, btn_Close})
        buttons->addWidget(b);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(4);
    layout->addWidget(month);
    layout->addSpacing(3);
    layout->addLayout(dayRow);
    layout->addLayout(dayArea, 1);
    layout->addLayout(buttons);
    setCentralWidget(central);
    // Wider than designed where the buttons' captions need it.
    setMinimumWidth(std::max(minimumWidth(), minimumSizeHint().width()));

    buildMenus();
    buildConnections();
}

void Tfrm_Events::buildConnections()
{
    connect(month, &MonthView::monthsMoved, this, Guarded(this, &Tfrm_Events::moveMonths));
    connect(month, &MonthView::todayRequested, this, Guarded([this] { goToDate(Clock::today()); }));
    connect(month, &MonthView::daySelected, this, Guarded(this, &Tfrm_Events::daySelected));
    connect(month, &MonthView::dayMenuRequested, this, Guarded(this, &Tfrm_Events::Grid1MouseDown));
    connect(month, &MonthView::dropped, this, Guarded(this, &Tfrm_Events::Grid1DragDrop));
    connect(month, &MonthView::newEventRequested, this, Guarded([this](const QDate& date) {
        if (date != currentDate)
            goToDate(date);
        btn_NewClick();
    }));
    connect(btn_BackDay, &QToolButton::clicked, this, Guarded([this] { moveDays(-1); }));
    connect(btn_ForwardDay, &QToolButton::clicked, this, Guarded([this] { moveDays(1); }));
    connect(pnl_Day, &PanelLabel::doubleClicked, this, Guarded([this] { goToDate(Clock::today()); }));
    connect(lsv_Events->header(), &QHeaderView::sectionClicked, this, Guarded([this](int column) {
        const std::optional<DayRow> selected = selectedRow();
        model.sortBy(column);
        showRows(selected);
    }));
    connect(lsv_Events, &QTreeWidget::itemDoubleClicked, this, Guarded(this, &Tfrm_Events::btn_EditClick));
    connect(lsv_Events, &EventList::editRequested, this, Guarded(this, &Tfrm_Events::btn_EditClick));
    connect(lsv_Events, &QWidget::customContextMenuRequested, this,
            Guarded([this](const QPoint& at) { pop_Events->popup(lsv_Events->viewport()->mapToGlobal(at)); }));
    connect(gbx_Custom, &DayCustomPanel::dayRefused, this, Guarded(this, &Tfrm_Events::showDayLook));
    connect(gbx_Custom, &DayCustomPanel::dayChanged, month, &MonthView::repaintDays);
    connect(pnl_Search, &EventSearchPanel::dayChosen, this, Guarded(this, &Tfrm_Events::showFoundDay));
    connect(pnl_Search, &EventSearchPanel::finished, this, Guarded(this, &Tfrm_Events::endSearch));
    connect(btn_Icons, &QPushButton::clicked, this, Guarded(this, &Tfrm_Events::btn_IconsClick));
    connect(btn_Delete, &QPushButton::clicked, this, Guarded(this, &Tfrm_Events::btn_DeleteClick));
    connect(btn_Edit, &QPushButton::clicked, this, Guarded(this, &Tfrm_Events::btn_EditClick));
    connect(btn_New, &QPushButton::clicked, this, Guarded(this, &Tfrm_Events::btn_NewClick));
    connect(btn_Close, &QPushButton::clicked, this, &QWidget::close);
    connect(&model, &DayListModel::refreshDue, this, Guarded(this, &Tfrm_Events::refreshFromStore));
}

// ---- Opening and closing ----

void Tfrm_Events::FormShow()
{
    currentDate = Clock::today();
    // Each step on its own: a damaged stored value costs that step only, and
    // the window stands (grid sized first) before its message shows.
    month->sizeCells();
    // The message waits for the event loop, so opening finishes first. Its text is copied because
    // the exception is gone by then, and a window destroyed meanwhile drops the timer. Other
    // exception types pass through.
    const auto step = [this](auto&& run) {
        try {
            run();
        } catch (const ConvertError& error) {
            QTimer::singleShot(0, this, [text = error.message()] { ShowUnexpectedError(text); });
        }
    };
    // The defaults go in first: if loading throws, prefs holds them and not values left from an
    // earlier showing.
    step([this] {
        prefs = CalendarPrefs::defaults();
        LoadCalendarPrefs();
    });
    LoadDayImages();
    step([this] { UpdateCalendar(); });
    if (Prefs::floatsOnTop(Prefs::Floating::EventsCalendar))
        setFloating(true);
}

// Keeps the four column widths that LoadCalendarPrefs puts back at the next showing, written
// together under one transaction.
void Tfrm_Events::FormClose()
{
    // A failed save is reported by the store; the window closes all the same.
    StoreTransaction transaction;
    for (int c = 0; c < 4; ++c)
        Prefs::setColumnWidth(Prefs::ColumnList::DayEvents, c, lsv_Events->columnWidth(c));
    transaction.commit();
}

void Tfrm_Events::LoadDayImages()
{
    images = EventImages::load();
    gbx_Custom->repaintIcons();
}

void Tfrm_Events::LoadCalendarPrefs()
{
    // When load throws, prefs is left as it was and the lines below do not run.
    prefs = CalendarPrefs::load();
    month->setPrefs(prefs);
    pnl_Day->setColors(ColorFromNumber(prefs.weekdayBack), ColorFromNumber(prefs.textColor));
    // A column without a stored width keeps the one it has.
    for (int c = 0; c < 4; ++c) {
        if (const std::optional<int> width = Prefs::columnWidth(Prefs::ColumnList::DayEvents, c))
            lsv_Events->setColumnWidth(c, *width);
    }
}

void Tfrm_Events::resizeEvent(QResizeEvent* event)
{
    WorkingWindow::resizeEvent(event);
    // Two thirds of the height a taller window adds go to the month, the
    // rest to the day list: days then show their events' titles.
    month->growBy((height() - DesignedHeight) * 2 / 3);
}

void Tfrm_Events::changeEvent(QEvent* event)
{
    WorkingWindow::changeEvent(event);
    // This event comes on losing the focus as well; isActiveWindow limits the check to the user's
    // return to the window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        SettingsStore::instance().checkOutsideChanges();
}

// ---- The month and the day ----

void Tfrm_Events::UpdateCalendar()
{
    // showMonth moves the grid's selection with its daySelected signal muted, so the day is filled
    // once, by the showDay that follows.
    month->showMonth(currentDate);
    showDay(currentDate);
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

// Crossing the end of a month needs no case of its own: 31 January plus 1 is 1 February, and
// goToDate shows that month too.
void Tfrm_Events::moveDays(int days)
{
    goToDate(currentDate.addDays(days));
}

// A day of the shown month changes the list alone, as the grid already has it selected. A day
// borrowed from a neighbouring month makes the grid move to that month.
void Tfrm_Events::daySelected(const QDate& date, bool inMonth)
{
    if (inMonth)
        showDay(date);
    else
        goToDate(date);
}

void Tfrm_Events::showDay(const QDate& date)
{
    // rewriteList saves the model's rows under currentDate, so rows and date have to change
    // together. A fill that throws leaves the date untouched here.
    model.fill(date);
    currentDate = date;
    lsv_Events->setRows(model.rows());
    if (!model.rows().isEmpty())
        lsv_Events->selectIndex(0);
    showDayLook();
}

void Tfrm_Events::showDayLook()
{
    const QString holiday = prefs.showHolidays ? HolidayName(currentDate) : QString();
    const QString dayColor = FindDayColor(currentDate);
    const int color = dayColor.isEmpty() ? ColorNumber::White : dayColor.toInt();
    // The holiday's name is added after formatting: inside the pattern its letters, such as d and
    // m, would be read as date codes.
    if (!holiday.isEmpty())
        pnl_Day->setText(FormatDateTime(QStringLiteral("ddddd - "), currentDate) + holiday);
    else
        pnl_Day->setText(FormatDateTime(QStringLiteral("dddd, mmmm d"), currentDate));
    // A long holiday name does not fit the heading: hovering shows it whole.
    pnl_Day->setToolTip(pnl_Day->text());
    pnl_Day->setColors(ColorFromNumber(color),
                       ColorFromNumber(holiday.isEmpty() ? prefs.textColor : prefs.holidayColor));
    // A day without an icon is passed on as icon 0, and above, a day without a colour as white.
    const QString icon = FindDayIcon(currentDate, true);
    gbx_Custom->showDay(color, icon.isEmpty() ? 0 : icon.toInt());
}

std::optional<DayRow> Tfrm_Events::selectedRow() const
{
    const int index = lsv_Events->selectedIndex();
    if (index < 0 || index >= model.rows().size())
        return std::nullopt;
    return model.rows()[index];
}

void Tfrm_Events::showRows(const std::optional<DayRow>& selected)
{
    lsv_Events->setRows(model.rows());
    if (selected)
        lsv_Events->selectIndex(int(model.rows().indexOf(*selected)));
}

// Changes made elsewhere (or by this window's own writes) show once the
// model says so: after the running handler, and never in a busy stretch.
void Tfrm_Events::refreshFromStore()
{
    const std::optional<DayRow> selected = selectedRow();
    month->repaintDays();
    const std::optional<DayRow> first = model.refresh(currentDate);
    lsv_Events->setRows(model.rows());
    if (selected) {
        // A row that went is not silently swapped for another one.
        const int index = int(model.rows().indexOf(*selected));
        if (index >= 0)
            lsv_Events->selectIndex(index);
        else
            lsv_Events->clearSelection();
    } else if (first) {
        lsv_Events->selectIndex(int(model.rows().indexOf(*first)));
    }
    showDayLook();
}

// ---- The day list ----

void Tfrm_Events::btn_IconsClick()
{
    if (gbx_Custom->isVisible()) {
        gbx_Custom->hide();
        btn_Icons->setText(tr("Custom"));
    } else {
        gbx_Custom->raise();
        gbx_Custom->show();
        btn_Icons->setText(tr("<-Back"));
    }
}

void Tfrm_Events::mnu_FindEventsClick()
{
    // The search takes the day list's place, and its buttons rest: they
    // would act on a list that does not show.
    if (gbx_Custom->isVisible())
        btn_IconsClick();
    lsv_Events->hide();
    for (QPushButton* b : {btn_Icons, btn_Delete, btn_Edit})
        b->setEnabled(false);
    pnl_Search->start();
}

void Tfrm_Events::endSearch()
{
    pnl_Search->hide();
    lsv_Events->show();
    for (QPushButton* b : {btn_Icons, btn_Delete, btn_Edit})
        b->setEnabled(true);
    lsv_Events->setFocus();
}

void Tfrm_Events::showFoundDay(const QDate& date, const QString& description)
{
    goToDate(date);
    endSearch();
    const QList<DayRow>& rows = model.rows();
    const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                  [&](const DayRow& r) { return r.details().description == description; });
    if (row != rows.cend())
        lsv_Events->selectIndex(int(row - rows.cbegin()));
}

void Tfrm_Events::rewriteList()
{
    // Refreshes wait until it is done (it may ask a question).
    const DayListModel::BusyStretch busy(model);
    SettingsStore::instance().checkOutsideChanges();
    RewriteResult result = RewriteResult::DayChanged;
    if (std::optional<DayRewritePlan> plan = model.planRewrite(currentDate)) {
        if (plan->asksAboutIcon && Dialogs::askYesNo(plan->iconQuestion()))
            plan->dropDayIcon();
        result = model.write(*plan);
        if (result == RewriteResult::Saved && !model.removeRecords())
            result = RewriteResult::Failed;
    }
    // Saved or not (the store says why), the list shows the store.
    showDay(currentDate);
    month->repaintDays();
    model.markShown();
    if (result == RewriteResult::DayChanged)
        Dialogs::inform(tr("The events of %1 were changed elsewhere meanwhile. The list shows them "
                                       "as they are now; please make your change again.")
                            .arg(FormatDateTime(QStringLiteral("dddd, mmmm d, yyyy"), currentDate)));
}

void Tfrm_Events::btn_NewClick()
{
    // The current date carries no time of day: midnight is proposed.
    runEditor(EditorUse::NewEvent, currentDate, std::nullopt);
}

void Tfrm_Events::btn_EditClick()
{
    const std::optional<DayRow> row = selectedRow();
    if (!row) {
        Dialogs::inform(tr("Nothing selected to edit!"));
        return;
    }
    runEditor(EditorUse::EditRow, QDate(), row);
}

void Tfrm_Events::runEditor(EditorUse use, const QDate& date, const std::optional<DayRow>& row)
{
    if (use != EditorUse::NewEvent && !row)
        return;
    if (use == EditorUse::NewEvent)
        switchFloatingOff();
    const bool editsRow = use == EditorUse::EditRow || use == EditorUse::MoveRow;
    {
        // Changes announced while the editor is open wait until the list is saved.
        const DayListModel::BusyStretch busy(model);
        auto* editor = new Tfrm_NewEvent(this, editsRow ? row : std::nullopt);
        frm_NewEvent = editor;
        editor->setImages(images);
        if (use == EditorUse::NewEvent) {
            editor->setDateText(FormatDateTime(QStringLiteral("ddddd"), date));
            editor->setTimeText(FormatDateTime(QStringLiteral("t"), QDateTime(date, QTime(0, 0))));
        } else {
            editor->fillFrom(*row);
            if (date.isValid()) // the day it was dropped on
                editor->setDateText(FormatDateTime(QStringLiteral("ddddd"), date));
        }
        editor->exec();
    }
    // The editor saved (or not) by itself; the day is then written back from
    // the store as it is now, as after any change of its list.
    showDay(currentDate);
    if (editsRow)
        rewriteList();
    month->repaintDays();
}

void Tfrm_Events::mnu_EventCreateAlarmClick()
{
    const std::optional<DayRow> row = selectedRow();
    if (!row)
        return;
    // The Alarm Manager takes the event; the user completes the alarm there.
    // An all-day event proposes midnight, as a new event does.
    const QString time = row->allDay ? FormatDateTime(QStringLiteral("t"), QDateTime(currentDate, QTime(0, 0)))
                                     : DayRowTimeText(*row);
    emit alarmRequested(row->details().description, time, FormatDateTime(QStringLiteral("ddddd"), currentDate));
}
