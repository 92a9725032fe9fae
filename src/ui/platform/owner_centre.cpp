/*
 * Works out a top-left corner from the middle of the owner's frame or of a screen's free area,
 * then clamps it to that screen before moving the window.
 */
#include "ui/platform/owner_centre.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentreOnOwner(QWidget* window)
{
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (owner && (!owner->isVisible() || owner->isMinimized()))
        owner = nullptr;
    // screenAt gives null when the pointer is on no screen.
    QScreen* screen = owner ? owner->screen() : QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();

    // Before the first show the frame may not be known yet: the owner's stands in for it.
    QSize frame = window->frameGeometry().size();
    if (frame == window->size() && owner)
        frame += owner->frameGeometry().size() - owner->geometry().size();
    const QPoint middle = owner ? owner->frameGeometry().center() : area.center();
    QPoint topLeft = middle - QPoint(frame.width() / 2, frame.height() / 2);
    // QRect's right() is left + width - 1, hence the + 1: in an area from 0 to 1919, a 400 wide
    // frame starts at 1520 at most. For a frame wider than the area qMax wins, so its left edge
    // stays visible.
    topLeft.setX(qMax(area.left(), qMin(topLeft.x(), area.right() + 1 - frame.width())));
    topLeft.setY(qMax(area.top(), qMin(topLeft.y(), area.bottom() + 1 - frame.height())));
    window->move(topLeft);
}
