#pragma once

#include "core/alarms/reminder_scan.h"

#include <QPointer>
#include <QWidget>

class QCalendarWidget;
class QFrame;
class QLabel;
class QPushButton;

// A reminder of a coming calendar event, opened by the first tick of a run:
// the event's date on a month calendar, the kind of reminder, the date, time
// and description. Not modal; it frees itself when closed.
class Tfrm_Reminder : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_Reminder(const Reminder& reminder, QWidget* owner = nullptr);

    // Centred across the screen, the index-th window one title bar lower than
    // the one before, so that each caption stays in sight.
    void placeInStack(int index);

protected:
    // The first show also posts a desktop notification of the reminder.
    void showEvent(QShowEvent* event) override;

private:
    Reminder reminder;
    bool noticePosted = false;

    QFrame* Panel1;
    QCalendarWidget* OvcCalendar1;
    QLabel* Label2; // heading
    QFrame* Shape1;
    QLabel* Label5; // date
    QLabel* Label1; // time
    QLabel* Label3;
    QLabel* Label4; // description
    QPushButton* btn_Close;
};

// The reminder window created last.
extern QPointer<Tfrm_Reminder> frm_Reminder;
