/*
 * Converts between a task's priority text and a to-do's number; PriorityText calls PriorityNumber
 * to see whether the kept word still fits.
 */
#include "core/tasks/task_priority.h"

#include <QHash>

namespace {

int clamped(int number)
{
    return number < 1 ? 0 : number > 9 ? 9 : number;
}

} // namespace

int PriorityNumber(const QString& priority)
{
    static const QHash<QString, int> words = {{QStringLiteral("top"), 1},    {QStringLiteral("high"), 3},
                                              {QStringLiteral("medium"), 5}, {QStringLiteral("normal"), 5},
                                              {QStringLiteral("low"), 9}};
    const QString trimmed = priority.trimmed();
    bool isNumber = false;
    const qlonglong number = trimmed.toLongLong(&isNumber);
    // Compared before narrowing to int, where 4294967297 would turn into 1.
    if (isNumber)
        return number > 9 ? 9 : clamped(int(number));
    return words.value(trimmed.toLower(), 0);
}

QString PriorityText(int number, const QString& keptWord)
{
    const int priority = clamped(number);
    // With "Medium" kept, 5 gives "Medium" back but 1 gives "1"; 0 with "someday" gives "someday".
    if (!keptWord.isEmpty() && PriorityNumber(keptWord) == priority)
        return keptWord;
    return priority == 0 ? QString() : QString::number(priority);
}
