/*
 * Edits the calendar's colours and display options as pending choices, which reach the settings
 * store only through Apply. Showing the form loads the stored values over the defaults set by the
 * constructor. Each colour button changes one pending number and repaints the samples, while the
 * options live in their widgets until they are written. Apply writes everything in one transaction
 * and closes the form only when that succeeds. The custom colours of the colour dialog are the
 * exception: they are saved as soon as a colour is chosen.
 */
#include "ui/calendar/cal_prefs_window.h"

#include "ui/platform/guarded.h"

#include "ui/help/help_window.h"
#include "ui/platform/named_widgets.h"
#include "core/calendar/cell_colors.h"
#include "ui/platform/panel_label.h"
#include "core/platform/dialogs.h"
#include "ui/platform/owner_centre.h"
#include "ui/platform/palette_colors.h"
#include "core/store/custom_colors.h"
#include "core/platform/format_settings.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace StoreKeys;

QPointer<Tfrm_CalPrefs> frm_CalPrefs;

namespace {

// Every sample has the same fixed size, so the grid column stays even. The caption shows a text
// colour; background samples pass an empty one.
PanelLabel* sample(const char* name, const QString& caption)
{
    auto* panel = Named<PanelLabel>(name);
    panel->setText(caption);
    panel->setFixedSize(41, 25);
    return panel;
}

} // namespace

Tfrm_CalPrefs::Tfrm_CalPrefs(QWidget* parent)
    : FormDialog(parent), pnl_WeekdayBK(sample("pnl_WeekdayBK", QString())),
      pnl_WeekendBK(sample("pnl_WeekendBK", QString())), pnl_DayNumbers(sample("pnl_DayNumbers", QStringLiteral("30"))),
      pnl_HolidayNumbers(sample("pnl_HolidayNumbers", QStringLiteral("30"))),
      Button1(NamedButton("Button1", tr("Color..."))), Button2(NamedButton("Button2", tr("Color..."))),
      Button3(NamedButton("Button3", tr("Color..."))), Button4(NamedButton("Button4", tr("Color..."))),
      CheckBox1(new QCheckBox(tr("Show Holidays"))), cbx_WeekStart(Named<QComboBox>("cbx_WeekStart")),
      chk_WeekNumbers(Named<QCheckBox>("chk_WeekNumbers")), btn_Help(NamedButton("btn_Help", tr("Help"))),
      btn_Apply(NamedButton("btn_Apply", tr("Apply"))), btn_Cancel(NamedButton("btn_Cancel", tr("Cancel")))
{
    setObjectName(QStringLiteral("frm_CalPrefs"));
    setWindowTitle(tr("Calendar Preferences"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));

    // The designed samples equal the defaults.
    const CalendarPrefs defaults = CalendarPrefs::defaults();
    weekday = defaults.weekdayBack;
    weekend = defaults.weekendBack;
    dayNumbers = defaults.textColor;
    holiday = defaults.holidayColor;
    // Needs the four numbers assigned above, since it paints from them alone.
    showSamples();

    auto* colors = new QGroupBox(tr("Colors"));
    auto* grid = new QGridLayout(colors);
    // Each label, translated ones included, must end in exactly one colon character: the
    // accessible name is the label without its last character, so "Day Numbers Color:" becomes
    // "Day Numbers Color".
    const QStringList labels{tr("Weekday Background Color:"), tr("Weekend Background Color:"),
                             tr("Day Numbers Color:"), tr("Holiday Numbers Color:")};
    // Labels, samples, buttons and the targets in chooseColor share one row order. Row 2, for
    // example, is the day numbers in all four; changing one alone would make a button edit the
    // wrong colour.
    PanelLabel* const samples[] = {pnl_WeekdayBK, pnl_WeekendBK, pnl_DayNumbers, pnl_HolidayNumbers};
    QPushButton* const buttons[] = {Button1, Button2, Button3, Button4};
    for (int row = 0; row < 4; ++row) {
        auto* label = new QLabel(labels[row]);
        label->setBuddy(buttons[row]);
        // Four buttons say "Color...": each is named by the colour it chooses.
        buttons[row]->setAccessibleName(labels[row].chopped(1));
        grid->addWidget(label, row, 0);
        grid->addWidget(samples[row], row, 1);
        grid->addWidget(buttons[row], row, 2);
        // The row is captured by value, because the loop variable is gone by the time a button is
        // clicked.
        connect(buttons[row], &QPushButton::clicked, this, Guarded([this, row] { chooseColor(row); }));
    }
    grid->setColumnStretch(0, 1);

    auto* options = new QGroupBox(tr("Options"));
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(CheckBox1);
    // The entries follow CalendarPrefs::WeekStart.
    const QString localeDay = FormatSettings::current().longDayNames.value(FormatSettings::current().firstDayOfWeek % 7);
    // The index of an entry is converted directly to and from WeekStart, so inserting or
    // reordering entries without changing the enum would store a different choice from the one
    // shown.
    cbx_WeekStart->addItems({tr("The locale's (%1)").arg(localeDay), tr("Sunday"),
                             tr("Monday")});
    auto* weekStartLabel = new QLabel(tr("&Week starts on:"));
    weekStartLabel->setBuddy(cbx_WeekStart);
    auto* weekStartRow = new QHBoxLayout;
    weekStartRow->addWidget(weekStartLabel);
    weekStartRow->addWidget(cbx_WeekStart, 1);
    optionsLayout->addLayout(weekStartRow);
    chk_WeekNumbers->setText(tr("Show week &numbers"));
    optionsLayout->addWidget(chk_WeekNumbers);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btn_Help);
    bottom->addWidget(btn_Apply);
    bottom->addWidget(btn_Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(colors);
    layout->addWidget(options);
    layout->addStretch();
    layout->addLayout(bottom);
    // Must come after the layout is filled, since it uses the size hint. The constants are
    // minimums: a longer translation that needs a width of 340 gets 340, not 309.
    setFixedSize(qMax(309, sizeHint().width()), qMax(313, sizeHint().height()));
    // Enter applies the colours; on another button it presses that button.
    btn_Apply->setDefault(true);
    for (QPushButton* button : {Button1, Button2, Button3, Button4, btn_Help, btn_Cancel})
        button->setAutoDefault(true);
    // The focus starts at the top, not on the default button.
    Button1->setFocus();

    connect(btn_Apply, &QPushButton::clicked, this, Guarded(this, &Tfrm_CalPrefs::btn_ApplyClick));
    // Rejecting writes nothing, so the pending choices are simply abandoned.
    connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_Help, &QPushButton::clicked, this,
            Guarded([] { ShowHelpTopic(HelpTopic::CalendarPreferences); }));
}

