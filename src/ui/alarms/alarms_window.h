#pragma once

#include "core/alarms/alarm_store.h"
#include "ui/platform/working_window.h"

#include <QPointer>

class ClockFace;
class DateEdit;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TimeClient;
class TimeEdit;

// The Alarm Manager: creates, lists, previews and deletes alarms, and shows
// the local time with the buttons that set the clock and list the zones.
class Tfrm_Alarms : public WorkingWindow {
    Q_OBJECT
public:
    explicit Tfrm_Alarms(QWidget* parent = nullptr);

    // Proposes an alarm for an event or a task: the user completes it here.
    void prefill(const QString& description, const QString& time, const QString& date);

signals:
    void calendarRequested();
    void taskListsRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormShow() override;
    void fillList();
    // The store changed (an alarm rang, another program wrote): the list
    // follows, the selected alarm staying selected where it is still listed.
    void followStore();
    void fillSounds();
    void showZoneName();
    // The alarms as listed, top to bottom.
    QList<AlarmRow> rows() const;
    void cmb_QuickPickChange(int index);
    void btn_AlarmCreateClick();
    void btn_AlarmDeleteClick();
    void btn_PlayClick();
    void btn_ZonesClick();
    void btn_UpdateClick();
    void OvcClock1SecondChange();
    void askTimeServer();
    void timeServerAnswered(const QTime& utc);
    void timeServerFailed(const QString& reason);
    void updateFinished();
    void paintPanel(bool requestRunning);

    QGroupBox* GroupBox1;
    QComboBox* cmb_QuickPick;
    QLineEdit* txt_AlarmDescription;
    DateEdit* oph_Date;
    TimeEdit* oph_Time;
    QComboBox* FileCombo1;
    QPushButton* btn_Play;
    QCheckBox* CheckBox1;
    QPushButton* btn_AlarmCreate;
    QTreeWidget* lsv_Alarm;
    QPushButton* btn_AlarmDelete;
    QGroupBox* GroupBox2;
    QLabel* lbl_Zone;
    ClockFace* OvcClock1;
    QLabel* Panel1;
    QPushButton* btn_Zones;
    QPushButton* btn_Update;
    QPushButton* btn_Calendar;
    QPushButton* btn_Task;
    QPushButton* btn_Help;
    QPushButton* btn_Close;
    TimeClient* NMTime1;
};

extern QPointer<Tfrm_Alarms> frm_Alarms;
