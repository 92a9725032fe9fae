/*
 * Declares the window and a shared pointer that turns null on its deletion.
 */
#pragma once

#include "app/working_window.h"

#include <QPointer>

// The Events Calendar window.
class Tfrm_Events : public WorkingWindow {
    Q_OBJECT
public:
    explicit Tfrm_Events(QWidget* parent = nullptr);
};

extern QPointer<Tfrm_Events> frm_Events;
