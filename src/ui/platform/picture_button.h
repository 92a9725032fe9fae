#pragma once

#include <QString>

class QToolButton;

// A flat speed button showing a picture from the program folder.
QToolButton* PictureButton(const char* name, const QString& picture, const QString& tip);
