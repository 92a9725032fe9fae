#pragma once

#include <QByteArray>
#include <QString>

// What became of a file write: nothing to say when it worked, else one
// sentence for the user on why not.
struct FileWriteResult {
    QString failure;
    explicit operator bool() const { return failure.isEmpty(); }
};

// Replaces the file with the bytes, atomically: they are written to a hidden
// file beside it, flushed to disk and renamed over it, and the rename itself
// is flushed, so that a crash, a power cut or a full disk leaves either the
// old file or the new one whole. Keeps the old file's permissions; a symbolic
// link keeps pointing at the file it names. A file its owner made read-only
// is never replaced. Side files that an interrupted save left in the folder
// are removed. The caller tells the user what failed.
FileWriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes);
