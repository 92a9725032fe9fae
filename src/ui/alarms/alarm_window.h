#pragma once

#include "core/alarms/alarm_tick.h"
#include "core/alarms/ringing_alarms.h"
#include "core/alarms/snooze_state.h"
#include "ui/platform/clock_face.h"
#include "ui/platform/desktop_notifications.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

// The window of one alarm that came due: it loops the alarm's sound beside a
// clock face and lets the user silence it, snooze it or cancel it. The snooze
// length and the snoozing flag are shared by every alarm window. While it
// rings or snoozes, its alarm is kept among the ringing alarms of the store,
// so that the end of the program loses neither; silencing or closing it lets
// go of it.
class Tfrm_Alarm : public QWidget {
    Q_OBJECT
public:
    // counter: the steady clock its face counts with (the system's when empty).
    explicit Tfrm_Alarm(QWidget* owner = nullptr, SteadyMillis counter = {});
    ~Tfrm_Alarm() override;

    // Filled by the tick before the window shows.
    void setAlarm(const DueAlarm& alarm);
    // A snooze of the last run goes on, the window shown as snoozing and
    // silent, until the end its ringing record holds.
    void resumeSnooze();
    // The program ends: the window closes without asking or hiding, and its
    // alarm stays kept for the next start.
    void closeForProgramEnd();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void startSound();
    void restartClock(ClockFace::Mode mode);
    void placeBesideOthers();
    void ComboBox1Change();
    void btn_SnoozeClick();
    void btn_SilenceClick();
    void btn_CloseClick();
    void OvcClock1SecondChange();
    void bringToFront();
    // Rung under a modal box, whose owner takes the front back as the box
    // closes: the window comes forward again once the box is gone.
    void frontAfterModal();
    // The ringing record follows the window: kept (with the snooze's end
    // while snoozing) or let go.
    void keep(const QDateTime& snoozeEnd = {}, const QString& snoozeEntry = {});
    void letGo();
    // The desktop notification beside the window: posted when it starts to
    // ring, taken away by any answer, and answerable itself.
    void postNotice();
    void closeNotice();
    void noticeAction(quint64 ticket, const QString& action);

    QFrame* Panel1;
    ClockFace* OvcClock1;
    QLabel* Label1; // the status line
    QLabel* Label2; // the description
    QLabel* Label3; // the sound name, never shown
    QComboBox* ComboBox1;
    QPushButton* btn_Snooze;
    QPushButton* btn_Silence;
    QPushButton* btn_Close;

    SnoozeState snooze;
    RingingAlarm ringing; // as kept in the store; no id while not kept
    bool programEnding = false;
    QPointer<QWidget> coveringModal; // the modal box it rang under, while that is up
    QPointer<DesktopNotifications> notifications; // the program's, when the window was made
    DesktopNotifications::Ticket notice = 0;
    int stackIndex = 0; // how many alarm windows were open when it showed
    bool filling = false; // the box is being set by the window, not the user
};

// The alarm window the tick created last.
extern QPointer<Tfrm_Alarm> frm_Alarm;
