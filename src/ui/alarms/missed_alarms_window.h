#pragma once

#include "core/alarms/alarm_tick.h"
#include "ui/platform/desktop_notifications.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// One list of the one-off alarms that came due unheard, when there were too
// many for a window each: date, time and description, oldest first. Opening
// a row asks for that alarm's own window and takes the row off the list. The
// tick has already taken these alarms out of the store, as it does for every
// alarm it rings, so dismissing them only closes the list.
class Tfrm_MissedAlarms : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_MissedAlarms(QWidget* owner = nullptr);
    ~Tfrm_MissedAlarms() override;

    // Adds alarms to the list, which stays oldest first.
    void addAlarms(const QList<DueAlarm>& missed);

signals:
    // A row was opened: the alarm window it stands for is wanted.
    void alarmOpened(const DueAlarm& alarm);

private:
    void fillList();
    void lst_MissedActivated(QTreeWidgetItem* item);
    void updateHeading();
    void postNotice();

    QLabel* Label1; // how many, and how to open one
    QTreeWidget* lst_Missed;
    QPushButton* btn_DismissAll;
    QPushButton* btn_Close;

    QList<DueAlarm> alarms; // one per row, in row order
    QPointer<DesktopNotifications> notifications; // the program's, when the list was made
    DesktopNotifications::Ticket notice = 0;
};

// The missed-alarms list while it is open.
extern QPointer<Tfrm_MissedAlarms> frm_MissedAlarms;
