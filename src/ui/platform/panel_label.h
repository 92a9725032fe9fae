#pragma once

#include <QLabel>

// A sunken heading panel with a back and text colour of its own, which
// reports double clicks. A text too long for it keeps its start and is cut
// at the end with an ellipsis (a centred label would lose both ends).
class PanelLabel : public QLabel {
    Q_OBJECT
public:
    explicit PanelLabel(QWidget* parent = nullptr);
    void setColors(const QColor& back, const QColor& text);
    QColor backColor() const;
    QColor textColor() const;
    // The text as the panel shows it at its present width.
    QString shownText() const;
    QSize minimumSizeHint() const override;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
