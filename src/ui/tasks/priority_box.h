#pragma once

#include <QComboBox>

// The editable priority box of the task panel. Enter is taken from the box
// (no beep, no entry added by itself) and reported; Delete is reported
// before it does its usual work on the text.
class PriorityBox : public QComboBox {
    Q_OBJECT
public:
    explicit PriorityBox(QWidget* parent = nullptr);

signals:
    void enterPressed();
    void deletePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
