#pragma once

#include <QString>

class QWidget;

// Restores a window's stored place (and size) when it is shown, kept on the screen.
void RestoreWindowPlacement(QWidget* window, const QString& keyName, bool restoreSize);
// Stores it when the window closes.
void SaveWindowPlacement(QWidget* window, const QString& keyName, bool saveSize);
