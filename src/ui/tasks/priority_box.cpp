#include "ui/tasks/priority_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>

PriorityBox::PriorityBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // What is typed is the priority: "T" must not become "Top" unasked.
    setCompleter(nullptr);
}

void PriorityBox::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !view()->isVisible()) {
        event->accept();
        emit enterPressed();
        return;
    }
    if (event->key() == Qt::Key_Delete)
        emit deletePressed();
    QComboBox::keyPressEvent(event);
}
