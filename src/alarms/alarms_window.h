/*
 * Declares the Alarm Manager window and a global pointer to it.
 */
#pragma once

#include "app/working_window.h"

#include <QPointer>

// The Alarm Manager window.
class Tfrm_Alarms : public WorkingWindow {
    Q_OBJECT
public:
    explicit Tfrm_Alarms(QWidget* parent = nullptr);
};

// Becomes null by itself when the window is destroyed.
extern QPointer<Tfrm_Alarms> frm_Alarms;
