#pragma once

#include <QIcon>

// Chronella's icon in every size the build renders from its SVG
// (icons/chronella-<size>.png in the program folder): the tray icon and
// every window's icon.
QIcon ProgramIcon();
