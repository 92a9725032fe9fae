#include "core/tasks/priority_list.h"

#include "core/platform/paths.h"
#include "core/tasks/list_file_io.h"
#include "core/tasks/task_file.h"
#include "core/tasks/task_text_codec.h"

#include <QFileInfo>

QString PriorityListPath()
{
    return UserDataFolder() + QStringLiteral("/Priority List.txt");
}

QStringList ReadPriorityList()
{
    const QString path = PriorityListPath();
    if (!QFileInfo::exists(path))
        return BuiltInPriorities;
    const std::optional<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes)
        return BuiltInPriorities;
    QStringList entries = SplitLines(DecodeTaskText(*bytes).text);
    entries.removeAll(QString());
    return entries;
}

bool WritePriorityList(const QStringList& entries)
{
    QString text;
    for (const QString& entry : entries)
        text += entry + QStringLiteral("\r\n");
    return ReplaceWholeFile(PriorityListPath(), EncodeTaskText(text));
}
