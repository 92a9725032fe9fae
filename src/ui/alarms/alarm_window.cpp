#include "ui/alarms/alarm_window.h"

#include "ui/platform/guarded.h"

#include "core/alarms/alarm_sound.h"
#include "core/platform/clock.h"
#include "core/platform/dialogs.h"
#include "core/platform/sound_player.h"
#include "core/store/preferences.h"
#include "core/store/store_keys.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/placement_widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

QPointer<Tfrm_Alarm> frm_Alarm;

Tfrm_Alarm::Tfrm_Alarm(QWidget* owner, SteadyMillis counter)
    : QWidget(owner, Qt::Window), Panel1(Named<QFrame>("Panel1")),
      OvcClock1(Named<ClockFace>("OvcClock1", std::move(counter))),
      Label1(Named<QLabel>("Label1", ExpiredStatus())), Label2(Named<QLabel>("Label2")), Label3(Named<QLabel>("Label3")),
      ComboBox1(Named<QComboBox>("ComboBox1")), btn_Snooze(NamedButton("btn_Snooze", tr("<- Snooze"))),
      btn_Silence(NamedButton("btn_Silence", tr("Silence"))),
      btn_Close(NamedButton("btn_Close", tr("Cancel")))
{
    setObjectName(QStringLiteral("frm_Alarm"));
    setWindowTitle(tr("Alarm"));
    setAttribute(Qt::WA_DeleteOnClose);
    OvcClock1->setFixedSize(110, 110);

    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setBackgroundRole(QPalette::Base);
    Panel1->setAutoFillBackground(true);
    Label1->setWordWrap(true);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setMinimumSize(165, 57);
    Label3->hide();

    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    for (const SnoozeEntry& entry : SnoozeEntries())
        ComboBox1->addItem(ShownSnoozeText(entry.text));
    ComboBox1->setMinimumContentsLength(10);
    // A choice box is read by its text, and its text box is a control of its own: both are
    // named. No label stands beside it, so the description says what it is too.
    ComboBox1->setAccessibleName(tr("Snooze time"));
    ComboBox1->setAccessibleDescription(tr("Snooze time"));
    ComboBox1->lineEdit()->setAccessibleName(tr("Snooze time"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(Label1);
    texts->addWidget(Label2, 1);
    texts->addWidget(Label3);
    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->addWidget(OvcClock1, 0, Qt::AlignTop);
    panelLayout->addLayout(texts, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ComboBox1);
    buttons->addWidget(btn_Snooze);
    buttons->addStretch();
    buttons->addWidget(btn_Silence);
    buttons->addWidget(btn_Close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1, 1);
    layout->addLayout(buttons);
    resize(qMax(325, minimumSizeHint().width()), qMax(190, minimumSizeHint().height()));

    // Choosing an entry changes the text too: one signal covers both, one write each.
    connect(ComboBox1, &QComboBox::editTextChanged, this, Guarded(this, &Tfrm_Alarm::ComboBox1Change));
    connect(btn_Snooze, &QPushButton::clicked, this, Guarded(this, &Tfrm_Alarm::btn_SnoozeClick));
    connect(btn_Silence, &QPushButton::clicked, this, Guarded(this, &Tfrm_Alarm::btn_SilenceClick));
    connect(btn_Close, &QPushButton::clicked, this, Guarded(this, &Tfrm_Alarm::btn_CloseClick));
    // Escape is the Cancel button, as in a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, btn_Close, &QPushButton::click);
    connect(OvcClock1, &ClockFace::secondChanged, this, Guarded(this, &Tfrm_Alarm::OvcClock1SecondChange));

    notifications = DesktopNotifications::program();
    if (notifications)
        connect(notifications, &DesktopNotifications::actionInvoked, this, Guarded(this, &Tfrm_Alarm::noticeAction));
}

Tfrm_Alarm::~Tfrm_Alarm()
{
    closeNotice();
}

void Tfrm_Alarm::setAlarm(const DueAlarm& alarm)
{
    Label1->setText(alarm.status);
    Label2->setText(alarm.description);
    Label3->setText(alarm.sound);
    ringing = RingingRecordOf(alarm);
}

void Tfrm_Alarm::resumeSnooze()
{
    const qint64 left = std::max<qint64>(Clock::now().secsTo(ringing.snoozeEnd), 0);
    Label1->setText(snooze.resume(ringing.snoozeEntry, int(left)));
    // Shown as a window snoozed in this run is, silent, so that what the
    // shared snoozing flag makes the other windows ask about is in sight.
    show();
    filling = true;
    ComboBox1->setCurrentText(ShownSnoozeText(ringing.snoozeEntry));
    filling = false;
    restartClock(ClockFace::Mode::Elapsed);
}

void Tfrm_Alarm::closeForProgramEnd()
{
    programEnding = true;
    close();
}

void Tfrm_Alarm::keep(const QDateTime& snoozeEnd, const QString& snoozeEntry)
{
    RingingAlarm wanted = ringing;
    wanted.snoozeEnd = snoozeEnd;
    wanted.snoozeEntry = snoozeEnd.isValid() ? snoozeEntry : QString();
    if (!wanted.id.isEmpty() && wanted == ringing)
        return; // kept as it is
    if (KeepRinging(wanted))
        ringing = wanted;
}

void Tfrm_Alarm::letGo()
{
    if (DropRinging(ringing.id))
        ringing.id.clear();
}

void Tfrm_Alarm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A hidden window shown again at the end of a snooze runs these steps again.
    if (!event->spontaneous())
        RunGuarded(&Tfrm_Alarm::FormShow, this);
}

void Tfrm_Alarm::FormShow()
{
    placeBesideOthers();
    const int index = snooze.show();
    filling = true;
    ComboBox1->setCurrentIndex(index);
    filling = false;
    // Only a resumed snooze shows while snoozing: it rings at its end.
    if (snooze.elapsedMode())
        return;
    OvcClock1->start();
    startSound();
    keep();
    postNotice();
    frontAfterModal();
}

// The first alarm window opens at the stored place; each further one a
// caption height lower and to the right, so that none hides another.
void Tfrm_Alarm::placeBesideOthers()
{
    RestoreWindowPlacement(this, StoreKeys::AlarmForm, false);
    stackIndex = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != this && qobject_cast<Tfrm_Alarm*>(widget) && widget->isVisible())
            ++stackIndex;
    }
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    move(pos() + QPoint(step, step) * stackIndex);
}

