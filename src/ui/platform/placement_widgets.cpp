#include "ui/platform/placement_widgets.h"

#include "core/store/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void RestoreWindowPlacement(QWidget* window, const QString& keyName, bool restoreSize)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    // Positions are the frame's, sizes the client area's, as the window reports them.
    const PlacementRestore r = RestorePlacement(keyName, window->size(), screenSize, restoreSize);
    // The normal place first: it is where the window returns when un-maximised.
    if (r.apply) {
        window->move(r.geometry.topLeft());
        window->resize(r.geometry.size());
    }
    if (r.maximise)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void SaveWindowPlacement(QWidget* window, const QString& keyName, bool saveSize)
{
    const WindowShowState state = window->isMinimized() ? WindowShowState::Minimised
                                : window->isMaximized() ? WindowShowState::Maximised
                                                        : WindowShowState::Normal;
    SavePlacement(keyName, state, QRect(window->pos(), window->size()), saveSize);
}
