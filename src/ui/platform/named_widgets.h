#pragma once

#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QString>

#include <utility>

// Controls carry their names as object names, so that code and tests find
// them by the names the program uses.
template <typename Widget, typename... Args>
Widget* Named(const char* name, Args&&... args)
{
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A dialog's button that Enter does not press on its own.
inline QPushButton* NamedButton(const char* name, const QString& caption)
{
    auto* button = Named<QPushButton>(name, caption);
    button->setAutoDefault(false);
    return button;
}

// A menu item that carries its name.
inline QAction* NamedMenuItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

// The last item of the pop-up menus, which only closes the menu: its words,
// and its caption with the menu's key (M, which no other item of those menus uses).
inline const QString CancelMenu = QStringLiteral("Cancel Menu");
inline QString CancelMenuCaption() { return QCoreApplication::translate("NamedWidgets", "Cancel &Menu"); }
