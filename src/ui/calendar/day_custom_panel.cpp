/*
 * Lets the user colour the selected day or give it an icon, and stores each choice at once.
 * applyDayColor and applyDayIcon write to whatever day selectedDay() returns at that moment, then
 * signal the owner. The colour travels through sampleNumber, so setSampleColor has to run before
 * applyDayColor; by itself it changes the sample and stores nothing.
 */
#include "ui/calendar/day_custom_panel.h"

#include "core/calendar/day_custom.h"
#include "core/platform/dialogs.h"
#include "core/store/color_number.h"
#include "core/store/custom_colors.h"
#include "core/store/settings_store.h"
#include "ui/calendar/icon_picker.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/palette_colors.h"
#include "ui/platform/panel_label.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

DayCustomPanel::DayCustomPanel(const EventImages& images, std::function<QDate()> daySource, QWidget* parent)
    : QGroupBox(tr("Customize Selected Date"), parent), selectedDay(std::move(daySource)),
      pnl_Active(Named<PanelLabel>("pnl_Active")), btn_Color(Named<QPushButton>("btn_Color", tr("Color"))),
      btn_Default(Named<QPushButton>("btn_Default", tr("Default"))),
      btn_ClearIcon(Named<QPushButton>("btn_ClearIcon", tr("Clear Icon"))), Grid2(Named<IconPicker>("Grid2"))
{
    setObjectName(QStringLiteral("gbx_Custom"));
    pnl_Active->setText(QStringLiteral("00"));
    pnl_Active->setFixedSize(33, 21);
    // Passed by address: the pictures may be loaded after this, and repaintIcons then redraws the
    // picker.
    Grid2->setImages(&images);
    Grid2->setDraggingEnabled(true);
    // The panel covers the day list exactly, however small the window is.
    Grid2->setMinimumHeight(3 * 18 + 2); // three full rows of icons
    Grid2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    for (QPushButton* b : {btn_Color, btn_Default, btn_ClearIcon}) {
        // Otherwise Enter in a surrounding dialog could press one of these buttons.
        b->setAutoDefault(false);
        b->setFixedHeight(21);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pnl_Active);
    buttons->addWidget(btn_Color);
    buttons->addWidget(btn_Default);
    buttons->addWidget(btn_ClearIcon);
    buttons->setSpacing(4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(3);
    layout->addLayout(buttons);
    layout->addWidget(Grid2, 1);

    connect(btn_Color, &QPushButton::clicked, this, Guarded(this, &DayCustomPanel::btn_ColorClick));
    connect(btn_Default, &QPushButton::clicked, this, Guarded(this, &DayCustomPanel::btn_DefaultClick));
    connect(btn_ClearIcon, &QPushButton::clicked, this, Guarded(this, &DayCustomPanel::btn_ClearIconClick));
    // The picker reports a cell, which iconAt turns into the icon number to store.
    connect(Grid2, &IconPicker::iconChosen, this,
            Guarded([this](const QPoint& point) { applyDayIcon(Grid2->iconAt(point)); }));
}

void DayCustomPanel::showDay(int colorNumber, int icon)
{
    setSampleColor(colorNumber);
    Grid2->selectIcon(icon);
}

void DayCustomPanel::repaintIcons()
{
    Grid2->viewport()->update();
}

void DayCustomPanel::setSampleColor(int colorNumber)
{
    // Kept as the starting colour of the next colour dialog and as the value applyDayColor stores.
    sampleNumber = colorNumber;
    pnl_Active->setColors(ColorFromNumber(colorNumber), Qt::black);
}

void DayCustomPanel::btn_ColorClick()
{
    QStringList custom = LoadCustomColors();
    const std::optional<int> chosen = Dialogs::instance().chooseColor(sampleNumber, custom);
    // Cancelling ends here, before anything is stored, so edits to the custom colours are dropped
    // too.
    if (!chosen)
        return;
    // The day's colour and the dialog's custom colours: one action, one save.
    StoreTransaction transaction;
    setSampleColor(*chosen);
    applyDayColor();
    SaveCustomColors(custom);
    // The commit can fail by itself, after applyDayColor has reported no refusal, so it needs its
    // own signal.
    if (!transaction.commit())
        emit dayRefused();
}

void DayCustomPanel::btn_DefaultClick()
{
    setSampleColor(ColorNumber::White);
    applyDayColor();
}

void DayCustomPanel::applyDayColor()
{
    // A failed save leaves the day as it was (the store says why).
    if (!StoreDayColor(selectedDay(), sampleNumber))
        emit dayRefused();
    emit dayChanged();
}

void DayCustomPanel::applyDayIcon(int icon)
{
    if (!StoreDayIcon(selectedDay(), icon))
        emit dayRefused();
    emit dayChanged();
}

void DayCustomPanel::btn_ClearIconClick()
{
    // 0 stands for no icon. The picker is set here because applyDayIcon does not touch it.
    Grid2->selectIcon(0);
    applyDayIcon(0);
}
