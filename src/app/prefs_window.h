#pragma once

#include "ui/platform/form_dialog.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The tray icon's double-click window, the windows that open at start, and
// the time server the Alarm Manager sets the clock from, whether the
// program starts when the user logs in, and whether alarms and reminders
// also show as desktop notifications.
class Tfrm_ChnPrefs : public FormDialog {
    Q_OBJECT
public:
    explicit Tfrm_ChnPrefs(QWidget* parent = nullptr);

private:
    void FormShow() override;
    void FormClose() override;
    void ComboBox1Click();
    void chk_AutostartClick(bool start);
    void chk_NotificationsClick(bool show);
    void btn_CloseClick();
    void btn_HelpClick();

    QComboBox* ComboBox1;
    QTreeWidget* ListView1; // the start-up windows, in Prefs::Windows order
    QLineEdit* txt_TimeServer; // empty: the built-in server
    QCheckBox* chk_Autostart;  // an autostart entry that starts this program
    QCheckBox* chk_Notifications;
    QPushButton* btn_Help;
    QPushButton* btn_Close;
    int storedChoice = -1;
};

extern QPointer<Tfrm_ChnPrefs> frm_ChnPrefs;
