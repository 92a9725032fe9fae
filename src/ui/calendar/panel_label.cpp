/*
 * Keeps the back and text colour in the widget's own palette, so setColors and the two getters
 * share that one place and no field has to be kept in step.
 */
#include "ui/calendar/panel_label.h"

PanelLabel::PanelLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText); // holiday names and dates are never markup
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    // Without the fill, the Window colour would not be painted behind the text.
    setAutoFillBackground(true);
    setColors(Qt::white, Qt::black);
}

void PanelLabel::setColors(const QColor& back, const QColor& text)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, text);
    setPalette(p);
}

QColor PanelLabel::backColor() const
{
    return palette().color(QPalette::Window);
}

QColor PanelLabel::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void PanelLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}
