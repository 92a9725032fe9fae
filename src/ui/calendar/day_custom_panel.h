#pragma once

#include <QDate>
#include <QGroupBox>

#include <functional>

class EventImages;
class IconPicker;
class PanelLabel;
class QPushButton;

// The panel that customises the selected day: its colour (chosen, or the
// default white), and its icon (chosen from the picker, or cleared). The
// picker's icons can also be dragged onto any day of the month.
class DayCustomPanel : public QGroupBox {
    Q_OBJECT
public:
    // `selectedDay` gives the day the panel customises.
    DayCustomPanel(const EventImages& images, std::function<QDate()> selectedDay, QWidget* parent = nullptr);

    // Shows a day's colour and icon as stored.
    void showDay(int colorNumber, int icon);
    // Draws the picker's icons again, after the pictures were loaded.
    void repaintIcons();

signals:
    // A colour or icon was stored for the day.
    void dayChanged();
    // The store refused it (and said why): the day shows again as stored.
    void dayRefused();

private:
    void btn_ColorClick();
    void btn_DefaultClick();
    void btn_ClearIconClick();
    void setSampleColor(int colorNumber);
    void applyDayColor();
    void applyDayIcon(int icon);

    std::function<QDate()> selectedDay;
    int sampleNumber = 0xFFFFFF;

    PanelLabel* pnl_Active;
    QPushButton* btn_Color;
    QPushButton* btn_Default;
    QPushButton* btn_ClearIcon;
    IconPicker* Grid2;
};
