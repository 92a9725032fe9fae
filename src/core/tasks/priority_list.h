#pragma once

#include "core/platform/outcome.h"

#include <QString>
#include <QStringList>

// The entries of the task panel's priority box live in "Priority List.txt" in
// the user's data folder, one per line, CR LF line ends.

QString PriorityListPath();

// What the box offers while no priority list file exists.
inline const QStringList BuiltInPriorities = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                              QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("High"),
                                              QStringLiteral("Low"),  QStringLiteral("Top")};

// The file's entries in file order, empty lines skipped (a file that is not
// UTF-8 is read as Windows-1252); the built-in entries when there is no file.
// A file that exists but cannot be read gives the built-in entries and fails
// ("Cannot open file " + path): the caller must then not write the entries
// back over the user's file.
struct PriorityListRead : Outcome {
    QStringList entries;
};
PriorityListRead ReadPriorityList();

// Replaces the file with the entries, one per line, in UTF-8; a file that
// holds exactly those bytes already is left as it is. On failure ("Cannot
// create file " + path) the old file stays whole.
Outcome WritePriorityList(const QStringList& entries);

// The box keeps its entries in alphabetical order without regard to case.
QStringList SortedPriorities(QStringList entries);

// Adds the text at its sorted place unless it is empty or an entry already
// equals it without regard to case. True when it was added.
bool AddPriority(QStringList& sortedEntries, const QString& text);

// Removes the entry that equals the text without regard to case. True when
// there was one.
bool RemovePriority(QStringList& entries, const QString& text);
