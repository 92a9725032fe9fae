/*
 * Sets up the Alarm Manager window, handing its store key and size to WorkingWindow.
 */
#include "alarms_window.h"

#include "store/store_keys.h"

QPointer<Tfrm_Alarms> frm_Alarms;

Tfrm_Alarms::Tfrm_Alarms(QWidget* parent) : WorkingWindow(StoreKeys::AlarmWindow, QSize(399, 363), parent)
{
    setObjectName(QStringLiteral("frm_Alarms"));
    setWindowTitle(QStringLiteral("Alarm Manager"));
}