void Tfrm_Alarm::startSound()
{
    PlaySoundFile(AlarmSoundPath(Label3->text()), false);
}

void Tfrm_Alarm::restartClock(ClockFace::Mode mode)
{
    OvcClock1->stop();
    OvcClock1->setMode(mode);
    OvcClock1->start();
}

void Tfrm_Alarm::ComboBox1Change()
{
    if (filling)
        return;
    // Typed text that names no entry leaves no entry selected.
    snooze.selectionChanged(ComboBox1->findText(ComboBox1->currentText(), Qt::MatchFixedString));
}

void Tfrm_Alarm::btn_SnoozeClick()
{
    closeNotice();
    Label1->setText(snooze.snooze(ComboBox1->currentText()));
    OvcClock1->stop();
    PlaySoundFile(QString(), true);
    restartClock(ClockFace::Mode::Elapsed);
    keep(Clock::now().addSecs(qint64(snooze.lengthMinutes()) * 60), StoredSnoozeText(ComboBox1->currentText()));
}

void Tfrm_Alarm::btn_SilenceClick()
{
    closeNotice();
    PlaySoundFile(QString(), true);
    // Silence changes nothing of a snooze, which still rings at its end.
    if (!snooze.elapsedMode())
        letGo();
}

void Tfrm_Alarm::btn_CloseClick()
{
    closeNotice();
    const std::optional<QString> question = snooze.cancelQuestion();
    if (snooze.cancel(question && Dialogs::askYesNo(*question)) == SnoozeState::CloseAction::Hide)
        hide();
    else
        close();
}

void Tfrm_Alarm::OvcClock1SecondChange()
{
    if (!snooze.secondTick(OvcClock1->elapsedSeconds()))
        return;
    restartClock(ClockFace::Mode::Clock);
    startSound();
    Label1->setText(SnoozeOverStatus());
    keep();
    bringToFront();
    postNotice();
}

void Tfrm_Alarm::bringToFront()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    frontAfterModal();
}

void Tfrm_Alarm::frontAfterModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == coveringModal)
        return;
    coveringModal = modal;
    modal->installEventFilter(this);
}

bool Tfrm_Alarm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == coveringModal && event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        coveringModal = nullptr;
        // After the box's own hand-over of the focus to its owner; under a
        // further modal box, after that one.
        QTimer::singleShot(0, this, Guarded([this] {
            if (!isVisible())
                return;
            if (QApplication::activeModalWidget())
                frontAfterModal();
            else
                bringToFront();
        }));
    }
    return QWidget::eventFilter(watched, event);
}

void Tfrm_Alarm::postNotice()
{
    // One at a time: a window that rings again keeps the notice it has.
    if (!notifications || notifications->isOpen(notice) || !Prefs::desktopNotifications())
        return;
    notice = notifications->post(NotificationFor({Label1->text(), Label2->text(), Label3->text()}, Clock::now()));
}

void Tfrm_Alarm::closeNotice()
{
    if (notifications && notice != 0)
        notifications->close(notice);
    notice = 0;
}

void Tfrm_Alarm::noticeAction(quint64 ticket, const QString& action)
{
    if (ticket != notice || notice == 0)
        return;
    if (action == DefaultNoticeAction) {
        bringToFront();
    } else if (action == SnoozeNoticeAction) {
        // Answered away from the window: it steps aside until the snooze is over.
        btn_SnoozeClick();
        hide();
    } else if (action == DismissNoticeAction) {
        btn_SilenceClick();
        btn_CloseClick();
    }
}

void Tfrm_Alarm::closeEvent(QCloseEvent* event)
{
    closeNotice();
    // The end of the program is never refused: what rings waits in the store.
    if (!programEnding && snooze.closeRequest() == SnoozeState::CloseAction::Hide) {
        hide();
        event->ignore();
        return;
    }
    PlaySoundFile(QString(), true);
    // The stored place is the first window's.
    if (stackIndex == 0 && isVisible())
        SaveWindowPlacement(this, StoreKeys::AlarmForm, false);
    if (!programEnding)
        letGo();
    event->accept();
}
