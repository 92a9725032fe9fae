#include "ui/platform/form_dialog.h"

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
        FormClose();
    }
    QDialog::done(result);
    deleteLater();
}
