#pragma once

#include "core/calendar/cell_colors.h"
#include "core/calendar/day_list_model.h"
#include "ui/calendar/event_images.h"
#include "ui/platform/working_window.h"

#include <QDate>
#include <QPointer>

#include <optional>

class DayCustomPanel;
class EventSearchPanel;
class EventList;
class MonthView;
class PanelLabel;
class QAction;
class QMenu;
class QPushButton;
class QToolButton;

// The Events Calendar: one month as a grid, the selected day's heading and
// events below it, the day customisation panel over them, and the calendar's
// menus. The rules of the day list live in its DayListModel.
class Tfrm_Events : public WorkingWindow {
    Q_OBJECT
public:
    explicit Tfrm_Events(QWidget* parent = nullptr);

    // Shows a date: its month in the grid, its events in the list.
    void goToDate(const QDate& date);
    // Without a tray icon the calendar's menu offers what only the tray menu
    // has: the way to end the program and the way to Preferences.
    void offerTrayMenuItems(bool offered);

signals:
    // The shell opens these windows (or brings them forward).
    void alarmManagerRequested();
    void taskListsRequested();
    void upcomingRequested();
    // An alarm to remind of an event: the Alarm Manager, filled in with it.
    void alarmRequested(const QString& description, const QString& time, const QString& date);
    // "Quit Chronella": the whole program ends, as the tray menu's Exit ends it.
    void quitRequested();
    // "Preferences...": the program's Preferences window.
    void preferencesRequested();

private:
    void FormShow() override;
    void FormClose() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void buildMenus();
    void buildConnections();

    // The month and the day.
    void UpdateCalendar();
    void LoadCalendarPrefs();
    void LoadDayImages();
    void moveMonths(int months);
    void moveDays(int days);
    void daySelected(const QDate& date, bool inMonth);
    // Shows a date: its rows are read before the window takes it as its day.
    void showDay(const QDate& date);
    // The day heading, its colour and the panel's colour and icon follow the store.
    void showDayLook();
    // The row of the list's selected line, when there is one.
    std::optional<DayRow> selectedRow() const;
    // The list shows the model's rows; the selection stays on `selected`.
    void showRows(const std::optional<DayRow>& selected);
    void refreshFromStore();

    // The day list.
    void btn_DeleteClick();
    void btn_NewClick();
    void btn_EditClick();
    void btn_IconsClick();
    // Search (Ctrl+F): the found events lie over the day list until one is
    // chosen, which shows its day with it selected, or the search is done.
    void mnu_FindEventsClick();
    void showFoundDay(const QDate& date, const QString& description);
    void endSearch();
    void mnu_EventCreateAlarmClick();
    // The editor on a row of the list (or a new event), with the date proposed.
    enum class EditorUse { NewEvent, EditRow, MoveRow, CopyRow };
    void runEditor(EditorUse use, const QDate& date, const std::optional<DayRow>& row);
    // Saves the list as the events of its day, unless the day changed in the
    // store since the list was filled (the list then shows the store again).
    // The day's icon question is asked here, before the store is written.
    void rewriteList();

    // The day menu and drops on the month grid.
    void Grid1MouseDown(const QDate& date, const QPoint& globalPos);
    void NewEvent1Click(QAction* item);
    void RemoveDaysIcon1Click();
    void Grid1DragDrop(QWidget* source, const QDate& target, const QPoint& globalPos);
    void mnu_MoveListItemsClick();
    void mnu_CopyListItemsClick();

    // Floating above other windows, preferences, the whole calendar.
    bool isFloating() const;
    void setFloating(bool on);
    void switchFloatingOff();
    void mnu_CalPrefsClick();
    void mnu_PrintEventsClick();
    // The file a save goes to, asked for; an existing one only when the user
    // agrees to replace it. Empty: nothing is to be saved.
    QString askNewFileName(const QString& title, const QString& filter);
    void mnu_SaveCalClick();
    void mnu_ImportCalClick();
    void mnu_DeleteCalClick();
    // iCalendar files (events_ical.cpp).
    void mnu_ExportIcalClick();
    void mnu_ImportIcalClick();

    QDate currentDate;
    CalendarPrefs prefs = CalendarPrefs::defaults();
    EventImages images;
    DayListModel model;
    QDate menuDate;
    QDate dropDate;
    std::optional<DayRow> droppedRow; // the row dragged onto another day

    MonthView* month;
    QToolButton* btn_BackDay;
    QToolButton* btn_ForwardDay;
    PanelLabel* pnl_Day;
    EventList* lsv_Events;
    DayCustomPanel* gbx_Custom;
    EventSearchPanel* pnl_Search;
    QPushButton* btn_Icons;
    QPushButton* btn_Delete;
    QPushButton* btn_Edit;
    QPushButton* btn_New;
    QPushButton* btn_Close;

    QAction* mnu_OnTop;
    QAction* mnu_Quit;
    QAction* mnu_Prefs;
    QMenu* pop_Cal;
    QAction* NewEvent1;
    QAction* RemoveDaysIcon1;
    QMenu* pop_Events;
    QMenu* pop_Drop;
};

extern QPointer<Tfrm_Events> frm_Events;
