/*
 * Lets the user create, list and delete alarms, try out a sound, and set the computer's clock from
 * a time server. The list widget is the window's only copy of the alarms: fillList writes the
 * stored rows into it and rows() reads them back, so those two must stay mirror images for
 * deleting and for following the store to work. Creating and deleting go to the store first and
 * refill the list afterwards. A clock update runs as a chain of events, from the button through a
 * short delay and the request to an answer or a failure, and ends in updateFinished, which hands
 * the button back.
 */
#include "ui/alarms/alarms_window.h"

#include "core/alarms/alarm_sound.h"
#include "core/alarms/clock_correction.h"
#include "core/alarms/clock_setter.h"
#include "core/alarms/time_client.h"
#include "core/alarms/time_server.h"
#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "core/platform/dialogs.h"
#include "ui/platform/program_icon.h"
#include "core/platform/sound_player.h"
#include "core/store/store_keys.h"
#include "core/store/settings_store.h"
#include "ui/alarms/zones_window.h"
#include "ui/help/help_window.h"
#include "ui/platform/clock_face.h"
#include "ui/platform/date_edit.h"
#include "ui/platform/grid_lines.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/open_list_choice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileIconProvider>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimeZone>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

// A QPointer turns null by itself once the window is destroyed, so it has to be tested before each
// use.
QPointer<Tfrm_Alarms> frm_Alarms;

namespace {

// The values are the column indexes of the list, so their order must match the header labels and
// the texts fillList gives each item.
enum Column { TimeColumn, DateColumn, DescriptionColumn, SoundColumn };

// The quick pick shows this until the user picks an offset.
constexpr int NoPick = -1;

// How long the red panel shows before the request starts, so it is seen.
constexpr int RequestDelayMs = 100;

// The font is changed on a copy and set again, since font() gives only a read-only reference; its
// family and size stay as they were.
void setBold(QPushButton* button, bool bold)
{
    QFont font = button->font();
    font.setBold(bold);
    button->setFont(font);
}

} // namespace

