// The Events Calendar's day customisation panel: a day's colour and icon.
#include "ui/calendar/events_window.h"

#include "core/calendar/day_custom.h"
#include "core/platform/dialogs.h"
#include "core/store/color_number.h"
#include "core/store/custom_colors.h"
#include "core/store/settings_store.h"
#include "ui/platform/palette_colors.h"

#include <QGroupBox>
#include <QPushButton>

void Tfrm_Events::btn_IconsClick()
{
    if (gbx_Custom->isVisible()) {
        gbx_Custom->hide();
        btn_Icons->setText(QStringLiteral("Custom"));
    } else {
        gbx_Custom->raise();
        gbx_Custom->show();
        btn_Icons->setText(QStringLiteral("<-Back"));
    }
}

void Tfrm_Events::setSampleColor(int colorNumber)
{
    sampleNumber = colorNumber;
    pnl_Active->setColors(ColorFromNumber(colorNumber), Qt::black);
}

void Tfrm_Events::btn_ColorClick()
{
    QStringList custom = LoadCustomColors();
    const std::optional<int> chosen = Dialogs::instance().chooseColor(sampleNumber, custom);
    if (!chosen)
        return;
    // The day's colour and the dialog's custom colours: one action, one save.
    StoreTransaction transaction;
    setSampleColor(*chosen);
    ApplyDayColor();
    SaveCustomColors(custom);
    if (!transaction.commit())
        showDayLook();
}

void Tfrm_Events::btn_DefaultClick()
{
    setSampleColor(ColorNumber::White);
    ApplyDayColor();
}

void Tfrm_Events::ApplyDayColor()
{
    // A failed save leaves the day as it was (the store says why).
    if (!StoreDayColor(selectedCellDate(), sampleNumber))
        showDayLook();
    Grid1->update();
}

void Tfrm_Events::ApplyDayIcon(const QPoint& point)
{
    if (!StoreDayIcon(selectedCellDate(), Grid2->iconAt(point)))
        showDayLook();
    Grid1->update();
}

void Tfrm_Events::btn_ClearIconClick()
{
    Grid2->selectIcon(0);
    ApplyDayIcon(Grid2->visualRect(Grid2->model()->index(0, 0)).topLeft() + QPoint(1, 1));
}
