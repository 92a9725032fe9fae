#include "app/prefs_window.h"

#include "core/alarms/time_server.h"
#include "core/platform/autostart.h"
#include "core/platform/dialogs.h"
#include "core/store/preferences.h"
#include "core/store/settings_store.h"
#include "ui/help/help_window.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Refers to the dialog created last, since the main form assigns a new one at each opening; a
// QPointer turns null by itself when its dialog is destroyed.
QPointer<Tfrm_ChnPrefs> frm_ChnPrefs;

Tfrm_ChnPrefs::Tfrm_ChnPrefs(QWidget* parent)
    : FormDialog(parent), ComboBox1(Named<QComboBox>("ComboBox1")), ListView1(Named<QTreeWidget>("ListView1")),
      txt_TimeServer(Named<QLineEdit>("txt_TimeServer")),
      chk_Autostart(Named<QCheckBox>("chk_Autostart", tr("Start Chronella when I log in"))),
      chk_Notifications(Named<QCheckBox>("chk_Notifications",
                                         tr("Show alarms and reminders as desktop notifications"))),
      // Enter presses neither: the window has no action for it to confirm.
      btn_Help(NamedButton("btn_Help", tr("Help"))),
      btn_Close(NamedButton("btn_Close", tr("Close")))
{
    setObjectName(QStringLiteral("frm_ChnPrefs"));
    setWindowTitle(tr("Chronella Preferences"));
    txt_TimeServer->setPlaceholderText(TimeServer::DefaultHost);

    const QStringList windows{tr("Events Calendar"), tr("Alarm Manager"),
                              tr("Task Lists")};
    ComboBox1->addItems(windows);
    ComboBox1->setCurrentIndex(-1);

    ListView1->setColumnCount(1);
    ListView1->setHeaderLabels({tr("Windows")});
    ListView1->setHeaderHidden(true);
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnWidth(0, 220);
    ListView1->setStyleSheet(QStringLiteral("QTreeWidget::item { border-bottom: 1px solid palette(mid); }"));
    for (const QString& window : windows) {
        auto* row = new QTreeWidgetItem(ListView1, {window});
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        row->setCheckState(0, Qt::Unchecked);
    }

    auto* GroupBox1 = new QGroupBox(tr("Tray Icon"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* trayLayout = new QVBoxLayout(GroupBox1);
    auto* Label1 = new QLabel(tr("Window to open when double clicking Tray Icon:"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setBuddy(ComboBox1);
    trayLayout->addWidget(Label1);
    trayLayout->addWidget(ComboBox1);

    auto* GroupBox2 = new QGroupBox(tr("Startup Windows"));
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* startLayout = new QVBoxLayout(GroupBox2);
    auto* Label2 = new QLabel(tr("Windows to open when \"Chronella\" launches:"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setBuddy(ListView1);
    // Lists and choice boxes take no name from a label: screen readers hear these words.
    ComboBox1->setAccessibleName(tr("Window to open when double clicking the tray icon"));
    ListView1->setAccessibleName(tr("Windows to open when Chronella launches"));
    startLayout->addWidget(Label2);
    startLayout->addWidget(ListView1);

    auto* GroupBox3 = new QGroupBox(tr("Clock"));
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* clockLayout = new QFormLayout(GroupBox3);
    auto* Label3 = new QLabel(tr("Time &server:"));
    Label3->setBuddy(txt_TimeServer);
    clockLayout->addRow(Label3, txt_TimeServer);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn_Help);
    buttons->addWidget(btn_Close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2, 1);
    layout->addWidget(GroupBox3);
    layout->addWidget(chk_Autostart);
    layout->addWidget(chk_Notifications);
    layout->addLayout(buttons);
    QWidget::setTabOrder(txt_TimeServer, chk_Autostart);
    QWidget::setTabOrder(chk_Autostart, chk_Notifications);
    QWidget::setTabOrder(chk_Notifications, btn_Help);
    // All three rows in view without scrolling.
    ListView1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView1->setFixedHeight(3 * ListView1->sizeHintForRow(0) + 2 * ListView1->frameWidth() + 2);
    // Wide enough for the longest box's text on one line.
    setFixedSize(qMax(301, sizeHint().width()), qMax(243, sizeHint().height()));

    connect(ComboBox1, &QComboBox::activated, this, Guarded(this, &Tfrm_ChnPrefs::ComboBox1Click));
    connect(chk_Autostart, &QCheckBox::clicked, this, Guarded(this, &Tfrm_ChnPrefs::chk_AutostartClick));
    connect(chk_Notifications, &QCheckBox::clicked, this, Guarded(this, &Tfrm_ChnPrefs::chk_NotificationsClick));
    connect(btn_Close, &QPushButton::clicked, this, Guarded(this, &Tfrm_ChnPrefs::btn_CloseClick));
    connect(btn_Help, &QPushButton::clicked, this, Guarded(this, &Tfrm_ChnPrefs::btn_HelpClick));
}

void Tfrm_ChnPrefs::FormShow()
{
    const int index = Prefs::trayDoubleClick();
    // A stored number without an entry, such as 3 or -2 with three entries, becomes -1 and shows
    // an empty box.
    storedChoice = index >= 0 && index < ComboBox1->count() ? index : -1;
    ComboBox1->setCurrentIndex(storedChoice);
    // Rows are only ever ticked here; each starts unticked.
    for (const Prefs::Window window : Prefs::Windows) {
        if (Prefs::opensAtStart(window))
            ListView1->topLevelItem(int(window))->setCheckState(0, Qt::Checked);
    }
    txt_TimeServer->setText(Prefs::timeServer());
    chk_Autostart->setChecked(Autostart::Entry().startsThisProgram());
    chk_Notifications->setChecked(Prefs::desktopNotifications());
}

// With 0 stored and 2 picked, a refused write leaves storedChoice at 0 and the box returns to it.
void Tfrm_ChnPrefs::ComboBox1Click()
{
    if (Prefs::setTrayDoubleClick(ComboBox1->currentIndex())) {
        storedChoice = ComboBox1->currentIndex();
        return;
    }
    // The choice takes effect at once or not at all: show what is still stored.
    ComboBox1->setCurrentIndex(storedChoice);
}

void Tfrm_ChnPrefs::chk_AutostartClick(bool start)
{
    // Like the tray choice, at once or not at all: the box shows what the
    // desktop will do at the next login.
    const QString problem = Autostart::Entry().set(start);
    if (problem.isEmpty())
        return;
    // The box has already changed when clicked arrives, so the opposite of `start` is its state
    // before the click.
    chk_Autostart->setChecked(!start);
    Dialogs::warn(problem);
}

void Tfrm_ChnPrefs::chk_NotificationsClick(bool show)
{
    // At once, for the next alarm; a refused write is reported by the store,
    // and the box goes back to what is still stored.
    if (!Prefs::setDesktopNotifications(show))
        chk_Notifications->setChecked(Prefs::desktopNotifications());
}

// Writes each start-up row whether ticked or not, so a cleared tick is stored too. A time server
// of spaces only is trimmed to empty.
void Tfrm_ChnPrefs::FormClose()
{
    // However the window closes; a refused save is reported by the store and
    // the window closes all the same.
    StoreTransaction transaction;
    for (const Prefs::Window window : Prefs::Windows)
        Prefs::setOpensAtStart(window, ListView1->topLevelItem(int(window))->checkState(0) == Qt::Checked);
    // Empty removes the setting: the built-in server.
    Prefs::setTimeServer(txt_TimeServer->text().trimmed());
    // Must follow the last write, so that the ticks and the time server belong to the same
    // transaction.
    transaction.commit();
}

// Saves nothing itself; the pending ticks and time server are left to FormClose.
void Tfrm_ChnPrefs::btn_CloseClick()
{
    close();
}

void Tfrm_ChnPrefs::btn_HelpClick()
{
    ShowHelpTopic(HelpTopic::Contents);
}
