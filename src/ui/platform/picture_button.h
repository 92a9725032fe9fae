#pragma once

#include <QSize>
#include <QString>

class QToolButton;

// A flat speed button showing a picture from the program folder.
QToolButton* PictureButton(const char* name, const QString& picture, const QString& tip,
                           QSize size = QSize(20, 18));
