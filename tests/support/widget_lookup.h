#pragma once

#include <QAction>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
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

// A caption as a control shows it: the mnemonic marker "&" left out, and
// "&&" read as one "&".
inline QString withoutMnemonic(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && ++i == text.size())
            break;
        shown += text[i];
    }
    return shown;
}

// A menu item's caption as the menu shows it.
inline QString shownCaption(const QAction* action)
{
    return withoutMnemonic(action->text());
}

// Each row of the list, its first columns joined by tabs.
inline QStringList rowsOf(const QTreeWidget* list, int columns)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList fields;
        for (int c = 0; c < columns; ++c)
            fields << list->topLevelItem(i)->text(c);
        rows << fields.join(QLatin1Char('\t'));
    }
    return rows;
}
