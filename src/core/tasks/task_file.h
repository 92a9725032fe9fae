#pragma once

#include "core/platform/outcome.h"
#include "core/platform/text_lines.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A task list file (".lst") holds one task per line, each line the four
// fields followed by "|": text, date, priority, done mark ("1" or "0"), ended
// by CR LF. Fields are not quoted, so a stored field never holds "|", CR or LF.

struct Task {
    QString text;
    QString date;     // as the date box shows it, in the short date format
    QString priority;
    bool done = false;

    bool operator==(const Task& other) const = default;
};

// A field as it can be stored: every line break (CR LF, CR or LF) becomes a
// blank and every "|" the look-alike "¦", so no field splits its line.
QString StorableTaskField(const QString& field);

// The line of a task, without its line end. Fields pass StorableTaskField.
QString FormatTaskLine(const Task& task);

// One line of a file. Field n is the text between the n-th and (n+1)-th "|";
// a field without a "|" after it, and every field after that, is empty; text
// after the fourth "|" is ignored. A done mark that is not a whole number
// leaves the task not done; any other number than 0 means done.
Task ParseTaskLine(const QString& line);

// The tasks of a list file in file order, empty lines skipped. A file that is
// not UTF-8 is read as Windows-1252. A file that cannot be read fails with
// "Cannot open file " + path.
struct TaskListRead : Outcome {
    QList<Task> tasks;
};
TaskListRead ReadTaskList(const QString& path);

// Replaces the whole file with the tasks' lines, each ended by CR LF, in
// UTF-8. On failure, "Cannot create file " + path, the old file stays whole.
Outcome WriteTaskList(const QString& path, const QList<Task>& tasks);

// Appends the tasks' lines to a list file whose lines stay as they stand
// (empty lines kept); every line is written back ended by CR LF, in UTF-8, so
// an 8-bit file is converted before it gets UTF-8 lines. Fails as a read
// (nothing is touched) or as a write does.
Outcome AppendTaskLines(const QString& path, const QList<Task>& tasks);

// What a list created by the program holds: one empty line.
inline const QByteArray NewTaskListBytes = QByteArrayLiteral("\r\n");
