/*
 * Answers from the installed check, or asks Qt's system tray query while that check is empty, as
 * at start.
 */
#include "app/tray_host.h"

#include <QSystemTrayIcon>

namespace {

TrayHostCheck installedCheck;

} // namespace

bool TrayHostPresent()
{
    return installedCheck ? installedCheck() : QSystemTrayIcon::isSystemTrayAvailable();
}

TrayHostCheck SetTrayHostCheck(TrayHostCheck check)
{
    TrayHostCheck previous = std::move(installedCheck);
    installedCheck = std::move(check);
    return previous;
}
