#pragma once

#include <QSize>
#include <QString>

class QToolButton;

// A flat speed button showing a picture from the program folder. Having no
// text, it is named by its tip, which screen readers then say.
QToolButton* PictureButton(const char* name, const QString& picture, const QString& tip,
                           QSize size = QSize(20, 18));
