/*
 * Passes failure texts to the error box; several are shown one after another, each wrapped as an
 * Outcome of its own.
 */
#include "ui/tasks/file_failure_box.h"

#include "core/platform/dialogs.h"

void TellFileFailure(const Outcome& outcome)
{
    if (!outcome)
        Dialogs::instance().message(outcome.failure, Dialogs::Icon::Error, Dialogs::Buttons::Ok);
}

void TellFileFailures(const Outcomes& outcomes)
{
    for (const QString& failure : outcomes.failures)
        TellFileFailure(Outcome::failed(failure));
}
