#include "ui/platform/panel_label.h"

#include "ui/platform/palette_colors.h"

#include <QPainter>

PanelLabel::PanelLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText); // holiday names and dates are never markup
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setColors(Qt::white, Qt::black);
}

void PanelLabel::setColors(const QColor& back, const QColor& text)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, back);
    // The text keeps its contrast on any back colour (a dark day colour).
    p.setColor(QPalette::WindowText, ReadableTextOn(text, back));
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

QString PanelLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

// A long text must not widen the window it sits in.
QSize PanelLabel::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 4 + 2 * frameWidth(), QLabel::minimumSizeHint().height()};
}

void PanelLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), int(alignment()), shownText());
}
