/*
 * Runs a dialog's closing work once, then has the dialog deleted.
 */
#include "form_dialog.h"

FormDialog::FormDialog(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void FormDialog::done(int result)
{
    if (!closing) {
        // Set before FormClose, so that a done() called from within it does not run it again.
        closing = true;
        FormClose();
    }
    QDialog::done(result);
    deleteLater();
}
