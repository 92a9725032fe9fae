#pragma once

#include <QIcon>
#include <QPixmap>

// Chronella's icon in every size the build renders from its SVG
// (icons/chronella-<size>.png in the program folder): the tray icon and
// every window's icon. One icon for the whole program; each size is read
// when something first draws it.
QIcon ProgramIcon();

// A picture from the program folder, read as the format its suffix names,
// so that no image plug-in is loaded to guess it.
QPixmap ProgramPicture(const QString& file);
