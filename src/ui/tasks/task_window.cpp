#include "ui/tasks/task_window.h"

#include "core/store/store_keys.h"

QPointer<Tfrm_Task> frm_Task;

Tfrm_Task::Tfrm_Task(QWidget* parent) : WorkingWindow(StoreKeys::TaskWindow, QSize(273, 358), parent)
{
    setObjectName(QStringLiteral("frm_Task"));
    setWindowTitle(QStringLiteral("Task Lists"));
}
