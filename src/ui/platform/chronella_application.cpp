/*
 * Sets up the application's name, version and font, and stops exceptions at event delivery:
 * notify() wraps Qt's own dispatch, and a caught error goes to ShowUnexpectedError().
 */
#include "ui/platform/chronella_application.h"

#include "core/platform/convert_error.h"
#include "core/platform/dialogs.h"

#include <QFont>

ChronellaApplication::ChronellaApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Chronella"));
    setApplicationVersion(QStringLiteral(CHRONELLA_VERSION));
    // Closing the last window does not end the program; it runs until something quits it.
    setQuitOnLastWindowClosed(false);
    // The windows are laid out for a compact 8-point face, as on a classic desktop.
    QFont face = font();
    face.setPointSize(8);
    setFont(face);
}

bool ChronellaApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const ConvertError& error) {
        ShowUnexpectedError(error.message());
    } catch (const std::exception& error) {
        ShowUnexpectedError(QString::fromUtf8(error.what()));
    }
    // After an error the event counts as not handled.
    return false;
}

void ShowUnexpectedError(const QString& text)
{
    Dialogs::instance().message(text, Dialogs::Icon::Error, Dialogs::Buttons::Ok);
}
