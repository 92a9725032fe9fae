#pragma once

#include <QDateTime>
#include <QTime>

// The new clock reading when only the time of day comes from a time server.
struct ClockCorrection {
    QDateTime utc;        // the time to set, in UTC, milliseconds 0
    qint64 offsetMs = 0;  // utc minus the system's time it was computed from
};

// Keeps the system's UTC date and takes hour, minute and second from the
// server. When the two lie on opposite sides of UTC midnight (system 23:59:58,
// server 00:00:01), the day before or after is taken instead, whichever puts
// the new time nearest the system's; otherwise a fast clock just before
// midnight would be set a whole day back.
ClockCorrection correctClock(const QDateTime& systemUtc, const QTime& serverUtc);
