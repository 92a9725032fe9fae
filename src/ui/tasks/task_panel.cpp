/*
 * Edits one task's fields and looks after the entries of the priority box. Filling the fields from
 * code blocks their signals, so that `changed` is not set by the filling itself. The owner reads
 * the task through fieldsToStore() and resets the flag with setChanged(). `priorities` is the
 * master copy of the entries: it is read from the file once in restorePriorities(), changed by
 * commitPriority() and removePriority(), then shown in the box and written back.
 */
#include "ui/tasks/task_panel.h"

#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "core/store/preferences.h"
#include "core/tasks/priority_list.h"
#include "ui/platform/date_edit.h"
#include "ui/platform/named_widgets.h"
#include "ui/tasks/file_failure_box.h"
#include "ui/tasks/priority_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QLabel* buddyLabel(const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

// In the same format as fieldsToStore() writes, so a new task's date already has its stored form.
QString today()
{
    return FormatDateTime(QStringLiteral("ddddd"), Clock::today());
}

} // namespace

TaskPanel::TaskPanel(QWidget* parent)
    : QFrame(parent), oph_Date(new DateEdit(1980)), cmb_Priority(new PriorityBox),
      txt_Task(Named<QPlainTextEdit>("txt_Task")), btn_Folder(NamedButton("btn_Folder", tr("<-Back"))),
      btn_Delete1(NamedButton("btn_Delete1", tr("Delete"))),
      btn_New1(NamedButton("btn_New1", tr("New"))), btn_Save(NamedButton("btn_Save", tr("Save")))
{
    setObjectName(QStringLiteral("pnl_Task"));
    oph_Date->setObjectName(QStringLiteral("oph_Date"));
    cmb_Priority->setObjectName(QStringLiteral("cmb_Priority"));
    cmb_Priority->setMinimumContentsLength(6);
    // A choice box is read by its text, and its text box is a control of its own: both are named.
    cmb_Priority->setAccessibleName(tr("Priority"));
    cmb_Priority->lineEdit()->setAccessibleName(tr("Priority"));
    txt_Task->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the text instead of being typed into it, which lets the tab chain go on to the
    // buttons.
    txt_Task->setTabChangesFocus(true);
    // Three lines at least; the rest of the panel's height when there is more.
    txt_Task->setMinimumSize(233, qMax(37, txt_Task->fontMetrics().lineSpacing() * 3 + 8));
    // The text's own preferred height is ignored, and the layout's stretch gives it what is left.
    txt_Task->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);

    auto* fields = new QGridLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->addWidget(buddyLabel(tr("&Date:"), oph_Date), 0, 0);
    fields->addWidget(oph_Date, 0, 1);
    fields->addWidget(buddyLabel(tr("&Priority:"), cmb_Priority), 0, 2);
    fields->addWidget(cmb_Priority, 0, 3);
    fields->setColumnStretch(1, 3);
    fields->setColumnStretch(3, 2);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    for (QPushButton* button : {btn_Folder, btn_Delete1, btn_New1, btn_Save})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
    layout->addLayout(fields);
    layout->addWidget(buddyLabel(tr("&Task:"), txt_Task));
    layout->addWidget(txt_Task, 1);
    layout->addLayout(buttons);
    hide();

    const auto markChanged = [this] { changed = true; };
    connect(txt_Task, &QPlainTextEdit::textChanged, this, markChanged);
    connect(cmb_Priority, &QComboBox::editTextChanged, this, markChanged);
    connect(oph_Date, &QLineEdit::textChanged, this, markChanged);
    // Enter in the date box saves, as in a form.
    connect(oph_Date, &QLineEdit::returnPressed, this, &TaskPanel::saveRequested);
    connect(btn_Folder, &QPushButton::clicked, this, &TaskPanel::backRequested);
    connect(btn_Delete1, &QPushButton::clicked, this, &TaskPanel::deleteRequested);
    connect(btn_New1, &QPushButton::clicked, this, &TaskPanel::newRequested);
    connect(btn_Save, &QPushButton::clicked, this, &TaskPanel::saveRequested);
    // Unlike in the date box, Enter here does not save: it adds the priority and moves on to the
    // text.
    connect(cmb_Priority, &PriorityBox::enterPressed, this, [this] {
        commitPriority();
        txt_Task->setFocus();
    });
    // Sent before the key does its work on the text, so removePriority() still reads the whole
    // entry.
    connect(cmb_Priority, &PriorityBox::deletePressed, this, &TaskPanel::removePriority);
}

