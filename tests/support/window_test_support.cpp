/*
 * Swaps program-wide settings for the length of a test and drives modal windows from a timer while
 * the code that opened them is blocked. The scoped guards save the previous setting and put it
 * back when destroyed, so nested guards must end in reverse order. Answering a series question is
 * one use of the general modal driver, whose polling needs the modal window's own event loop to
 * run.
 */
#include "support/window_test_support.h"

#include "app/tray_host.h"
#include "ui/help/help_window.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// What tests set where the program offers no way to read it back.
QString helpFile;
std::function<void(const QUrl&)> shellOpener;

} // namespace

ScopedHelpFile::ScopedHelpFile(const QString& path) : previous(helpFile)
{
    helpFile = path;
    SetHelpFilePath(path);
}

ScopedHelpFile::~ScopedHelpFile()
{
    helpFile = previous;
    SetHelpFilePath(previous);
}

ScopedShellOpener::ScopedShellOpener(std::function<void(const QUrl&)> opener) : previous(shellOpener)
{
    shellOpener = std::move(opener);
    // Passes the stored copy, since `opener` has been moved from by now.
    SetShellOpener(shellOpener);
}

ScopedShellOpener::~ScopedShellOpener()
{
    shellOpener = previous;
    SetShellOpener(previous);
}

namespace {

// Closes every modal window, the innermost first, so that their exec() calls return.
void closeModalWindows()
{
    // Closing one window can uncover another, hence the loop; the bound ends it if new ones keep
    // appearing.
    for (int guard = 0; guard < 16; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
        // Only compares the old pointer first, because closing may have deleted the window.
        if (modal == QApplication::activeModalWidget())
            modal->hide(); // one that refused to close
    }
}

} // namespace

bool answerModal(const std::function<void()>& steps, const std::function<void()>& action,
                 std::chrono::milliseconds timeout, const std::source_location& caller)
{
    enum class Stage { Waiting, Answered, Failed };
    Stage stage = Stage::Waiting;
    // Turns null if the steps delete the window, which then counts as closed.
    QPointer<QWidget> answered;
    QDeadlineTimer deadline(timeout);
    const auto fail = [&](const char* message) {
        stage = Stage::Failed;
        QTest::qFail(message, caller.file_name(), int(caller.line()));
        closeModalWindows();
    };

    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (stage == Stage::Waiting) {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                if (deadline.hasExpired()) {
                    poll.stop();
                    fail("No modal window opened");
                }
                return;
            }
            // Not polled during the steps: a nested dialog they open is theirs to answer.
            poll.stop();
            stage = Stage::Answered;
            answered = modal;
            // A check that fails inside the steps only returns from them, so the test's failed
            // flag is compared before and after; an earlier failure is not blamed on them.
            const bool failedBefore = QTest::currentTestFailed();
            steps();
            if (QTest::currentTestFailed() && !failedBefore) {
                stage = Stage::Failed;
                closeModalWindows();
                return;
            }
            // The closing gets a full timeout of its own, however long the opening and the steps
            // took.
            deadline.setRemainingTime(timeout);
            poll.start();
            return;
        }
        if (!answered || !answered->isVisible()) {
            poll.stop();
        } else if (deadline.hasExpired()) {
            poll.stop();
            fail("The modal window was still open after the steps");
        }
    });
    poll.start();
    // Usually blocks in the window's exec(), whose event loop fires the timer above.
    action();
    poll.stop();

    if (stage == Stage::Waiting)
        fail("The action opened no modal window");
    return stage == Stage::Answered;
}

// The check reads `present` through `this` at each call, so a later change to it takes effect at
// once.
ScopedTrayHost::ScopedTrayHost(bool hostPresent)
    : present(hostPresent), previous(SetTrayHostCheck([this] { return present; }))
{
}

ScopedTrayHost::~ScopedTrayHost()
{
    SetTrayHostCheck(std::move(previous));
}

WindowTestEnvironment::WindowTestEnvironment() = default;

WindowTestEnvironment::~WindowTestEnvironment()
{
    // Guarded pointers, since deleting one window may delete another in the list.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!window->parentWidget())
            windows << window;
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
    // Objects given to deleteLater() go now, without waiting for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool answerSeriesQuestion(const char* button, const std::function<void()>& action, const std::source_location& caller)
{
    return answerModal(
        [button] {
            QWidget* question = QApplication::activeModalWidget();
            // On a mismatch this leaves the steps without a click, and answerModal closes the
            // window and gives false.
            QCOMPARE(question->objectName(), QStringLiteral("frm_SeriesQuestion"));
            auto* answer = question->findChild<QPushButton*>(QLatin1String(button));
            QVERIFY2(answer, button);
            QTest::mouseClick(answer, Qt::LeftButton);
        },
        action, std::chrono::seconds(5), caller);
}
