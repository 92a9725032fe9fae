/*
 * Turns a burst of file system notices into one written() signal, sent 150 ms after the last of
 * them, since each notice starts the single-shot timer again.
 */
#include "ui/tasks/list_file_watcher.h"

#include <QFileInfo>

ListFileWatcher::ListFileWatcher(QObject* parent) : QObject(parent)
{
    settled.setSingleShot(true);
    settled.setInterval(150);
    connect(&settled, &QTimer::timeout, this, &ListFileWatcher::written);
    connect(&watcher, &QFileSystemWatcher::fileChanged, this, &ListFileWatcher::somethingChanged);
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this, &ListFileWatcher::somethingChanged);
}

void ListFileWatcher::watch(const QString& path)
{
    if (path == file)
        return;
    // A notice still waiting belongs to the former file and must not be told for the new one.
    settled.stop();
    if (const QStringList watched = watcher.files() + watcher.directories(); !watched.isEmpty())
        watcher.removePaths(watched);
    file = path;
    if (file.isEmpty())
        return;
    // The folder's watch reports the file when it is made again.
    watcher.addPath(QFileInfo(file).absolutePath());
    watcher.addPath(file);
}

void ListFileWatcher::somethingChanged()
{
    // A file renamed over the watched one is another file: the watch moves to it.
    watcher.removePath(file);
    if (QFileInfo::exists(file))
        watcher.addPath(file);
    settled.start();
}
