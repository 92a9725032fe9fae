/*
 * A dialog over the program's SyncControl: showing it fills the boxes from the control, the
 * buttons send work there, and the outcome returns through the control's signals to the result
 * label and the button states. Typed values reach the control through keep, once addressAllowed
 * has accepted the address or, on closing, when the settings are not configured. A running test is
 * marked by a flag and holds copies of its input, so that its answer is matched with what was
 * tested and not with what the boxes say by then.
 */
#include "ui/sync/sync_window.h"

#include "core/platform/dialogs.h"
#include "core/store/store_keys.h"
#include "ui/help/help_window.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/placement_widgets.h"
#include "ui/platform/program_icon.h"
#include "ui/platform/sync_module.h"
#include "ui/sync/task_list_links.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

// Set by the constructor and null again once the dialog is destroyed; OpenSyncWindow uses it to
// keep to one window.
QPointer<Tfrm_Sync> frm_Sync;

namespace {

QString PausedNote() { return Tfrm_Sync::tr("Automatic synchronisation waits until the password is corrected."); }
QString MemoryNote() { return Tfrm_Sync::tr("No keyring can keep it: the password is kept in memory until Chronella ends."); }

} // namespace

// The task list group gets keepTyped as a callback, so it can have the boxes stored and learn from
// the result whether the address was accepted.
Tfrm_Sync::Tfrm_Sync(SyncControl* syncControl, QWidget* parent)
    : FormDialog(parent), control(syncControl), edt_Url(Named<QLineEdit>("edt_Url")),
      cmb_Calendars(Named<QComboBox>("cmb_Calendars")), edt_User(Named<QLineEdit>("edt_User")),
      edt_Password(Named<QLineEdit>("edt_Password")), lbl_PasswordNote(Named<QLabel>("lbl_PasswordNote")),
      spn_Interval(Named<QSpinBox>("spn_Interval")), grp_TaskLists(new TaskListLinks(syncControl, [this] { return keepTyped(); })),
      btn_Test(NamedButton("btn_Test", tr("&Test Connection"))),
      btn_SyncNow(Named<QPushButton>("btn_SyncNow", tr("&Synchronise Now"))),
      btn_Close(NamedButton("btn_Close", tr("Close"))),
      btn_Help(NamedButton("btn_Help", tr("Help"))), lbl_Result(Named<QLabel>("lbl_Result")),
      fields(new QFormLayout)
{
    frm_Sync = this;
    setObjectName(QStringLiteral("frm_Sync"));
    setWindowTitle(tr("Synchronisation"));
    setWindowIcon(ProgramIcon());

    edt_Url->setPlaceholderText(QStringLiteral("https://example.org/dav/calendars/me/"));
    edt_Password->setEchoMode(QLineEdit::Password);
    cmb_Calendars->setPlaceholderText(tr("Choose one of the calendars found"));
    // Sized by a minimum length and not by its entries, so long calendar names do not widen the
    // window.
    cmb_Calendars->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The special text replaces the number only at the minimum, so the range must start at 0 for
    // "Only when asked" to stand for it. The upper end, 1440 minutes, is one day.
    spn_Interval->setRange(0, 1440);
    spn_Interval->setSuffix(tr(" minutes"));
    spn_Interval->setSpecialValueText(tr("Only when asked"));
    // Wrapped, in a height of three lines that does not follow its width: a
    // window whose layout follows the width of a label keeps no minimum
    // height, and the calendar row would squeeze the others when it appears.
    lbl_Result->setWordWrap(true);
    QSizePolicy resultPolicy = lbl_Result->sizePolicy();
    resultPolicy.setHeightForWidth(false);
    lbl_Result->setSizePolicy(resultPolicy);
    lbl_Result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_Result->setFrameShape(QFrame::StyledPanel);
    lbl_Result->setFrameShadow(QFrame::Sunken);
    lbl_Result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbl_Result->setAccessibleName(tr("Last synchronisation"));
    // Enter synchronises; the other buttons take it only while they have the focus.
    btn_SyncNow->setDefault(true);

    // The buddy is what lets the letter marked with & in the caption move the focus to the field.
    const auto row = [this](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption);
        label->setBuddy(field);
        fields->addRow(label, field);
    };
    row(tr("Server &address:"), edt_Url);
    row(tr("&Calendar:"), cmb_Calendars);
    row(tr("&User name:"), edt_User);
    row(tr("&Password:"), edt_Password);
    fields->addRow(QString(), lbl_PasswordNote);
    row(tr("Synchronise &every:"), spn_Interval);
    // Hides the caption along with the box; connectionTested shows the row when there is a choice
    // to make.
    fields->setRowVisible(cmb_Calendars, false);
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btn_Test);
    buttons->addStretch();
    buttons->addWidget(btn_SyncNow);
    buttons->addWidget(btn_Close);
    buttons->addWidget(btn_Help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(grp_TaskLists);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->addWidget(lbl_Result);
    layout->addStretch();

    // Wide enough for the longer of the password notes on one line.
    lbl_PasswordNote->setText(MemoryNote());
    // Three text lines plus frame and margin on both sides: a line spacing of 17, a frame of 1 and
    // a margin of 0 give 3 * 17 + 2 + 0 = 53 pixels.
    lbl_Result->setMinimumHeight(3 * lbl_Result->fontMetrics().lineSpacing() + 2 * lbl_Result->frameWidth() +
                                 2 * lbl_Result->margin());
    // Must come after the note and the label's height are set, since the size hint is taken from
    // them. A hint 430 wide gives 480, one of 560 stays 560.
    resize(std::max(480, sizeHint().width()), sizeHint().height());

    // The two calls link the group into the tab chain between the interval and the Test button;
    // the order inside the group is its own.
    setTabOrder(spn_Interval, grp_TaskLists->firstControl());
    setTabOrder(grp_TaskLists->lastControl(), btn_Test);

    connect(grp_TaskLists, &TaskListLinks::tell, this, Guarded(this, &Tfrm_Sync::showResult));
    connect(btn_Test, &QPushButton::clicked, this, Guarded(this, &Tfrm_Sync::btn_TestClick));
    connect(btn_SyncNow, &QPushButton::clicked, this, Guarded(this, &Tfrm_Sync::btn_SyncNowClick));
    // QDialog::reject ends in done, so closing by this button also stores what is typed and can be
    // held back by a refused address.
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_Help, &QPushButton::clicked, this, Guarded(this, &Tfrm_Sync::btn_HelpClick));
    connect(cmb_Calendars, &QComboBox::activated, this, Guarded(this, &Tfrm_Sync::cmb_CalendarsActivated));
    connect(control, &SyncControl::started, this, Guarded(this, &Tfrm_Sync::controlStarted));
    connect(control, &SyncControl::finished, this, Guarded(this, &Tfrm_Sync::controlFinished));
    connect(control, &SyncControl::connectionTested, this, Guarded(this, &Tfrm_Sync::connectionTested));
    connect(control, &SyncControl::passwordPlaceChanged, this, Guarded(this, &Tfrm_Sync::showPasswordState));
}

