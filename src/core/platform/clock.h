#pragma once

#include <QDateTime>

// The one place the program asks for the current date and time, so tests can
// fix "now" and every rule that depends on today sees the same moment.
namespace Clock {
QDateTime now();
QDate today();
// Fixes "now" at the given moment; an invalid value returns to the system clock.
void setNow(const QDateTime& fixed);
}
