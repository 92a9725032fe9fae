#pragma once

#include <QString>

// "1 event", "3 events": the text that fits the count. The caller gives
// both, the second translated with the count (%n), so that a translation
// has the plural forms of its own language.
inline QString CountOf(int count, const QString& one, const QString& many)
{
    return count == 1 ? one : many;
}
