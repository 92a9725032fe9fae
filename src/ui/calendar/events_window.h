#pragma once

#include "ui/platform/working_window.h"
#include "ui/calendar/calendar_grid.h"
#include "core/calendar/cell_colors.h"
#include "ui/calendar/event_images.h"
#include "ui/calendar/event_list.h"
#include "ui/calendar/icon_picker.h"
#include "core/calendar/month_grid.h"
#include "ui/platform/panel_label.h"
#include "core/store/settings_store.h"

#include <QDate>
#include <QPointer>

#include <optional>

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class QToolButton;
class Tfrm_NewEvent;

// The Events Calendar: one month as a grid, the selected day's heading and
// events below it, the day customisation panel, and the calendar's menus.
class Tfrm_Events : public WorkingWindow {
    Q_OBJECT
public:
    explicit Tfrm_Events(QWidget* parent = nullptr);

    // Window state.
    QDate currentDate;
    int displayedDay = 0;
    MonthGrid grid{QDate(2000, 1, 1)};
    CalendarPrefs prefs = CalendarPrefs::defaults();
    EventImages images;
    int sortColumn = 0;
    bool reverseSort = true;
    QDate menuDate;
    QDate dropDate;
    std::optional<EventRow> droppedRow; // the row dragged onto another day

    // Controls.
    QToolButton* btn_BackYear;
    QToolButton* btn_BackMonth;
    PanelLabel* pnl_Date;
    QToolButton* btn_ForwardMonth;
    QToolButton* btn_ForwardYear;
    CalendarGrid* Grid1;
    QToolButton* btn_BackDay;
    QToolButton* btn_ForwardDay;
    PanelLabel* pnl_Day;
    EventList* lsv_Events;
    QGroupBox* gbx_Custom;
    PanelLabel* pnl_Active;
    QPushButton* btn_Color;
    QPushButton* btn_Default;
    QPushButton* btn_ClearIcon;
    IconPicker* Grid2;
    QPushButton* btn_Icons;
    QPushButton* btn_Delete;
    QPushButton* btn_Edit;
    QPushButton* btn_New;
    QPushButton* btn_Close;

    // Menus.
    QAction* mnu_CalPrefs;
    QAction* mnu_HolidayEditor;
    QAction* mnu_PrintEvents;
    QAction* mnu_SaveEvents;
    QAction* mnu_ImportEvents;
    QAction* mnu_DeleteAllEvents;
    QAction* mnu_Exit;
    QAction* mnu_AlarmManager;
    QAction* mnu_TaskLists;
    QAction* mnu_OnTop;
    QAction* mnu_Help;
    QAction* mnu_About;
    QMenu* pop_Cal;
    QAction* NewEvent1;
    QAction* RemoveDaysIcon1;
    QMenu* pop_Events;
    QAction* mnu_EventCreateAlarm;
    QAction* mnu_EventNew;
    QAction* mnu_EventEdit;
    QAction* mnu_EventDelete;
    QMenu* pop_Drop;
    QAction* mnu_MoveListItems;
    QAction* mnu_CopyListItems;

    // The month and the day.
    void UpdateCalendar();
    void LoadCalendarPrefs();
    void SizeGridCells();
    void LoadDayImages();
    void FillEventList();
    // The day the list shows and the rows it was filled with from the store.
    QDate listDate;
    QList<EventRow> filledRows;
    void Grid1Click();
    void Grid1DrawCell(QPainter& painter, int column, int row, const QRect& rect, bool selected);
    void goToDate(const QDate& date);
    void moveMonths(int months);
    void moveDays(int days);

    // The day list.
    void lsv_EventsColumnClick(int column);
    void sortEventList();
    void btn_DeleteClick();
    void btn_NewClick();
    void btn_EditClick();
    void mnu_EventCreateAlarmClick();
    // Saves the list as the events of its day, unless the day changed in the
    // store since the list was filled (the list then shows the store again).
    bool rewriteList();
    // The editor's "Save" of an edited row: the old row leaves, the new one is appended.
    void replaceEditedRow(const EventRow& edited, const EventRow& replacement);

    // The day menu.
    void Grid1MouseDown(int column, int row, const QPoint& globalPos);
    void NewEvent1Click(QAction* item);
    void RemoveDaysIcon1Click();

    // Day customisation.
    void btn_IconsClick();
    void btn_ColorClick();
    void btn_DefaultClick();
    void ApplyDayColor();
    void ApplyDayIcon(const QPoint& point);
    void btn_ClearIconClick();
    void setSampleColor(int colorNumber);
    int sampleColor() const { return sampleNumber; }

    // Drops on the month grid: an icon from the picker or a row of the list.
    void Grid1DragDrop(QWidget* source, const QPoint& point);
    void mnu_MoveListItemsClick();
    void mnu_CopyListItemsClick();

    // Floating above other windows.
    bool isFloating() const;
    void setFloating(bool on);
    void mnu_CalPrefsClick();

    // The whole calendar and calendar files.
    void mnu_SaveCalClick();
    void mnu_ImportCalClick();
    void mnu_DeleteCalClick();

signals:
    // The shell opens these windows (or brings them forward).
    void alarmManagerRequested();
    void taskListsRequested();

protected:
    void FormShow() override;
    void FormClose() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void buildConnections();
    // Shows a date: its rows are read before the window takes it as its day.
    void showDay(const QDate& date);
    void showDayLook();
    // The editor on a row of the list (or a new event), with the date proposed.
    enum class EditorUse { NewEvent, EditRow, MoveRow, CopyRow };
    void runEditor(EditorUse use, const QString& dateText, const std::optional<EventRow>& row);
    // The store changed: redraw once the running handler has ended.
    void storeChanged();
    void refreshFromStore();
    // Ends a stretch in which refreshes wait; one that waited runs then.
    void endBusy();
    int busy = 0;
    bool refreshPending = false;
    QDate selectedCellDate() const;
    void switchFloatingOff();
    bool ignoreClicks = false;
    bool reportedBadValue = false;
    // Asked once per paint, not once per cell; the cells' reads share one view.
    QDate paintedToday;
    std::optional<StoreReadScope> paintReads;
    int sampleNumber = 0xFFFFFF;
};

extern QPointer<Tfrm_Events> frm_Events;
