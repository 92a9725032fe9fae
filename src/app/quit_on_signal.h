#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns the signals that end a desktop session's programs (SIGTERM, SIGHUP,
// SIGINT) into an orderly quit on the event loop, so that what is written at
// quit ("Last Run" among it) is written also when the session ends.
class QuitOnSignal : public QObject {
    Q_OBJECT
public:
    explicit QuitOnSignal(std::function<void()> quit, QObject* parent = nullptr);
    ~QuitOnSignal() override;

private:
    std::function<void()> quit;
    QSocketNotifier* notifier = nullptr;
};
