#include "ui/platform/picture_button.h"

#include "core/platform/paths.h"
#include "ui/platform/named_widgets.h"

#include <QIcon>
#include <QToolButton>

QToolButton* PictureButton(const char* name, const QString& picture, const QString& tip, QSize size)
{
    auto* button = Named<QToolButton>(name);
    button->setAutoRaise(true);
    button->setIcon(QIcon(ProgramFolder() + QLatin1Char('/') + picture));
    button->setToolTip(tip);
    button->setFixedSize(size);
    return button;
}
