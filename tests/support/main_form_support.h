#pragma once

#include "app/main_form.h"
#include "support/widget_lookup.h"
#include "ui/alarms/alarm_window.h"

#include <QApplication>
#include <QList>
#include <QTimer>

// The main form's ten-second tick, run now rather than waited for.
inline void tick(TClass_Chronella& form)
{
    QMetaObject::invokeMethod(child<QTimer>(&form, "Timer1"), "timeout");
}

// The alarm windows open, the shown ones unless `visibleOnly` is false.
inline QList<Tfrm_Alarm*> alarmWindows(bool visibleOnly = true)
{
    QList<Tfrm_Alarm*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Tfrm_Alarm*>(widget); window && (window->isVisible() || !visibleOnly))
            windows << window;
    }
    return windows;
}
