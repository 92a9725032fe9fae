#pragma once

#include <QTest>

// A step of a test that checks in a helper of its own: the test ends at the
// first step that failed, as it would at a failed check of its own.
#define STEP(call)                                                                                                     \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)
