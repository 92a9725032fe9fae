#pragma once

#include "core/platform/outcome.h"

// Shows what went wrong with a task list or the priority list in the
// program's error box, one box for each failure; nothing when it went well.
void TellFileFailure(const Outcome& outcome);
void TellFileFailures(const Outcomes& outcomes);
