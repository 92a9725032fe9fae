/*
 * Shows one calendar reminder in a window of fixed size, with the event's month beside its texts.
 * The constructor fills everything from its own copy of the reminder, and nothing is refreshed
 * afterwards. The caller can place several such windows in a staggered stack. The first time the
 * window is shown, it also offers the same reminder as a desktop notification, if the preferences
 * allow one.
 */
#include "ui/alarms/reminder_window.h"

#include "core/calendar/cell_colors.h"
#include "core/store/preferences.h"
#include "ui/platform/calendar_colours.h"
#include "ui/platform/desktop_notifications.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTableView>
#include <QStyle>
#include <QTextCharFormat>
#include <QVBoxLayout>

QPointer<Tfrm_Reminder> frm_Reminder;

namespace {

// Copies the label's own font and changes only the weight, so family and size stay as they were.
// Word wrap lets long text grow downwards.
QLabel* boldLabel(const char* name, const QString& text, Qt::Alignment alignment)
{
    auto* label = Named<QLabel>(name, text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The labels are built from the reminder member, which works because the class declares it before
// them and members are initialised in declaration order. Moving it below the labels would make
// them read an object not yet constructed.
Tfrm_Reminder::Tfrm_Reminder(const Reminder& shown, QWidget* owner)
    : QWidget(owner, Qt::Dialog), reminder(shown), Panel1(Named<QFrame>("Panel1")), OvcCalendar1(Named<QCalendarWidget>("OvcCalendar1")),
      Label2(boldLabel("Label2", reminder.heading(), Qt::AlignCenter)), Shape1(Named<QFrame>("Shape1")),
      Label5(boldLabel("Label5", reminder.dateLine(), Qt::AlignCenter)),
      Label1(boldLabel("Label1", reminder.time, Qt::AlignCenter)),
      Label3(Named<QLabel>("Label3", tr("Description:"))),
      Label4(boldLabel("Label4", reminder.description, Qt::AlignLeft | Qt::AlignTop)),
      btn_Close(NamedButton("btn_Close", tr("Close")))
{
    setObjectName(QStringLiteral("frm_Reminder"));
    setWindowTitle(reminder.caption());
    setAttribute(Qt::WA_DeleteOnClose);

    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setBackgroundRole(QPalette::Base);
    // Without this the frame would not paint its background role.
    Panel1->setAutoFillBackground(true);
    Shape1->setFrameStyle(QFrame::HLine | QFrame::Plain);
    Label4->setMinimumSize(209, 53);

    OvcCalendar1->setFirstDayOfWeek(CalendarPrefs::load().firstDayOfWeek());
    OvcCalendar1->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    OvcCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Selecting the date also turns the calendar to that month.
    OvcCalendar1->setSelectedDate(reminder.date);
    QTextCharFormat dayNames;
    dayNames.setForeground(QColor(0x80, 0, 0));
    OvcCalendar1->setHeaderTextFormat(dayNames);
    ShowRedWeekendsAndActiveDay(OvcCalendar1);
    // The month's days are a table inside the calendar, which screen readers read by this name.
    for (QTableView* days : OvcCalendar1->findChildren<QTableView*>())
        days->setAccessibleName(tr("The reminder's month"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(Label2);
    texts->addWidget(Shape1);
    texts->addWidget(Label5);
    texts->addWidget(Label1);
    texts->addWidget(Label3);
    texts->addWidget(Label4, 1);
    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->addWidget(OvcCalendar1, 0, Qt::AlignTop);
    panelLayout->addLayout(texts, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1, 1);
    layout->addLayout(buttons);
    // The window follows the layout's size hint, so it grows with a long description and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btn_Close, &QPushButton::clicked, this, Guarded([this] { close(); }));
    // Escape closes it, as in a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, btn_Close, &QPushButton::click);
}

void Tfrm_Reminder::placeInStack(int index)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 1024;
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The size must be settled before the width is read for centring. On a screen 1920 wide, a
    // window 500 wide with index 2 and a 24-pixel title bar goes to x = 710, y = 48; index 0 sits
    // at the top edge.
    adjustSize();
    move((screenWidth - frameGeometry().width()) / 2, index * step);
}

void Tfrm_Reminder::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; the flag covers a hide followed by another show.
    if (event->spontaneous() || noticePosted)
        return;
    // Set before the attempt, so a reminder shown while notifications are turned off is not
    // announced by a later show either.
    noticePosted = true;
    RunGuarded([this] {
        DesktopNotifications* notifications = DesktopNotifications::program();
        if (notifications && Prefs::desktopNotifications())
            notifications->post(NotificationFor(reminder));
    });
}
