#include "ui/alarms/alarms_window.h"

#include "core/store/store_keys.h"

QPointer<Tfrm_Alarms> frm_Alarms;

Tfrm_Alarms::Tfrm_Alarms(QWidget* parent) : WorkingWindow(StoreKeys::AlarmWindow, QSize(399, 363), parent)
{
    setObjectName(QStringLiteral("frm_Alarms"));
    setWindowTitle(QStringLiteral("Alarm Manager"));
}

void Tfrm_Alarms::prefill(const QString& description, const QString& time, const QString& date)
{
    proposedDescription = description;
    proposedTime = time;
    proposedDate = date;
}
