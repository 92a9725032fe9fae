#pragma once

#include <QByteArray>
#include <QObject>
#include <QtGlobal>

// A window's control, found by the name it carries, as a test drives it.
// A missing control stops the test program with its name: a renamed control
// fails loudly instead of crashing somewhere later.
template <typename Control>
Control* child(const QObject* window, const char* name)
{
    auto* control = window->findChild<Control*>(QLatin1String(name));
    if (!control)
        qFatal("No %s named %s in %s", Control::staticMetaObject.className(), name,
               window->metaObject()->className());
    return control;
}
