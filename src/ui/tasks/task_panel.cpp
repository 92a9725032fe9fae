// The task panel: where one task of the open list is written or changed,
// and the priority box whose entries live in the priority list file.
#include "ui/tasks/task_window.h"

#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "core/platform/dialogs.h"
#include "core/tasks/priority_list.h"
#include "core/tasks/task_file.h"
#include "ui/platform/date_edit.h"
#include "ui/platform/guarded.h"
#include "ui/tasks/priority_box.h"
#include "ui/tasks/task_list_view.h"
#include "ui/tasks/task_tree.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const QString NoListQuestion =
    QStringLiteral("You currently do not have a Task List selected.\n\r Would you like to create a new Task List?");

QLabel* buddyLabel(const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

} // namespace

void Tfrm_Task::buildPanel()
{
    oph_Date->setObjectName(QStringLiteral("oph_Date"));
    cmb_Priority->setObjectName(QStringLiteral("cmb_Priority"));
    cmb_Priority->setMinimumContentsLength(6);
    txt_Task->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt_Task->setTabChangesFocus(true);
    // Three lines at least; the rest of the panel's height when there is more.
    txt_Task->setMinimumSize(233, qMax(37, txt_Task->fontMetrics().lineSpacing() * 3 + 8));
    txt_Task->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    pnl_Task->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnl_Task->setAutoFillBackground(true);

    auto* fields = new QGridLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->addWidget(buddyLabel(QStringLiteral("&Date:"), oph_Date), 0, 0);
    fields->addWidget(oph_Date, 0, 1);
    fields->addWidget(buddyLabel(QStringLiteral("&Priority:"), cmb_Priority), 0, 2);
    fields->addWidget(cmb_Priority, 0, 3);
    fields->setColumnStretch(1, 3);
    fields->setColumnStretch(3, 2);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    for (QPushButton* button : {btn_Folder, btn_Delete1, btn_New1, btn_Save})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(pnl_Task);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
    layout->addLayout(fields);
    layout->addWidget(buddyLabel(QStringLiteral("&Task:"), txt_Task));
    layout->addWidget(txt_Task, 1);
    layout->addLayout(buttons);
    pnl_Task->hide();

    const auto changed = [this] { panelChanged = true; };
    connect(txt_Task, &QPlainTextEdit::textChanged, this, changed);
    connect(cmb_Priority, &QComboBox::editTextChanged, this, changed);
    connect(oph_Date, &QLineEdit::textChanged, this, changed);
    // Enter in the date box saves, as in a form.
    connect(oph_Date, &QLineEdit::returnPressed, this, Guarded(this, &Tfrm_Task::btn_SaveClick));
}

void Tfrm_Task::showPanel()
{
    pnl_Task->show();
    pnl_Task->raise();
}

void Tfrm_Task::showPriorities(const QString& text)
{
    const QSignalBlocker blocker(cmb_Priority);
    cmb_Priority->clear();
    cmb_Priority->addItems(priorities);
    cmb_Priority->setCurrentIndex(cmb_Priority->findText(text, Qt::MatchFixedString));
    cmb_Priority->setEditText(text);
}

void Tfrm_Task::FillPanel()
{
    const QTreeWidgetItem* row = ListView1->selectedRow();
    if (!row)
        return;
    const Task task = TaskListView::taskOf(row);
    const bool textChanges = txt_Task->toPlainText() != task.text;
    {
        const QSignalBlocker date(oph_Date), priority(cmb_Priority), text(txt_Task);
        txt_Task->setPlainText(task.text);
        cmb_Priority->setEditText(task.priority);
        oph_Date->setText(task.date);
    }
    newTaskMode = false;
    panelRow = TaskListView::idOf(row);
    if (textChanges)
        panelChanged = true;
}

void Tfrm_Task::btn_NewClick()
{
    if (panelChanged && !savePanel())
        return;
    if (openListPath.isEmpty()) {
        if (!Dialogs::askYesNo(NoListQuestion))
            return;
        // The panel covers the tree at once, so the new list is not renamed in place.
        if (!newListNode())
            return;
        OpenSelection();
        if (!openListPath.isEmpty())
            btn_NewClick();
        return;
    }
    showPanel();
    newTaskMode = true;
    panelRow = 0;
    {
        const QSignalBlocker date(oph_Date), priority(cmb_Priority), text(txt_Task);
        oph_Date->setText(FormatDateTime(QStringLiteral("ddddd"), Clock::today()));
        cmb_Priority->setEditText(QString());
        txt_Task->clear();
    }
    panelChanged = true;
    txt_Task->setFocus();
}

bool Tfrm_Task::savePanel()
{
    if (openListUnreadable) {
        // The task stays in the panel: saving it would write over the list.
        Dialogs::warn(QStringLiteral("The task list %1 could not be read, so it cannot be saved.").arg(openListPath));
        return false;
    }
    CommitPriority();
    // Stored as the short date shows it, so that the Date column can sort it.
    QString date = oph_Date->text().trimmed();
    if (!date.isEmpty()) {
        if (!oph_Date->acceptEntry())
            return false;
        date = FormatDateTime(QStringLiteral("ddddd"), oph_Date->date());
        const QSignalBlocker blocker(oph_Date);
        oph_Date->setText(date);
    }
    const QString text = StorableTaskField(txt_Task->toPlainText());
    const QString priority = StorableTaskField(cmb_Priority->currentText());
    if (newTaskMode) {
        if (!text.isEmpty()) {
            QTreeWidgetItem* row = ListView1->addTask({text, date, priority, false});
            newTaskMode = false;
            panelRow = TaskListView::idOf(row);
            ListView1->selectRow(row);
        }
    } else if (QTreeWidgetItem* row = ListView1->rowWithId(panelRow)) {
        // The row the panel was filled from, wherever the selection has gone
        // since (a right click or a drag moves it without filling the panel).
        Task task = TaskListView::taskOf(row);
        task.text = text;
        task.date = date;
        task.priority = priority;
        TaskListView::setTask(row, task);
    }
    panelChanged = false;
    return SaveOpenList();
}

void Tfrm_Task::btn_SaveClick()
{
    savePanel();
}

void Tfrm_Task::btn_FolderClick()
{
    if (panelChanged && !savePanel())
        return;
    pnl_Task->hide();
}

void Tfrm_Task::btn_Delete1Click()
{
    // A new task is kept, not thrown away.
    if (newTaskMode)
        btn_FolderClick();
    else
        btn_DeleteClick();
}

void Tfrm_Task::CommitPriority()
{
    const QString text = cmb_Priority->currentText();
    if (AddPriority(priorities, text))
        showPriorities(text);
    if (!priorityFileUnreadable)
        WritePriorityList(priorities);
}

void Tfrm_Task::cmb_PriorityEnter()
{
    CommitPriority();
    txt_Task->setFocus();
}

void Tfrm_Task::cmb_PriorityDelete()
{
    RemovePriority(priorities, cmb_Priority->currentText());
    showPriorities(QString());
    panelChanged = true;
    if (!priorityFileUnreadable)
        WritePriorityList(priorities);
}
