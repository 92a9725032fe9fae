#pragma once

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

// current: the window's designed size; screen: the available screen size.
PlacementRestore RestorePlacement(const QString& keyName, const QSize& current, const QSize& screen,
                                  bool restoreSize);

enum class WindowShowState { Normal, Minimised, Maximised };

// Stores the placement: a normal window its place (and size when asked); a
// minimised one only "Max" = "No"; a maximised one only "Max" = "Yes", so the
// normal place stored before stays for the next restore.
void SavePlacement(const QString& keyName, WindowShowState state, const QRect& geometry, bool saveSize);
