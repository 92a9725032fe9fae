#pragma once

#include <QString>

// "1 event", "3 events": a count with the word that fits it.
inline QString CountOf(int count, const QString& one, const QString& many)
{
    return count == 1 ? QStringLiteral("1 ") + one : QStringLiteral("%1 ").arg(count) + many;
}
