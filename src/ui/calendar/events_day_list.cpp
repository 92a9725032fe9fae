// The Events Calendar's day list: filling, sorting, deleting, and the editor
// on its rows.
#include "ui/calendar/events_window.h"

#include "core/calendar/day_list_rules.h"
#include "core/calendar/event_store.h"
#include "core/platform/date_format.h"
#include "core/platform/dialogs.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"
#include "ui/alarms/alarms_window.h"
#include "ui/calendar/event_editor.h"

#include <QScopeGuard>

#include <algorithm>

void Tfrm_Events::FillEventList()
{
    showDay(currentDate);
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

bool Tfrm_Events::rewriteList()
{
    // The list only ever saves the day it was filled for, and only over the
    // rows it was filled with: a rewrite from stale rows would erase events.
    // Refreshes wait until it is done (it may ask a question).
    ++busy;
    const auto done = qScopeGuard([this] { endBusy(); });
    SettingsStore::instance().checkOutsideChanges();
    RewriteResult result = RewriteResult::DayChanged;
    if (listDate == currentDate && CollectDayEvents(listDate) == filledRows)
        result = RewriteDayEventsOver(listDate, lsv_Events->rows(), filledRows);
    // Saved or not (the store says why), the list shows the store.
    FillEventList();
    Grid1->update();
    if (result == RewriteResult::DayChanged)
        Dialogs::inform(QStringLiteral("The events of %1 were changed elsewhere meanwhile. The list shows them "
                                       "as they are now; please make your change again.")
                            .arg(FormatDateTime(QStringLiteral("dddd, mmmm d, yyyy"), currentDate)));
    return result == RewriteResult::Saved;
}

void Tfrm_Events::btn_DeleteClick()
{
    const int index = lsv_Events->selectedIndex();
    if (index < 0)
        return;
    delete lsv_Events->takeTopLevelItem(index);
    rewriteList();
}

void Tfrm_Events::btn_NewClick()
{
    // The current date carries no time of day: midnight is proposed.
    runEditor(EditorUse::NewEvent, FormatDateTime(QStringLiteral("ddddd"), currentDate), std::nullopt);
}

void Tfrm_Events::btn_EditClick()
{
    if (!lsv_Events->selectedRow()) {
        Dialogs::inform(QStringLiteral("Nothing selected to edit!"));
        return;
    }
    runEditor(EditorUse::EditRow, lsv_Events->selectedRow()->day, lsv_Events->selectedRow());
}

void Tfrm_Events::runEditor(EditorUse use, const QString& dateText, const std::optional<EventRow>& row)
{
    if (use != EditorUse::NewEvent && !row)
        return;
    if (use == EditorUse::NewEvent)
        switchFloatingOff();
    const bool editsRow = use == EditorUse::EditRow || use == EditorUse::MoveRow;
    // Changes announced while the editor is open wait until the list is saved.
    ++busy;
    auto busyEnds = qScopeGuard([this] { --busy; });
    auto* editor = new Tfrm_NewEvent(this, editsRow ? row : std::nullopt);
    frm_NewEvent = editor;
    editor->setImages(images);
    connect(editor, &Tfrm_NewEvent::rowReplaced, this, &Tfrm_Events::replaceEditedRow);
    editor->setDateText(dateText);
    if (use == EditorUse::NewEvent) {
        editor->setTimeText(FormatDateTime(QStringLiteral("t"), QDateTime(currentDate, QTime(0, 0))));
    } else {
        editor->setTimeText(row->time);
        editor->setDescription(row->description);
        editor->setLocation(row->location);
        for (int k = 0; k < 4; ++k)
            editor->setReminder(k, row->reminders[k] == StoreKeys::Yes);
        editor->setFrequency(int(EventType::All.indexOf(row->type)));
        editor->setIcon(row->icon);
    }
    const bool saved = editor->exec() == QDialog::Accepted;
    busyEnds.dismiss();
    --busy;
    refreshPending = false;
    // An edited row is saved through the day's rewrite; a new one the editor saved itself.
    if (editsRow && saved)
        rewriteList();
    else
        FillEventList();
    Grid1->update();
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
