#pragma once

#include "support/test_support.h"
#include "support/widget_lookup.h"

#include <chrono>
#include <functional>
#include <memory>
#include <source_location>

class QUrl;

// Points help at another file (one that does not exist, say).
class ScopedHelpFile {
public:
    explicit ScopedHelpFile(const QString& path);
    ~ScopedHelpFile();
    Q_DISABLE_COPY_MOVE(ScopedHelpFile)

private:
    QString previous; // empty: the file beside the program
};

// Hands documents and web addresses to `opener` instead of the desktop.
class ScopedShellOpener {
public:
    explicit ScopedShellOpener(std::function<void(const QUrl&)> opener);
    ~ScopedShellOpener();
    Q_DISABLE_COPY_MOVE(ScopedShellOpener)

private:
    std::function<void(const QUrl&)> previous; // empty: the desktop's handler
};

// Runs `action`, which opens a modal window, and runs `steps` on that window
// once it is open; the steps must close it. The test fails, instead of
// hanging, when no modal window opens within `timeout`, when a step fails, or
// when the window is still open `timeout` after the steps; any modal window
// left open is then closed so that `action` returns. Gives false after such a
// failure, so that a caller can stop: `if (!answerModal(...)) return;`.
bool answerModal(const std::function<void()>& steps, const std::function<void()>& action,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5),
                 const std::source_location& caller = std::source_location::current());

// Runs `action`, which asks which occurrences of a repeating event a change
// is for, and answers with a click on the question's button named
// ("btn_OnlyThis", "btn_ThisAndLater", "btn_All", "btn_Cancel").
bool answerSeriesQuestion(const char* button, const std::function<void()>& action,
                          const std::source_location& caller = std::source_location::current());

// Decides whether the desktop has a tray host, for as long as it exists;
// `present` may change on the way.
class ScopedTrayHost {
public:
    explicit ScopedTrayHost(bool present);
    ~ScopedTrayHost();
    Q_DISABLE_COPY_MOVE(ScopedTrayHost)

    bool present;

private:
    std::function<bool()> previous;
};

// What every window test starts from: a fresh data folder, scripted
// dialogs and a desktop with a tray host. Construct one in init() and reset it in cleanup(): the windows the
// test left open are deleted first, while their folder and dialogs still exist.
class WindowTestEnvironment {
public:
    WindowTestEnvironment();
    ~WindowTestEnvironment();
    Q_DISABLE_COPY_MOVE(WindowTestEnvironment)

    TestHome home;
    ScriptedDialogs dialogs;
    ScopedTrayHost tray{true};
};
