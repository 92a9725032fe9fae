#include "ui/platform/working_window.h"

#include "core/store/settings_store.h"

#include "core/platform/paths.h"
#include "ui/platform/placement_widgets.h"
#include "ui/platform/program_icon.h"

#include <QCloseEvent>
#include <QIcon>
#include <QWindow>

WorkingWindow::WorkingWindow(const QString& key, const QSize& clientSize, QWidget* parent)
    : QMainWindow(parent), placementKey(key)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(ProgramIcon());
    resize(clientSize);
}

void WorkingWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown)
        return;
    shown = true;
    RestoreWindowPlacement(this, placementKey, true);
    FormShow();
}

void WorkingWindow::closeEvent(QCloseEvent* event)
{
    // One save for all the window keeps; refused, it is reported and the
    // window closes all the same.
    const BackgroundStoreWrites background;
    StoreTransaction transaction;
    FormClose();
    SaveWindowPlacement(this, placementKey, true);
    transaction.commit();
    event->accept();
}

void WorkingWindow::setStaysOnTop(bool on)
{
    // Changing the hint on the live window keeps it in place, without the
    // hide and re-create that a widget flag change brings.
    const Qt::WindowFlags flags = on ? windowFlags() | Qt::WindowStaysOnTopHint
                                     : windowFlags() & ~Qt::WindowStaysOnTopHint;
    overrideWindowFlags(flags);
    if (QWindow* window = windowHandle())
        window->setFlags(flags);
}