void Tfrm_Sync::FormShow()
{
    const SyncSettings settings = control->settings();
    edt_Url->setText(settings.url);
    edt_User->setText(settings.user);
    spn_Interval->setValue(settings.intervalMinutes);
    // Shows what is known now; when the keyring's answer changes it, passwordPlaceChanged runs
    // this again. The password box itself is never filled, only its placeholder tells that one is
    // kept.
    showPasswordState();
    // The keyring may have been unlocked, or a password kept there, since it last answered.
    control->askKeyring();
    // A run that began before the window opened has already sent its started signal, so the
    // control is asked directly.
    showResult(control->busy() ? tr("Synchronising...") : control->lastResult());
    grp_TaskLists->refresh();
    enableActions();
    // Only the place is restored; the size stays as the constructor worked it out.
    RestoreWindowPlacement(this, StoreKeys::SyncWindow, false);
    edt_Url->setFocus();
}

void Tfrm_Sync::done(int result)
{
    // Null when the control was destroyed while the window was open; the window then closes
    // without storing anything.
    if (control) {
        const SyncSettings settings = typedSettings();
        // Returning before FormDialog::done is what keeps the window open. Settings that are not
        // configured skip the check, because addressAllowed refuses an empty address and a user
        // who typed nothing could not close the window.
        if (settings.configured() && !addressAllowed(settings.url))
            return;
        keep(settings, edt_Password->text());
    }
    FormDialog::done(result);
}

void Tfrm_Sync::FormClose()
{
    SaveWindowPlacement(this, StoreKeys::SyncWindow, false);
}

SyncSettings Tfrm_Sync::typedSettings() const
{
    // Trimmed, so that a stray space around pasted text does not count as a change in keep. The
    // password is not part of the settings and is passed on untrimmed.
    SyncSettings settings;
    settings.url = edt_Url->text().trimmed();
    settings.user = edt_User->text().trimmed();
    settings.intervalMinutes = spn_Interval->value();
    return settings;
}

bool Tfrm_Sync::addressAllowed(const QString& url) const
{
    if (url.trimmed().isEmpty()) {
        Dialogs::warn(tr("Type the address of your calendar server first."));
        return false;
    }
    // An empty text means the address may be used; otherwise the text is the warning itself.
    const QString problem = InsecureAddressProblem(url);
    if (problem.isEmpty())
        return true;
    Dialogs::warn(problem);
    return false;
}

void Tfrm_Sync::keep(const SyncSettings& settings, const QString& password)
{
    // Unchanged settings are not written again. A failed save is reported but does not hold back
    // the password below.
    if (!(settings == control->settings())) {
        QString problem;
        if (!control->setSettings(settings, &problem))
            Dialogs::warn(tr("The synchronisation settings could not be saved: %1").arg(problem));
    }
    // An empty box means "leave the kept password alone", so clearing it removes nothing. After a
    // test, the box may hold newer text than the password passed in; that text differs and is left
    // in place.
    if (!password.isEmpty()) {
        control->setPassword(password);
        // Typed once; the box goes back to saying that one is kept.
        if (edt_Password->text() == password)
            edt_Password->clear();
        showPasswordState();
    }
}

