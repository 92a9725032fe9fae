#pragma once

#include <QByteArray>
#include <QString>

// What became of a file write: nothing to say when it worked, else one
// sentence for the user on why not.
struct FileWriteResult {
    QString failure;
    explicit operator bool() const { return failure.isEmpty(); }
};

// Replaces the file with the bytes, atomically: they are written to a file
// without a name in the same folder, flushed to disk and only then put in
// place, and that step itself is flushed, so that a crash, a power cut or a
// full disk leaves either the old file or the new one whole, and nothing
// beside it. A file that replaces another is linked beside it first and
// renamed over it; where the file system has no unnamed files, it is written
// under that side name. Keeps the old file's permissions; a symbolic link
// keeps pointing at the file it names. A file its owner made read-only is
// never replaced. A side file of the same target that an interrupted save
// left behind is removed; no other file is touched. The caller tells the
// user what failed.
FileWriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes);

// What the name of a save's side file beside the target starts with: hidden,
// this program's, and tied to the target's name; six letters or digits follow.
QString SaveSideFilePrefix(const QString& target);
