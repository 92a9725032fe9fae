#include "ui/platform/placement_widgets.h"

#include "core/store/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void RestoreWindowPlacement(QWidget* window, const QString& keyName, bool restoreSize)
{
    QList<QRect> screens;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            screens << screen->availableGeometry();
    }
    // The frame is known once the window manager has framed the window.
    const QRect inner = window->geometry(), outer = window->frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const PlacementRestore r = RestorePlacement(keyName, window->size(), screens, frame, restoreSize);
    // The normal place first: it is where the window returns when un-maximised.
    if (r.apply)
        window->setGeometry(r.geometry);
    if (r.maximise)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void SaveWindowPlacement(QWidget* window, const QString& keyName, bool saveSize)
{
    const WindowShowState state = window->isMinimized() ? WindowShowState::Minimised
                                : window->isMaximized() ? WindowShowState::Maximised
                                                        : WindowShowState::Normal;
    // The inner area, as it is restored: a frame's place would move the
    // window by the frame at every start.
    SavePlacement(keyName, state, window->geometry(), saveSize);
}