// Builds and lays out the controls and connects their signals last, so that setting first values
// here runs no handler. The zone name, the sounds and the alarms are left to FormShow.
Tfrm_Alarms::Tfrm_Alarms(QWidget* parent)
    : WorkingWindow(StoreKeys::AlarmWindow, QSize(399, 363), parent),
      GroupBox1(Named<QGroupBox>("GroupBox1", tr("Create Alarm"))),
      cmb_QuickPick(Named<QComboBox>("cmb_QuickPick")), txt_AlarmDescription(Named<QLineEdit>("txt_AlarmDescription")),
      oph_Date(Named<DateEdit>("oph_Date", 1980)), oph_Time(Named<TimeEdit>("oph_Time", true)), FileCombo1(Named<QComboBox>("FileCombo1")),
      btn_Play(NamedButton("btn_Play", tr("Play"))),
      CheckBox1(Named<QCheckBox>("CheckBox1", tr("Daily Alarm"))),
      btn_AlarmCreate(NamedButton("btn_AlarmCreate", tr("Create"))),
      lsv_Alarm(Named<QTreeWidget>("lsv_Alarm")), btn_AlarmDelete(NamedButton("btn_AlarmDelete", tr("Delete"))),
      GroupBox2(Named<QGroupBox>("GroupBox2", tr("Time"))), lbl_Zone(Named<QLabel>("lbl_Zone")),
      OvcClock1(Named<ClockFace>("OvcClock1")), Panel1(Named<QLabel>("Panel1")),
      btn_Zones(NamedButton("btn_Zones", tr("Zones"))),
      btn_Update(NamedButton("btn_Update", tr("Update"))),
      btn_Calendar(NamedButton("btn_Calendar", tr("Calendar"))),
      btn_Task(NamedButton("btn_Task", tr("Task Lists"))),
      btn_Help(NamedButton("btn_Help", tr("Help"))),
      btn_Close(NamedButton("btn_Close", tr("Close"))), NMTime1(Named<TimeClient>("NMTime1", this))
{
    setObjectName(QStringLiteral("frm_Alarms"));
    setWindowTitle(tr("Alarm Manager"));

    // Creating an alarm.
    for (const QuickPickEntry& entry : QuickPickEntries())
        cmb_QuickPick->addItem(QCoreApplication::translate("QuickPickEntries", qUtf8Printable(entry.text)));
    // Adding the first entry to an empty box selects it. The index goes back to -1 here because
    // the placeholder shows only while no entry is chosen.
    cmb_QuickPick->setCurrentIndex(NoPick);
    cmb_QuickPick->setPlaceholderText(tr("Choose..."));
    ChooseOnlyInOpenList(cmb_QuickPick); // choosing creates an alarm
    oph_Date->setTodayShortcut(true);
    oph_Time->setNowShortcut(true);
    // One reading serves both fields. With two, midnight could fall between them and pair 23:59
    // with the date of the next day.
    const QDateTime now = Clock::now();
    oph_Time->setTime(now.time());
    oph_Date->setDate(now.date());
    // As wide as its longest sound's name (fillSounds), so that none is cut.
    FileCombo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* sound = new QHBoxLayout;
    sound->addWidget(FileCombo1, 1);
    sound->addWidget(btn_Play);
    auto* create = new QHBoxLayout;
    create->addWidget(CheckBox1);
    create->addStretch();
    create->addWidget(btn_AlarmCreate);
    auto* form = new QFormLayout(GroupBox1);
    form->addRow(tr("Quick Pick:"), cmb_QuickPick);
    form->addRow(tr("Description:"), txt_AlarmDescription);
    form->addRow(tr("Date:"), oph_Date);
    form->addRow(tr("Time:"), oph_Time);
    form->addRow(tr("Alarm Sound:"), sound);
    form->addRow(create);
    // The sound's label names the sound list beside the Play button.
    if (auto* soundLabel = qobject_cast<QLabel*>(form->labelForField(sound)))
        soundLabel->setBuddy(FileCombo1);
    // A choice box is read by its choice, and by its name only while it shows none.
    cmb_QuickPick->setAccessibleName(tr("Quick Pick"));
    cmb_QuickPick->setAccessibleDescription(tr("Choosing a time from now creates an alarm at once"));
    FileCombo1->setAccessibleName(tr("Sounds"));

    // The clock.
    lbl_Zone->setAlignment(Qt::AlignCenter);
    lbl_Zone->setWordWrap(true);
    OvcClock1->setFixedSize(110, 110);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAutoFillBackground(true);
    paintPanel(false);
    auto* clockButtons = new QHBoxLayout;
    clockButtons->addWidget(btn_Zones);
    clockButtons->addWidget(btn_Update);
    auto* clock = new QVBoxLayout(GroupBox2);
    clock->addWidget(lbl_Zone);
    clock->addWidget(OvcClock1, 0, Qt::AlignHCenter);
    clock->addWidget(Panel1);
    clock->addLayout(clockButtons);
    clock->addStretch();

    // The alarms.
    ShowAsReport(lsv_Alarm);
    lsv_Alarm->setHeaderLabels(
        {tr("Time"), tr("Date"), tr("Description"), tr("Alarm Sound")});
    // The time column also carries the picture: wide enough for both.
    const int timeWidth = lsv_Alarm->fontMetrics().horizontalAdvance(QStringLiteral("10:00 PM")) +
                          lsv_Alarm->style()->pixelMetric(QStyle::PM_SmallIconSize) + 24;
    // The description column shows the descriptions Chronella gives by itself whole.
    const QDateTime widest(QDate(2026, 12, 31), QTime(12, 59));
    // Starts at the least width and grows to the longer of the daily and the dated wording, each
    // with 16 pixels to spare: a text 170 wide gives a column of 186, while one 120 wide leaves it
    // at 150.
    int descriptionWidth = 150;
    for (const bool daily : {true, false}) {
        const QString description = DefaultAlarmDescription(daily, widest);
        descriptionWidth = qMax(descriptionWidth, lsv_Alarm->fontMetrics().horizontalAdvance(description) + 16);
    }
    for (const auto& [column, width] : {std::pair{TimeColumn, qMax(75, timeWidth)}, {DateColumn, 75},
                                        {DescriptionColumn, descriptionWidth}, {SoundColumn, 150}})
        lsv_Alarm->setColumnWidth(column, width);
    // The last column takes whatever width is left over, so the 150 given to the sounds is only
    // its starting width.
    lsv_Alarm->header()->setStretchLastSection(true);
    // The ampersand makes Alt+A move the focus to the list, which is the label's buddy.
    auto* listLabel = new QLabel(tr("Active &Alarms:"));
    listLabel->setBuddy(lsv_Alarm);
    // Lists take no name from a label: screen readers hear these words.
    lsv_Alarm->setAccessibleName(tr("Alarms"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(btn_AlarmDelete);
    bottom->addStretch();
    for (QPushButton* button : {btn_Calendar, btn_Task, btn_Help, btn_Close})
        bottom->addWidget(button);

    auto* top = new QHBoxLayout;
    top->addWidget(GroupBox1, 1);
    top->addWidget(GroupBox2);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(top);
    layout->addWidget(listLabel);
    layout->addWidget(lsv_Alarm, 1);
    layout->addLayout(bottom);
    setCentralWidget(central);
    // Must follow setCentralWidget, as the size hint comes from the contents. The window only
    // grows: at 399 by 363 with a hint of 420 by 340 it becomes 420 by 400.
    resize(qMax(width(), minimumSizeHint().width()), qMax(height(), minimumSizeHint().height() + 60));

    // As laid out: the alarm form, the clock beside it, then the list and the buttons under it.
    const QList<QWidget*> tabOrder{cmb_QuickPick, txt_AlarmDescription, oph_Date, oph_Time, FileCombo1,
                                   btn_Play, CheckBox1, btn_AlarmCreate, btn_Zones, btn_Update, lsv_Alarm,
                                   btn_AlarmDelete, btn_Calendar, btn_Task, btn_Help, btn_Close};
    // Each call places the second widget right after the first, so the pairs have to be linked
    // from front to back for the chain to hold.
    for (int i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // activated comes only from the user's own choice, also when the same entry is picked again.
    // With currentIndexChanged, setting the index in code would create an alarm and a repeated
    // pick would not.
    connect(cmb_QuickPick, &QComboBox::activated, this, Guarded(this, &Tfrm_Alarms::cmb_QuickPickChange));
    connect(btn_AlarmCreate, &QPushButton::clicked, this, Guarded(this, &Tfrm_Alarms::btn_AlarmCreateClick));
    // Enter in a creation field creates, as the button beside it would.
    for (QLineEdit* edit : {txt_AlarmDescription, static_cast<QLineEdit*>(oph_Date), static_cast<QLineEdit*>(oph_Time)})
        connect(edit, &QLineEdit::returnPressed, this, Guarded(this, &Tfrm_Alarms::btn_AlarmCreateClick));
    connect(btn_AlarmDelete, &QPushButton::clicked, this, Guarded(this, &Tfrm_Alarms::btn_AlarmDeleteClick));
    connect(btn_Play, &QPushButton::clicked, this, Guarded(this, &Tfrm_Alarms::btn_PlayClick));
    connect(btn_Zones, &QPushButton::clicked, this, Guarded(this, &Tfrm_Alarms::btn_ZonesClick));
    connect(btn_Update, &QPushButton::clicked, this, Guarded(this, &Tfrm_Alarms::btn_UpdateClick));
    connect(btn_Calendar, &QPushButton::clicked, this, Guarded([this] { emit calendarRequested(); }));
    connect(btn_Task, &QPushButton::clicked, this, Guarded([this] { emit taskListsRequested(); }));
    connect(btn_Help, &QPushButton::clicked, this,
            Guarded([] { ShowHelpTopic(HelpTopic::AlarmManager); }));
    connect(btn_Close, &QPushButton::clicked, this, Guarded([this] { close(); }));
    connect(OvcClock1, &ClockFace::secondChanged, this, Guarded(this, &Tfrm_Alarms::OvcClock1SecondChange));
    connect(NMTime1, &TimeClient::answered, this,
            Guarded([this](const QTime& utc, const QString&) { timeServerAnswered(utc); }));
    connect(NMTime1, &TimeClient::failed, this, Guarded(this, &Tfrm_Alarms::timeServerFailed));
    // What rang leaves the list at once; what chronella-cli or another
    // instance changed comes in at the tick's check.
    connect(&SettingsStore::instance().notifier(), &StoreNotifier::changed, this,
            Guarded(this, &Tfrm_Alarms::followStore));
}

// The sounds and the list are cleared before they are filled, so running this again doubles
// nothing, though it puts the sound choice back to the first entry.
void Tfrm_Alarms::FormShow()
{
    showZoneName();
    OvcClock1->start();
    // Writes the time at once; otherwise the panel would wait for the clock face's next
    // secondChanged.
    OvcClock1SecondChange();
    fillSounds();
    fillList();
}

// Only a bare Escape closes the window, and only when the focused control has not used the key
// itself. Escape with a modifier goes on to the base class like any other key.
void Tfrm_Alarms::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    WorkingWindow::keyPressEvent(event);
}

// ActivationChange comes both when the window gains and when it loses activation; isActiveWindow
// keeps only the gain, when the user returns from another program that may have changed the
// alarms.
void Tfrm_Alarms::changeEvent(QEvent* event)
{
    WorkingWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        SettingsStore::instance().checkOutsideChanges();
}

// Refills the list only if its rows differ from the store's, so a store change that leaves the
// alarms alone keeps the selection and the scroll position.
void Tfrm_Alarms::followStore()
{
    if (!isVisible())
        return; // filled when shown
    const QList<AlarmRow> before = rows();
    if (before == CollectAlarmRows())
        return;
    // An item can be current without being selected. Both are asked, so that a refill selects
    // nothing the user had not selected.
    QTreeWidgetItem* current = lsv_Alarm->currentItem();
    const bool chosen = current && current->isSelected();
    // The row is copied by value because fillList deletes the items, after which current must not
    // be touched.
    const std::optional<AlarmRow> selected =
        chosen ? std::optional(before.value(lsv_Alarm->indexOfTopLevelItem(current))) : std::nullopt;
    fillList();
    if (!selected)
        return;
    // The row is found again by its content, as its place may have moved: with the third row
    // selected and the first one gone, index 2 becomes 1. If the selected alarm itself is gone,
    // nothing is selected.
    const qsizetype index = rows().indexOf(*selected);
    if (index >= 0)
        lsv_Alarm->setCurrentItem(lsv_Alarm->topLevelItem(int(index)));
}

// Only fills in the fields and stores nothing. Date and time go in as plain text, which
// acceptEntry judges when the alarm is created.
void Tfrm_Alarms::prefill(const QString& description, const QString& time, const QString& date)
{
    txt_AlarmDescription->setText(description);
    oph_Time->setText(time);
    oph_Date->setText(date);
}

void Tfrm_Alarms::showZoneName()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime now = Clock::now();
    // Picks the daylight or the standard name by whether daylight time is in force at this moment.
    const auto kind = zone.isDaylightTime(now) ? QTimeZone::DaylightTime : QTimeZone::StandardTime;
    lbl_Zone->setText(zone.displayName(kind, QTimeZone::LongName));
}

void Tfrm_Alarms::fillSounds()
{
    FileCombo1->clear();
    const QFileIconProvider icons;
    for (const QString& name : AlarmSoundNames())
        FileCombo1->addItem(icons.icon(QFileInfo(FindSoundFile(name))), name);
    // Without any sounds the box stays without a choice, and a new alarm gets an empty sound name.
    if (FileCombo1->count() > 0)
        FileCombo1->setCurrentIndex(0);
    // Measured after filling, since the size hint follows the entries; as a minimum it keeps the
    // layout from squeezing the box below its longest name.
    FileCombo1->setMinimumWidth(FileCombo1->sizeHint().width());
}

void Tfrm_Alarms::fillList()
{
    lsv_Alarm->clear();
    const QIcon picture(ProgramPicture(QStringLiteral("menu_alarms.png")));
    for (const AlarmRow& row : CollectAlarmRows()) {
        // The daily alarms' key is shown in the user's language, and kept as it is stored.
        const bool daily = row.date.compare(DailyKeyName, Qt::CaseInsensitive) == 0;
        auto* item = new QTreeWidgetItem(lsv_Alarm, {row.time, daily ? tr("Daily") : row.date, row.description, row.sound});
        // Set for every row, not just the daily ones, because rows() takes the date from here
        // alone. The translated text in the column would match nothing in the store.
        item->setData(DateColumn, Qt::UserRole, row.date);
        item->setIcon(TimeColumn, picture);
    }
}

// Rows come back in the order of the list, so an index here is also the index of the top-level
// item; followStore and btn_AlarmDeleteClick rely on that.
QList<AlarmRow> Tfrm_Alarms::rows() const
{
    QList<AlarmRow> listed;
    for (int i = 0; i < lsv_Alarm->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lsv_Alarm->topLevelItem(i);
        listed.append({item->text(TimeColumn), item->data(DateColumn, Qt::UserRole).toString(), item->text(DescriptionColumn),
                       item->text(SoundColumn)});
    }
    return listed;
}

// Fills in the time and the date, then takes the ordinary way of creating, so the description,
// sound and daily box count as they stand. The date is set too because the moment may lie past
// midnight: fifteen minutes from 23:50 is 00:05 on the next day.
void Tfrm_Alarms::cmb_QuickPickChange(int index)
{
    const QDateTime moment = QuickPickMoment(index, Clock::now());
    if (!moment.isValid())
        return;
    oph_Time->setTime(moment.time());
    oph_Date->setDate(moment.date());
    btn_AlarmCreateClick();
}

void Tfrm_Alarms::btn_AlarmCreateClick()
{
    // The date is judged first, and the time only if the date passes. If either is refused,
    // nothing is stored and the fields stay for correction.
    if (!oph_Date->acceptEntry() || !oph_Time->acceptEntry())
        return;
    NewAlarm alarm;
    alarm.date = oph_Date->date();
    alarm.time = oph_Time->time();
    alarm.daily = CheckBox1->isChecked();
    alarm.description = txt_AlarmDescription->text();
    alarm.sound = FileCombo1->currentText();
    const CreateOutcome outcome = StoreNewAlarm(alarm);
    if (outcome.result == CreateResult::Duplicate)
        Dialogs::inform(DuplicateAlarmText());
    // The field takes the description from the outcome, not the one typed, whatever the result
    // was.
    txt_AlarmDescription->setText(outcome.description);
    fillList();
    // Accepted as asked, but it will not ring when the user may expect it.
    const QDateTime now = Clock::now();
    // Only a newly created alarm gets this message, not a duplicate. The test and the text share
    // one reading of the clock, so they cannot disagree.
    if (outcome.result == CreateResult::Created && AlarmAlreadyPassed(alarm, now))
        Dialogs::inform(SavedAlarmText(alarm, now));
}

void Tfrm_Alarms::btn_AlarmDeleteClick()
{
    QTreeWidgetItem* selected = lsv_Alarm->currentItem();
    if (!selected || !selected->isSelected())
        return;
    const int index = lsv_Alarm->indexOfTopLevelItem(selected);
    // Row and index are copied before the store is checked: that check can lead to followStore
    // refilling the list, which deletes the selected item. The alarm is then deleted by its
    // content, not by its place.
    const AlarmRow row = rows().value(index);
    // Changes from another program since the last tick come into the list
    // first: the selected alarm may be gone.
    SettingsStore::instance().checkOutsideChanges();
    const DeleteResult result = DeleteAlarm(row);
    if (result == DeleteResult::Gone)
        Dialogs::inform(AlarmGoneText());
    // Refused (and told) or not, the list shows what the store holds.
    fillList();
    // Selects the row that moved up into the gap, or the new last one: deleting index 1 of 5
    // selects index 1 again, deleting index 4 selects index 3. Deleting can thus go on without
    // choosing anew.
    if (result == DeleteResult::Deleted && lsv_Alarm->topLevelItemCount() > 0)
        lsv_Alarm->setCurrentItem(lsv_Alarm->topLevelItem(qMin(index, lsv_Alarm->topLevelItemCount() - 1)));
}

// The button's caption is the only record of the state: the translated "Play" means start,
// anything else means stop. A new caption has to be changed in the constructor and here alike. An
// empty path with true is the call that stops the sound.
void Tfrm_Alarms::btn_PlayClick()
{
    if (btn_Play->text() == tr("Play")) {
        const QString path = FindSoundFile(FileCombo1->currentText());
        if (!path.isEmpty())
            PlaySoundFile(path, false);
        btn_Play->setText(tr("Stop"));
        setBold(btn_Play, true);
    } else {
        PlaySoundFile(QString(), true);
        btn_Play->setText(tr("Play"));
        setBold(btn_Play, false);
    }
}

void Tfrm_Alarms::btn_ZonesClick()
{
    // Each press opens one more; they close with this window.
    auto* zones = new Tfrm_Zones(this);
    zones->show();
}

// Reads the program's clock rather than the face's count; the face's signal only says when to
// write.
void Tfrm_Alarms::OvcClock1SecondChange()
{
    Panel1->setText(FormatDateTime(QStringLiteral("tt"), Clock::now()));
}

void Tfrm_Alarms::paintPanel(bool requestRunning)
{
    QPalette palette = Panel1->palette();
    // The local palette hides the method of the same name, hence this->. The colour shows only
    // because the constructor turned on the panel's background filling.
    palette.setColor(QPalette::Window, requestRunning ? QColor(Qt::red) : this->palette().color(QPalette::Base));
    Panel1->setPalette(palette);
}

void Tfrm_Alarms::btn_UpdateClick()
{
    // Two tests, because the client is not yet busy during the delay before the request, nor need
    // it be while the clock is being set; the disabled button covers those times.
    if (NMTime1->isBusy() || !btn_Update->isEnabled())
        return;
    if (!Dialogs::askYesNo(TimeServer::question()))
        return;
    // One request at a time; the red panel tells that it runs.
    btn_Update->setEnabled(false);
    paintPanel(true);
    // With this window as its context, the timer calls nothing once the window is destroyed.
    QTimer::singleShot(RequestDelayMs, this, Guarded(this, &Tfrm_Alarms::askTimeServer));
}

void Tfrm_Alarms::askTimeServer()
{
    const TimeServer::Address server = TimeServer::address();
    // A request that did not start is ended here; otherwise the button comes back through the
    // answered or failed signal.
    if (!NMTime1->request(server.host, server.port))
        updateFinished();
}

void Tfrm_Alarms::timeServerAnswered(const QTime& utc)
{
    // The server's answer is a time of day without a date, so correctClock also gets the full
    // current moment. Both are in UTC, which keeps the local zone out of the comparison.
    const ClockCorrection correction = correctClock(Clock::now().toUTC(), utc);
    // The result arrives in the callback, so the panel stays red and the button disabled until
    // then. An empty message means there is nothing to tell the user.
    ClockSetter::instance().set(correction.utc, this, Guarded([this](const ClockSetResult& result) {
        const QString message = clockSetMessage(result);
        if (!message.isEmpty())
            Dialogs::inform(message);
        updateFinished();
    }));
}

void Tfrm_Alarms::timeServerFailed(const QString& reason)
{
    // Why no time came, and from which server; the clock stays as it is.
    Dialogs::inform(TimeServer::noTimeText(reason));
    updateFinished();
}

// The common end of an update, whether the request did not start, failed or led to a clock
// setting; a new way out has to call it too, or the button stays disabled.
void Tfrm_Alarms::updateFinished()
{
    paintPanel(false);
    btn_Update->setEnabled(true);
    // The clock may just have been moved, so the time field is set from it again, replacing any
    // time typed meanwhile.
    oph_Time->setTime(Clock::now().time());
}