QList<QWidget*> TaskPanel::tabChain() const
{
    return {oph_Date, cmb_Priority, txt_Task, btn_Folder, btn_Delete1, btn_New1, btn_Save};
}

void TaskPanel::focusText()
{
    txt_Task->setFocus();
}

// ---- The task ----

void TaskPanel::showTask(const Task& task)
{
    // Compared before the fields are overwritten. The flag is only ever set here, never cleared:
    // showing the same text again leaves earlier changes marked.
    const bool textChanges = txt_Task->toPlainText() != task.text;
    {
        // The blockers end with these braces, so later typing is noticed again.
        const QSignalBlocker date(oph_Date), priority(cmb_Priority), text(txt_Task);
        txt_Task->setPlainText(task.text);
        cmb_Priority->setEditText(task.priority);
        oph_Date->setText(task.date);
    }
    if (textChanges)
        changed = true;
}

void TaskPanel::showNewTask()
{
    const QSignalBlocker date(oph_Date), priority(cmb_Priority), text(txt_Task);
    oph_Date->setText(today());
    cmb_Priority->setEditText(QString());
    txt_Task->clear();
}

Task TaskPanel::shownFields() const
{
    return Task{txt_Task->toPlainText(), oph_Date->text(), cmb_Priority->currentText(), false};
}

std::optional<Task> TaskPanel::fieldsToStore()
{
    // Done before the date is checked, so a typed priority joins the entries even when the date is
    // then refused.
    commitPriority();
    // Stored as the short date shows it, so that the Date column can sort it.
    QString date = oph_Date->text().trimmed();
    // An empty date is allowed and stored empty.
    if (!date.isEmpty()) {
        if (!oph_Date->acceptEntry())
            return std::nullopt;
        date = FormatDateTime(QStringLiteral("ddddd"), oph_Date->date());
        // Writing the date back in its stored form is no change by the user and must not set the
        // flag.
        const QSignalBlocker blocker(oph_Date);
        oph_Date->setText(date);
    }
    return Task{txt_Task->toPlainText(), date, cmb_Priority->currentText(), false};
}

// ---- The priorities ----

void TaskPanel::restorePriorities()
{
    const PriorityListRead read = ReadPriorityList();
    TellFileFailure(read);
    // Remembered for the panel's lifetime, so that writePriorities() does not replace a file that
    // could not be read.
    priorityFileUnreadable = !read;
    priorities = SortedPriorities(read.entries);
    showPriorities(QString());
    const std::optional<int> lastPriority = Prefs::lastPriority();
    // The file may hold fewer entries than when the position was kept: position 4 with three
    // entries is ignored and the box stays empty.
    if (lastPriority && *lastPriority < priorities.size())
        cmb_Priority->setCurrentIndex(*lastPriority);
}

void TaskPanel::keepPriorities()
{
    // Comes first, because a newly typed priority gets its entry, and with it a position to keep,
    // only here.
    commitPriority();
    Prefs::setLastPriority(cmb_Priority->currentIndex());
}

void TaskPanel::showPriorities(const QString& text)
{
    // Clearing and filling alter the box's text, which would otherwise mark the task as changed.
    const QSignalBlocker blocker(cmb_Priority);
    cmb_Priority->clear();
    cmb_Priority->addItems(priorities);
    // MatchFixedString ignores case, so "top" picks the entry "Top". The text is set afterwards,
    // since choosing an entry overwrites it; this keeps the spelling given.
    cmb_Priority->setCurrentIndex(cmb_Priority->findText(text, Qt::MatchFixedString));
    cmb_Priority->setEditText(text);
}

void TaskPanel::writePriorities()
{
    if (!priorityFileUnreadable)
        TellFileFailure(WritePriorityList(priorities));
}

void TaskPanel::commitPriority()
{
    const QString text = cmb_Priority->currentText();
    // The box is filled again only when AddPriority() returns true; the list is written in either
    // case.
    if (AddPriority(priorities, text))
        showPriorities(text);
    writePriorities();
}

void TaskPanel::removePriority()
{
    RemovePriority(priorities, cmb_Priority->currentText());
    showPriorities(QString());
    // Set by hand, since showPriorities() empties the box with its signals blocked.
    changed = true;
    writePriorities();
}
