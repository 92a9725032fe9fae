#pragma once

#include "core/sync/sync_control.h"
#include "core/sync/task_sync_state.h"

#include <QGroupBox>
#include <QPointer>

#include <functional>

class QComboBox;
class QPushButton;
class QTreeWidget;

// The task lists of the Synchronisation window: every list of the Task
// Folders with the task collection it is synchronised with. The collections
// of the server are found when asked, beside the event calendars; the
// chosen one is linked at once, and a new one can be made on the server for
// the selected list, named after it.
class TaskListLinks : public QGroupBox {
    Q_OBJECT
public:
    // `keepTyped` keeps what the window's boxes hold before the server is
    // asked, false when they may not be used.
    TaskListLinks(SyncControl* control, std::function<bool()> keepTyped, QWidget* parent = nullptr);

    // Reads the lists and their links again.
    void refresh();
    // Its first and last controls, for the window's Tab order.
    QWidget* firstControl() const;
    QWidget* lastControl() const;

signals:
    // For the window's result line.
    void tell(const QString& message);

private:
    void btn_FindCollectionsClick();
    void btn_CreateCollectionClick();
    void cmb_TaskCollectionActivated(int index);
    void selectionChanged();
    void collectionsFound(bool ok, const QString& message, const QList<CalendarChoice>& collections);
    void collectionCreated(bool ok, const QString& message, const CalendarChoice& collection);

    QString selectedList() const;
    QString collectionName(const TaskListLink& link) const;
    void link(const QString& list, const QString& url);
    void fillChoices();

    QPointer<SyncControl> control;
    std::function<bool()> keepTyped;
    QTreeWidget* tre_TaskLists;
    QComboBox* cmb_TaskCollection;
    QPushButton* btn_FindCollections;
    QPushButton* btn_CreateCollection;
    QList<CalendarChoice> collections; // as last found, and those made since
    QString creatingFor;               // the list a collection is being made for
};
