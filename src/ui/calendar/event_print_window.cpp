/*
 * Offers the print options, keeps them in the preferences and prints the chosen range. Choices are
 * stored as they are clicked, so Cancel does not take them back, and are loaded again when the
 * form is shown. Printing takes one of three ways: a single day uses the rows already in the day
 * list, a longer range steps the calendar through its days to fill that list, and the month grid
 * is read as a whole beforehand. The window closes once the printing call has returned and stays
 * open when no printer was obtained.
 */
#include "ui/calendar/event_print_window.h"

#include "core/calendar/day_list_model.h"
#include "core/files/calendar_file_writer.h"
#include "core/holidays/holiday_store.h"
#include "core/platform/date_format.h"
#include "core/platform/dialogs.h"
#include "core/print/event_print.h"
#include "core/print/month_sheet_days.h"
#include "core/store/preferences.h"
#include "core/store/settings_store.h"
#include "ui/platform/busy_cursor.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/system_printer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScopeGuard>
#include <QVBoxLayout>

// A QPointer turns null by itself when the window is destroyed, so it can be tested before use.
QPointer<Tfrm_EventPrint> frm_EventPrint;

namespace {

// The range ticked at first; FormShow replaces it when a usable choice is stored.
constexpr int DesignedRange = int(EventPrintRange::Month);

QString documentName(EventPrintRange range, const QDate& date)
{
    QString what;
    switch (range) {
    case EventPrintRange::Day:
        what = FormatDateTime(MonthDayYearFormat(), date);
        break;
    case EventPrintRange::Week:
        what = WeekPrintTitle(date);
        break;
    case EventPrintRange::Month:
        what = FormatDateTime(QStringLiteral("mmmm yyyy"), date);
        break;
    case EventPrintRange::MonthSheet:
        // The grid returns early because its name has a beginning of its own; the other ranges
        // share the one below.
        return QStringLiteral("Chronella Month - ") + FormatDateTime(QStringLiteral("mmmm yyyy"), date);
    }
    return QStringLiteral("Chronella Events - ") + what;
}

} // namespace

Tfrm_EventPrint::Tfrm_EventPrint(QWidget* calendar, const DayListModel& dayList,
                                 std::function<void(const QDate&)> showCalendarDay)
    : FormDialog(calendar), list(dayList), showDay(std::move(showCalendarDay)),
      RadioGroup1(Named<QGroupBox>("RadioGroup1", tr("Events"))),
      ranges(new QButtonGroup(this)), CheckBox1(Named<QCheckBox>("CheckBox1", tr("Include Holidays"))),
      btn_Print(Named<QPushButton>("btn_Print", tr("Print"))),
      btn_Cancel(Named<QPushButton>("btn_Cancel", tr("Cancel")))
{
    setObjectName(QStringLiteral("frm_EventPrint"));
    setWindowTitle(tr("Print Event Options"));

    auto* rangeLayout = new QVBoxLayout(RadioGroup1);
    const QStringList items{tr("This Day Only"), tr("This Week Only"),
                            tr("This Month"), tr("This Month as a Grid")};
    // The index becomes the button's id, which btn_PrintClick casts to EventPrintRange, so the
    // texts must stand in the order of that enum.
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i]);
        item->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        ranges->addButton(item, i);
        rangeLayout->addWidget(item);
    }
    ranges->button(DesignedRange)->setChecked(true);
    auto* options = Named<QGroupBox>("GroupBox1", tr("Options"));
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(CheckBox1);
    optionsLayout->addStretch();

    btn_Print->setDefault(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btn_Print);
    buttons->addWidget(btn_Cancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(RadioGroup1, 1);
    layout->addWidget(options, 1);
    layout->addLayout(buttons);
    // The fixed numbers are lower limits: longer translated texts make the window larger.
    resize(qMax(347, minimumSizeHint().width()), qMax(109, minimumSizeHint().height()));

    // idClicked and clicked come from the user's clicks and not from setChecked, so FormShow does
    // not write back what it has just loaded.
    connect(ranges, &QButtonGroup::idClicked, this, Guarded([](int index) { Prefs::setPrintRange(index); }));
    connect(CheckBox1, &QCheckBox::clicked, this,
            Guarded([](bool checked) { Prefs::setPrintIncludesHolidays(checked); }));
    connect(btn_Print, &QPushButton::clicked, this, Guarded(this, &Tfrm_EventPrint::btn_PrintClick));
    connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tfrm_EventPrint::FormShow()
{
    const std::optional<int> stored = Prefs::printRange();
    // A stored number without a button is ignored, and the present choice stays.
    if (stored && ranges->button(*stored))
        ranges->button(*stored)->setChecked(true);
    CheckBox1->setChecked(Prefs::printIncludesHolidays());
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

QString Tfrm_EventPrint::holidayText(const QDate& day) const
{
    // With the box unticked every day gets an empty text, so the printing code needs no switch of
    // its own.
    if (!CheckBox1->isChecked())
        return {};
    return HolidayName(day);
}

void Tfrm_EventPrint::btn_PrintClick()
{
    // checkedId is -1 when no button is ticked; that becomes 0, the first range.
    const auto range = EventPrintRange(qMax(0, ranges->checkedId()));
    // Taken before any stepping, because showDay changes the day the list holds.
    const QDate chosenDay = list.date();
    const PrintedHoliday holiday = [this](const QDate& day) { return holidayText(day); };
    if (range == EventPrintRange::MonthSheet) {
        printMonthSheet(chosenDay, holiday);
        return;
    }
    // Without a canvas the window stays open, so the user can try again or cancel.
    const auto canvas = OpenPrinter(documentName(range, chosenDay));
    if (!canvas)
        return;
    const BusyCursor busy;
    if (range == EventPrintRange::Day) {
        // The list already holds this day's rows, so the calendar need not move.
        PrintEventDay(*canvas, chosenDay, list.rows(), holiday);
    } else {
        // The calendar steps through the days and comes back to the one it showed.
        const auto comeBack = qScopeGuard([this, chosenDay] { showDay(chosenDay); });
        // The list holds the rows of the shown day, so the callback must show a day before it
        // reads them. The guard above runs when this block is left, by an exception too, and so
        // before the window closes.
        PrintEventRange(*canvas, range, chosenDay,
                        [this](const QDate& day) {
                            showDay(day);
                            return list.rows();
                        },
                        holiday);
    }
    accept();
}

// Prints the month as a grid. It reads the days itself and does not step the calendar, so there is
// no shown day to restore.
void Tfrm_EventPrint::printMonthSheet(const QDate& month, const PrintedHoliday& holiday)
{
    const BusyCursor busy;
    // Read before the printer is opened, so a calendar that cannot be read ends in the warning and
    // starts no print job.
    const std::optional<MonthSheet> sheet = ReadMonthSheet(month, holiday);
    if (!sheet) {
        Dialogs::warn(tr("The month could not be printed. ") +
                      CalendarUnreadText(SettingsStore::instance().readFailure()));
        return;
    }
    // The window closes after printing; without a printer it stays open.
    if (const auto canvas = OpenPrinter(documentName(EventPrintRange::MonthSheet, month))) {
        PrintMonthSheet(*canvas, *sheet);
        accept();
    }
}
