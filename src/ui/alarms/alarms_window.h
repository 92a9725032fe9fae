#pragma once

#include "ui/platform/working_window.h"

#include <QPointer>

// The Alarm Manager window.
class Tfrm_Alarms : public WorkingWindow {
    Q_OBJECT
public:
    explicit Tfrm_Alarms(QWidget* parent = nullptr);

    // Proposes an alarm for an event: its description, time and date.
    void prefill(const QString& description, const QString& time, const QString& date);

    QString proposedDescription;
    QString proposedTime;
    QString proposedDate;
};

extern QPointer<Tfrm_Alarms> frm_Alarms;
