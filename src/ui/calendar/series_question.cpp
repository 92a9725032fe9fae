/*
 * Puts one modal question with three answers and Cancel, and turns the button clicked into a
 * scope, or into none.
 */
#include "ui/calendar/series_question.h"

#include "ui/platform/named_widgets.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

// Only the first line of the description is shown. Both texts go in with a single arg call, so a
// "%2" typed in a description stays as it is.
std::optional<SeriesScope> AskSeriesScope(QWidget* owner, const QString& description, const QString& doing)
{
    QMessageBox box(owner ? owner : QApplication::activeWindow());
    box.setObjectName(QStringLiteral("frm_SeriesQuestion"));
    box.setWindowTitle(QStringLiteral("Chronella"));
    box.setIcon(QMessageBox::Question);
    //: %1 is the event's description, %2 one of the verbs "move", "change", "copy" or "delete" of this context.
    box.setText(QCoreApplication::translate("SeriesQuestion", "\"%1\" repeats. Which of its occurrences do you want to %2?")
                    .arg(description.section(u'\n', 0, 0), doing));
    // The three answers share one role, which therefore cannot tell them apart; the clicked button
    // itself is compared after exec.
    const auto add = [&box](const char* name, const QString& caption) {
        QPushButton* button = box.addButton(caption, QMessageBox::AcceptRole);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    QPushButton* onlyThis = add("btn_OnlyThis", QCoreApplication::translate("SeriesQuestion", "Only this one"));
    QPushButton* later = add("btn_ThisAndLater", QCoreApplication::translate("SeriesQuestion", "This and later ones"));
    QPushButton* all = add("btn_All", QCoreApplication::translate("SeriesQuestion", "All of them"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setObjectName(QStringLiteral("btn_Cancel"));
    box.setDefaultButton(onlyThis);
    // Escape or closing the box counts as Cancel, which none of the comparisons below match, so
    // the result is none.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == onlyThis)
        return SeriesScope::OnlyThis;
    if (box.clickedButton() == later)
        return SeriesScope::ThisAndLater;
    if (box.clickedButton() == all)
        return SeriesScope::All;
    return std::nullopt;
}
