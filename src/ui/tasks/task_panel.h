#pragma once

#include "core/tasks/task_file.h"

#include <QFrame>

#include <optional>

class DateEdit;
class PriorityBox;
class QPlainTextEdit;
class QPushButton;

// The task panel: where one task of the open list is written or changed,
// with its date, its priority and the buttons Back, Delete, New and Save. The
// priority box's entries live in the priority list file.
class TaskPanel : public QFrame {
    Q_OBJECT
public:
    explicit TaskPanel(QWidget* parent = nullptr);

    // The priority box's entries from their file, and the entry chosen when
    // the window last closed.
    void restorePriorities();
    // What the priority box holds joins its entries; the choice is kept for
    // the next opening.
    void keepPriorities();

    // Shows the task. A text other than the one shown counts as a change.
    void showTask(const Task& task);
    // Empty fields and today's date, for a new task.
    void showNewTask();
    // Whether the fields changed since the panel was last saved or cleared.
    bool hasChanges() const { return changed; }
    // The fields as they stand, unchecked; not done.
    Task shownFields() const;
    void setChanged(bool on) { changed = on; }
    void focusText();

    // The fields to store; the done mark is not the panel's. The priority
    // joins the box's entries and the date is written as the short date
    // shows it. Nothing when the date is no date (the user was told).
    std::optional<Task> fieldsToStore();

    // The panel's controls in their tab order.
    QList<QWidget*> tabChain() const;

signals:
    void backRequested();
    void deleteRequested();
    void newRequested();
    // Save, or Enter in the date box.
    void saveRequested();

private:
    void commitPriority();
    void removePriority();
    void showPriorities(const QString& text);
    void writePriorities();

    DateEdit* oph_Date;
    PriorityBox* cmb_Priority;
    QPlainTextEdit* txt_Task;
    QPushButton* btn_Folder;
    QPushButton* btn_Delete1;
    QPushButton* btn_New1;
    QPushButton* btn_Save;

    bool changed = false;
    QStringList priorities; // the priority box's entries, in its order
    bool priorityFileUnreadable = false; // never written over then
};
