#pragma once

#include <QLabel>

// A sunken heading panel with a back and text colour of its own, which
// reports double clicks.
class PanelLabel : public QLabel {
    Q_OBJECT
public:
    explicit PanelLabel(QWidget* parent = nullptr);
    void setColors(const QColor& back, const QColor& text);
    QColor backColor() const;
    QColor textColor() const;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
