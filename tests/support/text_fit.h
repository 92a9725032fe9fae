#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The texts a window cuts off as it is shown: every visible label, button,
// check box, radio button, group box title, tab, menu bar item, header
// section, list cell in view and combo box item whose text needs more width (by its font's
// metrics, with the control's own margins, frame and indicator) than the
// control gives it inside what its parents leave in view, and every text
// shown elided. Each entry names the window, the control and the text, with
// the pixels needed and had.
QStringList CutTexts(QWidget* window, const QString& windowName);
