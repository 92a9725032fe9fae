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
// tick has already moved these alarms to the ringing alarms of the store, as
// it does for every one-off alarm it rings: closing the list lets go of the
// rows still on it, unless the program is ending, when they wait for the
// next start.
class Tfrm_MissedAlarms : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_MissedAlarms(QWidget* owner = nullptr);
    ~Tfrm_MissedAlarms() override;

    // Adds alarms to the list, which stays oldest first.
    void addAlarms(const QList<DueAlarm>& missed);
    void closeForProgramEnd();

signals:
    // A row was opened: the alarm window it stands for is wanted.
    void alarmOpened(const DueAlarm& alarm);

protected:
    void closeEvent(QCloseEvent* event) override;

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
    bool programEnding = false;
};

// The missed-alarms list while it is open.
extern QPointer<Tfrm_MissedAlarms> frm_MissedAlarms;
