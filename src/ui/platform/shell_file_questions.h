#pragma once

#include "core/platform/shell_file_operation.h"

// Tells the plan's refusal, or asks its question and, when the user says
// Yes, carries it out and tells each failure in a warning of its own. True
// when the user agreed and every source was deleted or moved.
bool ConfirmShellFileOperation(const ShellFilePlan& plan);
