/*
 * Turns tasks into lines of "|"-ended fields and back, and reads, replaces or extends whole files
 * of them. Writing takes each task through FormatTaskLine and then joinLines; reading decodes the
 * bytes, splits them and gives each non-empty line to ParseTaskLine. Both directions depend on the
 * done mark being followed by a "|" as well.
 */
#include "core/tasks/task_file.h"

#include "core/tasks/list_file_io.h"
#include "core/tasks/task_text_codec.h"

#include <QSet>

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QChar Bar = QLatin1Char('|');

QByteArray joinLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + LineEnd;
    return EncodeTaskText(text);
}

bool readsAsDone(const QString& mark)
{
    if (mark.isEmpty())
        return false;
    bool ok = false;
    // Blanks around the number are allowed, so " 1 " is done; a number too large for an int clears
    // ok and counts as not done.
    const int value = mark.trimmed().toInt(&ok, 10);
    return ok && value != 0;
}

} // namespace

QString StorableTaskField(const QString& field)
{
    return BlankLineBreaks(field).replace(Bar, QChar(0x00A6));
}

QString FormatTaskLine(const Task& task)
{
    return StorableTaskField(task.text) + Bar + StorableTaskField(task.date) + Bar
           + StorableTaskField(task.priority) + Bar + (task.done ? QStringLiteral("1|") : QStringLiteral("0|"));
}

Task ParseTaskLine(const QString& line)
{
    // Only the pieces followed by a "|" are fields; the last piece never is.
    const QStringList pieces = line.split(Bar);
    // "Milk||High|1|" splits into five pieces, so fields 0 to 3 pass the test; "Milk" alone is one
    // piece, and all four fields come out empty.
    const auto field = [&pieces](int n) { return n < pieces.size() - 1 ? pieces[n] : QString(); };
    return Task{field(0), field(1), field(2), readsAsDone(field(3))};
}

TaskListRead ReadTaskList(const QString& path)
{
    const FileBytes bytes = ReadWholeFile(path);
    TaskListRead read;
    read.failure = bytes.failure;
    if (!bytes)
        return read;
    // Dates and priorities repeat from task to task: equal ones share one
    // text, which a long list would otherwise hold once for every task.
    QSet<QString> seen;
    // Assigning a QString shares its buffer, so the task lets go of its own copy.
    const auto shared = [&seen](QString& field) {
        const auto found = seen.constFind(field);
        if (found != seen.cend())
            field = *found;
        else
            seen.insert(field);
    };
    QList<Task>& tasks = read.tasks;
    for (const QString& line : SplitLines(DecodeTaskText(bytes.bytes).text)) {
        if (line.isEmpty())
            continue;
        Task task = ParseTaskLine(line);
        shared(task.date);
        shared(task.priority);
        tasks << task;
    }
    return read;
}

Outcome WriteTaskList(const QString& path, const QList<Task>& tasks)
{
    QStringList lines;
    lines.reserve(tasks.size());
    for (const Task& task : tasks)
        lines << FormatTaskLine(task);
    return ReplaceWholeFile(path, joinLines(lines));
}

Outcome AppendTaskLines(const QString& path, const QList<Task>& tasks)
{
    const FileBytes bytes = ReadWholeFile(path);
    // Leaving here keeps a failed read from replacing the file with the new tasks alone.
    if (!bytes)
        return bytes;
    // Old lines stay raw text and skip ParseTaskLine, so anything after their fourth "|" survives.
    QStringList lines = SplitLines(DecodeTaskText(bytes.bytes).text);
    for (const Task& task : tasks)
        lines << FormatTaskLine(task);
    return ReplaceWholeFile(path, joinLines(lines));
}
