// The Events Calendar's menus and what they do: the menu bar (preferences,

// print, the whole calendar and its files, floating above other windows), the
// day menu of the month grid, the day list's menu, and the menu of a row
// dropped on another day.
#include "ui/calendar/events_window.h"

#include "core/calendar/day_custom.h"
#include "core/calendar/day_list_rules.h"
#include "core/calendar/event_store.h"
#include "core/calendar/series_change.h"
#include "core/files/calendar_backup.h"
#include "core/files/calendar_file_reader.h"
#include "core/files/calendar_file_writer.h"
#include "core/holidays/holiday_store.h"
#include "core/platform/date_format.h"
#include "core/platform/dialogs.h"
#include "core/store/preferences.h"
#include "core/store/store_keys.h"
#include "ui/calendar/cal_prefs_window.h"
#include "ui/calendar/event_list.h"
#include "ui/calendar/event_print_window.h"
#include "ui/calendar/icon_picker.h"
#include "ui/calendar/month_view.h"
#include "ui/calendar/series_question.h"
#include "ui/help/about_box.h"
#include "ui/help/help_window.h"
#include "ui/holidays/holidays_window.h"
#include "ui/platform/busy_cursor.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"
#include "ui/sync/sync_window.h"

#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QCoreApplication>

using namespace StoreKeys;