// Where the password is kept shows only once the keyring has answered.
void Tfrm_Sync::showPasswordState()
{
    edt_Password->setPlaceholderText(control->hasPassword() ? tr("A password is kept; type to replace it")
                                                            : tr("No password is kept"));
    switch (control->passwordPlace()) {
    case SyncControl::PasswordPlace::Unknown:
        lbl_PasswordNote->setText(tr("Asking your desktop's keyring..."));
        break;
    case SyncControl::PasswordPlace::Keyring:
        lbl_PasswordNote->setText(tr("The password is kept in your desktop's keyring."));
        break;
    case SyncControl::PasswordPlace::Memory:
        lbl_PasswordNote->setText(MemoryNote());
        break;
    }
}

void Tfrm_Sync::showResult(const QString& text)
{
    QString lines = text;
    // The note goes on a line of its own: "Failed" becomes "Failed", a line break and the note,
    // while an empty text gives the note alone with no blank line above it.
    if (control->automaticPaused())
        lines += (lines.isEmpty() ? QString() : QStringLiteral("\n")) + PausedNote();
    lbl_Result->setText(lines);
}

void Tfrm_Sync::enableActions()
{
    // Both are needed: the flag covers this window's test, busy() the control's own work.
    const bool idle = !testing && !control->busy();
    btn_Test->setEnabled(idle);
    btn_SyncNow->setEnabled(idle);
}

void Tfrm_Sync::btn_TestClick()
{
    const SyncSettings settings = typedSettings();
    if (!addressAllowed(settings.url))
        return;
    // Copied because the boxes stay editable while the test runs; connectionTested must store the
    // values that passed, not later typing.
    tested = settings;
    testedPassword = edt_Password->text();
    // Set before the test is started: connectionTested ignores an answer that finds the flag off,
    // even one that came during the call.
    testing = true;
    enableActions();
    showResult(tr("Testing the connection..."));
    control->testConnection(tested.url, tested.user, testedPassword);
}

bool Tfrm_Sync::keepTyped()
{
    // True tells that the address was accepted, not that the save succeeded; keep reports a failed
    // save itself.
    const SyncSettings settings = typedSettings();
    if (!addressAllowed(settings.url))
        return false;
    keep(settings, edt_Password->text());
    return true;
}

void Tfrm_Sync::btn_SyncNowClick()
{
    if (!keepTyped())
        return;
    control->synchroniseNow();
    enableActions();
}

void Tfrm_Sync::btn_HelpClick()
{
    ShowHelpTopic(HelpTopic::Synchronisation);
}

void Tfrm_Sync::cmb_CalendarsActivated(int index)
{
    // Only the address box changes here; the choice is stored with the next keep. The activated
    // signal comes from the user's choice alone, so refilling the list after a test does not
    // overwrite the address.
    if (index >= 0)
        edt_Url->setText(cmb_Calendars->itemData(index).toString());
}

void Tfrm_Sync::controlStarted()
{
    // Written directly and not through showResult, which could add the note about paused automatic
    // runs.
    lbl_Result->setText(tr("Synchronising..."));
    enableActions();
}

void Tfrm_Sync::controlFinished(SyncFailure, const QString& result)
{
    showResult(result);
    showPasswordState();
    enableActions();
}

void Tfrm_Sync::connectionTested(bool ok, const QString& message, const QList<CalendarChoice>& calendars)
{
    // An answer to a test this window did not start (or started before it was reopened).
    if (!testing)
        return;
    testing = false;
    showResult(message);
    cmb_Calendars->clear();
    // The address travels as the item's data, where cmb_CalendarsActivated reads it, and also
    // serves as the caption of a calendar without a name.
    for (const CalendarChoice& calendar : calendars)
        cmb_Calendars->addItem(calendar.name.isEmpty() ? calendar.url : calendar.name, calendar.url);
    // Adding to an empty combo box selects the first item; -1 undoes that, so the placeholder
    // shows and no calendar looks chosen.
    cmb_Calendars->setCurrentIndex(-1);
    // One calendar leaves nothing to choose: none or one hides the row, two or more show it.
    fields->setRowVisible(cmb_Calendars, calendars.size() > 1);
    if (ok) {
        // The interval plays no part in the test, so the present value is taken; the copy made at
        // the start would undo a change made meanwhile. The address was already checked in
        // btn_TestClick.
        tested.intervalMinutes = spn_Interval->value();
        keep(tested, testedPassword);
    }
    enableActions();
}

void OpenSyncWindow()
{
    if (frm_Sync) {
        // Raising alone does not bring back a minimised window.
        if (frm_Sync->isMinimized())
            frm_Sync->showNormal();
        frm_Sync->raise();
        frm_Sync->activateWindow();
        return;
    }
    QString problem;
    // Loaded before the window is built, since the constructor connects to the control's signals
    // and needs a real one.
    SyncControl* control = ProgramSyncControl(&problem);
    if (!control) {
        Dialogs::warn(problem);
        return;
    }
    (new Tfrm_Sync(control))->show();
    // The constructor has set frm_Sync to the new window by now.
    frm_Sync->raise();
    frm_Sync->activateWindow();
}
