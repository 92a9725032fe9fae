/*
 * Tells whether the stored time of the last run needs writing again.
 */
#include "core/alarms/last_run.h"

bool LastRunDue(const QDateTime& now, const QDateTime& lastWritten)
{
    if (!lastWritten.isValid())
        return true;
    const qint64 since = lastWritten.secsTo(now);
    return since < 0 || since >= LastRunIntervalSeconds;
}
