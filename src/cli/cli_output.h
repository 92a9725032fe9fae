#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QTextStream>

// Fields joined by tabs, each escaped (EscapeField), ending the line.
QString TabLine(const QStringList& fields);

// The list as one JSON array on one line.
void PrintJson(QTextStream& out, const QJsonArray& items);

// yyyy-mm-dd; null for a date that is none.
QJsonValue JsonDate(const QDate& date);
// A time key as HH:MM in 24 hours; null when it is no time.
QJsonValue JsonTime(const QString& timeKey);
// The text, or null when it is empty.
QJsonValue JsonTextOrNull(const QString& text);
