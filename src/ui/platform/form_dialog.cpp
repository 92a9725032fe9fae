#include "ui/platform/form_dialog.h"

#include "core/store/settings_store.h"

FormDialog::FormDialog(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void FormDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!shown) {
        shown = true;
        FormShow();
    }
}

void FormDialog::done(int result)
{
    if (!closing) {
        closing = true;
        // What a window keeps as it closes, not a save the user asked for.
        const BackgroundStoreWrites background;
        FormClose();
    }
    QDialog::done(result);
    deleteLater();
}
