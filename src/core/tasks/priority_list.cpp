/*
 * Loads, saves and edits the choices of the priority box, keeping no state between calls. A read
 * gives the entries in file order, so they must pass through SortedPriorities before AddPriority,
 * which searches by that order. PriorityLess decides both the sorting and the place of an
 * insertion.
 */
#include "core/tasks/priority_list.h"

#include "core/platform/paths.h"
#include "core/tasks/list_file_io.h"
#include "core/tasks/task_file.h"
#include "core/tasks/task_text_codec.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

QString PriorityListPath()
{
    return UserDataFolder() + QStringLiteral("/Priority List.txt");
}

PriorityListRead ReadPriorityList()
{
    PriorityListRead read;
    // Set before the early returns, so a missing file and a failed read both hand back the
    // built-in entries; the failed read also carries its failure.
    read.entries = BuiltInPriorities;
    const QString path = PriorityListPath();
    if (!QFileInfo::exists(path))
        return read;
    const FileBytes bytes = ReadWholeFile(path);
    read.failure = bytes.failure;
    if (!bytes)
        return read;
    read.entries = SplitLines(DecodeTaskText(bytes.bytes).text);
    read.entries.removeAll(QString());
    return read;
}

Outcome WritePriorityList(const QStringList& entries)
{
    QString text;
    for (const QString& entry : entries)
        text += entry + QStringLiteral("\r\n");
    const QByteArray bytes = EncodeTaskText(text);
    // The entries are written at every close of the Task Lists: a file that
    // holds them already is not replaced, which would wait for the disk.
    QFile file(PriorityListPath());
    // The size is compared first, so a file of another length is told apart without reading it.
    if (file.open(QIODevice::ReadOnly) && file.size() == bytes.size() && file.readAll() == bytes)
        return Outcome::done();
    return ReplaceWholeFile(PriorityListPath(), bytes);
}

namespace {

bool PriorityLess(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace

QStringList SortedPriorities(QStringList entries)
{
    std::stable_sort(entries.begin(), entries.end(), PriorityLess);
    return entries;
}

bool AddPriority(QStringList& sortedEntries, const QString& text)
{
    if (text.isEmpty() || sortedEntries.contains(text, Qt::CaseInsensitive))
        return false;
    // The search needs entries already in PriorityLess order: "Medium" added to High, Low, Top
    // lands at index 2.
    sortedEntries.insert(std::upper_bound(sortedEntries.begin(), sortedEntries.end(), text, PriorityLess), text);
    return true;
}

bool RemovePriority(QStringList& entries, const QString& text)
{
    const auto equal = [&text](const QString& entry) { return entry.compare(text, Qt::CaseInsensitive) == 0; };
    const auto found = std::find_if(entries.begin(), entries.end(), equal);
    if (text.isEmpty() || found == entries.end())
        return false;
    entries.erase(found);
    return true;
}
