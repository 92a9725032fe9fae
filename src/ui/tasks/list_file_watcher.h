#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Tells when the watched file was written, by this program or another one,
// once the writes have settled, so that a file written in pieces is not read
// half way. A file replaced whole (written beside and renamed over, as lists
// are saved) or deleted and made again stays watched: its folder is watched
// too.
class ListFileWatcher : public QObject {
    Q_OBJECT
public:
    explicit ListFileWatcher(QObject* parent = nullptr);

    // Watches this file from now on; an empty path watches none.
    void watch(const QString& path);

signals:
    void written();

private:
    void somethingChanged();

    QFileSystemWatcher watcher;
    QTimer settled;
    QString file;
};
