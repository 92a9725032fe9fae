/*
 * Makes a tool button that keeps its fixed size, tip and accessible name even when the picture
 * cannot be read.
 */
#include "ui/platform/picture_button.h"

#include "ui/platform/named_widgets.h"
#include "ui/platform/program_icon.h"

#include <QIcon>
#include <QToolButton>

QToolButton* PictureButton(const char* name, const QString& picture, const QString& tip, QSize size)
{
    auto* button = Named<QToolButton>(name);
    button->setAutoRaise(true);
    button->setIcon(QIcon(ProgramPicture(picture)));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setFixedSize(size);
    return button;
}
