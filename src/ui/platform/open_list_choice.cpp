/*
 * An event filter on the combo box swallows wheel turns and the keys that would change its entry,
 * and lets everything else through.
 */
#include "ui/platform/open_list_choice.h"

#include <QComboBox>
#include <QKeyEvent>

namespace {

class ClosedBoxGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel)
            return true;
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::AltModifier)
            return false; // Alt+Down and Alt+Up open and close the list
        switch (key->key()) {
        case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown:
        case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Left: case Qt::Key_Right:
            return true;
        // Space is printable, so the default branch would stop it.
        case Qt::Key_Space:
            return false;
        // "a" or "5" is stopped here, while Enter and Tab give control characters and F4 no text,
        // so they pass.
        default:
            // A letter would jump to the entry it starts.
            return !key->text().isEmpty() && key->text().at(0).isPrint();
        }
    }
};

} // namespace

void ChooseOnlyInOpenList(QComboBox* box)
{
    // The box is also the filter's parent, so the filter is freed with it.
    box->installEventFilter(new ClosedBoxGuard(box));
}
