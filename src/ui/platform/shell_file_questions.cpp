/*
 * Puts a prepared plan to the user through the dialogs and runs it only after a Yes; a plan with a
 * refusal, or with no question, ends before anything is carried out.
 */
#include "ui/platform/shell_file_questions.h"

#include "core/platform/dialogs.h"

bool ConfirmShellFileOperation(const ShellFilePlan& plan)
{
    if (!plan.refusal.isEmpty()) {
        if (plan.refusalIsNotice)
            Dialogs::inform(plan.refusal);
        else
            Dialogs::warn(plan.refusal);
        return false;
    }
    if (plan.question.isEmpty() || !Dialogs::askYesNo(plan.question))
        return false;
    const Outcomes outcome = CarryOutShellFileOperation(plan);
    for (const QString& failure : outcome.failures)
        Dialogs::warn(failure);
    return bool(outcome);
}
