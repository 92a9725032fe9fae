#pragma once

#include <QApplication>

// The application object: an error that reaches the event loop is shown in the
// program's error box, and the program goes on.
class ChronellaApplication : public QApplication {
    Q_OBJECT
public:
    ChronellaApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an error that reached the event loop.
void ShowUnexpectedError(const QString& text);
