/*
 * Answers the program's dialog requests with Qt's modal dialogs, each opened over the active
 * window and blocking in its own event loop until the user is done. Cancelling has its own result:
 * nullopt for a colour or a password, an empty string for a file name. Opening and saving share
 * one routine that differs by accept mode. The custom colours pass through Qt's static list,
 * filled before the colour dialog and read back after it.
 */
#include "ui/platform/widget_dialogs.h"

#include "ui/platform/palette_colors.h"
#include "core/store/custom_colors.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

Dialogs::Answer WidgetDialogs::message(const QString& text, Icon icon, Buttons buttons)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Chronella"));
    box.setText(text);
    box.setIcon(icon == Icon::Information ? QMessageBox::Information
              : icon == Icon::Question    ? QMessageBox::Question
              : icon == Icon::Warning     ? QMessageBox::Warning
                                          : QMessageBox::Critical);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Any result but Yes counts as No, including closing the box with Escape.
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

std::optional<int> WidgetDialogs::chooseColor(int initial, QStringList& customColors)
{
    // The dialog's list starts white; the stored entries fill it from the front.
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        // A missing entry and one that gives a negative number both show as white.
        const int number = i < customColors.size() ? CustomColorNumber(customColors.at(i)) : -1;
        QColorDialog::setCustomColor(i, number < 0 ? QColor(Qt::white) : ColorFromNumber(number));
    }
    // Our own dialog: a desktop's native one ignores the custom colours.
    const QColor chosen = QColorDialog::getColor(ColorFromNumber(initial), QApplication::activeWindow(), QString(),
                                                 QColorDialog::DontUseNativeDialog);
    // A cancel leaves the caller's customColors as they were.
    if (!chosen.isValid())
        return std::nullopt;
    customColors.clear();
    // The white fillers are written back too, so the list can come back longer than it went in, up
    // to 16 entries.
    for (int i = 0; i < QColorDialog::customCount() && i < 16; ++i)
        customColors << CustomColorEntry(i, NumberFromColor(QColorDialog::customColor(i)));
    return NumberFromColor(chosen);
}

namespace {

// A resizable file dialog whose default extension is the filter's first one
// ("Calendar File (*.kal)" gives "kal").
QString runFileDialog(QFileDialog::AcceptMode mode, const QString& title, const QString& filter)
{
    QFileDialog dialog(QApplication::activeWindow(), title, QString(), filter);
    dialog.setAcceptMode(mode);
    // Saving must accept a name that does not exist yet, which ExistingFile would refuse.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The program asks about replacing a file itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    // For "Pictures (*.png *.bmp)" mid() leaves "png *.bmp)", and the part before the first space,
    // semicolon or bracket is "png". A filter without "*." sets no suffix.
    if (star >= 0)
        dialog.setDefaultSuffix(filter.mid(star + 2).section(QRegularExpression(QStringLiteral("[ ;)]")), 0, 0));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString WidgetDialogs::openFileName(const QString& title, const QString& filter)
{
    return runFileDialog(QFileDialog::AcceptOpen, title, filter);
}

QString WidgetDialogs::saveFileName(const QString& title, const QString& filter)
{
    return runFileDialog(QFileDialog::AcceptSave, title, filter);
}

std::optional<QString> WidgetDialogs::askPassword(const QString& text)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Chronella"));
    dialog.setLabelText(text);
    dialog.setTextEchoMode(QLineEdit::Password);
    // A confirmed empty password comes back as an empty string, so callers can tell it from a
    // cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}