// Replaces every pending value and option with the stored one, so unsaved choices do not survive
// another run of this method. The samples are painted last, from the numbers just loaded.
void Tfrm_CalPrefs::FormShow()
{
    CentreOnOwner(this);
    const CalendarPrefs stored = CalendarPrefs::load();
    weekday = stored.weekdayBack;
    weekend = stored.weekendBack;
    dayNumbers = stored.textColor;
    holiday = stored.holidayColor;
    CheckBox1->setChecked(stored.showHolidays);
    cbx_WeekStart->setCurrentIndex(int(stored.weekStart));
    chk_WeekNumbers->setChecked(stored.weekNumbers);
    showSamples();
}

void Tfrm_CalPrefs::showSamples()
{
    // The weekday background also lies behind both number samples, so a new weekday colour changes
    // three of the four and shows whether the numbers remain readable on it.
    const QColor weekdayBack = ColorFromNumber(weekday);
    pnl_WeekdayBK->setColors(weekdayBack, Qt::black);
    pnl_WeekendBK->setColors(ColorFromNumber(weekend), Qt::black);
    pnl_DayNumbers->setColors(weekdayBack, ColorFromNumber(dayNumbers));
    pnl_HolidayNumbers->setColors(weekdayBack, ColorFromNumber(holiday));
}

// The row must be 0 to 3, as the constructor's loop passes it; it is used as an index without a
// check.
void Tfrm_CalPrefs::chooseColor(int row)
{
    // Pointers to the members themselves, so the chosen number goes straight into the pending
    // value.
    int* const targets[] = {&weekday, &weekend, &dayNumbers, &holiday};
    QStringList custom = LoadCustomColors();
    // An empty result means no colour was chosen: the method then returns with the pending colour,
    // the samples and the saved custom colours as they were.
    const std::optional<int> chosen = Dialogs::instance().chooseColor(*targets[row], custom);
    if (!chosen)
        return;
    *targets[row] = *chosen;
    showSamples();
    // Stored now rather than on Apply, so cancelling the form afterwards keeps them.
    SaveCustomColors(custom);
}

void Tfrm_CalPrefs::btn_ApplyClick()
{
    SettingsStore& store = SettingsStore::instance();
    // Opened before the first write so that all the settings are kept or none. The chain below
    // stops at the first failure: if the holiday colour is refused, the remaining settings are not
    // tried and commit is not reached.
    StoreTransaction transaction(store);
    // After the first refused write the rest would only be rolled back.
    const bool saved = WriteSetting(Preferences, WeekdayBackColor, QString::number(weekday))
                    && WriteSetting(Preferences, WeekendBackColor, QString::number(weekend))
                    && WriteSetting(Preferences, CalTextColor, QString::number(dayNumbers))
                    && WriteSetting(Preferences, HolidayColor, QString::number(holiday))
                    && WriteSetting(Preferences, ShowHolidays, CheckBox1->isChecked() ? Yes : No)
                    && WriteSetting(Preferences, WeekStartsOn,
                                    CalendarPrefs::weekStartText(CalendarPrefs::WeekStart(cbx_WeekStart->currentIndex())))
                    && WriteSetting(Preferences, WeekNumbers, chk_WeekNumbers->isChecked() ? Yes : No)
                    && transaction.commit();
    if (!saved) {
        // Nothing was kept (the store says why): the choices stay on screen
        // to apply again or cancel.
        return;
    }
    // Reached only after a successful commit, so an accepted result tells the caller that the new
    // preferences are stored.
    accept();
}
