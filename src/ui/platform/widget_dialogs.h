#pragma once

#include "core/platform/dialogs.h"

// The desktop's message boxes, colour dialog, file dialogs and password prompt.
class WidgetDialogs : public Dialogs {
public:
    Answer message(const QString& text, Icon icon, Buttons buttons) override;
    std::optional<int> chooseColor(int initial, QStringList& customColors) override;
    QString openFileName(const QString& title, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& filter) override;
    std::optional<QString> askPassword(const QString& text) override;
};
