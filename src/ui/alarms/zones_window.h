#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;
class QTimer;
class QTreeWidget;

// The Time Zones window: every zone of the tz database with its current time
// and its standard offset and place. A window of its own, owned by the Alarm
// Manager window that opened it and destroyed with it.
class Tfrm_Zones : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_Zones(QWidget* owner);

    enum Column { ZoneColumn, TimeColumn, LocationColumn };

    QTreeWidget* ListView1;
    QPushButton* btn_Close;
    QTimer* Timer1; // selects the row chosen last, once the window is up

    void btn_CloseClick();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void fillList();

    bool shown = false;
};

// The Time Zones window created last.
extern QPointer<Tfrm_Zones> frm_Zones;