namespace {

// Menu captions show "&" as a mnemonic; an event's own text keeps its ampersands.
QString menuText(const QString& text)
{
    // "Tea & cake" becomes "Tea && cake", which the menu draws as "Tea & cake" instead of
    // underlining a letter.
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

void Tfrm_Events::offerTrayMenuItems(bool offered)
{
    // Both actions are created hidden by buildMenus, which must have run before this is called.
    mnu_Quit->setVisible(offered);
    mnu_Prefs->setVisible(offered);
}

void Tfrm_Events::buildMenus()
{
    // Builds the menu bar and the three popup menus and connects their actions. Actions needed
    // later are kept in members, the others in locals owned by their menus. It has to run before
    // anything asks isFloating, which reads mnu_OnTop.
    QMenu* calendar = menuBar()->addMenu(tr("&Calendar"));
    QAction* mnu_CalPrefs = NamedMenuItem(calendar, "mnu_CalPrefs", tr("&Calendar Preferences"));
    QAction* mnu_HolidayEditor = NamedMenuItem(calendar, "mnu_HolidayEditor", tr("&Holiday Editor"));
    QAction* mnu_FindEvents = NamedMenuItem(calendar, "mnu_FindEvents", tr("&Find Events..."));
    mnu_FindEvents->setShortcut(QKeySequence::Find);
    calendar->addSeparator();
    QAction* mnu_PrintEvents = NamedMenuItem(calendar, "mnu_PrintEvents", tr("&Print List of Events..."));
    calendar->addSeparator();
    QAction* mnu_SaveEvents = NamedMenuItem(calendar, "mnu_SaveEvents", tr("&Save Calendar Events"));
    QAction* mnu_ImportEvents =
        NamedMenuItem(calendar, "mnu_ImportEvents", tr("&Import Calendar Events..."));
    QAction* mnu_ExportIcal =
        NamedMenuItem(calendar, "mnu_ExportIcal", tr("&Export iCalendar File..."));
    QAction* mnu_ImportIcal =
        NamedMenuItem(calendar, "mnu_ImportIcal", tr("Imp&ort iCalendar File..."));
    calendar->addSeparator();
    QAction* mnu_DeleteAllEvents =
        NamedMenuItem(calendar, "mnu_DeleteAllEvents", tr("&Delete All Calendar Events"));
    calendar->addSeparator();
    QAction* mnu_Exit = NamedMenuItem(calendar, "mnu_Exit", tr("E&xit"));
    mnu_Quit = NamedMenuItem(calendar, "mnu_Quit", tr("&Quit Chronella"));
    mnu_Quit->setVisible(false);

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    QAction* mnu_AlarmManager = NamedMenuItem(tools, "mnu_AlarmManager", tr("&Alarm Manager"));
    QAction* mnu_TaskLists = NamedMenuItem(tools, "mnu_TaskLists", tr("&Task Lists"));
    QAction* mnu_Upcoming = NamedMenuItem(tools, "mnu_Upcoming", tr("&Upcoming"));
    QAction* mnu_Sync = NamedMenuItem(tools, "mnu_Sync", tr("&Synchronisation..."));
    mnu_Prefs = NamedMenuItem(tools, "mnu_Prefs", tr("&Preferences..."));
    mnu_Prefs->setVisible(false);
    tools->addSeparator()->setVisible(false);
    // The check mark of this action is the window's floating state, which isFloating reads even
    // while the entry is hidden.
    mnu_OnTop = NamedMenuItem(tools, "mnu_OnTop", tr("&Float Events Calendar Window"));
    mnu_OnTop->setCheckable(true);
    mnu_OnTop->setVisible(false);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    QAction* mnu_Help = NamedMenuItem(help, "mnu_Help", tr("Chronella &Help"));
    help->addSeparator();
    QAction* mnu_About = NamedMenuItem(help, "mnu_About", tr("&About Chronella"));

    connect(mnu_CalPrefs, &QAction::triggered, this, Guarded(this, &Tfrm_Events::mnu_CalPrefsClick));
    connect(mnu_HolidayEditor, &QAction::triggered, this, Guarded([this] {
        switchFloatingOff();
        (new Tfrm_Holidays(this))->exec();
    }));
    connect(mnu_FindEvents, &QAction::triggered, this, Guarded(this, &Tfrm_Events::mnu_FindEventsClick));
    connect(mnu_PrintEvents, &QAction::triggered, this, Guarded(this, &Tfrm_Events::mnu_PrintEventsClick));
    connect(mnu_SaveEvents, &QAction::triggered, this, Guarded(this, &Tfrm_Events::mnu_SaveCalClick));
    connect(mnu_ImportEvents, &QAction::triggered, this, Guarded(this, &Tfrm_Events::mnu_ImportCalClick));
    connect(mnu_ExportIcal, &QAction::triggered, this, Guarded(this, &Tfrm_Events::mnu_ExportIcalClick));
    connect(mnu_ImportIcal, &QAction::triggered, this, Guarded(this, &Tfrm_Events::mnu_ImportIcalClick));
    connect(mnu_DeleteAllEvents, &QAction::triggered, this, Guarded(this, &Tfrm_Events::mnu_DeleteCalClick));
    // Exit closes this window, while Quit only emits a signal and leaves the ending of the program
    // to its receiver.
    connect(mnu_Exit, &QAction::triggered, this, &QWidget::close);
    connect(mnu_Quit, &QAction::triggered, this, &Tfrm_Events::quitRequested);
    connect(mnu_Prefs, &QAction::triggered, this, Guarded([this] {
        switchFloatingOff();
        emit preferencesRequested();
    }));
    connect(mnu_AlarmManager, &QAction::triggered, this, &Tfrm_Events::alarmManagerRequested);
    connect(mnu_TaskLists, &QAction::triggered, this, &Tfrm_Events::taskListsRequested);
    connect(mnu_Upcoming, &QAction::triggered, this, &Tfrm_Events::upcomingRequested);
    connect(mnu_Sync, &QAction::triggered, this, Guarded([this] {
        switchFloatingOff();
        OpenSyncWindow();
    }));
    // `triggered` comes from the user's choice and not from setChecked, so the setChecked inside
    // setFloating does not lead back here.
    connect(mnu_OnTop, &QAction::triggered, this, Guarded([this](bool on) { setFloating(on); }));
    connect(mnu_Help, &QAction::triggered, this, Guarded([this] {
        switchFloatingOff();
        ShowHelpTopic(HelpTopic::Contents);
    }));
    connect(mnu_About, &QAction::triggered, this, Guarded([this] {
        switchFloatingOff();
        frm_About = new Tfrm_About(this);
        frm_About->exec();
    }));

    // The day menu starts with four fixed actions, counting both separators. Grid1MouseDown keeps
    // those and replaces everything from index 4 on, so an entry added or removed here must change
    // that number too.
    pop_Cal = new QMenu(this);
    pop_Cal->setObjectName(QStringLiteral("pop_Cal"));
    NewEvent1 = NamedMenuItem(pop_Cal, "NewEvent1", tr("&New Event..."));
    pop_Cal->addSeparator();
    RemoveDaysIcon1 = NamedMenuItem(pop_Cal, "RemoveDaysIcon1", tr("&Remove Day's Icon"));
    pop_Cal->addSeparator();
    // One connection on the whole menu serves the day's entries as well, which are made anew at
    // each opening. Everything but the icon entry goes to NewEvent1Click, which tells the rest
    // apart.
    connect(pop_Cal, &QMenu::triggered, this, Guarded([this](QAction* item) {
        if (item == RemoveDaysIcon1)
            RemoveDaysIcon1Click();
        else
            NewEvent1Click(item);
    }));

    pop_Events = new QMenu(this);
    pop_Events->setObjectName(QStringLiteral("pop_Events"));
    QAction* mnu_EventCreateAlarm = NamedMenuItem(pop_Events, "mnu_EventCreateAlarm",
                                                  tr("Create &Alarm to remind me of this event..."));
    pop_Events->addSeparator();
    QAction* mnu_EventNew = NamedMenuItem(pop_Events, "mnu_EventNew", tr("&New"));
    QAction* mnu_EventEdit = NamedMenuItem(pop_Events, "mnu_EventEdit", tr("&Edit"));
    pop_Events->addSeparator();
    QAction* mnu_EventDelete = NamedMenuItem(pop_Events, "mnu_EventDelete", tr("&Delete"));
    pop_Events->addSeparator();
    // Not connected to anything: choosing it just closes the menu.
    NamedMenuItem(pop_Events, "mnu_EventCancel", CancelMenuCaption());
    connect(mnu_EventCreateAlarm, &QAction::triggered, this, Guarded(this, &Tfrm_Events::mnu_EventCreateAlarmClick));
    connect(mnu_EventNew, &QAction::triggered, this, Guarded(this, &Tfrm_Events::btn_NewClick));
    connect(mnu_EventEdit, &QAction::triggered, this, Guarded(this, &Tfrm_Events::btn_EditClick));
    connect(mnu_EventDelete, &QAction::triggered, this, Guarded(this, &Tfrm_Events::btn_DeleteClick));

    // Opened by Grid1DragDrop when a row lands on another day; its handlers work on the date and
    // row remembered there.
    pop_Drop = new QMenu(this);
    pop_Drop->setObjectName(QStringLiteral("pop_Drop"));
    QAction* mnu_MoveListItems = NamedMenuItem(pop_Drop, "mnu_MoveListItems", tr("Move &To"));
    QAction* mnu_CopyListItems = NamedMenuItem(pop_Drop, "mnu_CopyListItems", tr("&Copy To"));
    pop_Drop->addSeparator();
    NamedMenuItem(pop_Drop, "mnu_DropCancel", CancelMenuCaption());
    connect(mnu_MoveListItems, &QAction::triggered, this, Guarded(this, &Tfrm_Events::mnu_MoveListItemsClick));
    connect(mnu_CopyListItems, &QAction::triggered, this, Guarded(this, &Tfrm_Events::mnu_CopyListItemsClick));
}

// ---- The day menu ----

void Tfrm_Events::Grid1MouseDown(const QDate& date, const QPoint& globalPos)
{
    // popup returns at once, so the day is kept for the handlers that run when an entry is chosen
    // later.
    menuDate = date;
    const QStringList items = DayMenuItems(ReadDayEvents(menuDate).rows);
    const QList<QAction*> actions = pop_Cal->actions();
    // `actions` is a copy of the menu's list, so removing entries does not upset the loop.
    // removeAction only detaches an action; deleteLater frees it once control is back in the event
    // loop, not while its own signal may still be handled.
    for (int i = 4; i < actions.size(); ++i) {
        pop_Cal->removeAction(actions[i]);
        actions[i]->deleteLater();
    }
    for (const QString& text : items) {
        QAction* item = pop_Cal->addAction(menuText(text));
        // The data holds the text without doubled ampersands, because NewEvent1Click reads the
        // event's time out of it.
        item->setData(text);
    }
    if (!items.isEmpty())
        pop_Cal->addSeparator();
    // With holidays switched off no name is looked up, and an empty name leaves out the entry and
    // its separator.
    const QString holiday = prefs.showHolidays ? HolidayName(menuDate) : QString();
    if (!holiday.isEmpty()) {
        const QString caption = tr("Holiday - ") + holiday;
        QAction* item = pop_Cal->addAction(menuText(caption));
        item->setData(caption);
        item->setCheckable(true);
        item->setChecked(true);
        pop_Cal->addSeparator();
    }
    // The data identifies the entry for NewEvent1Click, whatever caption is shown to the user.
    pop_Cal->addAction(CancelMenuCaption())->setData(CancelMenu);
    pop_Cal->popup(globalPos);
}

void Tfrm_Events::NewEvent1Click(QAction* item)
{
    // New Event carries no data, so its own caption stands in; the entries added for the day are
    // known by their data.
    const QString caption = item == NewEvent1 ? NewEvent1->text() : item->data().toString();
    if (caption == CancelMenu)
        return;
    // The day must be shown first: New proposes the current date, and the rows searched below are
    // those of the day on show. Cancel has returned by now, so it leaves the calendar where it
    // was.
    goToDate(menuDate);
    if (item == NewEvent1) {
        btn_NewClick();
        return;
    }
    // The entry is matched to a list row by its time text. When no row matches, as can happen for
    // the holiday entry, the day is shown and no editor opens.
    const QString time = DayMenuItemTime(caption);
    const QList<DayRow>& rows = model.rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (DayRowTimeText(rows[i]) == time) {
            // btn_EditClick works on the selected row, so the selection has to come first.
            lsv_Events->selectIndex(i);
            btn_EditClick();
            return;
        }
    }
}

void Tfrm_Events::RemoveDaysIcon1Click()
{
    // The day the menu was opened for, which need not be the day shown in the list.
    RemoveDaysIcon(menuDate);
    month->repaintDays();
}

// ---- Deleting from the day list ----

void Tfrm_Events::btn_DeleteClick()
{
    // The index serves both the model and the list widget, so the two must keep their rows in the
    // same order.
    const int index = lsv_Events->selectedIndex();
    if (index < 0)
        return;
    // Changes announced while the question is open wait: the row stays the one chosen.
    const DayListModel::BusyStretch busy(model);
    // A copy, since the model's own row goes away while this method still runs.
    const DayRow row = model.rows()[index];
    const CalendarEvent& event = row.event->event;
    // A single event is deleted without a question. For a repeating one the user picks how much of
    // the series goes, and giving no answer leaves everything as it is.
    if (event.repeat.repeats()) {
        const std::optional<SeriesScope> scope = AskSeriesScope(this, row.details().description, QCoreApplication::translate("SeriesQuestion", "delete"));
        if (!scope)
            return;
        // A choice of the whole series falls through to the plain removal below, just like a
        // single event. Any narrower scope is saved as a change to the series, starting from this
        // row's original occurrence.
        if (*scope != SeriesScope::All) {
            // Nothing of the list is taken away: the day is shown again as
            // the store holds it now, and written back as after any change.
            SaveSeriesChange(RemovedOccurrences(event, row.occurrence.original, *scope), row.place());
            showDay(currentDate);
            rewriteList();
            return;
        }
    }
    // Model and widget lose the same index before rewriteList saves the day; removing from only
    // one would make later selections point at the wrong event.
    model.removeRow(index);
    lsv_Events->removeLine(index);
    rewriteList();
}

// ---- Drops on the month grid: an icon from the picker, or a row of the list ----

void Tfrm_Events::Grid1DragDrop(QWidget* source, const QDate& target, const QPoint& globalPos)
{
    // The type of the source widget decides what was dropped. An icon is stored at once and its
    // day selected; anything that is neither the picker nor the event list is ignored.
    if (auto* picker = qobject_cast<IconPicker*>(source)) {
        StoreDayIcon(target, picker->draggedIcon());
        month->selectDate(target);
        month->repaintDays();
        return;
    }
    if (!qobject_cast<EventList*>(source))
        return;
    // Kept in members because the drop menu opens after this method has returned, and Move or Copy
    // reads them later.
    dropDate = target;
    droppedRow = selectedRow();
    if (dropDate != currentDate) {
        // Opened once the drag has let go of the pointer.
        QTimer::singleShot(0, this, [this, globalPos] { pop_Drop->popup(globalPos); });
        return;
    }
    // A row dropped on its own day has nowhere to move, so its icon becomes the day's icon
    // instead.
    if (droppedRow)
        SetDayKeyIcon(currentDate, droppedRow->details().icon);
    month->repaintDays();
}

void Tfrm_Events::mnu_MoveListItemsClick()
{
    // The editor opens on the dropped row with the target day as its date. A move counts as an
    // edit of the existing row, whereas a copy below leaves that row in place.
    runEditor(EditorUse::MoveRow, dropDate, droppedRow);
}

void Tfrm_Events::mnu_CopyListItemsClick()
{
    runEditor(EditorUse::CopyRow, dropDate, droppedRow);
}

// ---- Floating, preferences and print ----

bool Tfrm_Events::isFloating() const
{
    return mnu_OnTop->isChecked();
}

void Tfrm_Events::setFloating(bool on)
{
    // The check mark, the window's state and the stored preference change together here. Setting
    // one of them elsewhere would let the menu and the window disagree.
    mnu_OnTop->setChecked(on);
    setStaysOnTop(on);
    Prefs::setFloatsOnTop(Prefs::Floating::EventsCalendar, on);
}

void Tfrm_Events::switchFloatingOff()
{
    // Called before dialogs open, so that the calendar does not stay above them. It also stores
    // the preference, and the commands that call it do not switch floating on again afterwards.
    // When the window is not floating, nothing is written.
    if (isFloating())
        setFloating(false);
}

void Tfrm_Events::mnu_CalPrefsClick()
{
    switchFloatingOff();
    frm_CalPrefs = new Tfrm_CalPrefs(this);
    // exec returns only when the dialog has closed, so the preferences are read after the user's
    // changes and before the days are painted with them.
    frm_CalPrefs->exec();
    LoadCalendarPrefs();
    month->repaintDays();
}

void Tfrm_Events::mnu_PrintEventsClick()
{
    switchFloatingOff();
    // The dialog keeps a reference to the model, not a copy. When it steps through a week or month
    // it calls goToDate for a day and then reads that day's rows from the same model.
    frm_EventPrint = new Tfrm_EventPrint(this, model, [this](const QDate& day) { goToDate(day); });
    frm_EventPrint->exec();
}

// ---- The whole calendar and calendar files ----

QString Tfrm_Events::askNewFileName(const QString& title, const QString& filter)
{
    // Shared by the calendar and iCalendar exports. A cancelled dialog and a refused overwrite
    // both give an empty name, so callers need only one check before they write.
    switchFloatingOff();
    const QString fileName = Dialogs::instance().saveFileName(title, filter);
    if (fileName.isEmpty()
        || (QFileInfo::exists(fileName)
            && !Dialogs::askYesNo(tr("%1 already exists. Do you want to overwrite it?").arg(fileName))))
        return {};
    return fileName;
}

void Tfrm_Events::mnu_SaveCalClick()
{
    const QString fileName = askNewFileName(tr("Enter name for new Calendar Events File"),
                                            tr("Calendar File (*.kal)"));
    if (fileName.isEmpty())
        return;
    BusyCursor busyCursor;
    // `written` is still in scope in the else branch, which takes the reason for the failure from
    // it.
    if (const FileWriteResult written = WriteCalendarFile(EventsBranch, fileName))
        Dialogs::inform(CalendarSavedText(fileName));
    else
        Dialogs::warn(CalendarWriteFailedText(fileName, written.failure));
}

void Tfrm_Events::mnu_ImportCalClick()
{
    switchFloatingOff();
    if (!Dialogs::askYesNo(tr("This will overwrite any matching Calendar events.\n\r\n\r"
                                          "To continue, click Yes below, and select the Calendar file you wish to import.")))
        return;
    const QString fileName =
        Dialogs::instance().openFileName(tr("Open"), tr("Calendar Files (*.kal)"));
    if (fileName.isEmpty())
        return;
    // Declared outside the block so that the busy cursor is gone before a message opens, while the
    // result is still at hand.
    CalendarImport imported;
    {
        BusyCursor busyCursor; // a large calendar takes a moment
        imported = ReadCalendarFile(EventsBranch, fileName);
    }
    // Only a failure is announced; after a success the repainted month is the answer.
    if (!imported)
        Dialogs::inform(ImportFailedMessage(imported));
    // The store's change watch brings the day's list up to date as well.
    month->repaintDays();
}

void Tfrm_Events::mnu_DeleteCalClick()
{
    switchFloatingOff();
    if (!Dialogs::askYesNo(tr("Delete all Calendar Events? Click Yes to confirm.")))
        return;
    // Both results outlive the block below, so the messages appear once the busy cursor has ended.
    CalendarBackup backup;
    bool deleted = false; // a store that refuses has told the user why
    {
        BusyCursor busyCursor;
        backup = BackUpCalendarEvents();
        // Nothing is deleted unless the backup succeeded; if it failed, the events stay and the
        // user is told why.
        if (backup.written)
            deleted = DeleteAllEvents();
    }
    if (!backup.written) {
        Dialogs::warn(BackupFailedText(backup));
        return;
    }
    // Runs even if the store refused the deletion, so the window is brought up to date in either
    // case.
    UpdateCalendar();
    if (deleted && !backup.path.isEmpty()) // an empty calendar needed none
        Dialogs::inform(DeletedWithBackupText(backup));
}
