#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

// Where a window should stand when shown, from its placement key below the
// settings root ("Max", "Left", "Top", "Width", "Height").
struct PlacementRestore {
    bool maximise = false;  // stored "Max" = "Yes": maximise over the normal place below
    bool apply = false;     // false when a stored number did not parse: keep the design
    QRect geometry;         // the normal place, also behind a maximised window
};

// Places are the window's inner area ("Left" and "Top" its top-left corner
// on the desktop), stored and restored alike, so that a window manager's
// frame cannot move a window from one start to the next.
//
// current: the window's designed size; screens: the available area of each
// screen, the primary one first; frame: the window's frame around the inner
// area, kept on the screen too. The window goes on the screen that holds
// its stored corner, else on the nearest one, and lies whole within it.
PlacementRestore RestorePlacement(const QString& keyName, const QSize& current, const QList<QRect>& screens,
                                  const QMargins& frame, bool restoreSize);

enum class WindowShowState { Normal, Minimised, Maximised };

// Stores the placement: a normal window its place (and size when asked); a
// minimised one only "Max" = "No"; a maximised one only "Max" = "Yes", so the
// normal place stored before stays for the next restore.
void SavePlacement(const QString& keyName, WindowShowState state, const QRect& geometry, bool saveSize);
