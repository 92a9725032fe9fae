/*
 * Names the application and turns exceptions that escape an event handler into an error message,
 * so that the event loop carries on.
 */
#include "chronella_application.h"

#include "platform/convert_error.h"
#include "platform/dialogs.h"

ChronellaApplication::ChronellaApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Chronella"));
    setApplicationVersion(QStringLiteral(CHRONELLA_VERSION));
    // Closing the last window does not end the program; it has to be told to quit.
    setQuitOnLastWindowClosed(false);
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
    // An event whose handler threw counts as not handled.
    return false;
}

void ShowUnexpectedError(const QString& text)
{
    Dialogs::instance().message(text, Dialogs::Icon::Error, Dialogs::Buttons::Ok);
}
