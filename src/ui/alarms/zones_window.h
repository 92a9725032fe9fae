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

    // The list's columns.
    enum Column { ZoneColumn, TimeColumn, LocationColumn };

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void fillList();
    void btn_CloseClick();
    void Timer1Timer();

    QTreeWidget* ListView1;
    QPushButton* btn_Close;
    QTimer* Timer1; // selects the row chosen last, once the window is up
    bool shown = false;
};

// The Time Zones window created last.
extern QPointer<Tfrm_Zones> frm_Zones;
