#pragma once

#include "core/sync/sync_control.h"
#include "ui/platform/form_dialog.h"

#include <QPointer>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TaskListLinks;

// The Synchronisation window: the calendar server, the user and password,
// how often to synchronise, the task lists and their task collections, a
// test of the connection and how the last run went. What is typed is kept when the user synchronises, closes the window
// or a test succeeds; an address that would send the password in the clear
// is refused before anything is sent.
class Tfrm_Sync : public FormDialog {
    Q_OBJECT
public:
    explicit Tfrm_Sync(SyncControl* control, QWidget* parent = nullptr);

    // Stays open while the typed address is refused, so nothing typed is lost.
    void done(int result) override;

private:
    void FormShow() override;
    void FormClose() override;
    void btn_TestClick();
    void btn_SyncNowClick();
    void btn_HelpClick();
    void cmb_CalendarsActivated(int index);
    void controlStarted();
    void controlFinished(SyncFailure failure, const QString& result);
    void connectionTested(bool ok, const QString& message, const QList<CalendarChoice>& calendars);

    SyncSettings typedSettings() const;
    // Warns and gives false when the address may not be used.
    bool addressAllowed(const QString& url) const;
    // Stores the settings when they changed, and a typed password; a refusal
    // is shown with its reason.
    void keep(const SyncSettings& settings, const QString& password);
    // Keeps what the boxes hold, once the address is allowed.
    bool keepTyped();
    void showPasswordState();
    void showResult(const QString& text);
    void enableActions();

    QPointer<SyncControl> control;
    QLineEdit* edt_Url;
    QComboBox* cmb_Calendars; // the calendars the last test found, when several
    QLineEdit* edt_User;
    QLineEdit* edt_Password;  // empty: the kept password stays
    QLabel* lbl_PasswordNote;
    QSpinBox* spn_Interval;
    TaskListLinks* grp_TaskLists;
    QPushButton* btn_Test;
    QPushButton* btn_SyncNow;
    QPushButton* btn_Close;
    QPushButton* btn_Help;
    QLabel* lbl_Result;
    QFormLayout* fields;
    bool testing = false;
    SyncSettings tested;    // what the running test was given
    QString testedPassword;
};

extern QPointer<Tfrm_Sync> frm_Sync;

// Opens the Synchronisation window, or brings it forward when it is open.
// Loads the sync module first; when it cannot be loaded the user is told why.
void OpenSyncWindow();
