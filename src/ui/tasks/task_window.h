#pragma once

#include "ui/platform/working_window.h"

#include <QPointer>

// The Task Lists window.
class Tfrm_Task : public WorkingWindow {
    Q_OBJECT
public:
    explicit Tfrm_Task(QWidget* parent = nullptr);
};

extern QPointer<Tfrm_Task> frm_Task;
