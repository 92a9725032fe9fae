#pragma once

#include <QDateTime>

// The one place the program asks for the current date and time, so tests can
// fix "now" and every rule that depends on today sees the same moment.
namespace Clock {
QDateTime now();
QDate today();
// Fixes "now" at the given moment; an invalid value returns to the system clock.
void setNow(const QDateTime& fixed);
// A steady count of milliseconds that setting the wall clock leaves alone, to
// tell a clock jump from time that passed. While "now" is fixed it follows
// the fixed moment, so that moving "now" reads as time passing.
qint64 steadyMilliseconds();
}
