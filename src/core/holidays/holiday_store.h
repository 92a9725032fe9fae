#pragma once

#include <QDate>
#include <QString>

// The holiday of a date: the default value of "Holidays\" + the date as yyyy\m/d.
QString HolidayPath(const QDate& date);
QString HolidayName(const QDate& date);
