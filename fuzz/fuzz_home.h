#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

// The application, and a data folder of its own for the whole run: in memory
// where there is such a folder, as the store syncs every write. The zone has
// summer time, so that gaps and folds are met.
inline void StartInFuzzHome(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir home(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/chronella-fuzz-XXXXXX")
                                                                         : QDir::tempPath() + QStringLiteral("/chronella-fuzz-XXXXXX"));
    qputenv("CHRONELLA_HOME", home.path().toUtf8());
    qputenv("TZ", "Europe/Berlin");
}
